#include "domain/cours/StatusExportVerdane.h"

#include <gtest/gtest.h>

#include "tests/domain/relations/BaseRelations.h"

namespace vt {
namespace {

using S = TypeStatusExportationVerdane;
using E = TypeEtatCours;

TEST(StatusExportVerdane, DiagnosticsEtImages) {
  struct Cas {
    const char* nom;
    bool pere;
    E etat;
    S status;
    std::vector<TypeSemaineDiagnosticVerdane> semaines;  // {eleves, professeurs} per week
    uint16_t diagnostic;
    bool refuse;
    const char* icone;
    const char* detail;
  };
  const std::vector<Cas> cas = {
      {"services, eleves sur une partie des semaines", false, E::Pose, S::SVD_ExporterNotation,
       {{1, 1}, {0, 1}}, 0x0080 | 0x0400, false, "CoursExportVDCours&ServiceRouge", "i+Vert"},
      {"emploi du temps sans classe: non bloque", false, E::Impose, S::SVD_ExporterKVD, {{0, 1}, {0, 2}},
       0x0400 | 0x4000, false, "CoursExportVDCours", "DeployerDetailLigne"},
      {"non place, non exporte", false, E::APoser, S::SVD_NonExporte, {}, 0x0020, true, "CocheCroixRouge", ""},
      {"non place, services seulement", false, E::EnEchec, S::SVD_ExporterNotation, {}, 0x0010, false,
       "CoursExportVDCours&ServiceRouge", "i+Vert"},
      {"pere", true, E::Pose, S::SVD_ExporterKVD, {{0, 0}}, 0x1000 | 0x4000, false, "CoursExportVDCours",
       "DeployerDetailLigne"},
      {"sans professeur ni eleves", false, E::Pose, S::SVD_ExporterNotation, {{0, 0}}, 0x0040 | 0x0100 | 0x0400,
       true, "CoursExportVDCours&ServiceRouge", "i+Vert"},
      {"sans semaine", false, E::Pose, S::SVD_ExporterKVD, {}, 0x0100 | 0x0400, true, "CoursExportVDCoursRouge",
       "i+Vert"},
      {"professeurs manquants", false, E::Pose, S::SVD_ExporterKVD, {{0, 1}, {0, 0}}, 0x0200 | 0x0400, false,
       "CoursExportVDCoursRouge", "i+Vert"},
      {"services complet", false, E::Pose, S::SVD_ExporterNotation, {{2, 1}}, 0x0400 | 0x4000, false,
       "CoursExportVDCours&Service", "DeployerDetailLigne"},
      {"seulement notation", false, E::NonPlacable, S::SVD_ExporterSeulementNotation, {}, 0x0020, true, "", ""},
  };
  for (const auto& c : cas) {
    const uint16_t d = DiagnosticExportVerdane(c.pere, uint8_t(c.etat), c.status, c.semaines);
    EXPECT_EQ(d, c.diagnostic) << c.nom;
    EXPECT_EQ(CoursNonExportableVerdane(d), c.refuse) << c.nom;
    EXPECT_EQ(IconeStatusExportVerdane(c.status, d), c.icone) << c.nom;
    EXPECT_EQ(IconeDetailStatusExportVerdane(c.status, d), c.detail) << c.nom;
  }
}

TEST(StatusExportVerdane, CompteParIssue) {
  // Export date 100; the course's last working day, its status, its diagnosis.
  struct Cas {
    double fin;
    S status;
    uint16_t diagnostic;
  };
  const Cas cas[] = {
      {120, S::SVD_ExporterNotation, 0x4400},   // services only
      {120, S::SVD_ExporterNotation, 0x0480},   // a warning still goes out
      {120, S::SVD_ExporterKVD, 0x4400},        // with the timetable
      {99, S::SVD_ExporterKVD, 0x4400},         // ended before the export date
      {120, S::SVD_ExporterKVD, 0x0500},        // no teacher: refused
      {120, S::SVD_NonExporte, 0x4400},
      {120, S::SVD_ExporterSeulementNotation, 0x4400},  // counted in the total only
  };
  TypeComptesExportVerdane comptes;
  for (const Cas& c : cas) CompterUnCoursExportVerdane(100, c.fin, c.status, c.diagnostic, comptes);
  EXPECT_EQ(comptes.total, 7u);
  EXPECT_EQ(comptes.servicesSeuls, 2u);
  EXPECT_EQ(comptes.avecEmploiDuTemps, 1u);
  EXPECT_EQ(comptes.nonExportes, 3u);
}

class StatusExportVerdaneBase : public essai::BaseRelations {};

TEST_F(StatusExportVerdaneBase, LuDesRelationsDuCours) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Prof");
  const uint32_t classe = Creer(TypeGenreRessource::Classe, "6A");
  // Placed on weeks 3 to 6, its potential weeks all the year: the teacher
  // every week, the class on weeks 3 and 4 only.
  const uint32_t cours = Cours(essai::Sem(3, 6), essai::Sem(1, 52), E::Pose);
  Relation(cours, prof, essai::Sem(1, 52));
  Relation(cours, classe, essai::Sem(3, 4));
  TypeCoursXi c;
  ASSERT_TRUE(TCours::Lire(cours, c));
  c.statusExportationVerdane = uint8_t(S::SVD_ExporterNotation);
  ASSERT_FALSE(this->Cours()->ModifierArticle(cours, &c));
  EXPECT_EQ(DiagnosticExportVerdaneCours(cours), 0x0080 | 0x0400);
  // Not placed, services only (a new course's status): informative only.
  const uint32_t attente = Cours(0, essai::Sem(1, 52), E::APoser);
  EXPECT_EQ(DiagnosticExportVerdaneCours(attente), 0x0010);
  EXPECT_EQ(SemainesExportVerdane(cours), essai::Sem(3, 6));
  // Both courses counted over the table; the one waiting goes out for the
  // services (its flag is informative).
  const TypeComptesExportVerdane comptes = CompterCoursExportVerdane(0);
  EXPECT_EQ(comptes.total, 2u);
  EXPECT_EQ(comptes.servicesSeuls, 2u);
  EXPECT_EQ(comptes.nonExportes, 0u);
}

}  // namespace
}  // namespace vt
