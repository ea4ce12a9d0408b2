// The staggering of an hour scale row: label lines counted, start labels
// moved by their level, the row's height grown to hold them.
#include <gtest/gtest.h>

#include "printing/grille/EtagementEchelle.h"

namespace vt {
namespace {

// A segment of box width 100: start and end label widths, 0 for none.
TMesureSegmentEchelle Seg(int32_t debut, int32_t fin) { return {100, debut, fin, debut > 0, fin > 0}; }

TEST(EtagementEchelle, LignesDeLibellesEtDecalages) {
  struct Cas {
    const char* nom;
    std::vector<TMesureSegmentEchelle> segments;
    int32_t hauteur;  // label box height (hX is 10)
    int32_t plafond;
    int32_t k;
    std::vector<int32_t> decalages;
  } cas[] = {
      {"tout tient", {Seg(40, 0), Seg(40, 0), Seg(40, 30)}, 40, 5, 1, {0, 0, 0}},
      // Each overflowing start label with no end label pushes the next one down.
      {"escalier", {Seg(150, 0), Seg(150, 0), Seg(40, 0)}, 60, 5, 3, {0, 20, 40}},
      // The level returns to the top after a label that fits.
      {"retour", {Seg(150, 0), Seg(40, 0), Seg(150, 0), Seg(40, 0)}, 40, 5, 2, {0, 20, 0, 20}},
      {"plafond", {Seg(150, 0), Seg(150, 0), Seg(150, 0), Seg(40, 0)}, 60, 2, 2, {0, 30, 0, 30}},
      // Two labels that do not fit side by side in a low box: one more level,
      // and the start label stays at the top since the box is too low for two.
      {"deux libelles serres", {Seg(60, 60)}, 20, 5, 2, {0}},
      // In a high box the two labels share it without an extra level.
      {"deux libelles haut", {Seg(60, 60)}, 60, 5, 1, {0}},
      // At the last level, a start label beside its end label is staggered.
      {"cote a cote au dernier niveau", {Seg(150, 0), Seg(50, 40)}, 40, 5, 2, {0, 20}},
      // Below the last level, two labels that do not fit side by side move
      // down only when the box is at least twice a label's height there.
      {"deux libelles sous le dernier niveau",
       {Seg(150, 0), Seg(150, 0), Seg(150, 0), Seg(40, 0), Seg(150, 0), Seg(60, 60)}, 40, 5, 4,
       {0, 10, 20, 30, 0, 10}},
      {"deux libelles sous le dernier niveau, boite basse",
       {Seg(150, 0), Seg(150, 0), Seg(150, 0), Seg(40, 0), Seg(150, 0), Seg(60, 60)}, 20, 5, 4,
       {0, 5, 10, 15, 0, 0}},
  };
  for (const auto& c : cas) {
    const int32_t k = NombreLignesLibellesEchelle(c.segments, c.hauteur, 10, c.plafond);
    EXPECT_EQ(k, c.k) << c.nom;
    EXPECT_EQ(DecalagesLibellesEchelle(c.segments, k, c.hauteur, 10), c.decalages) << c.nom;
  }
  EXPECT_TRUE(DecalagesLibellesEchelle({}, 0, 0, 10).empty());
}

TEST(EtagementEchelle, HauteurDeLaLigne) {
  // Labels of 10, inner indent 2, margins 6: k lines need 12k + 4.
  struct Cas {
    int32_t ligne, k, zone, attendu;
  } cas[] = {
      {20, 1, 600, 20},  // one line fits already
      {20, 2, 600, 28},  // grows by tenths: 22, 24, 26, 28
      {20, 5, 60, 22},   // stops once past a third of the zone
      {0, 1, 600, 16},   // from one pixel, by at least one
  };
  for (const auto& c : cas) EXPECT_EQ(HauteurLigneEchelle(c.ligne, c.k, 10, 2, 6, c.zone), c.attendu) << c.k;
}

}  // namespace
}  // namespace vt
