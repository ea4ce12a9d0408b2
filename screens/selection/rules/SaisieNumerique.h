#pragma once
// The typed text of the numeric entry: "XXX" stands for an undefined value
// (-1); a text that is no 32-bit integer is refused; bounds, when set,
// refuse what lies outside them.

#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrSaisieNumeriqueValeurCompriseEntre, "La valeur doit être comprise entre %d et %d.")
VT_TEXTE(EcrSaisieNumeriqueFormatNonValide, "Format non valide.")
inline constexpr const char* TexteValeurIndefinie = "XXX";

struct TLectureNumerique {
  bool Accepte = false;
  int32_t Valeur = 0;
  // The refusal's message, empty when accepted.
  std::string Refus;
};
TLectureNumerique LireSaisieNumerique(const std::string& texte, bool avecBornes, int32_t minimum, int32_t maximum);
// The text of a value: "XXX" when undefined.
std::string TexteSaisieNumerique(int32_t valeur, bool indefinie);

}  // namespace vt
