#pragma once
// Types that the curriculum contracts carry: the kinds of contribution (the
// element that receives one, TNumeroEtGenreApport, is the foundation's).

#include <cstdint>

#include "services/contrats/TypesReference.h"

namespace vt {

// Kinds of contribution: a cursus's, a class's (older bases only), a module's.
enum TypeGenreApport : uint8_t { GA_ApportCursus = 0, GA_ApportClasse = 1, GA_ApportModule = 2 };

}  // namespace vt

VT_TYPE_PARAMETRE(vt::TNumeroEtGenreApport*, "TNumeroEtGenreApport")
