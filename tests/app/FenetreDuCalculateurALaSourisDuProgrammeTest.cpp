// "Calculateur..." of the "Cours" menu with the user's placement options
// shown: the window lies whole on the screen and would on one of 768
// pixels, its buttons in sight (a fixed height put them under the bottom of
// such a screen), and no option's text is cut.
#include <QCheckBox>
#include <QScreen>
#include <QTest>

#include "solver/screens/EcransCalcul.h"
#include "tests/AttenteQt.h"
#include "tests/app/FenetresDePlacementEssai.h"

namespace vt::essai {
namespace {

using FenetreDuCalculateurALaSouris = FenetresDePlacement;

TEST_F(FenetreDuCalculateurALaSouris, LaFenetreEtSesBoutonsTiennentSurLEcran) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheCalcul* calcul = OuvrirParMenu(ecran_, programme.application.FicheCalcul(), "CmdCalculateur");
  ASSERT_NE(calcul, nullptr);
  ASSERT_NE(calcul->FramePreference(), nullptr) << "the user's options are shown";
  const QRect zone = calcul->screen()->availableGeometry();
  const QRect cadre = calcul->frameGeometry();
  EXPECT_TRUE(zone.contains(cadre)) << "window " << cadre.x() << "," << cadre.y() << " " << cadre.width() << "x"
                                    << cadre.height() << " on a screen of " << zone.width() << "x" << zone.height();
  EXPECT_LE(cadre.height(), 768);
  for (QAbstractButton* b : {calcul->BoutonLancerCalcul(), calcul->BoutonAbandonner(), calcul->BoutonAnnuler()}) {
    SCOPED_TRACE(b->text().toStdString());
    EXPECT_TRUE(b->isVisible());
    const QRect place(b->mapTo(calcul, QPoint(0, 0)), b->size());
    EXPECT_TRUE(calcul->rect().contains(place)) << "at " << place.y() << ", window " << calcul->height() << " high";
    EXPECT_TRUE(zone.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
  }
  // Every option's text has the width it asks for, scroll bar or not.
  for (QCheckBox* c : calcul->FramePreference()->findChildren<QCheckBox*>()) {
    if (!c->isVisibleTo(calcul)) continue;
    SCOPED_TRACE(c->text().toStdString());
    EXPECT_GE(c->width(), c->sizeHint().width());
    EXPECT_LE(c->mapTo(calcul, QPoint(c->width(), 0)).x(), calcul->width());
  }
  CliquerDans(calcul->BoutonAnnuler());
  VT_ATTENDRE_VRAI(!calcul->isVisible(), 3000);
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
