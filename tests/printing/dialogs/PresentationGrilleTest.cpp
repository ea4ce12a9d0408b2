// The presentation frame's rules: sizes kept in order, the bounds of the
// slice axis' width, the colouring's buttons.

#include <gtest/gtest.h>

#include "printing/dialogs/PresentationGrille.h"

namespace vt::essai {
namespace {

using namespace presentation;

TEST(PresentationGrille, SizesWidthAndColourings) {
  TPoliceImpression p{14, 14, "Arial"};
  FixerTailleSouhaitee(p, 12);
  EXPECT_EQ(p.TailleMin, 12) << "a wished size below the minimum lowers it";
  FixerTailleMin(p, 16);
  EXPECT_EQ(p.TailleSouhaitee, 16) << "a minimum above the wished size raises it";
  TPoliceImpression pied{8, 8, "Arial"};
  FixerTailleSansMinimum(pied, 5);
  EXPECT_EQ(pied.TailleMin, 8) << "5 is not below 8 / 2 + 1";
  FixerTailleSansMinimum(pied, 4);
  EXPECT_EQ(pied.TailleMin, 4);

  const long double borne = BorneLargeurMaxTranche(210, 297, false, 10, 10);
  EXPECT_NEAR(double(borne), 190.0 / 30, 1e-9);
  EXPECT_NEAR(double(BorneLargeurMaxTranche(210, 297, true, 10, 10)), 277.0 / 30, 1e-9) << "landscape";
  EXPECT_EQ(double(BorneLargeurMaxTranche(40, 50, false, 10, 10)), 1.0) << "at least 1";
  bool hors = false;
  EXPECT_EQ(BornerLargeurMaxTranche(8, borne, hors), borne);
  EXPECT_TRUE(hors);
  EXPECT_EQ(double(BornerLargeurMaxTranche(0.5L, borne, hors)), 1.0);
  EXPECT_TRUE(hors);
  EXPECT_EQ(double(BornerLargeurMaxTranche(3, borne, hors)), 3.0);
  EXPECT_FALSE(hors);

  struct Cas {
    uint8_t couleur;
    TypeBoutonsCouleur boutons;
  };
  const Cas cas[] = {{0, {true, false, false, -1}}, {1, {false, true, false, 0}}, {2, {false, false, true, 0}},
                     {3, {false, true, false, 3}},  {4, {false, true, false, 1}}, {5, {false, false, true, 1}},
                     {6, {false, true, false, 2}},  {7, {false, false, true, 2}}};
  for (const Cas& c : cas) {
    EXPECT_EQ(BoutonsCouleur(c.couleur), c.boutons) << int(c.couleur);
    const auto& b = c.boutons;
    if (b.Fond) {
      EXPECT_EQ(CouleurDuFond(b.SousBouton), c.couleur);
    }
    if (b.Texte) {
      EXPECT_EQ(CouleurDuTexte(b.SousBouton), c.couleur);
    }
  }
  EXPECT_EQ(CouleurAffichee(6, false), 1) << "without sites, a site colouring shows as the subject's";
  EXPECT_EQ(CouleurAffichee(7, false), 2);
  EXPECT_EQ(CouleurAffichee(7, true), 7);
  EXPECT_EQ(CouleurDuFond(-1), 1) << "no sub-button checked: the subject's";
}

}  // namespace
}  // namespace vt::essai
