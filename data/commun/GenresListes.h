#pragma once

#include <cstdint>

namespace vt {

// Genres of the main window's resource lists, one numbering for the
// displays, the stored list settings, the occupation figures and the merge.
inline constexpr uint8_t GenreListeProfesseurs = 3;
inline constexpr uint8_t GenreListeDiplomes = 4;
inline constexpr uint8_t GenreListeEleves = 5;
inline constexpr uint8_t GenreListeGroupes = 6;
inline constexpr uint8_t GenreListeSalles = 7;

}  // namespace vt
