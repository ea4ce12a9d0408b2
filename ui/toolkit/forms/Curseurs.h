#pragma once
// The application's numbered mouse cursors. Lists and grids load them when
// they are made and release them when freed; the pictures are our own,
// drawn once on the first load and kept for the life of the program.

#include <QCursor>
#include <cstdint>

namespace vt {

inline constexpr int32_t CurseurDoubleClic = 1;
inline constexpr int32_t CurseurClicDroit = 2;
inline constexpr int32_t CurseurSensInterdit = 15;
// The brushes of the resource extraction's week grid: places occupied,
// places free.
inline constexpr int32_t CurseurPinceauOccupe = 17;
inline constexpr int32_t CurseurPinceauLibre = 20;
// The brushes of the availability painting: unavailability, wish.
inline constexpr int32_t CurseurPinceauIndisponibilite = 22;
inline constexpr int32_t CurseurPinceauVoeu = 23;
inline constexpr int32_t CurseurCreationCours = 26;

void ChargerCurseursApplication();
void LibererCurseursApplication();
// How many loads are not yet released.
int32_t NombreChargementsCurseurs();
// The cursor of a number; the arrow for a number that has no picture.
QCursor CurseurApplication(int32_t numero);

}  // namespace vt
