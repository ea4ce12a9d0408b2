/*
 * Computes a list window's size from measured parts, and the top row to show after a creation.
 */
#include "screens/resources/rules/ListesEdition.h"

#include <algorithm>

namespace vt {

TGeometrieListeEdition GeometrieListeEdition(int32_t rowCount, const std::vector<int32_t>& largeursColonnes,
                                             const TMesuresListeEdition& m) {
  TGeometrieListeEdition g;
  g.lignesMontrees = std::clamp(rowCount, 8, 12);
  g.hauteurFenetre =
      m.hauteurLigne * (g.lignesMontrees + 1) + m.hauteurBoutons + 2 * m.cadreVertical + m.legende + 10;
  // Comes back to hauteurLigne * (lignesMontrees + 1): 5 rows of 19 are raised to 8, giving 171.
  g.hauteurListe = g.hauteurFenetre - m.hauteurBoutons - m.legende - 2 * m.cadreVertical - 10;
  g.largeurListe = 3;
  for (int32_t l : largeursColonnes) g.largeurListe += l + 1;
  g.barreVerticale = (rowCount + 1) * m.hauteurLigne > g.hauteurListe;
  if (g.barreVerticale) g.largeurListe += m.largeurBarre;
  g.largeurFenetre = 2 * m.cadreHorizontal + g.largeurListe + 4;
  return g;
}

// With a = 10, haut = 1 and v = 8 the top row becomes 3, so rows 3 to 10 show.
int32_t LigneHautApresCreation(int32_t a, int32_t haut, int32_t v) { return v < a ? a + haut - v : 1; }

}  // namespace vt
