#pragma once
// Colours as the program stores them: 32-bit values with red in the low byte,
// then green, then blue. A high byte of FF marks a system colour, whose low
// byte indexes the program's own table of system colours; a new subject, for
// one, takes the button face. Screens and prints both resolve a stored colour
// here before they draw it, so that a system colour looks the same on paper as
// on the screen.

#include <cstdint>

namespace vt {

inline constexpr uint32_t kCouleurSysteme = 0xFF000000;

// The RGB value (red in the low byte) a colour stands for: a system colour
// through the fixed table (an index outside it gives black), any other value
// masked to its three component bytes.
uint32_t CouleurRGB(uint32_t couleur);

}  // namespace vt
