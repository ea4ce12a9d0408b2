/*
 * Picks period colours from a cyclic palette and derives readable or greyed variants of a colour.
 * Colours are packed with red in the low byte; the variants convert to hue, saturation and
 * luminance on an integer 0 to 240 scale, change the luminance and convert back.
 */
#include "domain/weeks/CouleursSemaines.h"

#include <algorithm>

namespace vt {

namespace {
constexpr int32_t TSLMax = 240;
constexpr int32_t RVBMax = 255;
// Hue given to greys, which have none: 160.
constexpr int32_t TeinteIndefinie = TSLMax * 2 / 3;

constexpr TCouleurSemaine RVB(int32_t r, int32_t v, int32_t b) {
  return TCouleurSemaine(r) | (TCouleurSemaine(v) << 8) | (TCouleurSemaine(b) << 16);
}
constexpr TCouleurSemaine Periodes[NombreCouleursPeriodes] = {
    RVB(0, 128, 0),     RVB(128, 0, 128),   RVB(128, 128, 0),   RVB(0, 128, 128),   RVB(0, 255, 0),
    RVB(255, 255, 0),   RVB(255, 0, 255),   RVB(0, 255, 255),   RVB(192, 192, 192), RVB(255, 0, 0)};

// One channel's level between n1 (low) and n2 (high): it rises over hues 0 to 40, holds to 120,
// falls to 160, then stays low. The wrap corrects a single turn, enough for the 80 offsets callers
// add to a hue within range.
int32_t TeinteVersRVB(int32_t n1, int32_t n2, int32_t teinte) {
  if (teinte < 0) teinte += TSLMax;
  if (teinte > TSLMax) teinte -= TSLMax;
  if (teinte < TSLMax / 6) return n1 + (((n2 - n1) * teinte + TSLMax / 12) / (TSLMax / 6));
  if (teinte < TSLMax / 2) return n2;
  if (teinte < TSLMax * 2 / 3) return n1 + (((n2 - n1) * (TSLMax * 2 / 3 - teinte) + TSLMax / 12) / (TSLMax / 6));
  return n1;
}
}  // namespace

TCouleurSemaine CouleurPeriode(int32_t i) noexcept {
  // The second modulo keeps negative indexes in the table: -1 gives the last entry.
  return Periodes[((i % NombreCouleursPeriodes) + NombreCouleursPeriodes) % NombreCouleursPeriodes];
}
TCouleurSemaine CouleurPeriodeDeRang(int32_t p) noexcept { return CouleurPeriode(p + 1); }

TTSL240 CouleurVersTSL240(TCouleurSemaine c) noexcept {
  const int32_t r = c & 0xFF, v = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  const int32_t haut = std::max({r, v, b}), bas = std::min({r, v, b});
  TTSL240 t;
  t.luminance = ((haut + bas) * TSLMax + RVBMax) / (2 * RVBMax);
  // Greys must leave here, since the divisions below use the spread between channels.
  if (haut == bas) {
    t.teinte = TeinteIndefinie;
    return t;
  }
  const int32_t ecart = haut - bas;
  t.saturation = t.luminance <= TSLMax / 2 ? (ecart * TSLMax + (haut + bas) / 2) / (haut + bas)
                                           : (ecart * TSLMax + (2 * RVBMax - haut - bas) / 2) / (2 * RVBMax - haut - bas);
  // Each channel's distance below the highest, scaled to 0 to 40.
  const int32_t dr = ((haut - r) * (TSLMax / 6) + ecart / 2) / ecart;
  const int32_t dv = ((haut - v) * (TSLMax / 6) + ecart / 2) / ecart;
  const int32_t db = ((haut - b) * (TSLMax / 6) + ecart / 2) / ecart;
  if (r == haut)
    t.teinte = db - dv;
  else if (v == haut)
    t.teinte = TSLMax / 3 + dr - db;
  else
    t.teinte = 2 * TSLMax / 3 + dv - dr;
  // Magenta, with red tested first, gives 0 - 40, which wraps to 200.
  if (t.teinte < 0) t.teinte += TSLMax;
  if (t.teinte > TSLMax) t.teinte -= TSLMax;
  return t;
}

TCouleurSemaine TSL240VersCouleur(const TTSL240& t) noexcept {
  const int32_t l = std::clamp(t.luminance, 0, TSLMax), s = std::clamp(t.saturation, 0, TSLMax);
  if (s == 0) {
    const int32_t g = l * RVBMax / TSLMax;
    return RVB(g, g, g);
  }
  // Pure red (luminance 120, saturation 240) gives m2 = 240 and m1 = 0, hence 255, 0, 0.
  const int32_t m2 = l <= TSLMax / 2 ? (l * (TSLMax + s) + TSLMax / 2) / TSLMax : l + s - (l * s + TSLMax / 2) / TSLMax;
  const int32_t m1 = 2 * l - m2;
  auto canal = [&](int32_t teinte) {
    return std::clamp((TeinteVersRVB(m1, m2, teinte) * RVBMax + TSLMax / 2) / TSLMax, 0, RVBMax);
  };
  return RVB(canal(t.teinte + TSLMax / 3), canal(t.teinte), canal(t.teinte - TSLMax / 3));
}

int32_t Luminance240(TCouleurSemaine c) noexcept { return CouleurVersTSL240(c).luminance; }

TCouleurSemaine CouleurContrastee(TCouleurSemaine c, TCouleurSemaine fond) noexcept {
  TTSL240 t = CouleurVersTSL240(c);
  // A dark background forces luminance 210 whatever the colour was; otherwise the colour is
  // darkened by 30, stopping at 0.
  t.luminance = Luminance240(fond) < 76 ? 210 : std::max(t.luminance - 30, 0);
  return TSL240VersCouleur(t);
}

TCouleurSemaine CouleurGrisee(bool griser, TCouleurSemaine c) noexcept {
  if (!griser) return c;
  TTSL240 t = CouleurVersTSL240(c);
  // Squeezes luminance into 120 to 240: black becomes mid grey, white stays white.
  t.luminance = 120 + t.luminance / 2;
  return TSL240VersCouleur(t);
}

TCouleurSemaine CouleurTexteContrastee(TCouleurSemaine fond) noexcept {
  const TTSL240 t = CouleurVersTSL240(fond);
  // Blues and purples look darker than their luminance says; yellows and
  // greens lighter.
  int32_t seuil = 120;
  // Pure blue (hue 160, luminance 120) gets white text; pure yellow (hue 40, same luminance) gets
  // black.
  if (t.saturation > 60 && t.teinte >= 140 && t.teinte <= 200) seuil = 150;
  if (t.saturation > 60 && t.teinte >= 20 && t.teinte <= 100) seuil = 100;
  return t.luminance < seuil ? RVB(255, 255, 255) : RVB(0, 0, 0);
}

}  // namespace vt
