#pragma once
// The people behind a list of the main window, worked out once when a merge
// or a mail screen opens: for the selected, extracted and all rows, and for
// the detail list of the display. Rows are read in a fixed order (the
// resources' name index, the students' name index), whatever the sort the
// planner gave the list, so that letters and labels come out in the same
// order every time.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/values/TableauxDynamiques.h"
#include "messaging/rules/Publipostage.h"

namespace vt {

// The reservation requests' list.
inline constexpr uint8_t GenreListeDemandesReservation = 10;

// What the computation asks of the screens and of layers above the tables;
// each unset member has the default said beside it.
struct TPortDonneesPublipostage {
  // The rows of a scope (0 selected, 1 extracted, 2 all) of a list genre;
  // unset, LignesDeLaPortee (no selected row).
  std::function<TCardinalDynArray(uint8_t genreListe, int32_t portee)> Lignes;
  // The people selected in the display's detail list (scope 3); unset, none.
  std::function<TCardinalDynArray()> SousListe;
  // The teachers of a resource (with the parts of a diploma when asked);
  // unset, EnseignantsDesCours.
  std::function<TCardinalDynArray(uint32_t ressource, bool parties)> Enseignants;
};

// The extracted (1) or all (2) rows of a list genre from the tables: the
// visible students (extracted: also shown), the requests (none extracted),
// or the resources of the list's genre (a diploma list's TD groups and
// options too when it shows its parts), extracted being marked. Scope 0 is
// the screen's selection: none here.
TCardinalDynArray LignesDeLaPortee(uint8_t genreListe, bool deployee, int32_t portee);
// The teachers of the courses of the resource over the whole year, with the
// courses of its linked parts when asked; ascending, without repeats.
TCardinalDynArray EnseignantsDesCours(uint32_t ressource, bool parties);

TDonneesPublipostage CalculerDonneesPublipostage(uint8_t genreListe, bool deployee, bool intervenants,
                                                 const TPortDonneesPublipostage& port = {});

}  // namespace vt
