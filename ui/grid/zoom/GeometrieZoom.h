#pragma once
// The arithmetic of the timetable grids, without Qt: the smallest cells by
// kind of timetable and places per hour, the thick line at each day boundary,
// and the lunch, half-day and pause lines inside a cell.

#include <cstdint>
#include <vector>

#include "foundation/drawing/Geometrie.h"
#include "ui/grid/control/GeometrieGrille.h"

namespace vt {

// Kinds of timetable: what one line of cells stands for.
enum TGenreGrille : uint8_t {
  GG_EmploiDuTemps = 0,   // a working day of one resource
  GG_PlanningJour = 1,    // a resource on one day
  GG_PlanningHebdo = 2,   // a set of weeks
  GG_PlanningGeneral = 3  // a resource over several days
};

// Places per hour of a day's grid; 0 (no grid) when the day has no place or
// no hour, rather than a division by zero.
int32_t PlacesParHeureGrille(int32_t placesParJour, int32_t heuresParJour) noexcept;

// Mode 0 sets both minimums from the kind, the places per hour and the
// orientation; mode 1 only the row height of a resource's timetable. False
// when nothing applies (the values are then left alone).
bool TaillesMinimales(uint8_t mode, uint8_t genre, int32_t placesParHeure, uint8_t orientation, int32_t& minCol,
                      int32_t& minRow) noexcept;

// A thick line at each day boundary along the time axis; the default rule
// elsewhere.
TSeparateurGrille SeparateurJour(TDirectionStyle direction, uint8_t orientation, TCoordonneeGrille c,
                                 int32_t placesParJour) noexcept;

// The lunch, half-day and pause settings of the base, in slots of the day.
struct TLimitesJournee {
  int32_t placesParJour = 20;
  int32_t debutDemiPension = 0, finDemiPension = 0;
  int32_t placeDemiJournee = 0;
  std::vector<int32_t> pauses;  // the slots of the active pauses
  uint8_t genresDemiPension = 0xFF;  // bit g: the lunch break concerns resource kind g
};

struct TTrait {
  TPoint de, a;
  uint32_t couleur = 0;  // 0x00BBGGRR
  int32_t epaisseur = 1;
  friend bool operator==(const TTrait&, const TTrait&) = default;
};

inline constexpr uint32_t CouleurDemiPension = 0x00FF00;
inline constexpr uint32_t CouleurDemiJournee = 0xFF00FF;
inline constexpr uint32_t CouleurPause = 0x00FFFF;

std::vector<TTrait> TraitsDemiPension(const TLimitesJournee& l, int32_t place, const TRect& r, uint8_t orientation,
                                      bool cell3D);
std::vector<TTrait> TraitsDemiJournee(const TLimitesJournee& l, int32_t place, const TRect& r, uint8_t orientation);
std::vector<TTrait> TraitsPauses(const TLimitesJournee& l, int32_t place, const TRect& r, uint8_t orientation,
                                 bool cell3D);

}  // namespace vt
