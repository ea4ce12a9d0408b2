#pragma once
// The hook tables of the program, read member by member for the check of the
// hooks (CrochetsDuProgrammeTest.cpp); one unit per layer (the lower layers,
// the lists and selection dialogs, the course screens, the planning screens),
// because each table read instantiates the reader and each layer's headers
// are heavy. A new table goes into the VT_TABLE list of its layer's unit.

#include <map>
#include <string>

#include "tests/app/MembresCrochets.h"

namespace vt::essai {

// "Table.Member" -> whether the member is filled.
using TCrochetsLus = std::map<std::string, bool>;

template <class T>
void ListerCrochets(TCrochetsLus& crochets, const char* nom, const T& table) {
  ParcourirCrochets(table, nom, [&](const std::string& membre, bool rempli) { crochets[membre] = rempli; });
}

// The tables of the layers below the screens.
void LireCrochetsDesCouches(TCrochetsLus& crochets);
// The ports of the lists, the week grid and the selection dialogs, and the
// screen hooks of the computations below the screens (CrochetsDesListes.cpp).
void LireCrochetsDesListes(TCrochetsLus& crochets);
// The ports of the course screens (CrochetsDesEcransCours.cpp).
void LireCrochetsDesEcransCours(TCrochetsLus& crochets);
// The ports of the planning screens (CrochetsDesPlannings.cpp).
void LireCrochetsDesPlannings(TCrochetsLus& crochets);

// Every screen layer's ports.
inline void LireCrochetsDesEcrans(TCrochetsLus& crochets) {
  LireCrochetsDesListes(crochets);
  LireCrochetsDesEcransCours(crochets);
  LireCrochetsDesPlannings(crochets);
}

}  // namespace vt::essai
