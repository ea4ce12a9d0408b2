#pragma once
// The colours of the week editor, apart from any window: the ten period
// colours in their order, and the luminance rules by which marks stay
// readable on a cell and inert cells are drawn lighter. Colours are 32-bit
// values with red in the low byte (the program's stored form); luminance is
// on the 0..240 scale of hue, luminance and saturation.

#include <cstdint>

namespace vt {

using TCouleurSemaine = uint32_t;

inline constexpr int32_t NombreCouleursPeriodes = 10;
// Period colour i (0..9): green, purple, olive, teal, lime, yellow, fuchsia,
// aqua, silver, red.
TCouleurSemaine CouleurPeriode(int32_t i) noexcept;
// The colour of the period at list position p (0 for the first): colour (p + 1) mod 10.
TCouleurSemaine CouleurPeriodeDeRang(int32_t p) noexcept;

struct TTSL240 {
  int32_t teinte = 0, luminance = 0, saturation = 0;
};
TTSL240 CouleurVersTSL240(TCouleurSemaine c) noexcept;
TCouleurSemaine TSL240VersCouleur(const TTSL240& t) noexcept;
int32_t Luminance240(TCouleurSemaine c) noexcept;

// The colour with its luminance set to 210 on a background darker than 76,
// else lowered by 30.
TCouleurSemaine CouleurContrastee(TCouleurSemaine c, TCouleurSemaine fond) noexcept;
// With griser, the colour with its luminance raised to 120 + luminance / 2.
TCouleurSemaine CouleurGrisee(bool griser, TCouleurSemaine c) noexcept;
// White or black, whichever reads on the colour.
TCouleurSemaine CouleurTexteContrastee(TCouleurSemaine fond) noexcept;

}  // namespace vt
