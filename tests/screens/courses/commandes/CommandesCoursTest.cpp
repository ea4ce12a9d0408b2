// Commands on the sheet's courses (fathers, sites, questions), the
// head-count entry and the course dialogs of unplaced and exchangeable
// courses, on a small base with the dialogs and services replaced.

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "domain/fiche/FicheCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/commandes/ChoixCommandesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/DialogueCoursSelection.h"
#include "screens/courses/commandes/MenusCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/SaisiesSimples.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/domaines/BarreDomaines.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;

// Fixture for the course commands. The commands reach dialogs and services through global tables
// of functions, so each test swaps in lambdas that record what they were given, fills the sheet
// with Fiche, runs a command and compares the recordings. The courses make one family (pere with
// filsA and filsB) and two lone courses, simple and place.
class Commandes : public BaseRelations {
 protected:
  // The port tables are emptied before being filled, so a function that a test doesn't install is
  // an empty one, and tests can rely on that: a cell whose picker is absent must simply do
  // nothing.
  void SetUp() override {
    BaseRelations::SetUp();
    FicheCours().Initialiser(DomainePlein);
    PortAffichagesCours() = {};
    PortsCommandesCours() = {};
    auto& p = PortsCommandesCours();
    // The answer is read from oui at the moment of the call, so a test can turn a yes into a no
    // between two commands without installing the function again.
    p.Confirmer = [this](const std::string& q) {
      questions.push_back(q);
      return oui;
    };
    p.Actualiser = [this](const TCardinalDynArray& c) { actualises.push_back(c); };
    p.AfficherFicheCours = [this] { ++fichesAffichees; };
    p.Informer = [this](const std::string& t) { messages.push_back(t); };
    PortAffichagesCours().Informer = [this](const std::string& t, const std::string&) { rapports.push_back(t); };
    PortAffichagesCours().ActualiserAffichageCourant = [this] { ++courantsActualises; };
    PortActionsCours() = {};
    PortActionsCours().Informer = [this](const std::string& t) { rapports.push_back(t); };
    // Answering the number of courses received means that all of them changed. A test that needs a
    // partial or total refusal installs its own function.
    p.ModifierEffectif = [this](const TCardinalDynArray& c, uint32_t v) {
      appels.push_back({"effectif", c, v});
      return uint32_t(c.size());
    };
    p.ModifierSite = [this](const TCardinalDynArray& c, uint32_t v) {
      appels.push_back({"site", c, v});
      return uint32_t(c.size());
    };
    // The bool is stored in the valeur field, so a true appears as 1 in the recorded call.
    p.ModifierRespecterPauses = [this](const TCardinalDynArray& c, bool v) {
      appels.push_back({"pauses", c, v});
      return false;  // refused: ignored
    };
    // The sons split the father's range, 1 to 10 and 11 to 20. The states matter to the test of
    // unplaced courses: filsA (failed) and simple (to place) count as unplaced, while filsB
    // (placed) and place (imposed) don't.
    pere = Cours(Sem(1, 20), Sem(1, 20));
    filsA = Cours(Sem(1, 10), Sem(1, 10), E::EnEchec);
    filsB = Cours(Sem(11, 20), Sem(11, 20), E::Pose, false, 4);
    LierFils(pere, filsA);
    LierFils(pere, filsB);
    simple = Cours(Sem(1, 10), Sem(1, 10), E::APoser);
    place = Cours(Sem(1, 10), Sem(1, 10), E::Impose, false, 2);
  }
  // The port tables outlive the fixture and their lambdas capture this, or locals of a test, so
  // they must be emptied before the object goes. The sheet is global too and is reset for the next
  // test.
  void TearDown() override {
    PortsCommandesCours() = {};
    PortActionsCours() = {};
    PortAffichagesCours() = {};
    FicheCours().Initialiser(DomainePlein);
    BaseRelations::TearDown();
  }
  // The selection window, when it next opens, validates that row.
  static void ValiderLigneAuProchainAffichage(uint32_t ligne) {
    // Call this before the command that opens the window: the zero timer fires once the window's
    // own event loop runs. Rows count from 1, so 2 picks the second entry. If validation leaves
    // the window open, done(3) closes it, otherwise the command would never return and the test
    // would hang.
    QTimer::singleShot(0, [ligne] {
      TFicheSelection& f = TFicheSelection::Instance();
      f.ListeSelection()->CliquerLigne(ligne);
      f.BoutonValider()->click();
      if (f.isVisible()) f.done(3);
    });
  }
  // Replaces the sheet's courses with exactly these, in this order. A father is put in as itself;
  // turning it into its sons is left to the command under test.
  void Fiche(std::initializer_list<uint32_t> cours) {
    FicheCours().Cours = {};
    for (uint32_t c : cours) AjouterIndice(FicheCours().Cours, c);
  }
  // One call received by a modification service. The defaulted comparison covers the service's
  // name, the courses sent and the value, so a single EXPECT_EQ checks the whole call.
  struct Appel {
    std::string nom;
    TCardinalDynArray cours;
    uint32_t valeur;
    bool operator==(const Appel&) const = default;
  };
  // Course numbers, 0 until SetUp has created the courses.
  uint32_t pere = 0, filsA = 0, filsB = 0, simple = 0, place = 0;
  bool oui = true;
  // Three separate channels: questions come from Confirmer, messages from the commands' own
  // Informer, and rapports from the Informer of both the display and the action ports. A text
  // expected in one isn't found in another.
  std::vector<std::string> questions, messages, rapports;
  int courantsActualises = 0;
  // One entry per refresh asked through Actualiser, holding the courses to refresh.
  std::vector<TCardinalDynArray> actualises;
  std::vector<Appel> appels;
  int fichesAffichees = 0;
};

// The father isn't sent to the service: its sons take its place in the list, and all the courses
// go in a single call with the value entered.
TEST_F(Commandes, HeadCountOfAFatherChangesEverySon) {
  Fiche({pere, simple});
  uint32_t saisi = 30;
  bool valide = true;
  // Both locals are captured by reference, so the test can later turn the entry into a cancelled
  // one by changing valide.
  PortsCommandesCours().SaisirEffectif = [&](uint32_t& e) {
    EXPECT_EQ(e, 0u) << "the entry starts from 0";
    e = saisi;
    return valide;
  };
  EXPECT_TRUE(ChangerEffectifSelection());
  const TCardinalDynArray attendus = {filsA, filsB, simple};
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0], (Appel{"effectif", attendus, 30}));
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(courantsActualises, 1) << "the action refreshes the current display";

  // A "no", or an entry left without validation, changes nothing.
  oui = false;
  // The entry comes before the question. This refused run adds the second question, and the next
  // run, cancelled at the entry, adds none, which is why the total stays at 2.
  EXPECT_FALSE(ChangerEffectifSelection());
  oui = true;
  valide = false;
  EXPECT_FALSE(ChangerEffectifSelection());
  EXPECT_EQ(appels.size(), 1u);
  EXPECT_EQ(questions.size(), 2u);
}

// The weightings leave the protected courses out and say how many of the
// sheet's courses changed; the head-count goes to every course; a service
// that changes nothing is said so.
TEST_F(Commandes, WeightingsLeaveProtectedCoursesOutTheHeadCountDoesNot) {
  Fiche({pere, simple});
  auto& p = PortsCommandesCours();
  // Notes which of the two weightings each command asked the picker for: false for the first, true
  // for the second.
  std::vector<bool> secondes;
  p.ChoisirPonderation = [&](bool seconde, uint32_t& v) {
    secondes.push_back(seconde);
    v = seconde ? 8 : 7;
    return true;
  };
  uint32_t refus = 0;  // how many of the courses sent the service refuses
  // Builds a recording service under a given name. refus is held by reference so that each case
  // can change it after installation, and the min keeps the unsigned subtraction from wrapping: 2
  // refusals on 2 courses answer 0, and so would 2 refusals on 1 course.
  auto service = [&](const char* nom) {
    return [this, nom, &refus](const TCardinalDynArray& c, uint32_t v) {
      appels.push_back({nom, c, v});
      return uint32_t(c.size()) - std::min<uint32_t>(refus, uint32_t(c.size()));
    };
  };
  p.ModifierPonderation = service("pond");
  p.ModifierPonderationT2 = service("pondT2");
  p.SaisirEffectif = [](uint32_t& e) {
    e = 25;
    return true;
  };
  p.ModifierEffectif = service("effectif");
  // With filsB alone closed, the sheet {pere, simple} opens out to three courses, of which two may
  // change. This gives the 2 and 3 in the expected conclusion texts.
  PortActionsCours().CoursFerme = [this](uint32_t c) { return c == filsB; };
  struct Cas {
    bool (*commande)();
    uint32_t refus;
    Appel appel;
    std::vector<std::string> rapports;
  };
  // The third case has no report because the head-count ignores protection and all three courses
  // change. In the last one the service refuses both courses sent, so the count is 0 and the "no
  // course" text replaces the conclusion.
  const Cas cas[] = {
      {ChangerPonderationSelection, 0, {"pond", {filsA, simple}, 7}, {TexteConclusionModification(2, 3, false)}},
      {ChangerPonderationT2Selection, 0, {"pondT2", {filsA, simple}, 8}, {TexteConclusionModification(2, 3, false)}},
      {ChangerEffectifSelection, 0, {"effectif", {filsA, filsB, simple}, 25}, {}},
      {ChangerPonderationSelection, 2, {"pond", {filsA, simple}, 7}, {SupAffCoursAucunCoursEtreModifie.Texte()}},
  };
  for (const Cas& c : cas) {
    Fiche({pere, simple});  // each action rebuilds the sheet on what it changed
    appels.clear();
    rapports.clear();
    refus = c.refus;
    // A command answers true when the service changed something; here that is every case without
    // refusals.
    EXPECT_EQ(c.commande(), c.refus == 0) << c.appel.nom;
    ASSERT_EQ(appels.size(), 1u) << c.appel.nom;
    EXPECT_EQ(appels[0], c.appel);
    EXPECT_EQ(rapports, c.rapports) << c.appel.nom;
  }
  // Three entries for four commands: the head-count has its own entry and doesn't go through the
  // weighting picker.
  EXPECT_EQ(secondes, (std::vector<bool>{false, true, false}));

  // Every course of the sheet protected: nothing goes to the service.
  PortActionsCours().CoursFerme = [](uint32_t) { return true; };
  Fiche({pere, simple});
  appels.clear();
  rapports.clear();
  // The picker still answers true here, so the protection filter alone is what stops the call and
  // makes the command answer false.
  EXPECT_FALSE(ChangerPonderationSelection());
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(rapports, (std::vector<std::string>{SupAffCoursAucunCoursEtreModifie.Texte()}));

  // The list's second-weighting cell asks the second weighting, without a question.
  PortActionsCours().CoursFerme = nullptr;
  Fiche({pere, simple});
  questions.clear();
  EXPECT_TRUE(ModifierColonneFiche(CC_PondT2, simple));
  // With no protection function installed no course counts as closed, so filsB is back in the
  // list. The value 8 shows that the picker was asked for the second weighting.
  EXPECT_EQ(appels.back(), (Appel{"pondT2", {filsA, filsB, simple}, 8}));
  EXPECT_TRUE(questions.empty());
}

TEST_F(Commandes, UndefinedSiteRemovesTheSiteAndTheSheetIsShownAgain) {
  Fiche({simple});
  // Site 0 with a true answer is a real choice and must reach the service as 0. Cancelling is told
  // by the false answer, not by the value, as the second picker below shows.
  PortsCommandesCours().ChoisirSite = [](uint32_t& site) {
    site = 0;
    return true;
  };
  EXPECT_TRUE(ChangerSiteSelection());
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0], (Appel{"site", {simple}, 0}));
  EXPECT_EQ(fichesAffichees, 1);
  PortsCommandesCours().ChoisirSite = [](uint32_t&) { return false; };
  EXPECT_FALSE(ChangerSiteSelection());
  EXPECT_EQ(appels.size(), 1u);
}

TEST_F(Commandes, ListCellChangesTheSheetsCoursesWithoutQuestion) {
  Fiche({pere});
  PortsCommandesCours().ChoisirSite = [](uint32_t& site) {
    site = 3;
    return true;
  };
  EXPECT_TRUE(ModifierColonneFiche(CC_Site, pere));
  ASSERT_EQ(appels.size(), 1u);
  // The cell follows the same path as the menu command, father replaced by its sons, but without
  // the confirmation.
  EXPECT_EQ(appels[0], (Appel{"site", {filsA, filsB}, 3}));
  EXPECT_TRUE(questions.empty());
  EXPECT_FALSE(ModifierColonneFiche(CC_Pond, pere)) << "no weighting picker installed: nothing happens";

  // The placement cells open the placement dialog over the sheet's courses.
  int dialogues = 0;
  // Answering false plays a cancelled dialog; the counter proves that each of the two cells did
  // reach it, which the false result alone wouldn't show.
  PortActionsCours().ChoisirProprietesPlacement = [&](bool, uint8_t, bool&, TypeMobiliteCours&) {
    ++dialogues;
    return false;
  };
  for (uint8_t colonne : {uint8_t(CC_Mobile), uint8_t(CC_Fractionnement)})
    EXPECT_FALSE(ModifierColonneFiche(colonne, pere)) << "cancelled";
  EXPECT_EQ(dialogues, 2);
  EXPECT_TRUE(questions.empty());
  // The function holds a reference to the local counter, so it is removed before the counter goes
  // out of scope.
  PortActionsCours().ChoisirProprietesPlacement = {};
}

// The duration, state, grouping, memo and owner cells open their dialogs:
// a double-click on them did nothing. The owner's is read-only for a
// course of another user; the memo's heading is the list's.
TEST_F(Commandes, ListCellsOpenTheirDialogs) {
  Fiche({simple});
  int durees = 0;
  PortActionsCours().ChoisirDuree = [&](const QWidget*, int32_t&) {
    ++durees;
    return false;
  };
  EXPECT_FALSE(ModifierColonneFiche(CC_Duree, simple)) << "cancelled";
  EXPECT_EQ(durees, 1);

  // The fixture doesn't reset the protection port, so it is saved here and put back by hand. The
  // checks in between are EXPECT and not ASSERT: a failing one lets the test go on to the line
  // that restores it.
  const TypePortProtection protectionAvant = PortProtection();
  // Every course reads as protected and owned by user 7 while the current user is 3. That
  // difference is what makes the owner window read-only.
  PortProtection().Lire = [](uint32_t numero, bool, TypeElementProtege& e) {
    e.numero = numero;
    e.protege = true;
    e.proprietaire = 7;
    return true;
  };
  PortProtection().UtilisateurCourant = [] { return 3u; };
  struct Cas {
    uint8_t colonne;
    const char* fenetre;
  };
  // Windows are recognised by their Qt class name, which includes the namespace; renaming or
  // moving one of these classes means changing its string here.
  for (const Cas& c : {Cas{CC_Etat, "vt::TFicheEtatCours"}, Cas{CC_Regroupement, "vt::TFicheSaisieGroupementCours"},
                       Cas{CC_Memo, "vt::TFicheMemo"}, Cas{CC_Proprietaire, "vt::TFicheProtection"}}) {
    std::string ouverte;
    bool enteteDeLaListe = false, lectureSeule = false;
    // All that the test needs is read from the window before it is closed. The memo window is left
    // through its own cancel button, other dialogs by reject, and any other widget by close, so
    // that no window blocks the run.
    TRepondeur fermer({[&](QWidget* w) {
      ouverte = w->metaObject()->className();
      for (const QLabel* l : w->findChildren<QLabel*>())
        enteteDeLaListe |= l->text().toStdString() == EcrCoursModificationMemoLabel.Texte();
      if (auto* f = qobject_cast<TFicheProtection*>(w)) lectureSeule = f->Etat().lectureSeule;
      if (auto* m = qobject_cast<TFicheMemo*>(w)) m->BtnAnnule()->click();
      else if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      else w->close();
    }});
    EXPECT_FALSE(ModifierColonneFiche(c.colonne, simple)) << c.fenetre << ": cancelled";
    EXPECT_EQ(ouverte, c.fenetre);
    if (c.colonne == CC_Memo) EXPECT_TRUE(enteteDeLaListe);
    if (c.colonne == CC_Proprietaire) EXPECT_TRUE(lectureSeule) << "another user's course";
  }
  PortProtection() = protectionAvant;
  EXPECT_TRUE(questions.empty());
}

// The course details open on one course: from the list's day-and-hour
// cell (which changes nothing), and from the course menu's entry on the
// sheet's course, an entry the course list's menu (group 29) and the
// grids' block menu (group 30) repeat.
TEST_F(Commandes, DetailsFromTheDayAndHourCellAndFromTheMenus) {
  std::vector<uint32_t> ouverts;
  PortsCommandesCours().AfficherDetails = [&](uint32_t c) { ouverts.push_back(c); };
  // The false result means "no course modified", not "nothing opened": the next check finds the
  // course in ouverts.
  EXPECT_FALSE(ModifierColonneFiche(CC_JourHeure, simple)) << "the cell itself changes nothing";
  EXPECT_EQ(ouverts, (std::vector<uint32_t>{simple}));

  ouverts.clear();
  Fiche({});
  // The list is not checked right here, but the comparison below expects place alone, so an
  // opening on the empty sheet would be caught there.
  EXPECT_FALSE(AfficherDetailsCoursFiche()) << "an empty sheet has no current course";
  Fiche({place});
  EXPECT_TRUE(AfficherDetailsCoursFiche());
  EXPECT_EQ(ouverts, (std::vector<uint32_t>{place}));

  ouverts.clear();
  // The catalogue is shared by the whole program, and entries in it point to actions owned by
  // menus. Hence the inner block: the menu is destroyed at its end, and the loop that follows
  // checks that its entries left the catalogue with it.
  TListeMenuContextuelItem& catalogue = CatalogueMenuContextuel();
  {
    QMenu menu;
    AjouterMenusCours(&menu, nullptr);
    QAction* details = menu.findChild<QAction*>("CmdAfficherDetails");
    ASSERT_TRUE(details);
    // One action may be listed under several groups, one item for each, so the groups are gathered
    // in a set and compared whole; an extra group fails the test as much as an absent one.
    std::set<int32_t> groupes;
    for (const auto& item : catalogue.Items())
      if (item->MenuItem == details) groupes.insert(item->Groupe);
    EXPECT_EQ(groupes, (std::set<int32_t>{29, 30}));
    details->trigger();
    EXPECT_EQ(ouverts, (std::vector<uint32_t>{place}));
  }
  for (const auto& item : catalogue.Items())
    EXPECT_NE(item->MenuItem->objectName(), "CmdAfficherDetails") << "gone with its menu";
  // Emptied so that the next test, which also counts groups in this catalogue, starts without
  // leftovers.
  catalogue.Items().clear();
}

// Finding a room for the sheet's courses: in the course menu and the course
// list's menu (group 7); on an empty sheet it says so, otherwise the room
// choice list opens. The menu also reaches every special extraction.
TEST_F(Commandes, FindARoomFromTheCourseMenus) {
  TListeMenuContextuelItem& catalogue = CatalogueMenuContextuel();
  {
    QMenu menu;
    AjouterMenusCours(&menu, nullptr);
    QAction* trouver = menu.findChild<QAction*>("CmdCoursTrouverSalle");
    ASSERT_TRUE(trouver);
    // Same check as for the details entry, but here a single group is expected.
    std::set<int32_t> groupes;
    for (const auto& item : catalogue.Items())
      if (item->MenuItem == trouver) groupes.insert(item->Groupe);
    EXPECT_EQ(groupes, (std::set<int32_t>{7}));
    // The special extractions of sessions without resource and of complex
    // courses have their entries beside the courses without resource.
    EXPECT_TRUE(menu.findChild<QAction*>("CmdExtraireSeanceSansRessource"));
    EXPECT_TRUE(menu.findChild<QAction*>("CmdExtraireCoursComplexes"));
    Fiche({});
    trouver->trigger();
    EXPECT_EQ(messages, (std::vector<std::string>{SupAffDomaineAucunCoursAModifier.Texte()}));
    // This base lists no room: the choice list, prepared for the rooms,
    // says it has nothing to show and nothing is asked.
    Fiche({simple});
    trouver->trigger();
    // The selection window is one shared instance that keeps the kind of list it was last prepared
    // for. Reading it afterwards shows that the command got as far as the room list.
    EXPECT_EQ(TFicheSelection::Instance().Genre(), GS_Salles) << "the room choice list";
    EXPECT_TRUE(questions.empty()) << "cancelled: nothing asked";
  }
  catalogue.Items().clear();
}

// The list's session-count cell goes through the main window's week bar:
// a value within the editor's bounds reaches the course service for the
// sheet's course; beyond them the bar's message shows and nothing is sent;
// 999 while the editor has no value changes nothing.
TEST_F(Commandes, SessionCountCellThroughTheWeekBar) {
  // This port belongs to the week bar and isn't reset by the fixture, so a copy is kept to restore
  // it at the end.
  TypePortSaisieDomaines& s = PortSaisieDomaines();
  const TypePortSaisieDomaines avant = s;
  // The session count of the simulated course. LireCours reads it and ModifierDomaines writes it,
  // so the bar sees its own change when it reads the course again.
  uint32_t seances = 4;
  std::vector<int32_t> envoyes;
  std::vector<std::string> infos;
  s.DroitModifierCours = [] { return true; };
  s.CoursFiche = [&] { return std::vector<uint32_t>{simple}; };
  // These bounds, 2 to 10, decide which of the values typed below are accepted.
  s.SemainesFiche = [] {
    TypeSemainesFicheSaisie f;
    f.nombreCours = 1;
    f.minimumSeances = 2;
    f.maximumSeances = 10;
    return f;
  };
  s.LireCours = [&](uint32_t c, TypeCoursSaisie& x) {
    x.numero = c;
    x.nombreSeances = seances;
    return true;
  };
  s.Evaluer = [](uint32_t, TypeParametresModificationDomaines&) { return uint8_t(ModificationValide); };
  s.Confirmer = [](const std::string&) { return true; };
  s.Informer = [&](const std::string& t, const std::string&) { infos.push_back(t); };
  s.ModifierDomaines = [&](const std::vector<uint32_t>& c, const TypeParametresModificationDomaines& p) {
    envoyes.push_back(p.ANouvNbSeances);
    seances = uint32_t(p.ANouvNbSeances);
    return uint32_t(c.size());
  };
  int32_t tape = 0;
  std::vector<uint32_t> departs;
  PortsCommandesCours().SaisirNombreSeances = [&](uint32_t depart, int32_t& n) {
    departs.push_back(depart);
    n = tape;
    return true;
  };
  // The cell works through an existing bar. Before one is created the command answers false, even
  // though the entry function is installed.
  EXPECT_FALSE(ModifierColonneFiche(CC_NbSeance, simple)) << "no week bar: nothing to type into";
  std::unique_ptr<TBarreDomaines> barre(CreerBarreDomaines(nullptr));
  ASSERT_EQ(barre->EditeurDuGenre(GenreEditeurPotentiel)->Valeur(), 4);
  struct Cas {
    int32_t tape;
    bool change;
    size_t messages;
  };
  // With bounds 2 to 10, 6 is sent and changes the course; 12 and 999 are above, 1 is below, and
  // each gives one message and no call. 999 is refused like any other number here because the
  // editor holds a value.
  for (const Cas& c : {Cas{6, true, 0}, Cas{12, false, 1}, Cas{999, false, 1}, Cas{1, false, 1}}) {
    tape = c.tape;
    envoyes.clear();
    infos.clear();
    EXPECT_EQ(ModifierColonneFiche(CC_NbSeance, simple), c.change) << c.tape;
    EXPECT_EQ(envoyes, c.change ? std::vector<int32_t>{c.tape} : std::vector<int32_t>{}) << c.tape;
    EXPECT_EQ(infos.size(), c.messages) << c.tape;
  }
  // The three refused values left no trace: the editor still shows the 6 accepted first, read back
  // through the simulated course.
  EXPECT_EQ(barre->EditeurDuGenre(GenreEditeurPotentiel)->Valeur(), 6) << "the bar shows the course again";
  // An editor without a value: 999 leaves everything as it was.
  barre->EditeurDuGenre(GenreEditeurPotentiel)->SetValeur(-1);
  tape = 999;
  envoyes.clear();
  infos.clear();
  // With the editor at -1 the same 999 is taken as "no change", so unlike in the loop there is no
  // message either.
  EXPECT_FALSE(ModifierColonneFiche(CC_NbSeance, simple));
  EXPECT_TRUE(envoyes.empty());
  EXPECT_TRUE(infos.empty());
  // The bar is destroyed before the port is put back, so it works with the functions it was
  // created with until its end.
  barre.reset();
  s = avant;
}

// Unlike the head-count and the site, this rule is sent for the father itself and not for its
// sons. The service answers false, yet the command still succeeds and refreshes once.
TEST_F(Commandes, PauseRuleKeepsFathersAndIgnoresARefusal) {
  Fiche({pere});
  EXPECT_TRUE(ModifierRespectPausesSelection(true));
  ASSERT_EQ(appels.size(), 1u);
  EXPECT_EQ(appels[0], (Appel{"pauses", {pere}, 1}));
  EXPECT_TRUE(questions.empty()) << "no question for the pause rule";
  EXPECT_EQ(actualises.size(), 1u);
}

TEST_F(Commandes, UnplacedCoursesOfAResourceListEachSonWithItsFather) {
  // filsB and place are dropped as placed. filsA brings its father in just before it, and pere,
  // met again at the end of the input, isn't listed twice.
  EXPECT_EQ(CoursNonPlacesParmi({filsA, filsB, simple, place, pere}), (std::vector<uint32_t>{pere, filsA, simple}));
  std::vector<uint32_t> listes;
  std::string titre;
  auto& p = PortsCommandesCours();
  p.CoursDeLaRessource = [&](uint32_t) { return std::vector<uint32_t>{filsA, place, simple}; };
  p.LibelleRessource = [](uint32_t) { return std::string("DUPONT"); };
  // Picking a course not extracted extracts it with its whole family.
  for (uint32_t c : {pere, filsA, filsB}) CocherCours(c, false, true);
  // Answers filsA whatever is offered, and keeps the list and the title so that both can be
  // checked afterwards.
  p.ChoisirCoursDansListe = [&](const std::vector<uint32_t>& cours, const std::string& t) {
    listes = cours;
    titre = t;
    return std::optional<uint32_t>(filsA);
  };
  ListerCoursNonPlacesRessource(12);
  // The resource gives filsA, place and simple: place is filtered out and the father is added,
  // although the resource didn't name it.
  EXPECT_EQ(listes, (std::vector<uint32_t>{pere, filsA, simple}));
  EXPECT_NE(titre.find("DUPONT"), std::string::npos);
  EXPECT_TRUE(CoursExtrait(pere) && CoursExtrait(filsA) && CoursExtrait(filsB));
  EXPECT_EQ(fichesAffichees, 1);

  // No exchangeable course: a message and no dialog.
  listes.clear();
  p.CoursPermutables = [](uint32_t, uint32_t) { return std::vector<uint32_t>{}; };
  ListerCoursPermutables(simple, 3);
  EXPECT_TRUE(listes.empty());
  EXPECT_EQ(messages.size(), 1u);
  p.CoursPermutables = [&](uint32_t, uint32_t) { return std::vector<uint32_t>{filsB, place}; };
  ListerCoursPermutables(simple, 3);
  // Exchangeable courses aren't filtered on their state: filsB and place are both placed and stay.
  // Only the father is added before its son.
  EXPECT_EQ(listes, (std::vector<uint32_t>{pere, filsB, place}));
}

TEST_F(Commandes, TheCourseDialogAnswersTheCourseOfTheRowPicked) {
  // The cell texts are simulated so that rows can be drawn without real subjects or durations. The
  // fixture doesn't reset this port, so the test empties it at the end.
  PortsCellulesCours().TexteMatiere = [](uint32_t c) { return "MATIERE " + std::to_string(c); };
  PortsCellulesCours().TexteDuree = [](uint32_t) { return std::string("1h00"); };
  const std::vector<uint32_t> cours{pere, filsA, simple};
  // The timer is set before the blocking call below, since nothing after that call runs until the
  // window closes. Row 2 is filsA, the second of the three courses, and the picture is taken while
  // the row is selected and the window still open.
  QTimer::singleShot(0, [] {
    TFicheSelection& f = TFicheSelection::Instance();
    f.ListeSelection()->CliquerLigne(2);
    vt::essai::GarderCapture(f.grab(), "w70_cours_non_places.png");
    f.BoutonValider()->click();
    if (f.isVisible()) f.done(3);
  });
  EXPECT_EQ(ChoisirCoursDansSelection(cours, "Cours non placés de DUPONT"), std::optional<uint32_t>(filsA));
  QTimer::singleShot(0, [] {
    TFicheSelection& f = TFicheSelection::Instance();
    f.BoutonAnnuler()->click();
    if (f.isVisible()) f.done(3);
  });
  // Cancelling gives an empty optional, distinct from any course number.
  EXPECT_EQ(ChoisirCoursDansSelection(cours, "x"), std::nullopt);
  PortsCellulesCours() = {};
}

TEST_F(Commandes, TypologyPickedInTheSelectionWindow) {
  Fiche({simple});
  // Installs the program's own functions in the port, so the replacements must come after it or
  // they would be overwritten. The typology picker is left as installed, because the real
  // selection window is what is tested.
  InstallerCommandesCours();
  auto& p = PortsCommandesCours();
  p.Confirmer = [this](const std::string& q) {
    questions.push_back(q);
    return true;
  };
  p.Actualiser = [](const TCardinalDynArray&) {};
  std::vector<std::pair<TCardinalDynArray, uint32_t>> faits;
  p.ModifierTypologie = [&](const TCardinalDynArray& c, uint32_t t) {
    faits.emplace_back(c, t);
    return 1u;
  };
  const auto sauvees = PortsDialogueExtraction().Typologies;
  // Two rows, numbered 4 and 9. Picking row 2 must send 9, the typology's number, and not the
  // row's position.
  PortsDialogueExtraction().Typologies = [] { return TPortsDialogueExtraction::TLignes{{4, "Cours"}, {9, "TP"}}; };
  ValiderLigneAuProchainAffichage(2);
  EXPECT_TRUE(ChangerTypologieSelection());
  ASSERT_EQ(faits.size(), 1u);
  EXPECT_EQ(faits[0], (std::pair<TCardinalDynArray, uint32_t>{{simple}, 9}));
  EXPECT_EQ(questions.size(), 1u);
  PortsDialogueExtraction().Typologies = sauvees;
}

// The subject is picked among the subjects of the base (a father keeps
// its family); a resource's courses are its relations over the processing weeks.
TEST_F(Commandes, SubjectPickedAmongTheBasesSubjectsAndTheCoursesOfAResource) {
  // Creates a subject in the base and returns its number. The code is the first three letters of
  // the label, and CreerArticle answers false when it succeeds, hence EXPECT_FALSE.
  auto matiere = [this](const std::string& libelle) {
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Code.Definir(libelle.substr(0, 3));
    m.Libelle.Definir(libelle);
    uint32_t n = 0;
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, n));
    return n;
  };
  const uint32_t maths = matiere("Maths"), anglais = matiere("Anglais");
  std::vector<uint32_t> numeros;
  for (const auto& [n, texte] : LignesMatieres()) numeros.push_back(n);
  // Maths comes before Anglais: the subjects are expected in the order they were created, not
  // alphabetically. The rows picked below, 2 for Anglais and 1 for Maths, depend on it.
  EXPECT_EQ(numeros, (std::vector<uint32_t>{maths, anglais}));

  Fiche({pere});
  InstallerCommandesCours();
  auto& p = PortsCommandesCours();
  p.Actualiser = [](const TCardinalDynArray&) {};
  std::vector<std::pair<TCardinalDynArray, uint32_t>> faits;
  p.ModifierMatiere = [&](const TCardinalDynArray& c, uint32_t m) {
    faits.emplace_back(c, m);
    return true;
  };
  ValiderLigneAuProchainAffichage(2);
  EXPECT_TRUE(ChangerMatiereSelection());
  ASSERT_EQ(faits.size(), 1u);
  // The father is sent as itself, where the head-count would have sent its two sons.
  EXPECT_EQ(faits[0], (std::pair<TCardinalDynArray, uint32_t>{{pere}, anglais}));
  {
    // The same from the course menu's entry on the sheet's courses.
    QMenu menu;
    AjouterMenusCours(&menu, nullptr);
    QAction* entree = nullptr;
    // The entry is looked up by its visible text in the submenus, so rewording it in the menu
    // breaks this search.
    for (QMenu* sous : menu.findChildren<QMenu*>())
      for (QAction* a : sous->actions())
        if (a->text() == QString::fromUtf8("Matière...")) entree = a;
    ASSERT_NE(entree, nullptr);
    ValiderLigneAuProchainAffichage(1);
    entree->trigger();
    ASSERT_EQ(faits.size(), 2u);
    EXPECT_EQ(faits[1].second, maths);
  }

  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "DUPONT", "DUP");
  Relation(simple, prof, Sem(1, 10));
  Relation(place, prof, Sem(1, 10));
  // The selected weeks, 1 to 52, include the relations' weeks 1 to 10; the installed function
  // looks for the resource's courses over this selection.
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 52));
  std::vector<uint32_t> cours = p.CoursDeLaRessource(prof);
  // Sorted so that the check doesn't depend on the order in which the relations are read.
  std::sort(cours.begin(), cours.end());
  EXPECT_EQ(cours, (std::vector<uint32_t>{simple, place}));
  // The display formats are set up before the label is read. Searching for "DUP" alone accepts
  // both the code and the name, since DUPONT contains it.
  InitialiserFormatsAffichage(ParametresUtilisateur().EtatListes());
  EXPECT_NE(p.LibelleRessource(prof).find("DUP"), std::string::npos) << p.LibelleRessource(prof);
}

// Zero shows as a dash in the panel. Text that isn't a number gives 0 and doesn't keep the 24
// typed before, so the panel returns to the dash.
TEST_F(Commandes, HeadCountDialogTakesLettersAsZero) {
  TFicheSaisieEffectifCours fiche;
  fiche.SetEffectif(0);
  EXPECT_EQ(fiche.Panneau()->text(), "-");
  fiche.SaisirDansPanneau("24");
  EXPECT_EQ(fiche.Effectif(), 24u);
  EXPECT_EQ(fiche.Panneau()->text(), "24");
  fiche.SaisirDansPanneau("vingt");
  EXPECT_EQ(fiche.Effectif(), 0u);
  EXPECT_EQ(fiche.Panneau()->text(), "-");
  fiche.show();
  fiche.SetEffectif(18);
  vt::essai::GarderCapture(fiche.grab(), "w70_effectif.png");
}

}  // namespace
}  // namespace vt::essai
