#pragma once
// What several of the week grid's sources use alike: week sets as 64-bit
// masks cut to the weeks of the year, a truncating scale of pixels, and the
// texts of a message.

#include <cstdint>
#include <string>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"

namespace vt::outils_grille {

inline constexpr uint64_t Annee = TypeDomaineHebdomadaire::MasqueSemaines;
inline uint64_t S(const TypeDomaineHebdomadaire& d) { return d.Semaines() & Annee; }
inline TypeDomaineHebdomadaire D(uint64_t s) { return TypeDomaineHebdomadaire::DepuisEntier64(s & Annee); }

// a x b / c with a 64-bit product, truncated toward zero; 0 when c is 0.
inline int32_t MulDivTronque(int32_t a, int32_t b, int32_t c) {
  return c ? static_cast<int32_t>(int64_t{a} * b / c) : 0;
}

inline std::string T(const TChaineRessource& c) { return c.Texte(); }
inline const std::string CRLF = "\r\n";

}  // namespace vt::outils_grille
