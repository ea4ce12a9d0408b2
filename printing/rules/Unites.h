#pragma once
// Conversions between printing units: centimetres, inches, points, tenths of
// a millimetre, device pixels and screen pixels. Page measures are device
// pixels of the target; the resolutions come from the target and the screen.

#include <cstdint>
#include <memory>

namespace vt {

enum TypeUniteImp : uint8_t { impCentimetre = 0, impPixel = 1, impInch = 2 };

// Black on light colours ($BBGGRR), white on dark ones: the text colour that
// reads on a block's background.
uint32_t CouleurTexteContrasteeImp(uint32_t couleur);

// The nearest integer, halves going to the even neighbour.
int32_t ArrondiImp(long double valeur);
// a x b / c in 64 bits, rounded to the nearest (halves away from zero);
// a zero divisor raises EExceptionImpression.
int32_t MulDivImp(int64_t a, int64_t b, int64_t c);

class TConvertisseurUnitesImp {
 public:
  // Device resolutions, then the screen's (dots per inch); a resolution of 0
  // or below raises EExceptionImpression: every conversion divides by one.
  TConvertisseurUnitesImp(int32_t dpiX, int32_t dpiY, int32_t ecranX, int32_t ecranY);

  int32_t DpiX() const noexcept { return dpiX_; }
  int32_t DpiY() const noexcept { return dpiY_; }
  int32_t EcranX() const noexcept { return ecranX_; }
  int32_t EcranY() const noexcept { return ecranY_; }

  int32_t PoucesVersPixelsX(long double pouces) const;
  int32_t PoucesVersPixelsY(long double pouces) const;
  int32_t CentimetresVersPixelsX(long double cm) const;
  int32_t CentimetresVersPixelsY(long double cm) const;
  // Every font size goes through the vertical resolution.
  int32_t PointsVersPixels(long double points) const;
  long double PixelsVersDixiemesMmX(int32_t pixels) const;
  long double PixelsVersDixiemesMmY(int32_t pixels) const;
  int32_t MillimetresVersPixelsEcranX(long double mm) const;
  int32_t MillimetresVersPixelsEcranY(long double mm) const;
  long double PixelsEcranVersMillimetresX(int32_t pixels) const;
  long double PixelsEcranVersMillimetresY(int32_t pixels) const;
  int32_t PixelsVersPixelsEcranX(int32_t pixels) const;
  int32_t PixelsVersPixelsEcranY(int32_t pixels) const;

 private:
  int32_t dpiX_, dpiY_, ecranX_, ecranY_;
};

// The converter of the run being built. The run installs its target's
// converter before any layout and removes it at its end.
TConvertisseurUnitesImp* ConvertisseurUnitesCourant() noexcept;
void FixerConvertisseurUnitesCourant(std::unique_ptr<TConvertisseurUnitesImp> convertisseur);
// The current converter; without one a conversion is a programming error,
// reported as a print failure rather than a crash.
const TConvertisseurUnitesImp& ConvertisseurRequis();

}  // namespace vt
