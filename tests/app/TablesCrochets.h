#pragma once
// The hook tables of the program, read member by member for the check of the
// hooks (CrochetsDuProgrammeTest.cpp); in two units, the lower layers' tables
// and those of the screens, because each table read instantiates the reader.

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
// The ports of the lists, the week grid and the screens, and the screen hooks
// of the computations below them.
void LireCrochetsDesEcrans(TCrochetsLus& crochets);

}  // namespace vt::essai
