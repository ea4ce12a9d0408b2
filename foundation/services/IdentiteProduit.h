#pragma once
// The program's identity (its name and version numbers) and the text a
// version is shown as in reports: the name when asked, an edition word when
// asked, the major number, then the sub-numbers to the depth asked. The
// version written into the files the program saves is this identity.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/services/Version.h"

namespace vt {

// The running program's name and four version numbers.
void RemplirIdentiteProduit(TypeVersion& identite);
TypeVersion IdentiteProduit();

// "NAME EDITION 7.0.7.5": the name when avecNom is set and it is not empty,
// the edition word when not empty, then `profondeur` numbers (1 to 4, the
// major one always). Parts are separated by one space.
std::string ConstruireTexteVersion(const TypeVersion& version, bool avecNom, std::string_view edition,
                                   int32_t profondeur);

}  // namespace vt
