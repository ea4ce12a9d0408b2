// The size of the editing lists by their number of rows.

#include "screens/resources/rules/ListesEdition.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(ListesEdition, LignesMontreesEtBarre) {
  const TMesuresListeEdition m;  // rows of 19 pixels
  struct Cas {
    int32_t rowCount, lignes;
    bool barre;
  };
  // At least 8 rows are shown and at most 12: 4 rows still show 8, while 13 show 12 and bring in
  // the bar.
  for (const Cas& c : {Cas{1, 8, false}, Cas{4, 8, false}, Cas{9, 9, false}, Cas{12, 12, false},
                       Cas{13, 12, true}, Cas{32, 12, true}}) {
    const TGeometrieListeEdition g = GeometrieListeEdition(c.rowCount, {279}, m);
    EXPECT_EQ(g.lignesMontrees, c.lignes) << c.rowCount;
    EXPECT_EQ(g.hauteurListe, (c.lignes + 1) * m.hauteurLigne) << "a list area of r + 1 rows";
    EXPECT_EQ(g.barreVerticale, c.barre) << c.rowCount;
    // Each column takes one pixel more than its width, plus 3 for the list: 279 gives 283 without
    // the bar.
    EXPECT_EQ(g.largeurListe, 3 + 280 + (c.barre ? m.largeurBarre : 0));
    EXPECT_EQ(g.largeurFenetre, g.largeurListe + 2 * m.cadreHorizontal + 4);
  }
  // The countries' three columns.
  EXPECT_EQ(GeometrieListeEdition(5, {50, 200, 200}, m).largeurListe, 3 + 51 + 201 + 201);
}

TEST(ListesEdition, LigneDuHautApresUneCreation) {
  // With 7 visible rows, row 15 becomes the last one shown: 15 - 7 + 1 = 9.
  EXPECT_EQ(LigneHautApresCreation(15, 1, 7), 9) << "below the visible rows: scrolled into view";
  EXPECT_EQ(LigneHautApresCreation(5, 1, 7), 1) << "already visible";
}

}  // namespace
}  // namespace vt
