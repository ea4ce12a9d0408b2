#pragma once
// What the call wrappers of the reference-data contracts share: the table of
// a kind of article reached by its data-object name in the default context's
// base (the wrappers lie below the tables), short texts cut as the records
// hold them, and the array objects that make no call when empty.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/values/Tableaux.h"

namespace vt {

// The current-record buffer of that table; nil when the base has none.
void* HandleDe(std::string_view nomDonnee);
// The record number under the cursor of that table; 0 when none.
uint32_t ArticleCourantDe(std::string_view nomDonnee);
// Positions that table on the article: whether it could be read.
bool RelireArticle(std::string_view nomDonnee, uint32_t numero);
// The text cut to that many characters of the stored code page.
std::string TexteCourt(std::string_view texte, unsigned largeur);
// Nil or without element.
inline bool TableauVide(const TArrayOfNumero* tableau) { return !tableau || tableau->GetNombreElements() == 0; }

}  // namespace vt
