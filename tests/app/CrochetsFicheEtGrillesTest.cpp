// What the course sheet, the course table and the week grids get from the
// screens above them once the program's start has installed those: labels
// in the user's formats, the per-day totals of related subjects, courses
// closed to the user, courses changed outside the screens, the course
// selection the grids keep, the block items in the user's order, the grids'
// questions and the exchangeable courses at a place.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/SerieModifications.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Grille.h"
#include "data/fiche/Rubriques.h"
#include "data/protection/SupProtectionCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/placement/Placement.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/affichage/OrdreAffichage.h"
#include "services/contrats/ServiceVT_IncompatibiliteMatieres.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "tests/app/ProgrammeCoursEssai.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/labels/FormatsAffichage.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;

class CrochetsFicheEtGrilles : public essai::ProgrammeAvecCours {
 protected:
  void TearDown() override {
    InstallerBoiteDeDialogue(nullptr);
    essai::ProgrammeAvecCours::TearDown();
  }
  // Every box shown is noted and answered with the button given.
  void NoterBoites(int32_t reponse) {
    InstallerBoiteDeDialogue([this, reponse](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                             int32_t, TObject*, uint32_t, uint8_t) {
      boites_.push_back(texte);
      return reponse;
    });
  }
  std::vector<std::string> boites_;
};

// A teacher's row of the sheet is written in the user's list format, not
// by his bare name.
TEST_F(CrochetsFicheEtGrilles, LaFicheEcritLesRessourcesSelonLeFormatDeLUtilisateur) {
  const uint32_t prof = Professeur("DUP");
  ASSERT_TRUE(SetFormatAffichageGenre(ParametresUtilisateur().EtatListes(), CR_Enseignants, GA_Liste,
                                      Format({PAI_Code, PAI_Prenom, PAI_PrenomComplet})));
  ASSERT_TRUE(EcransFicheCours().LibelleRessource);
  const TRubrique rubrique(prof, GenreVersCategorie(uint8_t(TypeGenreRessource::Professeur)));
  const std::string texte = TexteRubrique(&rubrique, false, GA_Liste);
  EXPECT_NE(texte.find("DUP"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Jean"), std::string::npos) << texte;
}

// The per-day totals of a class count the courses of the sheet's subject
// and of the subjects it may not share a day with; an unrelated subject's
// course stays out.
TEST_F(CrochetsFicheEtGrilles, LesTotauxDuJourComptentLesMatieresIncompatibles) {
  const uint32_t classe = Classe("6A");
  const uint32_t maths = Matiere();
  const TD semaines = TD::Plage(1, 10);
  const uint32_t jour = 1, parJour = PlacesParJour();
  ASSERT_GT(parJour, 4u);
  for (const bool incompatibles : {false, true}) {
    SCOPED_TRACE(incompatibles);
    uint32_t autre = 0;
    const std::string code = incompatibles ? "FR" : "EPS";
    ASSERT_FALSE(ServiceMatiereDeListe(Proxies())->Creer(code, code, autre));
    if (incompatibles) {
      auto service = ServiceIncompatibiliteMatieresDeListe(Proxies());
      ASSERT_TRUE(service);
      uint32_t n = 0;
      ASSERT_FALSE(service->Creer(maths, autre, n));
    }
    // A course of the other subject placed on the day, then the sheet on a
    // course of mathematics of the same class.
    const uint32_t place = CoursPlace({classe}, semaines, jour * parJour + (incompatibles ? 2 : 0), 2);
    TypeCoursXi c = Lu(place);
    c.matiere = autre;
    ASSERT_FALSE(base_->TableParNom("COURS")->ModifierArticle(place, &c));
    const uint32_t cours = CoursAPoser({classe}, semaines, 1);
    FicheCours().Initialiser(semaines);
    FicheCours().ChargerCours(cours, true, true);
    EXPECT_EQ(FicheCours().TotauxJours[jour], incompatibles ? 2u : 0u);
  }
}

// A course protected by its owner is closed to another planner: the sheet's
// rules refuse him a change of its duration.
TEST_F(CrochetsFicheEtGrilles, UnCoursProtegeEstFermeAUnAutrePlanificateur) {
  const uint32_t prof = Professeur("A");
  const uint32_t cours = CoursAPoser({prof}, TD::Plage(1, 10), 2);
  ASSERT_TRUE(PortProtection().EcrireProtection(cours, false, true, "SPR"));
  ASSERT_TRUE(PortAccesCours().CoursCourantProtege);
  const uint64_t toutes = TD::Plage(1, 52).Semaines();
  EXPECT_NE(TCours::VerifierModificationDuree(cours, 1, false, false, toutes), COC_Protege);
  ConnecterEnModification("MARTIN");
  EXPECT_EQ(TCours::VerifierModificationDuree(cours, 1, false, false, toutes), COC_Protege);
}

// A course changed by a replayed command waits, with the others, for the
// close of the series of changes that refreshes the screens.
TEST_F(CrochetsFicheEtGrilles, UnCoursModifieHorsDesEcransAttendLaFinDeLaSerie) {
  const uint32_t cours = CoursAPoser({Professeur("A")}, TD::Plage(1, 10), 2);
  ViderCoursModifies();
  ASSERT_TRUE(CrochetsCours().CoursModifieHorsEcrans);
  CrochetsCours().CoursModifieHorsEcrans(*TableCours(base_.get()), cours);
  EXPECT_TRUE(ContientIndice(CoursModifies(), cours));
  ViderCoursModifies();
}

// The close of a series refreshes the courses changed during it, each
// once, and the displays once: their visible marks, stale while the series
// runs, are worked out again only then.
TEST_F(CrochetsFicheEtGrilles, UneSerieRafraichitSesCoursUneFoisASaFin) {
  const uint32_t prof = Professeur("A");
  const uint32_t a = CoursAPoser({prof}, TD::Plage(1, 10), 2);
  const uint32_t b = CoursAPoser({prof}, TD::Plage(1, 10), 2);
  TypePortOccupation port = PortOccupation();
  ASSERT_TRUE(port.ActualiserCours && port.ActualiserAffichages);
  const TypePortOccupation avant = port;
  int32_t cours = 0, affichages = 0;
  port.ActualiserCours = [&](uint32_t n, bool famille) {
    ++cours;
    avant.ActualiserCours(n, famille);
  };
  port.ActualiserAffichages = [&] {
    ++affichages;
    avant.ActualiserAffichages();
  };
  InstallerPortOccupation(port);

  DebuterSerieModifications();
  for (uint32_t c : {a, b, a}) {
    TypeCoursXi x = Lu(c);
    x.filtre = 0;
    ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
    CrochetsCours().CoursModifieHorsEcrans(*TableCours(base_.get()), c);
  }
  EXPECT_EQ(affichages, 0);
  EXPECT_EQ(Lu(a).filtre, 0);
  TerminerSerieModifications();
  InstallerPortOccupation(avant);

  EXPECT_EQ(cours, 2);
  EXPECT_EQ(affichages, 1);
  EXPECT_EQ(Lu(a).filtre, 1);
  EXPECT_EQ(Lu(b).filtre, 1);
  EXPECT_EQ(CoursModifies().Nombre, 0u);
}

// What the grids change in the program's course selection and options.
TEST_F(CrochetsFicheEtGrilles, LesGrillesTiennentLaSelectionDeCoursEtLOptionDesCoursDeplaces) {
  const TypePortsGrilleCours& p = PortsGrilleCours();
  ASSERT_TRUE(p.RemplacerCoursSelection && p.ViderSelectionCours && p.ReinitialiserCoursDeplaces);
  CoursSelectionnes() = {3, 7};
  p.RemplacerCoursSelection(7, 9);
  p.RemplacerCoursSelection(5, 11);
  EXPECT_EQ(CoursSelectionnes(), (std::set<uint32_t>{3, 9}));
  p.ViderSelectionCours();
  EXPECT_TRUE(CoursSelectionnes().empty());
  for (const bool reinitialiser : {true, false}) {
    p.ReinitialiserCoursDeplaces(reinitialiser);
    EXPECT_EQ(ReinitialiserFamilleCoursDeplaces, reinitialiser);
  }
}

// Course blocks write the user's items for the kind of timetable: a
// teacher's timetable does not repeat the teacher, a room's the room, and a
// hidden item stays out.
TEST_F(CrochetsFicheEtGrilles, LesBlocsSuiventLOrdreDAffichageDeLUtilisateur) {
  OrdreAffichageParDefaut();
  OrdreAffichage().Chercher(1, EAC_Salles)->Affiche = 0;
  auto affiche = [](int32_t genre, TypeLigneBloc ligne) {
    const std::vector<TChoixAffichageBloc> choix = ChoixAffichageBloc(genre);
    return std::any_of(choix.begin(), choix.end(),
                       [ligne](const TChoixAffichageBloc& c) { return c.Ligne == ligne && c.Affiche; });
  };
  const struct {
    int32_t genre;
    TypeLigneBloc ligne;
    bool affichee;
  } cas[] = {{0, lbEnseignants, false}, {0, lbSalles, true},     {5, lbSalles, false},
             {5, lbEnseignants, true},  {1, lbSalles, false},    {1, lbMatiere, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.genre) + " " + std::to_string(c.ligne));
    EXPECT_EQ(affiche(c.genre, c.ligne), c.affichee);
  }
}

// A grid's question is skipped, as answered yes, while the user hides the
// messages, unless it is imperative; a question with a check box always
// shows and hands the box back.
TEST_F(CrochetsFicheEtGrilles, LesQuestionsDesGrillesSuiventLaPreferenceDesMessages) {
  ASSERT_TRUE(PortsGrilleCours().Confirmer);
  ParametresUtilisateur().DefinirMessageEdt(false);
  NoterBoites(7);  // No
  const struct {
    bool imperative;
    bool montree;
    bool oui;
  } cas[] = {{false, false, true}, {true, true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.imperative);
    boites_.clear();
    bool coche = false;
    EXPECT_EQ(ConfirmerGrille("Placer ?", "", "", coche, c.imperative), c.oui);
    EXPECT_EQ(boites_.size(), c.montree ? 1u : 0u);
  }
  ParametresUtilisateur().DefinirMessageEdt(true);
}

// The grid's menu of a course at a place: no course can be exchanged with a
// lone course, and the user is told so.
TEST_F(CrochetsFicheEtGrilles, AucunCoursEchangeableALaPlaceEstDit) {
  const uint32_t prof = Professeur("A");
  const uint32_t cours = CoursPlace({prof}, TD::Plage(1, 10), 2, 2);
  ASSERT_TRUE(PortsGrilleCours().AfficherCoursPourPlace);
  NoterBoites(BD_ReponseOK);
  PortsGrilleCours().AfficherCoursPourPlace(cours, 6);
  EXPECT_EQ(boites_.size(), 1u);
}

}  // namespace
}  // namespace vt
