#include "foundation/drawing/CouleursSysteme.h"

#include <array>

namespace vt {

namespace {

// The system colours, by index, as RGB (0xRRGGBB). A light, neutral scheme of
// our own; nothing reads them from the desktop, so the program looks the same
// everywhere.
constexpr std::array<uint32_t, 31> SystemeRGB = {
    0xC8C8C8,  // 0 scroll bar
    0x3A6EA5,  // 1 background
    0x2B579A,  // 2 active caption
    0xBFCDDB,  // 3 inactive caption
    0xF0F0F0,  // 4 menu
    0xFFFFFF,  // 5 window
    0x646464,  // 6 window frame
    0x000000,  // 7 menu text
    0x000000,  // 8 window text
    0xFFFFFF,  // 9 caption text
    0xB4B4B4,  // 10 active border
    0xF4F7FC,  // 11 inactive border
    0xABABAB,  // 12 application workspace
    0x3399FF,  // 13 highlight
    0xFFFFFF,  // 14 highlight text
    0xF0F0F0,  // 15 button face
    0xA0A0A0,  // 16 button shadow
    0x6D6D6D,  // 17 grey text
    0x000000,  // 18 button text
    0x434E54,  // 19 inactive caption text
    0xFFFFFF,  // 20 button highlight
    0x696969,  // 21 3D dark shadow
    0xE3E3E3,  // 22 3D light
    0x000000,  // 23 hint text
    0xFFFFE1,  // 24 hint background
    0x000000,  // 25 (unused)
    0x0066CC,  // 26 hot light
    0xB9D1EA,  // 27 gradient active caption
    0xD7E4F2,  // 28 gradient inactive caption
    0x3399FF,  // 29 menu highlight
    0xF0F0F0,  // 30 menu bar
};

}  // namespace

uint32_t CouleurRGB(uint32_t couleur) {
  if ((couleur & 0xFF000000u) == kCouleurSysteme) {
    const uint32_t index = couleur & 0xFF;
    if (index >= SystemeRGB.size()) return 0;
    // The table reads 0xRRGGBB; stored colours hold red in the low byte.
    const uint32_t c = SystemeRGB[index];
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  }
  return couleur & 0x00FFFFFFu;
}

}  // namespace vt
