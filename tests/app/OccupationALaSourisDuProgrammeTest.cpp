// The teachers' occupation rates of the running program, opened from the
// Occupation menu, and their settings dialog opened from the display's
// title button.

#include <QMenuBar>
#include <QRadioButton>

#include "base/parametres/ParametresUtilisateur.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt::essai {
namespace {

// The times chosen instead of the rates, then the dialog left with Escape:
// the rates stay, as after its Annuler button (Escape kept the times).
TEST_F(ListeProfesseurs, LEchappementDesParametresDOccupationGardeLesTaux) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 0) << "rates at first";
  QMenu* occupation = nullptr;
  for (QAction* a : ecran_->menuBar()->actions())
    if (a->text().remove('&') == "Occupation") occupation = a->menu();
  ASSERT_NE(occupation, nullptr);
  QAction* enseignants = nullptr;
  for (QAction* a : occupation->actions())
    if (a->text().remove('&') == "Taux d'occupation des enseignants") enseignants = a;
  ASSERT_NE(enseignants, nullptr);
  QTest::mouseClick(ecran_->menuBar(), Qt::LeftButton, {}, ecran_->menuBar()->actionGeometry(occupation->menuAction()).center());
  VT_ATTENDRE_VRAI(occupation->isVisible(), 2000);
  QTest::mouseClick(occupation, Qt::LeftButton, {}, occupation->actionGeometry(enseignants).center());
  TFicheListeSallesTauxOccupation* affichage = nullptr;
  VT_ATTENDRE_VRAI((affichage = ecran_->findChild<TFicheListeSallesTauxOccupation*>()) && affichage->isVisible(), 5000);

  bool vu = false;
  QTimer guet;
  guet.setInterval(20);
  QObject::connect(&guet, &QTimer::timeout, [&] {
    auto* d = qobject_cast<TFicheAffichageParametreTauxOccupation*>(QApplication::activeModalWidget());
    if (vu || !d || !d->isVisible()) return;
    vu = true;
    QTest::mouseClick(d->BoutonVolumeHoraire(), Qt::LeftButton);
    EXPECT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 1);
    QTest::keyClick(d, Qt::Key_Escape);
  });
  guet.start();
  TQLFlatBoutonImage* parametres = affichage->BoutonParametres();
  ASSERT_NE(parametres, nullptr);
  QTest::mouseClick(parametres, Qt::LeftButton, {}, parametres->rect().center());
  VT_ATTENDRE_VRAI(vu && !QApplication::activeModalWidget(), 5000);
  EXPECT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 0);
  affichage->close();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
