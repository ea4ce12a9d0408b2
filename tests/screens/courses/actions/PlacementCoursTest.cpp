// Placement properties of the selected courses over the course service:
// what the dialog is offered, the question, the courses left out, and the
// message when nothing could change.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QRadioButton>
#include <QTimer>

#include "domain/acces/AccesCours.h"
#include "domain/domaines/MobilitesCours.h"
#include "screens/courses/actions/NombreSemainesEditeur.h"
#include "screens/courses/actions/PlacementCours.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "screens/courses/commandes/MenusCours.h"
#include "solver/screens/EcranPlacement.h"
#include "tests/screens/courses/actions/BaseActions.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using M = TypeMobiliteCours;

class PlacementCours : public ActionsEtat {
 protected:
  void SetUp() override {
    ActionsEtat::SetUp();
    PortActionsCours().ChoisirProprietesPlacement = [this](bool modifiable, uint8_t offertes, bool& fractionnable,
                                                           M& mobilite) {
      montre = {modifiable, offertes, fractionnable, mobilite};
      ++dialogues;
      fractionnable = choixFractionnable;
      mobilite = choixMobilite;
      return valide;
    };
    PortActionsCours().CoursFerme = [this](uint32_t c) { return c == ferme; };
  }
  bool Fractionnable(uint32_t c) { return CoursEstFractionnable(c); }
  struct Montre {
    bool modifiable = false;
    uint8_t offertes = 0;
    bool fractionnable = false;
    M mobilite = M::Determine;
  } montre;
  int dialogues = 0;
  bool choixFractionnable = true, valide = true;
  M choixMobilite = M::Determine;
  uint32_t ferme = 0;
};

TEST_F(PlacementCours, SeveralCoursesOfferEverythingAndLeaveOutClosedOnes) {
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(6, 2), fermeA = CoursPlace(10, 2);
  ferme = fermeA;
  Selectionner({a, b, fermeA});

  reponse = 7;
  EXPECT_FALSE(ChoisirProprietesPlacementCours(false));
  EXPECT_TRUE(montre.modifiable);
  EXPECT_EQ(montre.offertes, 0b111) << "every mobility offered";
  EXPECT_FALSE(montre.fractionnable);
  EXPECT_EQ(montre.mobilite, M::Determine);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], SupAffCoursConfirmationChangerProprietesPlacement.Texte());
  EXPECT_FALSE(Fractionnable(a)) << "No changes nothing";

  reponse = BD_ReponseOui;
  EXPECT_TRUE(ChoisirProprietesPlacementCours(false));
  EXPECT_TRUE(Fractionnable(a));
  EXPECT_TRUE(Fractionnable(b));
  EXPECT_FALSE(Fractionnable(fermeA)) << "a course closed to the user is left out";

  // A dialog closed without a choice changes nothing and asks nothing.
  valide = false;
  choixFractionnable = false;
  EXPECT_FALSE(ChoisirProprietesPlacementCours(false));
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_TRUE(Fractionnable(a));
}

TEST_F(PlacementCours, OneCourseOffersItsOwnValuesAndWhatItAllows) {
  const uint32_t a = CoursPlace(2, 2);
  Selectionner({a});
  const uint8_t autorisees = MobilitesAutorisees(a);
  EXPECT_TRUE(ChoisirProprietesPlacementCours(true));
  EXPECT_TRUE(questions.empty()) << "without confirmation nothing is asked";
  EXPECT_FALSE(montre.fractionnable);
  EXPECT_EQ(montre.mobilite, M::Determine);
  EXPECT_EQ(montre.offertes, autorisees | BitMobilite(M::Determine));
  EXPECT_TRUE(Fractionnable(a));

  // Now variable: its own flag is shown next time.
  choixFractionnable = true;
  EXPECT_FALSE(ChoisirProprietesPlacementCours(true)) << "nothing differs";
  EXPECT_TRUE(montre.fractionnable);
  ASSERT_FALSE(rapports.empty());
  EXPECT_NE(rapports.back().find(SupAffCoursVerifierRegleRendreCoursDetermine.Texte()), std::string::npos)
      << "fixed weeks asked: the rule is recalled";
}

TEST_F(PlacementCours, SheetCommandTakesSonsAndNothingGivenIsNoChange) {
  const uint32_t pere = Cours(Sem(1, 30), Sem(1, 30), E::APoser), a = CoursPlace(2, 2), b = CoursPlace(6, 2);
  LierFils(pere, a);
  LierFils(pere, b);
  Selectionner({pere});
  TCardinalDynArray vide;
  EXPECT_FALSE(ModifierProprietesPlacementCours(vide, true, M::Determine));
  EXPECT_TRUE(rapports.empty()) << "no course given: no message";
  // The sons alone are given, and sons are not changed one by one.
  EXPECT_FALSE(ModifierProprietesPlacementFiche(true, true, M::Mobile));
  EXPECT_FALSE(Fractionnable(a));
  ASSERT_EQ(rapports.size(), 1u);
  EXPECT_EQ(rapports[0], SupAffCoursAucunCoursEtreModifie.Texte()) << "no rule hint unless fixed weeks";
}

// The installed hook: through the main window's potential-weeks editor and
// the course service, 999 taking the editor's value, the editor's bounds
// kept, and nothing changed when the service changes nothing.
TEST_F(PlacementCours, NumberOfWeeksThroughTheWindowsWeekEditor) {
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(6, 2);
  for (uint32_t c : {a, b}) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(c, x));
    x.coursMobile = 1;
    ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
  }
  TypePortSaisieDomaines& saisie = PortSaisieDomaines();
  const TypePortSaisieDomaines saisieAvant = saisie;
  std::vector<std::pair<uint32_t, int32_t>> envoyes;
  uint32_t refuse = 0;
  saisie.ModifierDomaines = [&](const std::vector<uint32_t>& cours, const TypeParametresModificationDomaines& p) {
    EXPECT_EQ(cours.size(), 1u);
    EXPECT_EQ(p.APeriodeAffichage, DomainePlein);
    envoyes.emplace_back(cours.front(), p.ANouvNbSeances);
    return cours.front() == refuse ? 0u : 1u;
  };
  TQLSkinCustomDomaine editeur;
  editeur.SetEditionValeur(true);
  editeur.SetValeurMinimale(2);
  editeur.SetValeurMaximale(10);
  editeur.SetValeur(7);
  struct Cas {
    int32_t demande;
    const TQLSkinCustomDomaine* editeur;
    int32_t envoye;  // 0: nothing sent
  };
  for (const Cas& c : {Cas{5, &editeur, 5}, Cas{999, &editeur, 7}, Cas{12, &editeur, 0}, Cas{1, &editeur, 0},
                       Cas{999, nullptr, 0}, Cas{12, nullptr, 12}}) {
    envoyes.clear();
    EXPECT_EQ(AppliquerNombreSemainesEditeur(a, c.demande, c.editeur), c.envoye != 0) << c.demande;
    EXPECT_EQ(envoyes, (c.envoye ? std::vector<std::pair<uint32_t, int32_t>>{{a, c.envoye}}
                                 : std::vector<std::pair<uint32_t, int32_t>>{}))
        << c.demande;
  }
  // A value the editor does not edit is not bounded by it.
  editeur.SetEditionValeur(false);
  envoyes.clear();
  EXPECT_TRUE(AppliquerNombreSemainesEditeur(a, 30, &editeur));

  // The action over the installed hook: the course the service left as it
  // was does not count.
  const TypePortAccesCours accesAvant = PortAccesCours();
  InstallerNombreSemainesEditeur();
  refuse = b;
  envoyes.clear();
  EXPECT_TRUE(ModifierNombreSemainesCours({a, b}, 4));
  EXPECT_EQ(envoyes, (std::vector<std::pair<uint32_t, int32_t>>{{a, 4}, {b, 4}}));
  refuse = a;
  EXPECT_FALSE(ModifierNombreSemainesCours({a}, 5));
  InstallerPortAccesCours(accesAvant);
  saisie = saisieAvant;
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// The number of weeks goes through the course card's week editor, for the
// mobile courses the user may change.
TEST_F(PlacementCours, NumberOfWeeksOfMobileCoursesLeavesOutClosedOnes) {
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(6, 2), fixe = CoursPlace(10, 2), fermeA = CoursPlace(14, 2);
  for (uint32_t c : {a, b, fermeA}) {
    TypeCoursXi x{};
    ASSERT_TRUE(TCours::Lire(c, x));
    x.coursMobile = 1;
    ASSERT_TRUE(XiModifierArticle(XiCours, c, &x));
  }
  ferme = fermeA;
  const TypePortAccesCours avant = PortAccesCours();
  TypePortAccesCours port = avant;
  std::vector<std::pair<uint32_t, int32_t>> edites;
  port.ModifierNombreSemainesAffiche = [&](uint32_t c, int32_t n) {
    edites.emplace_back(c, n);
    return c != b;  // the editor refuses b's value
  };
  InstallerPortAccesCours(port);
  EXPECT_TRUE(ModifierNombreSemainesCours({a, b, fixe, fermeA}, 12));
  EXPECT_EQ(edites, (std::vector<std::pair<uint32_t, int32_t>>{{a, 12}, {b, 12}}));
  edites.clear();
  EXPECT_FALSE(ModifierNombreSemainesCours({b, fixe}, 12)) << "nothing accepted";
  EXPECT_FALSE(ModifierNombreSemainesCours({}, 12));
  EXPECT_TRUE(rapports.empty()) << "the number of weeks reports nothing";
  InstallerPortAccesCours(avant);
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// The sheet's course menu reaches the program's placement dialog, which
// shows the single course's own values.
TEST_F(PlacementCours, TheCourseMenuOpensThePlacementDialog) {
  const uint32_t a = CoursPlace(2, 2);
  Selectionner({a});
  PortActionsCours().ChoisirProprietesPlacement = {};
  QMenu menu;
  AjouterMenusCours(&menu, nullptr);
  QAction* entree = nullptr;
  for (QAction* action : menu.findChildren<QAction*>())
    if (action->text() == QString::fromUtf8("Propriétés de placement...")) entree = action;
  ASSERT_TRUE(entree);
  bool ouvert = false, fixe = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* fiche = qobject_cast<TFichePlacement*>(w); fiche && fiche->isVisible()) {
        ouvert = true;
        fixe = fiche->BtnPlaceFixe()->isChecked();
        vt::essai::GarderCapture(fiche->grab(), "w69_proprietes_placement.png");
        fiche->done(2);
      }
  });
  entree->trigger();
  EXPECT_TRUE(ouvert);
  EXPECT_TRUE(fixe) << "the course's own fixed place is shown";
  EXPECT_TRUE(questions.empty()) << "cancelled: no question";
}

}  // namespace
}  // namespace vt::essai
