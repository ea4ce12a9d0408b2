// The closed lists of the program's screens, typed on through the main
// window: the course creation's duration list takes the value whose text
// starts with the keys typed, and a value it does not hold is told with the
// values it offers, the duration kept.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "screens/courses/creation/FicheCreation.h"
#include "screens/selection/FicheSelection.h"
#include "tests/app/SessionEssai.h"
#include "ui/toolkit/forms/ListeFermee.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using essai::Programme;

// A new base: its days hold ten places or more, so that "1" then "2" would
// land on "10h00" were the typing not refused.
class ListesFermees : public essai::SessionSurDisque {
 protected:
  void TearDown() override {
    TFicheSelection::Liberer();
    SessionSurDisque::TearDown();
  }
};

// On "Nouveau cours", the duration list has the focus and keys are typed on
// it as a planner types them: "12h00", which it does not hold, changes
// nothing and is told once with the first and last durations; the text of
// its third duration picks that one without a word.
TEST_F(ListesFermees, DureeTapeeHorsDeLaListeDeCreation) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  ASSERT_TRUE(ecran->AfficherParNom("PRINCIPAL.COURS.LISTE"));
  struct Vu {
    QString avant, apresRefus, attendue, apresBonne;
    QStringList durees;
    std::vector<std::string> messages;
  } vu;
  bool fait = false;
  QTimer pilote;
  pilote.setInterval(30);
  QObject::connect(&pilote, &QTimer::timeout, [&] {
    auto* creation = qobject_cast<TFicheCreation*>(QApplication::activeModalWidget());
    if (!creation || fait || !creation->isVisible()) return;
    fait = true;
    QComboBox* duree = creation->Duree();
    // As read: without the blanks that align them.
    for (int i = 0; i < duree->count(); ++i) vu.durees << duree->itemText(i).trimmed();
    QApplication::setActiveWindow(creation);
    duree->setFocus();
    vu.avant = duree->currentText().trimmed();
    QTest::keyClicks(duree, "12h00");
    QApplication::processEvents();
    vu.apresRefus = duree->currentText().trimmed();
    vu.messages = messages;
    if (duree->count() >= 3) {
      vu.attendue = duree->itemText(2).trimmed();
      QTest::qWait(1100);  // a new typing
      QTest::keyClicks(duree, vu.attendue);
      QApplication::processEvents();
      vu.apresBonne = duree->currentText().trimmed();
    }
    vt::essai::GarderCapture(creation->grab(), "i7_duree_creation.png");
    QTest::mouseClick(creation->BoutonAnnuler(), Qt::LeftButton);
  });
  pilote.start();
  Choisir(ecran, "CmdNouveauCours");
  ASSERT_TRUE(QTest::qWaitFor([&] { return fait && !QApplication::activeModalWidget(); }, 20000));
  pilote.stop();

  ASSERT_GE(vu.durees.size(), 10) << "a day of ten places or more";
  for (const QString& d : vu.durees) ASSERT_FALSE(d.startsWith("12")) << "12h00 is not among the durations";
  EXPECT_EQ(vu.apresRefus, vu.avant) << "the duration kept";
  const std::string attendu = Q(ListeFermeeValeurAbsente)
                                  .arg("12h00", vu.avant)
                                  .arg(vu.durees.front(), vu.durees.back())
                                  .toStdString();
  EXPECT_EQ(vu.messages, std::vector<std::string>{attendu});
  EXPECT_EQ(vu.apresBonne, vu.attendue);
  EXPECT_EQ(messages.size(), 1u) << "a duration of the list taken without a word";
  ecran->close();
}

}  // namespace
}  // namespace vt
