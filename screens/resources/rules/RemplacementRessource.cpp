/*
 * Two pure decisions for a drag: a move's code, from resource numbers alone, and a rectangle for
 * the legend window, from screen bounds alone. Neither keeps state, so the caller supplies the
 * current target and bounds at each call.
 */
#include "screens/resources/rules/RemplacementRessource.h"

#include <algorithm>

namespace vt {

uint8_t CodeRemplacementRessource(uint32_t origine, uint32_t cible, uint32_t r,
                                  const std::vector<uint32_t>& ressources) {
  const auto dans = [&ressources](uint32_t x) {
    return std::find(ressources.begin(), ressources.end(), x) != ressources.end();
  };
  if (r == cible) return 1;
  // Must come before the test on cible: a starting resource that is in ressources would otherwise
  // get 7 or 9. With origine 10 and ressources {10, 20}, cible 10 and r 20 give 6; cible 20 and r
  // 30 give 7.
  if (cible == origine) return dans(r) ? 6 : 2;
  if (!dans(cible)) {
    if (r == origine) return 4;
    return dans(r) ? 5 : 3;
  }
  if (r == origine) return 8;
  return dans(r) ? 9 : 7;
}

std::optional<TRectangleEcran> PositionFicheLegende(const TRectangleEcran& fenetre, const TRectangleEcran& fiche,
                                                    const std::optional<TRectangleEcran>& moniteur, bool force) {
  // Strict comparisons: windows that only share an edge do not meet.
  const bool rencontre = fenetre.Gauche < fiche.Droite && fiche.Gauche < fenetre.Droite &&
                         fenetre.Haut < fiche.Bas && fiche.Haut < fenetre.Bas;
  if ((!force && !rencontre) || !moniteur) return std::nullopt;
  const int64_t l = fenetre.Largeur(), h = fenetre.Hauteur();
  const TRectangleEcran& m = *moniteur;
  const auto en = [&](int64_t gauche, int64_t haut) {
    return TRectangleEcran{int32_t(gauche), int32_t(haut), int32_t(gauche + l), int32_t(haut + h)};
  };
  // Computed in 64 bits: a window near the edge of a far monitor must not wrap.
  if (int64_t{fiche.Gauche} - l >= m.Gauche) return en(int64_t{fiche.Gauche} - l, fiche.Haut);
  if (int64_t{fiche.Bas} + h <= int64_t{m.Haut} + m.Hauteur()) return en(fiche.Gauche, fiche.Bas);
  if (int64_t{fiche.Haut} - h >= m.Haut) return en(fiche.Gauche, int64_t{fiche.Haut} - h);
  if (int64_t{fiche.Droite} + l <= int64_t{m.Gauche} + m.Largeur()) return en(fiche.Droite, fiche.Haut);
  return std::nullopt;
}

}  // namespace vt
