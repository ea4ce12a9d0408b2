#pragma once
// The small timetable the Verdane tests start from, made through the
// services on the empty test base: a subject, a teacher, the classes A and
// B; a course of A and B on weeks 3, 4 and 9 placed on Tuesday at the fourth
// place; a course of A alone on weeks 1 to 30 placed; a course not placed,
// exported for the services only. And a print of the base's courses and
// relations, to compare it before and after.

#include <gtest/gtest.h>

#include <map>

#include "base/temps/Grille.h"
#include "data/cours/EnregistrementCours.h"
#include "data/relations/RelationsCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "services/contrats/ServiceVT_Classe.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"
#include "tests/exchange/OutilsEssai.h"

namespace vt::essai {

using D = TypeDomaineHebdomadaire;

inline D Semaines(std::initializer_list<int> liste) {
  uint64_t m = 0;
  for (int s : liste) m |= uint64_t(1) << s;
  return D::DepuisEntier64(m);
}

// What a course is in the base: its weeks, state and place, and its
// relations (resource, weeks).
struct TypeEmpreinteCours {
  uint64_t semaines;
  uint8_t etat;
  uint32_t place;
  std::multimap<uint32_t, uint64_t> relations;
  bool operator==(const TypeEmpreinteCours&) const = default;
};

inline std::map<uint32_t, TypeEmpreinteCours> EmpreinteBase() {
  std::map<uint32_t, TypeEmpreinteCours> e;
  for (uint32_t rang = 1; rang <= XiNombre(XiCours); ++rang) {
    const uint32_t n = XiArticleDeRang(XiCours, rang, 1);
    TypeCoursXi c{};
    TCours::Lire(n, c);
    e[n] = {c.domaineCours.semaines.Semaines(), c.etat, c.place, {}};
  }
  for (uint32_t rang = 1; rang <= XiNombre(XiRelationCours); ++rang) {
    TypeRelationCoursXi r{};
    XiLireDans(XiRelationCours, XiArticleDeRang(XiRelationCours, rang, 1), &r);
    e[r.cours].relations.emplace(uint32_t(r.ressource), uint64_t(r.semaines));
  }
  return e;
}

class BaseVerdane : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { essai::PreparerProgramme(); }
  void SetUp() override {
    CreerBaseVideDeTests();
    Exiger(ServiceMatiere()->Creer("MAT", "MATHEMATIQUES", matiere));
    Exiger(ServiceProfesseur()->Creer("DUP", "DUPONT", "Jean", prof));
    Exiger(ServiceClasse()->Creer("A", "CLASSE A", 20, classeA));
    Exiger(ServiceClasse()->Creer("B", "CLASSE B", 25, classeB));
    commun = Cours({prof, classeA, classeB}, Semaines({3, 4, 9}), PlacesParJour() + 3);
    annuel = Cours({prof, classeA}, D::Plage(1, 30), 2);
    Exiger(ServiceCours()->Creer(matiere, 2, {prof, classeA}, {D::Plage(1, 10), D::Plage(1, 10)}, false,
                                 D::Plage(1, 10), D::Plage(1, 10), 10, false, false, nonPlace));
    Exiger(ServiceCours()->ModifierStatusExportVerdaneTableau({nonPlace},
                                                              TypeStatusExportationVerdane::SVD_ExporterNotation,
                                                              OOT_AnnulerSiErreur));
    for (uint32_t n : {commun, annuel})
      Exiger(ServiceCours()->ModifierStatusExportVerdaneTableau({n}, TypeStatusExportationVerdane::SVD_ExporterKVD,
                                                                OOT_AnnulerSiErreur));
  }
  uint32_t Cours(const TCardinalDynArray& ressources, const D& semaines, uint32_t place) {
    TDomaineDynArray domaines(ressources.size(), semaines);
    uint32_t n = 0, dest = 0;
    Exiger(ServiceCours()->Creer(matiere, 2, ressources, domaines, false, semaines, semaines,
                                 NombreSemainesDomaine(semaines), false, false, n));
    Exiger(ServiceCours()->ModifierPlaceSurDomaine(n, dest, place, TypeEtatCours::Pose, semaines, true, true, true, {},
                                                   semaines));
    return n;
  }
  std::string Python(const std::string& script) { return essai::Python("import dbfread, os\nd = '" + dossier_.chemin + "/'\n" + script, dossier_); }

  essai::LiberationBaseProgramme liberation_;
  DossierTemporaire dossier_;
  uint32_t matiere = 0, prof = 0, classeA = 0, classeB = 0, commun = 0, annuel = 0, nonPlace = 0;
};

}  // namespace vt::essai
