/*
 * Checks the texts and figures of the services view: which missing-resource label a level gets,
 * what each column shows for a line, the gap prorated for export, and the grand totals. Durations
 * are in seconds. Many results are optional, and an empty one means that the cell shows nothing,
 * which these tests keep distinct from a zero value.
 */
#include "screens/curriculum/rules/TextesServices.h"

#include <gtest/gtest.h>

namespace vt::services {
namespace {

constexpr int64_t UneHeure = 3600;

TEST(TextesServices, TexteSansRessourceParVueEtColonne) {
  auto vue = [](TModeServices m, uint8_t p3, uint8_t p4, uint8_t p5) {
    TVueServices v;
    v.Mode = m;
    // Level 1 takes its label from the view's mode, and level k from 2 on takes it from Colonnes[k
    // + 1]. The first three entries therefore play no part in the expected labels.
    v.Colonnes = {0, 0, 0, p3, p4, p5};
    return v;
  };
  const struct {
    TVueServices v;
    int k;
    TSansRessource attendu;
  } cas[] = {
      {vue(MS_Matieres, CS_Professeur, CS_Diplome, 0), 1, SR_Rien},
      {vue(MS_Matieres, CS_Professeur, CS_Diplome, 0), 2, SR_SansEnseignant},
      {vue(MS_Matieres, CS_Professeur, CS_Diplome, 0), 3, SR_SansDiplome},
      {vue(MS_Matieres, CS_Diplome, CS_Professeur, 0), 2, SR_SansDiplome},
      {vue(MS_Professeurs, CS_Matiere, CS_Diplome, 0), 1, SR_SansEnseignant},
      {vue(MS_Professeurs, CS_Matiere, CS_Diplome, 0), 2, SR_Rien},
      {vue(MS_Professeurs, CS_Diplome, CS_Matiere, 0), 2, SR_SansDiplome},
      {vue(MS_Professeurs, CS_Matiere, CS_Diplome, 0), 3, SR_SansDiplome},
      {vue(MS_Professeurs, CS_Matiere, CS_Diplome, 0), 4, SR_Rien},
      {vue(MS_Diplomes, CS_Matiere, CS_Salle, CS_Professeur), 1, SR_SansDiplome},
      {vue(MS_Diplomes, CS_Matiere, CS_Salle, CS_Professeur), 4, SR_SansEnseignant},
      {vue(MS_Diplomes, CS_Professeur, CS_Salle, 0), 2, SR_SansEnseignant},
      {vue(MS_Salles, CS_Matiere, CS_Professeur, CS_Diplome), 1, SR_SansSalle},
      {vue(MS_Salles, CS_Matiere, CS_Professeur, CS_Diplome), 2, SR_Rien},
      {vue(MS_Salles, CS_Matiere, CS_Professeur, CS_Diplome), 3, SR_SansEnseignant},
      {vue(MS_Salles, CS_Matiere, CS_Professeur, CS_Diplome), 4, SR_SansDiplome},
  };
  // A subject column or an unused one gives SR_Rien, as at levels 2 and 4 of the teachers' view by
  // subject and diploma.
  for (const auto& c : cas) EXPECT_EQ(SansRessource(c.v, c.k), c.attendu) << int(c.v.Mode) << " k=" << c.k;
}

// A line with cours left at 0 stands for a total line, and a nonzero one for a course line; the
// figures depend on that difference.
TLigneService Ligne(int64_t enseignee, int64_t feries, int64_t nonPlaces, int64_t ponderation, int64_t apport,
                    uint32_t cours = 0, uint32_t ressource = 0, uint32_t matiere = 0) {
  TLigneService l;
  l.Durees.Enseignee.FixerCumul(2, enseignee);
  l.Durees.SurFeries.FixerCumul(2, feries);
  l.Durees.NonPlaces.FixerCumul(2, nonPlaces);
  l.Durees.Ponderation.FixerCumul(2, ponderation);
  l.Apport = apport;
  l.Cours = cours;
  l.RangRessource = ressource;
  l.RangMatiere = matiere;
  return l;
}

TEST(TextesServices, FiguresEtConditions) {
  const TLigneService total = Ligne(10 * UneHeure, UneHeure, 2 * UneHeure, -UneHeure, 18 * UneHeure, 0, 7);
  // Placed hours include those on holidays, 10 + 1, while FS_HorsFeries leaves them out.
  EXPECT_EQ(FigureService(total, FS_Placee), 11 * UneHeure);
  EXPECT_EQ(FigureService(total, FS_HorsFeries), 10 * UneHeure);
  EXPECT_EQ(FigureService(total, FS_Ponderee), -UneHeure) << "a weighting below 1 shows negative";
  EXPECT_EQ(FigureService(total, FS_Totale), 12 * UneHeure);
  EXPECT_EQ(FigureService(total, FS_Apport), 18 * UneHeure);
  // The gap is the total less the service, 12 - 18, so it is negative when hours are lacking.
  EXPECT_EQ(FigureService(total, FS_EcartApport), -6 * UneHeure);

  const TLigneService cours = Ligne(UneHeure, 0, 0, 0, 18 * UneHeure, 4, 7, 3);
  // A zero duration comes back empty, not as 0.
  EXPECT_EQ(FigureService(cours, FS_SurFeries), std::nullopt);
  EXPECT_EQ(FigureService(cours, FS_Ponderee), std::nullopt);
  EXPECT_EQ(FigureService(cours, FS_Apport), std::nullopt) << "a line with resource and subject";
  EXPECT_EQ(FigureService(cours, FS_EcartApport), std::nullopt) << "a course line";
  // Here it is no course line that empties the gap, but a gap of exactly zero.
  EXPECT_EQ(FigureService(Ligne(0, 0, 0, 0, 0), FS_EcartApport), std::nullopt);
}

// Half the year selected: half the service; the holidays are left out.
TEST(TextesServices, EcartProrataDeLExport) {
  const TLigneService l = Ligne(10 * UneHeure, 5 * UneHeure, 0, 0, 18 * UneHeure);
  // The service due over 26 of 52 weeks is 18 / 2 = 9 hours, and 10 - 9 leaves one; the 5 holiday
  // hours do not count.
  EXPECT_EQ(EcartApportProrata(l, 26), UneHeure);
  // 9 hours against 9 due leave no gap, so the result is empty.
  EXPECT_EQ(EcartApportProrata(Ligne(9 * UneHeure, 0, 0, 0, 18 * UneHeure), 26), std::nullopt);
  EXPECT_EQ(EcartApportProrata(Ligne(UneHeure, 0, 0, 0, 0, 3), 52), std::nullopt);
  // 1 second of service over 26 weeks: 0.5 rounds to even.
  EXPECT_EQ(EcartApportProrata(Ligne(1, 0, 0, 0, 1), 26), 0);
}

TEST(TextesServices, ApportCellulesEtTotauxGeneraux) {
  const TFormatDuree format = [](int64_t s) { return std::to_string(s / UneHeure) + "h00"; };
  // Hours of one digit get a leading space, to line up with those of two.
  EXPECT_EQ(TexteApport(9 * UneHeure, format), " 9h00");
  EXPECT_EQ(TexteApport(18 * UneHeure, format), "18h00");

  const std::vector<TCelluleRubrique> cellules = {{"CFA/T1", 3600}, {"CFA/T2", 0}};
  EXPECT_EQ(CelluleRubrique(cellules, "CFA/T1"), 3600);
  // A rubric that is present with zero seconds reads the same as one not found, and keys must
  // match in case.
  EXPECT_EQ(CelluleRubrique(cellules, "CFA/T2"), std::nullopt);
  EXPECT_EQ(CelluleRubrique(cellules, "cfa/t1"), std::nullopt);

  TTotauxGeneraux t;
  t.Enseignee = 10 * UneHeure;
  t.SurFeries = 2 * UneHeure;
  t.Ponderation = UneHeure;
  t.Apport = 13 * UneHeure;
  // The last argument says whether holiday hours count: 10 + 2 + 1 = 13 with them, 10 + 1 = 11
  // without.
  EXPECT_EQ(TotalGeneral(t, TG_Total, true), 13 * UneHeure);
  EXPECT_EQ(TotalGeneral(t, TG_Total, false), 11 * UneHeure);
  // The 13 hours of the total equal the service, so the gap is zero and shows nothing; the
  // unplaced hours, left unset above, show nothing either.
  EXPECT_EQ(TotalGeneral(t, TG_Ecart, true), std::nullopt);
  EXPECT_EQ(TotalGeneral(t, TG_NonPlacee, true), std::nullopt);
  EXPECT_EQ(TotalGeneral(t, TG_Apport, true), 13 * UneHeure);
}

}  // namespace
}  // namespace vt::services
