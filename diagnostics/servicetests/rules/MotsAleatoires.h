#pragma once
// Pronounceable pseudo-words of French-like letter groups: the names, labels
// and texts the self-tests give the records they make. Drawn from the
// program's seedable generator, so that a test draws the same words at every
// run once the seed is set.

#include <cstdint>
#include <string>

namespace vt {

class TRandomMot {
 public:
  // A word of at most limit characters (0: no limit): its length is aimed
  // below the limit, and a word that grew past it is cut to limit - 1
  // characters. A limit of 1 leaves no length to aim at: the word is empty.
  static std::string Generer(int32_t limite);
};

// The table of letter groups, in order: vowel groups first, then consonant
// groups, each with its weight.
struct TGroupeLettres {
  const char* Lettres;
  int32_t Poids;
};
inline constexpr int32_t NombreGroupesVoyelles = 15;
inline constexpr int32_t NombreGroupesLettres = 55;
const TGroupeLettres* GroupesLettres();

}  // namespace vt
