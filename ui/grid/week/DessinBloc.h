#pragma once
// The arithmetic of drawing a course block, Qt-free: the font height from
// the grid's row height, the margins of a marked block, the lines that fit,
// the strip of course buttons (side, slots, scrolling) and the selection
// kept by the buttons.

#include <climits>
#include <cstdint>
#include <vector>

#include "foundation/drawing/Geometrie.h"

namespace vt {

// The font height of the block's texts (negative: a character height in
// pixels); 0 draws nothing.
int32_t HauteurFonteBloc(int32_t hauteurLigne, int32_t placesParHeure) noexcept;
// The point size for that height, from 7 to 8.
int32_t TaillePointsBloc(int32_t hauteurFonte) noexcept;

struct TMargesBloc {
  int32_t Demi = 0;
  int32_t Marge = 0;
};
TMargesBloc MargesBloc(int32_t epaisseurCadre, bool marque) noexcept;

// A line is written only in a line wider than 24 pixels, centred when it
// has 4 pixels to spare.
enum TAlignementLigne : uint8_t { alAucun, alGauche, alCentre };
TAlignementLigne AlignementLigneBloc(int32_t largeurLigne, int32_t largeurTexte) noexcept;

// The lesson number is drawn for a lesson mode that is on, on a row showing
// exactly one week, for a number above 0.
bool NumeroSeanceVisible(int32_t mode, uint64_t semainesLigne, int32_t numero) noexcept;

// The side of a course button: w, h the cell sizes, d the block's duration.
int32_t TailleBoutonBloc(uint8_t orientation, int32_t largeur, int32_t hauteur, int32_t duree) noexcept;

// The strip of buttons of a block holding several courses.
class TBoutonsBloc {
 public:
  int32_t Premier = 1;
  bool Defilement = false;
  int32_t NombreCases = INT32_MAX;
  int32_t NombreCours = 0;
  TRect ZoneBoutons{};
  int32_t TailleFonte = 0;
  // Positions from 1, sorted.
  std::vector<int32_t> Selectionnes, Affiches;

  void SetNombreCours(int32_t n, uint8_t orientation);
  // Changes the strip; answers whether it changed.
  bool SetZone(const TRect& zone, uint8_t orientation);
  void CalculerCases(uint8_t orientation);
  int32_t NombreCasesUtilisees() const noexcept;
  // Slot i (from 1) in the shape's client pixels.
  TRect Case(int32_t i, uint8_t orientation) const noexcept;
  // The course position on slot i; 0 for an arrow.
  int32_t PositionDeCase(int32_t i) const noexcept;
  bool EstFlecheDebut(int32_t i) const noexcept { return Defilement && i == 1; }
  bool EstFlecheFin(int32_t i) const noexcept { return Defilement && i == NombreCasesUtilisees(); }
  // The slot under a client point, 0 for none.
  int32_t CaseSousPoint(TPoint p, uint8_t orientation) const noexcept;
  // The arrows: false when the strip cannot move that way.
  bool Avancer();
  bool Reculer();
  void Selectionner(int32_t position, bool ctrl);
  // Affiches after Selectionnes changed: a copy when not empty, else exactly
  // position 1 unless it already holds one position (keep) or forced.
  void AjusterAffiches(bool garderUnique);
};

}  // namespace vt
