#pragma once
// Points and rectangles in pixels. A rectangle is left, top, right, bottom;
// for drawing calls right and bottom are exclusive.

#include <cstdint>

namespace vt {

struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  int32_t Largeur() const noexcept { return right - left; }
  int32_t Hauteur() const noexcept { return bottom - top; }
  bool Contient(TPoint p) const noexcept { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace vt
