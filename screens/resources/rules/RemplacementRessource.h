#pragma once
// What becomes of the working copy of a course while its block is dragged
// from one resource's row to another's: the decision code of each move and
// where the legend window of the course sheet goes beside the sheet. No
// widgets: the grid's replacement object and the legend window apply them.

#include <cstdint>
#include <optional>
#include <vector>

namespace vt {

// Codes of a move of the block onto the row of resource r, knowing the
// resource of the starting row (origine), the one the block was over
// (cible) and the course's resources of that kind (ressources):
// 1 nothing changes (same row);
// 2, 3 the link standing for the starting resource moves to r;
// 4 back on the starting row from a resource foreign to the course;
// 5, 6 r already takes part: the dragged weeks merge into its link;
// 7 the previous target took part: its link gets its weeks back, r gets a link;
// 8 as 7, back on the starting row;
// 9 the previous target took part and r does too: its weeks back, then the merge.
uint8_t CodeRemplacementRessource(uint32_t origine, uint32_t cible, uint32_t r,
                                  const std::vector<uint32_t>& ressources);

// A rectangle in signed screen pixels, right and bottom excluded.
struct TRectangleEcran {
  int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  int32_t Largeur() const { return Droite - Gauche; }
  int32_t Hauteur() const { return Bas - Haut; }
};

// Where the legend window (its bounds now in fenetre) goes beside the
// course sheet's bounds: left of it, tops aligned; else below; else above;
// else right of it, tops aligned; the first that fits the monitor. Nothing
// (the window stays) when none fits, when there is no monitor, or, unless
// forced, when the window does not meet the sheet. The monitor is the one
// nearest to the sheet's top-left corner, found by the caller.
std::optional<TRectangleEcran> PositionFicheLegende(const TRectangleEcran& fenetre, const TRectangleEcran& fiche,
                                                    const std::optional<TRectangleEcran>& moniteur, bool force);

}  // namespace vt
