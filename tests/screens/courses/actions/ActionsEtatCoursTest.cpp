// The actions on the states of the selected courses over the course
// service: which courses go, the question asked, the report; deletion of a
// locked course; the change-of-state dialog and the states chooser's rules.

#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "foundation/services/Patience.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/actions/FicheEtatCours.h"
#include "screens/courses/actions/ProprietesCours.h"
#include "screens/selection/SaisiesSimples.h"
#include "ui/toolkit/forms/SkinMemo.h"
#include "domain/acces/AccesCours.h"
#include "data/cours/SupMemoCours.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include "screens/courses/actions/TraitementCours.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "tests/screens/courses/actions/BaseActions.h"
#include "ui/grid/zoom/Bloc.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// The comparison is on the whole mask, one bit for each MEC_ action, so an action allowed by
// mistake fails a row just as a missing one does.
TEST(ReglesEtatCours, ActionsAutoriseesParEtat) {
  struct Cas {
    E etat;
    uint8_t option, actions;
  };
  // The two Impose rows differ only in the option: 0 allows both MEC_Deverrouiller and
  // MEC_Depositionner, while 2 leaves MEC_Deverrouiller alone.
  const Cas cas[] = {{E::EnEchec, 0, 1u << MEC_Depositionner},
                     {E::Impose, 0, (1u << MEC_Deverrouiller) | (1u << MEC_Depositionner)},
                     {E::Impose, 2, 1u << MEC_Deverrouiller},
                     {E::Pose, 0, (1u << MEC_Depositionner) | (1u << MEC_Verrouiller)},
                     {E::APoser, 0, 1u << MEC_RendreNonPlacable},
                     {E::NonPlacable, 0, 1u << MEC_RendrePlacable}};
  for (const Cas& c : cas) EXPECT_EQ(ActionsAutoriseesEtatCours(c.etat, c.option), c.actions) << int(c.etat);
}

// Covers the order in which the chooser lists the states, the way back from a state to its order,
// and the rule that the set of ticked states keeps at least one member.
TEST(ReglesEtatCours, EtatsChoisisDansLOrdreEtJamaisVides) {
  std::vector<std::string> ordre;
  for (uint8_t o = 1; o <= 5; ++o) ordre.push_back(LibelleEtatCours(EtatCoursDeOrdre(o)));
  EXPECT_EQ(ordre, (std::vector<std::string>{SupAffSelectionEtatsCoursPlace.Texte(), SupConstNon_place3.Texte(),
                                             SupConstEn_echec_etat.Texte(), SupConstNon_placable3.Texte(),
                                             SupAffSelectionEtatsCoursALaMemePlace.Texte()}));
  // Orders run from 1 to 5; one past the end, here 9, gives the value 5 instead of reading beyond
  // the list.
  EXPECT_EQ(EtatCoursDeOrdre(9), 5);
  EXPECT_EQ(OrdreEtatCours(0x80 | uint8_t(E::Pose)), 1) << "the top bit ignored";
  // The set starts with Pose alone, so unticking Pose is refused with false and the set is
  // unchanged. Ticking APoser gives two states, after which Pose may go and only APoser is left.
  TypeEnsembleEtatCours etats{E::Pose};
  EXPECT_FALSE(BasculerEtatChoisi(etats, E::Pose)) << "the last ticked state stays";
  EXPECT_TRUE(etats.Contient(E::Pose));
  EXPECT_TRUE(BasculerEtatChoisi(etats, E::APoser));
  EXPECT_TRUE(BasculerEtatChoisi(etats, E::Pose));
  EXPECT_EQ(etats, (TypeEnsembleEtatCours{E::APoser}));
}

// The dialog gets its rules as a mask of allowed actions. Setting the mask both enables the
// buttons and moves the tick, so a caller can read a selected action without any click.
TEST(FicheEtatCours, SeulementRendrePlacable) {
  TFicheEtatCours f;
  f.SetActionsAutorisees(1u << MEC_RendrePlacable);
  EXPECT_TRUE(f.Bouton(MEC_RendrePlacable)->isChecked());
  for (TypeModificationEtatCours a : {MEC_Depositionner, MEC_Verrouiller, MEC_Deverrouiller, MEC_RendreNonPlacable})
    EXPECT_FALSE(f.Bouton(a)->isEnabled()) << int(a);
  EXPECT_EQ(f.GetActionSelectionnee(), MEC_RendrePlacable);
  // The mask is widened on the same dialog: the tick does not stay on MEC_RendrePlacable, although
  // that is still allowed, but moves to MEC_Depositionner.
  f.SetActionsAutorisees(ToutesActionsEtat);
  EXPECT_EQ(f.GetActionSelectionnee(), MEC_Depositionner) << "the first allowed action ends up ticked";
  f.show();
  vt::essai::GarderCapture(f.grab(), "w69_etat_cours.png");
}

// Locked courses may be taken off their place, but only after a question that warns about them.
// The first part has one locked course, the second a mixed selection and the answer 7.
TEST_F(ActionsEtat, DepositionnerAvecCoursVerrouilles) {
  const uint32_t a = CoursPlace(2, 2, E::Impose), b = CoursPlace(6, 2, E::Impose), c = CoursPlace(10, 2, E::Pose);
  Selectionner({a});
  // The third argument false has the question put to the user; the tests that pass true go ahead
  // without one.
  EXPECT_TRUE(ConfirmerActionEtat(MEC_Depositionner, true, false));
  ASSERT_EQ(questions.size(), 1u);
  // For a single locked course the warning is a fixed sentence without a number, followed by a
  // line break and the request for confirmation.
  EXPECT_EQ(questions[0], SupConstAttention_ce_cours_est_verrouille_9.Texte() + "\r\n" +
                              SupAffCoursConfirmationDepositionCoursVerrouille.Texte());
  EXPECT_EQ(EtatDe(a), E::APoser);

  // Two of these three courses are locked, so the question must open with "2 ": the number counts
  // the locked courses, not the selected ones. Searching backwards from position 0 makes rfind a
  // test of the prefix.
  Selectionner({b, c, CoursPlace(14, 2, E::Impose)});
  reponse = 7;
  EXPECT_FALSE(ConfirmerActionEtat(MEC_Depositionner, true, false));
  EXPECT_EQ(questions.back().rfind("2 ", 0), 0u) << questions.back();
  // Course c is not locked and needed no warning, yet the refusal covers the whole action and c
  // keeps its place too.
  EXPECT_EQ(EtatDe(c), E::Pose) << "No stops";
}

// A course still to be placed cannot be locked, so the action handles the one it can and reports 1
// of 2. The second part repeats an action with the right withdrawn.
TEST_F(ActionsEtat, VerrouillerUneSelectionMelangee) {
  const uint32_t pose = CoursPlace(2, 2, E::Pose), aPlacer = CoursPlace(0, 2, E::APoser);
  Selectionner({pose, aPlacer});
  EXPECT_TRUE(ConfirmerActionEtat(MEC_Verrouiller, true, false));
  EXPECT_EQ(questions.back(), SupAffCoursConfirmerVerouiller.Texte() + " " + SupAffCoursLesCoursSelectionnes.Texte() + " ?");
  EXPECT_EQ(EtatDe(pose), E::Impose);
  EXPECT_EQ(EtatDe(aPlacer), E::APoser);
  ASSERT_FALSE(rapports.empty());
  EXPECT_EQ(rapports.back(), TexteConclusionModification(1, 2, false)) << "one of two";

  // Without the right nothing goes to the service, and the planner reads
  // which right he lacks.
  droit = false;
  // Emptied so that the comparison below covers the full list and would show a second report.
  rapports.clear();
  Selectionner({pose});
  EXPECT_FALSE(ConfirmerActionEtat(MEC_Deverrouiller, true, true));
  EXPECT_EQ(EtatDe(pose), E::Impose);
  EXPECT_EQ(rapports, (std::vector<std::string>{SupAffCoursAucunCoursPeutEtreDeverouille.Texte() + " " +
                                                SupAffCoursSansDroitModifierCours.Texte()}));
  EXPECT_EQ(questions.size(), 1u) << "without confirmation nothing is asked";
}

// Only the father is selected; the action has to reach the sons through him. They start in
// different states, APoser and EnEchec, and must end in the same one.
TEST_F(ActionsEtat, RendreNonPlacableToutLesFilsDUnPere) {
  const uint32_t pere = Cours(Sem(1, 30), Sem(1, 30), E::APoser), a = CoursPlace(0, 2, E::APoser),
                 b = CoursPlace(0, 2, E::EnEchec);
  LierFils(pere, a);
  LierFils(pere, b);
  Selectionner({pere});
  EXPECT_TRUE(ConfirmerActionEtat(MEC_RendreNonPlacable, true, true));
  // Both sons went to the service; a family left whole in one state is
  // compacted back into its father by the service.
  EXPECT_EQ(EtatDe(pere), E::NonPlacable);
  TCardinalDynArray fils;
  TCours::ListeFils(pere, fils);
  // If the service has compacted the family the list is empty and this loop checks nothing; the
  // father's own state, checked above, then carries the test.
  for (uint32_t f : fils) EXPECT_EQ(EtatDe(f), E::NonPlacable);
  EXPECT_TRUE(rapports.empty()) << "all done: no partial report";
  Selectionner({pere});
  EXPECT_TRUE(ConfirmerActionEtat(MEC_RendrePlacable, true, true));
  EXPECT_EQ(EtatDe(pere), E::APoser);
}

// The lock is checked before the user is asked: a locked course yields one report, no question,
// and stays in the table. An unlocked one is deleted after the question.
TEST_F(ActionsEtat, SuppressionDUnCoursVerrouilleRefuseeSansQuestion) {
  const uint32_t a = CoursPlace(2, 2, E::Impose), b = CoursPlace(6, 2, E::Pose);
  Selectionner({a});
  EXPECT_FALSE(ConfirmerSuppressionCours(false, false, false));
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(rapports, (std::vector<std::string>{SupAffCoursSuppressionCoursVerrouilleImpossible.Texte()}));
  EXPECT_TRUE(TCours::Existe(a));

  Selectionner({b});
  EXPECT_TRUE(ConfirmerSuppressionCours(false, false, false));
  // The text is compared to the character: here "?" follows the words directly, whereas the
  // locking question has a space before it.
  EXPECT_EQ(questions.back(), SupConstVoulez_vous_supprimer3.Texte() + " " + SupAffCoursLesCoursSelectionnes.Texte() + "?");
  EXPECT_FALSE(TCours::Existe(b));
}


// TraiterCours refuses only when the protection closes every selected course. The same courses
// then serve to check the wait windows and, at the end, how a state action treats a closed course.
TEST_F(ActionsEtat, TraitementRefuseQuandTousSontProteges) {
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(6, 2);
  // Closed to this user by their protection.
  PortActionsCours().CoursFerme = [&](uint32_t c) { return c == a || c == b; };
  std::vector<uint32_t> vus;
  // Recording each course shows both which courses reach the routine and in what order; returning
  // true counts the course as handled.
  const auto routine = [&](uint32_t c) {
    vus.push_back(c);
    return true;
  };
  TOptionsTraitement o;
  o.VerifierProtection = o.CoursDeLaFiche = true;
  Selectionner({a});
  // One closed course gives the singular wording; two, just below, give the plural one. In both
  // cases the result is 0 and the routine is not entered.
  EXPECT_EQ(TraiterCours(routine, nullptr, o), 0u);
  EXPECT_EQ(rapports, (std::vector<std::string>{SupTraiterCoursOperInterditeCoursProtege.Texte()}));
  Selectionner({a, b});
  EXPECT_EQ(TraiterCours(routine, nullptr, o), 0u);
  EXPECT_EQ(rapports.back(), SupTraiterCoursOpersInterditesCoursProtege.Texte());
  EXPECT_TRUE(vus.empty()) << "the routine never ran";

  // One open course among them: the whole set goes to the routine.
  const uint32_t libre = CoursPlace(10, 2);
  Selectionner({a, libre});
  rapports.clear();
  bool fini = false;
  // The result 2 includes the closed course a, since one open course lets the full selection
  // through. The second argument is a closing function that must have run by the time the call
  // returns.
  EXPECT_EQ(TraiterCours(routine, [&] { fini = true; }, o), 2u);
  EXPECT_TRUE(fini);
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, libre}));
  EXPECT_TRUE(rapports.empty());

  // Under a gauge the walk runs in the wait window; the sheet is reloaded
  // under the second wait text.
  std::vector<std::pair<std::string, bool>> attentes;
  TCrochetsPatience crochets;
  // A hook has to run the routine it receives, otherwise the walk would not take place at all. The
  // pair keeps the text and whether a gauge was asked for.
  crochets.PatienterImp = [&](const std::string& texte, const TRoutinePatience& r, bool jauge, bool, const TSurInterruption&) {
    attentes.emplace_back(texte, jauge);
    r();
  };
  crochets.Patienter = [&](const std::string& texte, const TRoutinePatience& r) {
    attentes.emplace_back(texte, false);
    r();
  };
  // Installing returns the hooks in force until now. They are put back right after the call,
  // because the new ones refer to the local attentes, which ends with this test.
  const TCrochetsPatience avant = InstallerCrochetsPatience(crochets);
  TOptionsTraitement g = o;
  g.Jauge = g.RechargerFiche = true;
  vus.clear();
  Selectionner({a, libre});
  EXPECT_EQ(TraiterCours(routine, nullptr, g), 2u);
  InstallerCrochetsPatience(avant);
  EXPECT_EQ(vus, (std::vector<uint32_t>{a, libre}));
  // The order matters as well: first the walk with its gauge, then the reload of the sheet without
  // one.
  EXPECT_EQ(attentes, (std::vector<std::pair<std::string, bool>>{{SupConstTraitementEnCours.Texte(), true},
                                                                  {"Veuillez patienter...", false}}));

  // The actions leave a closed course out and report the partial outcome.
  Selectionner({a, libre});
  EXPECT_TRUE(ConfirmerActionEtat(MEC_Verrouiller, true, true));
  // Unlike TraiterCours above, the state action skips a, but still counts it in the total: 1
  // course changed out of 2 selected.
  EXPECT_EQ(EtatDe(a), E::Pose);
  EXPECT_EQ(EtatDe(libre), E::Impose);
  EXPECT_EQ(rapports.back(), TexteConclusionModification(1, 2, false));
}

// Duplication: refused courses (unreadable, outside the processing weeks,
// no right) and the copies that join the extraction.
TEST_F(ActionsEtat, DupliquerLesCoursDeLaFiche) {
  // The second course lies in weeks 40 to 45, wholly outside the processing weeks 1 to 30; the
  // first is the one that can be copied.
  const uint32_t dedans = CoursPlace(2, 2, E::Pose), dehors = CoursPlace(6, 2, E::Pose, Sem(40, 45));
  const TypeDomaineHebdomadaire traitement = TypeDomaineHebdomadaire::Plage(1, 30);
  struct Cas {
    uint32_t cours;
    bool droit;
    uint8_t code;
  };
  // Code 0 accepts the course. A course outside the weeks and one that cannot be read (999) share
  // code 15, and a missing right gives 16.
  for (const Cas& k : {Cas{dedans, true, 0}, Cas{dehors, true, 15}, Cas{999, true, 15}, Cas{dedans, false, 16}})
    EXPECT_EQ(VerifierDuplicationCours(k.cours, traitement, k.droit), k.code) << k.cours << " " << k.droit;

  // Nothing to duplicate: no question, the report.
  EXPECT_FALSE(DupliquerCours({dehors}));
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(rapports, (std::vector<std::string>{"Aucun cours n'a pu être dupliqué."}));

  // A "No" answer duplicates nothing either, and the selection stays the
  // grid's.
  rapports.clear();
  reponse = 7;
  Selectionner({dedans});
  // Set by hand so that the test can see who clears it: a refused duplication must leave it true,
  // a successful one turns it false.
  SelectionSurGrille() = true;
  const uint32_t avant = NombreCours();
  EXPECT_FALSE(DupliquerCoursFiche());
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(NombreCours(), avant);
  EXPECT_TRUE(SelectionSurGrille());

  reponse = BD_ReponseOui;
  rapports.clear();
  EXPECT_TRUE(DupliquerCoursFiche());
  // Exactly one more course than before: the single selected course was copied once.
  ASSERT_EQ(NombreCours(), avant + 1);
  EXPECT_TRUE(rapports.empty()) << "every course was copied: no report";
  EXPECT_FALSE(SelectionSurGrille()) << "the copies are no grid selection";
}

TEST_F(ActionsEtat, MemoRefuseSurDesCoursProteges) {
  const uint32_t a = CoursPlace(2, 2, E::Pose), b = CoursPlace(6, 2, E::Pose);
  PortActionsCours().CoursFerme = [](uint32_t) { return true; };
  EXPECT_FALSE(ModifierMemoCours({a, b}, "Salle à préparer", TypeDomaineHebdomadaire::Plage(1, 30)));
  EXPECT_EQ(rapports, (std::vector<std::string>{SupAffCoursAucunCoursEtreModifie.Texte()}));
  // An empty list also returns false but adds no report, so the count stays at the one from the
  // closed courses.
  EXPECT_FALSE(ModifierMemoCours({}, "x", TypeDomaineHebdomadaire::Plage(1, 30))) << "no course, nothing asked";
  EXPECT_EQ(rapports.size(), 1u);
}

// The memo typed in the memo dialog is asked for the selected courses
// (shown empty when their memos differ); the course service checks the
// right again: nobody logged in here, so nothing changes and it is said.
TEST_F(ActionsEtat, MemoSaisiPuisRefuseParLeService) {
  const uint32_t a = CoursPlace(2, 2, E::Pose), b = CoursPlace(6, 2, E::Pose);
  Selectionner({a, b});
  // The starting "?" proves that the dialog really opened: if the answering function did not run,
  // the comparison with an empty text would fail.
  QString montre = "?";
  // The answer must be set up before SaisirMemoCours, which does not return until the dialog is
  // closed. A failed ASSERT in the function leaves only that function, not the test.
  TRepondeur memo({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheMemo*>(w);
    ASSERT_NE(f, nullptr);
    montre = f->MemoTexte()->toPlainText();
    f->MemoTexte()->setPlainText("Apporter les cartes");
    f->BtnValider()->click();
  }});
  // The dialog is validated and the question answered, yet the result is false because the refusal
  // comes later, from the service. The memo of a is read back to confirm it.
  EXPECT_FALSE(SaisirMemoCours(false));
  EXPECT_EQ(montre, "");
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], "Voulez-vous changer le mémo des cours sélectionnés ?");
  EXPECT_EQ(rapports, (std::vector<std::string>{SupAffCoursAucunCoursEtreModifie.Texte()}));
  EXPECT_EQ(TexteMemoCours(a, 0), "");

  // Cancelled: nothing asked, nothing changed.
  TRepondeur annulation({[](QWidget* w) {
    auto* f = qobject_cast<TFicheMemo*>(w);
    ASSERT_NE(f, nullptr);
    f->BtnAnnule()->click();
  }});
  EXPECT_FALSE(SaisirMemoCours(false));
  EXPECT_EQ(questions.size(), 1u) << "cancelled: no question";
}

}  // namespace
}  // namespace vt::essai
