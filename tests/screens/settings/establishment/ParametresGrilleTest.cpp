/*
 * Drives the grid settings dialog through its real widgets, with clicks and combo choices, and
 * reads the results in the creation parameters it was given. The step and the hours are looked up
 * in those parameters after OK, whereas working days change at each click and stay changed after
 * Cancel. Each test declares the parameters before the dialog, so that they outlive it.
 */
#include "screens/settings/establishment/ParametresGrille.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <cstdlib>

#include "base/creation/ParametrageCreation.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// Gives the middle of a day's cell in the row's own coordinates, as QTest expects.
QPoint CentreJour(TLigneJoursOuvres& l, int32_t jour) { return l.RectangleJour(jour).center(); }

TEST(ParametresGrille, ValeursProposeesPuisChoisies) {
  TSupParametrageCreationBase p;
  TFicheParametresAutorisations f;
  f.Initialiser(true, p);
  // Days 1 to 6, 10 hours, 30 minutes: 20 places a day.
  EXPECT_EQ(p.JoursOuvres, 0b01111110);
  // Button 2 stands for 2 places an hour. The combo starts at 2 hours, so 10 hours is index 8 and
  // its 23 entries end at 24.
  EXPECT_TRUE(f.BoutonPas(2)->isChecked());
  EXPECT_EQ(f.ComboHeures()->currentIndex(), 8);
  EXPECT_EQ(f.ComboHeures()->count(), 23);
  f.show();
  // Lets the pending show and paint events run before the capture.
  QApplication::processEvents();
  vt::essai::GarderCapture(f.grab(), "vt-grille-nouvelle-base.png");
  f.BoutonPas(1)->click();
  f.ComboHeures()->setCurrentIndex(6);
  f.OKBtn()->click();
  EXPECT_EQ(f.result(), QDialog::Accepted);
  // Button 1 gives 4 places an hour and index 6 gives 8 hours, so a day has 4 × 8 = 32 places.
  EXPECT_EQ(p.PlacesParHeure, 4u);
  EXPECT_EQ(p.HeuresParJour, 8u);
  EXPECT_EQ(p.PlacesParJour(), 32u);
}

TEST(ParametresGrille, InitialisationParPas) {
  // Listed in button order, so the index also names the button expected to be checked. Pressing OK
  // without a change must give back the same values.
  const uint32_t places[] = {6, 4, 2, 1};
  for (int i = 0; i < 4; ++i) {
    TSupParametrageCreationBase p;
    p.PlacesParHeure = places[i];
    p.HeuresParJour = 24;
    TFicheParametresAutorisations f;
    f.Initialiser(true, p);
    EXPECT_TRUE(f.BoutonPas(i)->isChecked()) << places[i];
    EXPECT_EQ(f.ComboHeures()->currentIndex(), 22);
    f.OKBtn()->click();
    EXPECT_EQ(p.PlacesParHeure, places[i]);
    EXPECT_EQ(p.HeuresParJour, 24u);
  }
}

// Days change as they are clicked, even when the dialog is then cancelled.
TEST(ParametresGrille, JoursOuvresAuClic) {
  TSupParametrageCreationBase p;
  TFicheParametresAutorisations f;
  f.Initialiser(true, p);
  f.show();
  TLigneJoursOuvres& l = *f.ListeJoursOuvres();
  // Two separate clicks on the same day cancel out. Day n is bit n of the mask and bit 0 stays
  // unused, so day 7 below adds 0b10000000.
  QTest::mouseClick(&l, Qt::LeftButton, {}, CentreJour(l, 2));
  QTest::mouseClick(&l, Qt::LeftButton, {}, CentreJour(l, 2));
  EXPECT_EQ(p.JoursOuvres, 0b01111110);
  QTest::mouseClick(&l, Qt::LeftButton, {}, CentreJour(l, 7));
  EXPECT_EQ(p.JoursOuvres, 0b11111110);
  // A double click toggles once: its second press comes as a double click.
  QTest::mouseClick(&l, Qt::LeftButton, {}, CentreJour(l, 1));
  QTest::mouseDClick(&l, Qt::LeftButton, {}, CentreJour(l, 1));
  EXPECT_EQ(p.JoursOuvres, 0b11111100);
  // Only the left button toggles a day.
  QTest::mouseClick(&l, Qt::RightButton, {}, CentreJour(l, 3));
  EXPECT_EQ(p.JoursOuvres, 0b11111100);
  // No working day at all is accepted.
  for (int32_t jour = 2; jour <= 7; ++jour) QTest::mouseClick(&l, Qt::LeftButton, {}, CentreJour(l, jour));
  // Day 1 is already off, so one click on each of days 2 to 7 clears the rest.
  EXPECT_EQ(p.JoursOuvres, 0);
  f.CancelBtn()->click();
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_EQ(p.JoursOuvres, 0);
}

}  // namespace
}  // namespace vt
