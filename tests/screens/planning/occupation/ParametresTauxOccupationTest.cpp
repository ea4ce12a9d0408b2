// The occupation settings: Cancel restores the display choices but keeps the
// boxes, the occupied-time-only choice greys the total/partial pair, places
// are marked by dragging on the grid and take effect only on Validate; the
// stream block of the places is bounded.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/serialisation/Flux.h"
#include "screens/planning/occupation/ParametresTauxOccupation.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class ParametresOccupation : public ::testing::Test {
 protected:
  // Five days of eight places: a place's number is day * 8 + row, so column 3, row 0 is place 24.
  TypeGrillePlaces grille{{0, 1, 2, 3, 4}, 8, 2};
  void SetUp() override {
    ReinitialiserParametresUtilisateur();
    PlacesNonComptabilisees().fill(0);
    MarquerPlaceNonComptabilisee(PlacesNonComptabilisees(), 3, true);  // Monday, 4th place
  }
  void TearDown() override { PlacesNonComptabilisees().fill(0); }
  QPoint Centre(TGrillePlacesOccupation* g, int c, int l) { return g->RectCellule(c, l).center(); }
};

// The clicks write to the user's parameters at once, without waiting for Validate, so Cancel has
// to put the former values back.
TEST_F(ParametresOccupation, AnnulerRestaureLAffichageEtGardeLesCases) {
  ASSERT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 0);  // rates for a new user
  ASSERT_TRUE(ParametresUtilisateur().ModeOccupation());
  TFicheAffichageParametreTauxOccupation d(grille);
  d.show();
  EXPECT_TRUE(d.BoutonTaux()->isChecked());
  EXPECT_TRUE(d.BoutonTotale()->isChecked());
  QTest::mouseClick(d.BoutonVolumeHoraire(), Qt::LeftButton);
  EXPECT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 1);
  QTest::mouseClick(d.BoutonPartielle(), Qt::LeftButton);
  EXPECT_FALSE(ParametresUtilisateur().ModeOccupation());
  // This choice is mode 2, the one in which the total/partial pair has no effect and is greyed;
  // going back to rates enables the pair again.
  QTest::mouseClick(d.BoutonDureeBrute(), Qt::LeftButton);
  EXPECT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 2);
  EXPECT_FALSE(d.BoutonTotale()->isEnabled());
  EXPECT_FALSE(d.BoutonPartielle()->isEnabled());
  QTest::mouseClick(d.BoutonTaux(), Qt::LeftButton);
  EXPECT_TRUE(d.BoutonTotale()->isEnabled());
  d.CaseCoursExtraits()->click();
  d.CaseCoursNonPlaces()->click();
  EXPECT_TRUE(ParametresUtilisateur().OccupationCoursExtraits());
  EXPECT_FALSE(ParametresUtilisateur().OccupationCoursNonPlaces());
  // The mode went back to 0 with the click on rates above. Moving it to 1 again gives Cancel
  // something to restore.
  QTest::mouseClick(d.BoutonVolumeHoraire(), Qt::LeftButton);
  QTest::mouseClick(d.BoutonAnnuler(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  EXPECT_EQ(ParametresUtilisateur().ModeTauxOccupation(), 0);
  // The click on partial had set this to false; nothing but Cancel has put it back to true.
  EXPECT_TRUE(ParametresUtilisateur().ModeOccupation());
  EXPECT_TRUE(ParametresUtilisateur().OccupationCoursExtraits());
  EXPECT_FALSE(ParametresUtilisateur().OccupationCoursNonPlaces());
  EXPECT_TRUE(ReglagesOccupationCourants().enTaux);
}

TEST_F(ParametresOccupation, GlisserSurLaGrilleEtValider) {
  TFicheAffichageParametreTauxOccupation d(grille);
  int actualisations = 0;
  d.Actualiser = [&] { ++actualisations; };
  d.resize(420, 560);
  d.show();
  // Lets the pending show and layout events run, so that the cell rectangles used for the mouse
  // positions are the final ones.
  QTest::qWait(1);
  TGrillePlacesOccupation* g = d.Grille();
  // Pressed on an uncounted place: the rectangle becomes counted.
  QTest::mousePress(g, Qt::LeftButton, {}, Centre(g, 0, 3));
  // The place under the press decides for the whole stroke: place 3 is uncounted, so the rectangle
  // from column 0, row 3 to column 2, row 5 becomes counted.
  QTest::mouseMove(g, Centre(g, 1, 4));
  QTest::mouseMove(g, Centre(g, 2, 5));
  QTest::mouseRelease(g, Qt::LeftButton, {}, Centre(g, 2, 5));
  for (int c = 0; c <= 2; ++c)
    for (int l = 3; l <= 5; ++l) EXPECT_FALSE(PlaceNonComptabilisee(d.Copie(), g->Place(c, l))) << c << l;
  // Pressed on a counted place: uncounted.
  QTest::mousePress(g, Qt::LeftButton, {}, Centre(g, 3, 0));
  QTest::mouseMove(g, Centre(g, 4, 1));
  QTest::mouseRelease(g, Qt::LeftButton, {}, Centre(g, 4, 1));
  // The second rectangle covers places 24, 25, 32 and 33; place 34, one row lower, stays counted.
  EXPECT_TRUE(PlaceNonComptabilisee(d.Copie(), 3 * 8 + 0));
  EXPECT_TRUE(PlaceNonComptabilisee(d.Copie(), 4 * 8 + 1));
  EXPECT_FALSE(PlaceNonComptabilisee(d.Copie(), 4 * 8 + 2));
  vt::essai::GarderCapture(d.grab(), "occupation_parametres.png");
  // Nothing reaches the user's places before Validate.
  EXPECT_TRUE(PlaceNonComptabilisee(PlacesNonComptabilisees(), 3));
  // Place 24 is already marked in the dialog's copy, but not yet in the user's places.
  EXPECT_FALSE(PlaceNonComptabilisee(PlacesNonComptabilisees(), 24));
  QTest::mouseClick(d.BoutonValider(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(actualisations, 1);
  EXPECT_FALSE(PlaceNonComptabilisee(PlacesNonComptabilisees(), 3));
  EXPECT_TRUE(PlaceNonComptabilisee(PlacesNonComptabilisees(), 24));
}

TEST_F(ParametresOccupation, BlocDuFluxBorne) {
  TMemoryStream flux;
  EcrirePlacesNonComptabilisees(flux);
  // Four bytes of length, then a block of 1008 bytes.
  EXPECT_EQ(flux.Size(), 4 + 1008);
  // Emptied first, so that the mark on place 3 can come from the stream alone.
  PlacesNonComptabilisees().fill(0);
  flux.Seek(0, TOrigineFlux::Debut);
  EXPECT_TRUE(LirePlacesNonComptabilisees(flux));
  EXPECT_TRUE(PlaceNonComptabilisee(PlacesNonComptabilisees(), 3));

  struct Cas {
    uint32_t taille;
    int64_t octets;  // bytes following the length
    // Where the stream must stand after the refusal: 4 + 16 = 20 when the announced block is
    // there, 4 when it runs past the end.
    int64_t position;
  };
  // A wrong length that fits is passed over; one past the end reads nothing further.
  for (const Cas& c : {Cas{16, 16, 20}, Cas{5000, 1008, 4}, Cas{0xFFFFFFFF, 10, 4}}) {
    TMemoryStream f;
    f.Write(&c.taille, 4);
    const std::string octets(size_t(c.octets), '\1');
    f.Write(octets.data(), c.octets);
    f.Seek(0, TOrigineFlux::Debut);
    // Marked before each read to show that a refused block also leaves the user's places empty,
    // not as they were.
    MarquerPlaceNonComptabilisee(PlacesNonComptabilisees(), 7, true);
    EXPECT_FALSE(LirePlacesNonComptabilisees(f)) << c.taille;
    EXPECT_EQ(f.Position(), c.position) << c.taille;
    EXPECT_FALSE(PlaceNonComptabilisee(PlacesNonComptabilisees(), 7));
  }
}

}  // namespace
}  // namespace vt::essai
