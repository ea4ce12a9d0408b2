/*
 * Turns typed text into a number or a refusal message, and a number back into text.
 */
#include "screens/selection/rules/SaisieNumerique.h"

#include <charconv>

#include "foundation/text/Format.h"

namespace vt {

TLectureNumerique LireSaisieNumerique(const std::string& texte, bool avecBornes, int32_t minimum, int32_t maximum) {
  TLectureNumerique r;
  std::string t = texte;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  int32_t v = 0;
  if (t == TexteValeurIndefinie) {
    v = -1;
  } else {
    // from_chars refuses a value past 32 bits instead of wrapping it.
    const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be used up: "12a" stops at the "a" and is refused, and so is "+5", as
    // from_chars takes no plus sign.
    if (t.empty() || erreur != std::errc() || fin != t.data() + t.size()) {
      r.Refus = EcrSaisieNumeriqueFormatNonValide.Texte();
      return r;
    }
  }
  // The undefined value passes here too: with a minimum of 0, "XXX" gives -1 and is refused.
  if (avecBornes && (v > maximum || v < minimum)) {
    r.Refus = Format(EcrSaisieNumeriqueValeurCompriseEntre.Texte(), {minimum, maximum});
    return r;
  }
  r.Accepte = true;
  r.Valeur = v;
  return r;
}

std::string TexteSaisieNumerique(int32_t valeur, bool indefinie) {
  return indefinie ? std::string(TexteValeurIndefinie) : std::to_string(valeur);
}

}  // namespace vt
