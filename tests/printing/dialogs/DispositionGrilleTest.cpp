// The grid layout frame: its rules on the options as tables, and the frame
// driven by clicks.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

namespace d = disposition;

TEST(DispositionGrille, SidesAxesAndRanges) {
  struct CasCote {
    uint8_t avant;
    int32_t bit;
    bool coche;
    uint8_t apres;
  };
  // The sides are two bits, 1 for bit 0 and 2 for bit 1, and one of them has to stay set.
  // Unchecking the sole side moves to the other, so 1 becomes 2; with both set, 3, it just clears
  // its own bit.
  for (const CasCote c : {CasCote{1, 0, false, 2}, {2, 1, false, 1}, {3, 0, false, 2}, {1, 1, true, 3}, {2, 0, true, 3}})
    EXPECT_EQ(d::Cote(c.avant, c.bit, c.coche), c.apres) << int(c.avant) << " bit " << c.bit << " " << c.coche;

  TOptionsImprimableGrille o;
  o.PositionsHoraire = 1;
  o.PositionsTranche = 2;
  d::PermuterAxes(o);
  // The label positions are exchanged together with the axes, so swapping twice gives back the
  // starting options.
  EXPECT_FALSE(o.RenduGrille.HorairesEnLignes);
  EXPECT_EQ(std::pair(o.PositionsHoraire, o.PositionsTranche), std::pair(uint8_t(2), uint8_t(1)));
  d::PermuterAxes(o);
  EXPECT_TRUE(o.RenduGrille.HorairesEnLignes);
  EXPECT_EQ(std::pair(o.PositionsHoraire, o.PositionsTranche), std::pair(uint8_t(1), uint8_t(2)));

  TRenduGrille r;
  r.JoursUtiles = {0, 1, 2};
  // A bound that passes the other one pulls it along, leaving a range of one day: start 4 after
  // end 2 gives {4}, then end 1 before start 4 gives {1}. End 3 after start 1 fills in the days
  // between.
  d::JourDebut(r, 4);  // Friday first while Wednesday is the last
  EXPECT_EQ(r.JoursUtiles, (std::vector<uint32_t>{4}));
  d::JourFin(r, 1);
  EXPECT_EQ(r.JoursUtiles, (std::vector<uint32_t>{1}));
  d::JourFin(r, 3);
  EXPECT_EQ(r.JoursUtiles, (std::vector<uint32_t>{1, 2, 3}));
  r.HeureDebut = 2;
  r.HeureFin = 5;
  // Hours follow the same rule: start 7 past end 5 gives 7 to 7, then end 3 gives 3 to 3.
  d::HeureDebut(r, 7);
  EXPECT_EQ(std::pair(r.HeureDebut, r.HeureFin), std::pair(7u, 7u));
  d::HeureFin(r, 3);
  EXPECT_EQ(std::pair(r.HeureDebut, r.HeureFin), std::pair(3u, 3u));

  // A saved range ending on Saturday, Saturday no longer worked.
  r.JoursUtiles = {2, 3, 4, 5};
  r.HeureDebut = 30;
  r.HeureFin = 40;
  // With 5 days and 20 hours the valid indexes are 0 to 4 and 0 to 19. Day 5 is dropped, the start
  // of 30 goes back to 0 and the end of 40 comes down to 19.
  d::BornerPlages(r, 5, 20);
  EXPECT_EQ(r.JoursUtiles, (std::vector<uint32_t>{2, 3, 4}));
  EXPECT_EQ(std::pair(r.HeureDebut, r.HeureFin), std::pair(0u, 19u));
}

// The clicks must change three things together: the options, the check boxes and the sketch. The
// options and the sketch are declared before the frame that works on them, so they outlive it.
TEST(DispositionGrille, FrameByClicks) {
  TJoursOuvres ouvres{JoursLundiASamedi};
  TTempsVT::InstallerContexte(&ouvres, 0, 0, 0);
  DefinirGrille(20, 10);
  TOptionsRapport rapport;
  rapport.Orientation = 1;
  TOptionsImprimableGrille grille;
  grille.PositionsHoraire = 1;  // hours on the left
  grille.PositionsTranche = 1;  // days on top
  grille.RenduGrille.JoursUtiles = {0, 1, 2, 3, 4};
  grille.RenduGrille.HeureFin = 19;
  TQLSkinImpressionPrevi apercu;
  int32_t notifications = 0;
  TFrameImpGrilleDisposition cadre;
  cadre.Initialiser(rapport, grille, [&] { ++notifications; }, &apercu);
  cadre.show();
  EXPECT_TRUE(cadre.Paysage()->isChecked());
  EXPECT_EQ(apercu.Format, TQLSkinImpressionPrevi::Paysage);
  // Monday to Saturday offers 6 days, though the options use the first 5: the end is on index 4,
  // Friday.
  EXPECT_EQ(cadre.JourDebut()->count(), 6);
  EXPECT_EQ(cadre.JourFin()->currentIndex(), 4);
  EXPECT_TRUE(cadre.AGauche()->isChecked());
  EXPECT_FALSE(cadre.ADroite()->isChecked());
  // Unchecking the only side checks the other one.
  QTest::mouseClick(cadre.AGauche(), Qt::LeftButton, {}, QPoint(5, cadre.AGauche()->height() / 2));
  EXPECT_TRUE(cadre.ADroite()->isChecked());
  EXPECT_EQ(grille.PositionsHoraire, 2);
  EXPECT_FALSE(apercu.LegendeGauche);
  EXPECT_TRUE(apercu.LegendeDroite);
  // Swapping the axes keeps each label on its side of the page.
  const int32_t avant = notifications;
  QTest::mouseClick(cadre.Permuter(), Qt::LeftButton);
  EXPECT_EQ(notifications, avant + 1);
  EXPECT_FALSE(grille.RenduGrille.HorairesEnLignes);
  EXPECT_TRUE(cadre.ADroite()->isChecked());
  // The hours were on side 2 and the days on side 1. The swap hands the 2 to the days, now the
  // axis on the sides of the page, so ADroite stays checked.
  EXPECT_EQ(grille.PositionsTranche, 2);
  EXPECT_EQ(apercu.Orientation, TQLSkinImpressionPrevi::Ordonnee);
  // The down arrow and a double click on either axis's name swap them too.
  QTest::mouseClick(cadre.PermuterBas(), Qt::LeftButton);
  EXPECT_TRUE(grille.RenduGrille.HorairesEnLignes);
  QTest::mouseDClick(cadre.LabelHeures(), Qt::LeftButton);
  EXPECT_FALSE(grille.RenduGrille.HorairesEnLignes);
  QTest::mouseDClick(cadre.LabelJours(), Qt::LeftButton);
  EXPECT_TRUE(grille.RenduGrille.HorairesEnLignes);
  // Four swaps since avant, by button, down arrow and two double clicks, make four notifications:
  // a double click must not count twice.
  EXPECT_EQ(notifications, avant + 4);
  EXPECT_FALSE(cadre.Permuter()->icon().isNull());
  QTest::mouseClick(cadre.Portrait(), Qt::LeftButton, {}, QPoint(5, cadre.Portrait()->height() / 2));
  EXPECT_EQ(rapport.Orientation, 0);
  EXPECT_EQ(apercu.Format, TQLSkinImpressionPrevi::Portrait);
  vt::essai::GarderCapture(cadre.grab(), "veltaro-disposition-grille.png");
  // The context is global and points to the local ouvres, so it is removed before that variable
  // goes, and the grid is reset for the tests that follow.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  InitialiserGrille();
}

}  // namespace
}  // namespace vt::essai
