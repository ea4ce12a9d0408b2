/*
 * Checks the action that changes the Verdane export status of the selected courses, from the
 * choice of a status to the refresh of the displays. Most tests fill a fake with courses and
 * scripted answers, install it as the action's set of callbacks, run the action, then read back
 * what the fake recorded. The callbacks are shared by the whole program, so the fake installed
 * last is the one the action talks to. The last test leaves the fake aside and drives the real
 * selection window from a timer.
 */
#include "exchange/windows/StatusExportVerdaneFenetres.h"

#include <QImage>
#include <QTimer>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using S = TypeStatusExportationVerdane;
// Bit n stands for week n: the subtraction sets bits 0 to 52 and the mask clears bit 0, which
// leaves weeks 1 to 52.
constexpr uint64_t Annee = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

// The action over a recording fake of the program: courses with their status
// and weeks, the answers of the chooser and of the question.
struct Faux {
  // The keys double as the selection: CoursFiche hands them over in ascending order, which decides
  // the courses that `refuses` leaves alone.
  std::map<uint32_t, S> status;
  // A course without an entry here runs the whole year.
  std::map<uint32_t, uint64_t> semaines;
  uint64_t periode = Annee;
  bool choisi = true;
  S choix = S::SVD_ExporterKVD;
  bool oui = true;
  uint32_t refuses = 0;  // courses the service leaves unchanged
  std::vector<std::string> questions, messages;
  std::vector<bool> toujours;
  int conclusions = 0, actualisations = 0, appelsService = 0;

  // The callbacks hold `this`, so the fake has to outlive the calls to the action. Clearing the
  // set first drops what an earlier fake left in it.
  void Installer() {
    TActionsStatusExportVerdane& a = ActionsStatusExportVerdane();
    a = {};
    a.CoursFiche = [this] {
      TCardinalDynArray c;
      for (const auto& [n, s] : status) c.push_back(n);
      return c;
    };
    a.Status = [this](uint32_t c) { return status.at(c); };
    a.Semaines = [this](uint32_t c) { return semaines.count(c) ? semaines.at(c) : Annee; };
    a.PeriodeActive = [this] { return periode; };
    // The choice is written even when the answer is false, so a cancelled chooser also shows that
    // the action ignores the value.
    a.Choisir = [this](S& s) {
      s = choix;
      return choisi;
    };
    a.Confirmer = [this](const std::string& titre, const std::string& message, bool t) {
      questions.push_back(titre + "|" + message);
      toujours.push_back(t);
      return oui;
    };
    a.Informer = [this](const std::string& m) { messages.push_back(m); };
    // Leaves the first `refuses` courses as they are and reports the number changed through n:
    // with courses 1, 2, 3 and one refusal, n is 2 and course 1 keeps its status. `refuses` must
    // not exceed the number of courses, or the unsigned subtraction wraps.
    a.Modifier = [this](const TCardinalDynArray& c, S s, uint32_t& n) {
      ++appelsService;
      n = uint32_t(c.size()) - refuses;
      for (size_t i = refuses; i < c.size(); ++i) status[c[i]] = s;
      return true;
    };
    a.Conclure = [this] { ++conclusions; };
    a.ActualiserAffichages = [this](const TCardinalDynArray&) { ++actualisations; };
    a.TexteSemaines = [](uint64_t) { return std::string("S1-S10"); };
  }
};

TEST(StatusExportVerdane, ChangementDepuisLeMenuApresLaQuestion) {
  Faux f;
  f.status = {{10, S::SVD_ExporterNotation}, {11, S::SVD_NonExporte}};
  f.Installer();
  EXPECT_TRUE(ModifierStatusExportVerdane(false));
  ASSERT_EQ(f.questions.size(), 1u);
  // Nothing stands before the bar: with the whole year active the question has no title.
  EXPECT_EQ(f.questions[0], "|" + SupAffStatusExportVerdaneConfirmationModication.Texte());
  EXPECT_FALSE(f.toujours[0]);
  EXPECT_EQ(f.status[10], S::SVD_ExporterKVD);
  EXPECT_EQ(f.status[11], S::SVD_ExporterKVD);
  EXPECT_TRUE(f.messages.empty());
  EXPECT_EQ(f.conclusions, 1);
  EXPECT_EQ(f.actualisations, 1);
}

TEST(StatusExportVerdane, DepuisLaListeSansQuestionNiConclusion) {
  // The cell concludes itself: the action only answers that courses changed.
  Faux f;
  f.status = {{10, S::SVD_ExporterNotation}};
  f.Installer();
  EXPECT_TRUE(ModifierStatusExportVerdane(true));
  EXPECT_TRUE(f.questions.empty());
  EXPECT_EQ(f.conclusions, 0);
  EXPECT_EQ(f.actualisations, 1);
}

TEST(StatusExportVerdane, PeriodeActiveEtroite) {
  // Narrower than the year, which is what brings in the question about all periods.
  const uint64_t periode = 0x7FE;  // weeks 1 to 10
  struct Cas {
    const char* nom;
    bool depuisListe;
    uint64_t semaines;
    size_t cours;
    bool question;
  };
  // 0x0FE is weeks 1 to 7, within the active weeks 1 to 10; 0xFFFE is weeks 1 to 15 and runs past
  // them. From the list only the second asks, while the menu asks in both of its cases.
  const Cas cas[] = {
      {"list, courses inside the period", true, 0x0FE, 1, false},
      {"list, a course beyond it", true, 0xFFFE, 1, true},
      {"menu, inside the period", false, 0x0FE, 1, true},
      {"menu, two courses", false, 0x0FE, 2, true},
  };
  for (const Cas& c : cas) {
    Faux f;
    f.periode = periode;
    for (uint32_t i = 0; i < c.cours; ++i) {
      f.status[20 + i] = S::SVD_NonExporte;
      f.semaines[20 + i] = c.semaines;
    }
    f.Installer();
    EXPECT_TRUE(ModifierStatusExportVerdane(c.depuisListe)) << c.nom;
    ASSERT_EQ(f.questions.size(), c.question ? 1u : 0u) << c.nom;
    if (!c.question) continue;
    EXPECT_TRUE(f.toujours[0]) << c.nom;
    // The wording follows the number of courses, singular for one and plural for two.
    const auto& confirmez = c.cours == 1 ? SupAffStatusExportVerdaneConfirmezModificationToutesPeriodesDuCours
                                         : SupAffStatusExportVerdaneConfirmezModificationToutesPeriodesDesCours;
    EXPECT_EQ(f.questions[0], SupAffStatusExportVerdanePeriodeActive.Texte() + " S1-S10|" +
                                  SupAffStatusExportVerdaneLeStatutNePeutEtre.Texte() + "\r\n" + confirmez.Texte())
        << c.nom;
  }
}

TEST(StatusExportVerdane, RienNeChangeQuandOnRefuse) {
  struct Cas {
    const char* nom;
    bool choisi;
    bool oui;
    S choix;
  };
  // Three courses that all have the chosen status: nothing asked.
  const Cas cas[] = {{"chooser cancelled", false, true, S::SVD_ExporterKVD},
                     {"question answered no", true, false, S::SVD_ExporterKVD},
                     {"every course already has it", true, true, S::SVD_NonExporte}};
  // Each case stops the action at a different point, and all must end before the service is
  // called, with no conclusion and no refresh.
  for (const Cas& c : cas) {
    Faux f;
    f.status = {{1, S::SVD_NonExporte}, {2, S::SVD_NonExporte}, {3, S::SVD_NonExporte}};
    f.choisi = c.choisi;
    f.oui = c.oui;
    f.choix = c.choix;
    f.Installer();
    EXPECT_FALSE(ModifierStatusExportVerdane(false)) << c.nom;
    EXPECT_EQ(f.appelsService, 0) << c.nom;
    EXPECT_EQ(f.status[1], S::SVD_NonExporte) << c.nom;
    EXPECT_EQ(f.conclusions + f.actualisations, 0) << c.nom;
    if (c.choix == S::SVD_NonExporte) {
      EXPECT_TRUE(f.questions.empty()) << c.nom;
    }
  }
}

TEST(StatusExportVerdane, CoursLaissesParLeService) {
  Faux f;
  f.status = {{1, S::SVD_NonExporte}, {2, S::SVD_NonExporte}, {3, S::SVD_NonExporte}};
  f.refuses = 1;
  f.Installer();
  EXPECT_TRUE(ModifierStatusExportVerdane(false));
  ASSERT_EQ(f.messages.size(), 1u);
  // The figures are the courses left unchanged over those submitted: 3 submitted, 2 changed, hence
  // 1/3.
  EXPECT_EQ(f.messages[0], SupAffStatusExportVerdaneDesCoursPasModifies.Texte() + " (1/3)");
  EXPECT_EQ(f.conclusions, 1);

  // With its only course refused the action answers false and concludes nothing, yet the displays
  // are still refreshed once.
  Faux g;
  g.status = {{1, S::SVD_NonExporte}};
  g.refuses = 1;
  g.Installer();
  EXPECT_FALSE(ModifierStatusExportVerdane(false));
  ASSERT_EQ(g.messages.size(), 1u);
  EXPECT_EQ(g.messages[0], SupAffStatusExportVerdaneAucunCoursModifie.Texte());
  EXPECT_EQ(g.conclusions, 0);
  EXPECT_EQ(g.actualisations, 1);
}

// Goes through the column's port instead of calling the action directly; the changed status of
// course 5 proves that the port reaches it.
TEST(StatusExportVerdane, LePortDeLaListeMeneALAction) {
  InstallerStatusExportVerdane();
  ASSERT_TRUE(ModificationsColonnesCours().StatutExport);
  Faux f;
  f.status = {{5, S::SVD_ExporterNotation}};
  f.Installer();
  EXPECT_TRUE(ModificationsColonnesCours().StatutExport(true));
  EXPECT_EQ(f.status[5], S::SVD_ExporterKVD);
}

TEST(StatusExportVerdane, LeChoixDansLaFenetreDeSelection) {
  int32_t lignes = 0;
  // Queued before the call because the chooser blocks until its window closes; the timer fires in
  // the window's own event loop.
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    lignes = f.ListeSelection()->Liste()->RowCount() - f.ListeSelection()->Liste()->FixedRows();
    vt::essai::GarderCapture(f.grab(), "i128_choix_status.png");
    f.ListeSelection()->CliquerLigne(3);
    f.BoutonValider()->click();
    // Closes a window the button left open, so that a failure shows in the expectations instead of
    // hanging the test.
    if (f.isVisible()) f.done(3);
  });
  // Starts from a status other than the one clicked, so that the final comparison proves the
  // choice was written back.
  S status = S::SVD_ExporterKVD;
  EXPECT_TRUE(ChoisirStatusExportVerdane(status));
  EXPECT_EQ(lignes, 3);
  EXPECT_EQ(status, S::SVD_NonExporte);

  QTimer::singleShot(0, [] {
    TFicheSelection& f = TFicheSelection::Instance();
    f.BoutonAnnuler()->click();
    if (f.isVisible()) f.done(3);
  });
  // After a cancel the caller's value must come back untouched.
  status = S::SVD_ExporterKVD;
  EXPECT_FALSE(ChoisirStatusExportVerdane(status));
  EXPECT_EQ(status, S::SVD_ExporterKVD);
  // The window is one shared instance used by both halves of the test, so it is released only
  // after the second.
  TFicheSelection::Liberer();
}

}  // namespace
}  // namespace vt::essai
