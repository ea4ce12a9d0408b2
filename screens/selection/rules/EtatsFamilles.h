#pragma once
// The families grid of the family choice: for each family of a kind and each
// of its sub-families, whether all the selected items belong to it (2), some
// do (1) or none (0); a click clears a tick or ticks an empty cell; the
// validation sends the full and partial sets.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/drawing/Geometrie.h"

namespace vt {

struct TFamilleChoix {
  uint32_t Numero = 0;
  std::vector<uint32_t> SousFamilles;  // in name order
};

class TEtatsFamilles {
 public:
  // `appartient(item, sousFamille)`: the item has a relation with it.
  void Calculer(const std::vector<TFamilleChoix>& familles, const std::vector<uint32_t>& elements,
                const std::function<bool(uint32_t element, uint32_t sousFamille)>& appartient);
  uint8_t Etat(int32_t famille, int32_t position) const;  // both from 0
  // A click on the cell of family `famille` (from 0) at row `position` (from
  // 0): a tick goes, an empty cell of an existing sub-family takes the full
  // tick, a cell below the family's last sub-family does nothing.
  void Cliquer(int32_t famille, int32_t position);
  // The sub-families every item (2) and some items (1) belong to.
  void Ensembles(std::vector<uint32_t>& cocheVerte, std::vector<uint32_t>& cocheGrise) const;
  int32_t NombreLignes() const;

 private:
  std::vector<TFamilleChoix> familles_;
  std::vector<std::vector<uint8_t>> etats_;
};

// Where the dialog goes: the first time to the right of the cell; later at
// its former place unless it would cover the cell; always on the main window.
TPoint PlacerChoixFamille(bool premiereFois, TPoint ancienne, int32_t largeur, int32_t hauteur, const TRect& cellule,
                          const TRect& principale);

// Horizontal scrolling keeps a family's two columns together: a first
// visible column that would cut a pair (odd) moves one more column the way
// the list scrolled, within [0, derniere].
int32_t ColonneGaucheEnPaires(int32_t ancienne, int32_t nouvelle, int32_t derniere);
// The first visible column when the dialog opens: 0 when the family the
// lists show is among the first three, else that family's pair last of the
// three in view.
int32_t ColonneGaucheInitiale(uint32_t familleAffichee);

}  // namespace vt
