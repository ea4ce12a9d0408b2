/*
 * Converts lengths between physical units, device pixels and screen pixels, and holds the
 * converter that the current print run uses. Conversions to pixels end in ArrondiImp, which
 * refuses results outside 32 bits, while conversions to millimetres or their tenths stay
 * unrounded. Layout code reaches the resolutions through ConvertisseurRequis, so a converter must
 * be installed first.
 */
#include "printing/rules/Unites.h"

#include <cmath>
#include <limits>

#include "foundation/drawing/CouleursSysteme.h"
#include "foundation/object/InstanceStatique.h"
#include "printing/rules/ExceptionsImpression.h"

namespace vt {

// Weighs red (low byte), green and blue by perceived brightness. 0xAFFFFF gives about 246, hence
// black text; pure blue 0xFF0000 gives about 29, hence white.
uint32_t CouleurTexteContrasteeImp(uint32_t couleur) {
  const uint32_t c = CouleurRGB(couleur);
  const double luminance = 0.299 * (c & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * ((c >> 16) & 0xFF);
  return luminance > 100 ? 0x000000 : 0xFFFFFF;
}

namespace {
// Centimetres in an inch.
constexpr long double kPouce = 2.54L;
VT_INSTANCE_STATIQUE(Courant, std::unique_ptr<TConvertisseurUnitesImp>)
}  // namespace

int32_t ArrondiImp(long double valeur) {
  long double r = std::nearbyintl(valeur);
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
    throw EExceptionImpression("Mesure d'impression hors limites");
  return int32_t(r);
}

int32_t MulDivImp(int64_t a, int64_t b, int64_t c) {
  if (c == 0) throw EExceptionImpression("Division par zéro dans une mesure d'impression");
  // The product of two 64-bit values may need up to 127 bits, hence the wider type.
  __int128 p = __int128(a) * b;
  __int128 q = p / c, reste = p % c;
  // Rounded half away from zero, as the platform's MulDiv.
  if (reste != 0 && 2 * (reste < 0 ? -reste : reste) >= (c < 0 ? -c : c)) q += ((p < 0) != (c < 0)) ? -1 : 1;
  // 7 x 1 / 2 has reached 4 here, and -7 x 1 / 2 has reached -4.
  if (q < std::numeric_limits<int32_t>::min() || q > std::numeric_limits<int32_t>::max())
    throw EExceptionImpression("Mesure d'impression hors limites");
  return int32_t(q);
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(int32_t dpiX, int32_t dpiY, int32_t ecranX, int32_t ecranY)
    : dpiX_(dpiX), dpiY_(dpiY), ecranX_(ecranX), ecranY_(ecranY) {
  if (dpiX <= 0 || dpiY <= 0 || ecranX <= 0 || ecranY <= 0)
    throw EExceptionImpression("Résolution de périphérique invalide");
}

int32_t TConvertisseurUnitesImp::PoucesVersPixelsX(long double p) const { return ArrondiImp(p * dpiX_); }
int32_t TConvertisseurUnitesImp::PoucesVersPixelsY(long double p) const { return ArrondiImp(p * dpiY_); }
int32_t TConvertisseurUnitesImp::CentimetresVersPixelsX(long double cm) const {
  return ArrondiImp(cm * dpiX_ / kPouce);
}
int32_t TConvertisseurUnitesImp::CentimetresVersPixelsY(long double cm) const {
  return ArrondiImp(cm * dpiY_ / kPouce);
}
// A point is 1/72 inch: 12 points at 600 dpi make 100 pixels.
int32_t TConvertisseurUnitesImp::PointsVersPixels(long double points) const {
  return ArrondiImp(points * (1.0L / 72.0L) * dpiY_);
}
// An inch is 254 tenths of a millimetre, so 300 pixels at 600 dpi give 127.
long double TConvertisseurUnitesImp::PixelsVersDixiemesMmX(int32_t px) const {
  return px * kPouce * 100.0L / dpiX_;
}
long double TConvertisseurUnitesImp::PixelsVersDixiemesMmY(int32_t px) const {
  return px * kPouce * 100.0L / dpiY_;
}
int32_t TConvertisseurUnitesImp::MillimetresVersPixelsEcranX(long double mm) const {
  return ArrondiImp(mm * 0.1L * ecranX_ / kPouce);
}
int32_t TConvertisseurUnitesImp::MillimetresVersPixelsEcranY(long double mm) const {
  return ArrondiImp(mm * 0.1L * ecranY_ / kPouce);
}
long double TConvertisseurUnitesImp::PixelsEcranVersMillimetresX(int32_t px) const {
  return px * 10.0L * kPouce / ecranX_;
}
long double TConvertisseurUnitesImp::PixelsEcranVersMillimetresY(int32_t px) const {
  return px * 10.0L * kPouce / ecranY_;
}
// The cast comes before the product, which could overflow 32 bits.
int32_t TConvertisseurUnitesImp::PixelsVersPixelsEcranX(int32_t px) const {
  return ArrondiImp((long double)px * ecranX_ / dpiX_);
}
int32_t TConvertisseurUnitesImp::PixelsVersPixelsEcranY(int32_t px) const {
  return ArrondiImp((long double)px * ecranY_ / dpiY_);
}

// The pointer is borrowed, null when no converter is installed, and dangles once another is set.
TConvertisseurUnitesImp* ConvertisseurUnitesCourant() noexcept { return Courant().get(); }

// Destroys the previous converter; passing null removes it.
void FixerConvertisseurUnitesCourant(std::unique_ptr<TConvertisseurUnitesImp> c) { Courant() = std::move(c); }

const TConvertisseurUnitesImp& ConvertisseurRequis() {
  if (!Courant()) throw EExceptionImpression("Aucun convertisseur d'unités d'impression");
  return *Courant();
}

}  // namespace vt
