#pragma once
// The titles of the column catalogue: a short title (8 characters at most,
// shown when the column is narrow) and a long one (40 at most), taken from
// the language module at each build so that the catalogue follows the
// language in use.

namespace vt {

// Fills the titles of every definition of the column table.
void AffecterLibellesColonnes();

}  // namespace vt
