#pragma once
// The personalised subjects of a course: for each diploma, TD group or option
// of the course attending the weeks given, the subject that replaces the
// course's subject for that public, when it differs from it.

#include <cstdint>
#include <vector>

namespace vt {

struct TLigneMatierePersoCours {
  uint32_t ressource = 0;
  uint32_t matierePerso = 0;
  friend bool operator==(const TLigneMatierePersoCours&, const TLigneMatierePersoCours&) = default;
};

// Empty when the course cannot be read; teachers, groupings and rooms never
// give a row. The course cursor is left where it was.
std::vector<TLigneMatierePersoCours> MatieresPersoDuCours(uint32_t cours, uint64_t semaines);

}  // namespace vt
