// What the application frees as it stops: a window that lives outside any
// parent and outlives the application would be drawn again by a later
// refresh, with no application left to draw it (an abort).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <cstdlib>

#include "app/ApplicationVT.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/selection/FicheSelection.h"
#include "tests/app/ApplicationEssai.h"
#include "tests/app/ProgrammeCoursEssai.h"

namespace vt::essai {
namespace {

using FinApplication = ProgrammeAvecCours;

// The sheet shown on the course, the application stopped, then the courses
// refreshed: the process ends with 0 unless something outlived it.
[[noreturn]] void MontrerArreterRafraichir(uint32_t cours) {
  {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char nom[8] = "veltaro";
    char* argv[2] = {nom, nullptr};
    TApplicationVT application(argc, argv);
    application.Demarrer();
    FicheCours().ChargerCours(cours, true, false);
    AfficherFicheCours(false);
    QApplication::processEvents();
    if (!TFicheCours::Instance(false) || !TFicheCours::Instance(false)->isVisible()) std::exit(2);
  }
  ActualiserFicheCours();
  ReafficherFicheCours();
  std::exit(TFicheCours::Instance(false) ? 3 : 0);
}

TEST_F(FinApplication, LaFicheDeCoursPartAvecLApplication) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const uint32_t cours = CoursAPoser({Professeur("A"), Classe("6A")}, TypeDomaineHebdomadaire::Plage(1, 10), 2);
  EXPECT_EXIT(MontrerArreterRafraichir(cours), ::testing::ExitedWithCode(0), "");
}

// A timer still pending when the application stops runs as it ends, after
// its shared windows are freed: the picker it opens goes with the application
// all the same, instead of being freed later with no application.
TEST_F(FinApplication, LeSelecteurOuvertPendantLaFinPartAvecLApplication) {
  TFicheSelection::Liberer();
  bool ouvert = false;
  QPointer<TFicheSelection> fiche;
  {
    Programme programme;
    programme.application.Demarrer();
    QTimer::singleShot(0, [&] {
      fiche = &TFicheSelection::Instance();
      ouvert = true;
    });
  }
  EXPECT_TRUE(ouvert);
  EXPECT_FALSE(fiche);
}

// The program's shared timer belongs to the application running: the next
// one's is not the timer freed with the first.
TEST(FinApplicationMinuterie, LeTimerEstCeluiDeLApplicationCourante) {
  for (int i = 0; i < 2; ++i) {
    Programme programme;
    EXPECT_EQ(LeTimer().parent(), QCoreApplication::instance()) << i;
  }
}

}  // namespace
}  // namespace vt::essai
