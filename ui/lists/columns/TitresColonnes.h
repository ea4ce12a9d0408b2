#pragma once
// The titles of the column catalogue: a short title (8 characters at most,
// shown when the column is narrow) and a long one (40 at most), taken from
// the language module at each build so that the catalogue follows the
// language in use.

#include <string>
#include <unordered_map>
#include <utility>

namespace vt {

struct TypeDefinitionColonne;

// Fills the titles of every definition of the column table. A definition
// whose titles are already those of the moment is left as it stands.
void AffecterLibellesColonnes();

// The titles of one application, definition by definition: the table's build
// titles each definition before adding it, and AffecterLibellesColonnes the
// table's. Language and debugging option are read when it is made.
class TTitresColonnes {
 public:
  TTitresColonnes();
  // Writes the identifier's two titles into the definition; false (and the
  // definition unchanged) for a column without titles of its own.
  bool Titrer(TypeDefinitionColonne& definition);

 private:
  bool numeros_;
  // A pair of keys titles several identifiers, each in two kinds, and the
  // dictionary's look-up is slow (its keys compare without case): each pair
  // is translated once per application.
  std::unordered_map<const void*, std::pair<std::string, std::string>> traduites_;
};

}  // namespace vt
