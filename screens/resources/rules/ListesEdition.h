#pragma once
// The size of the small editing lists of places, countries and admission
// modalities: between 8 and 12 rows shown, the window fitted around the
// list, a vertical scroll bar only when the rows do not fit; and the row
// brought into view after a creation.

#include <cstdint>
#include <vector>

namespace vt {

// What the platform measures: a row, the buttons' panel, the dialog frame,
// the caption and a vertical scroll bar.
struct TMesuresListeEdition {
  int32_t hauteurLigne = 19;
  int32_t hauteurBoutons = 31;
  int32_t cadreVertical = 3, cadreHorizontal = 3;
  int32_t legende = 19;
  int32_t largeurBarre = 17;
};

struct TGeometrieListeEdition {
  int32_t lignesMontrees = 0;
  int32_t hauteurFenetre = 0, largeurFenetre = 0;
  int32_t hauteurListe = 0, largeurListe = 0;
  bool barreVerticale = false;
};

// rowCount counts the fixed rows with the entries.
TGeometrieListeEdition GeometrieListeEdition(int32_t rowCount, const std::vector<int32_t>& largeursColonnes,
                                             const TMesuresListeEdition& m);
// The top row asked after row a was created while haut was the top row and
// v rows fit below the fixed ones: the new row comes into view.
int32_t LigneHautApresCreation(int32_t a, int32_t haut, int32_t v);

}  // namespace vt
