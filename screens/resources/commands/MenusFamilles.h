#pragma once
// The families menu the resource lists open from their family title or
// button: one entry per family of the kind, the one the lists show ticked;
// choosing another makes the lists show its rubrics; the last entry opens
// the families editor to make a new one.

#include <QPoint>
#include <cstdint>

#include "database/services/TypesNoyau.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrMenuFamillesNouvelleFamille, "Nouvelle famille...")
VT_TEXTE(EcrMenuFamillesAucune, "Aucune famille")

// The family the lists show for a kind (its place among the kind's families
// from 1, 0 none), and its change (kept with the user's screen states; the
// current display refreshed).
uint32_t FamilleAfficheeDuGenre(TypeGenreFamilles genre);
void AfficherFamilleDuGenre(TypeGenreFamilles genre, uint32_t position);

// Opens the menu at `point` (screen coordinates); true when a family was chosen.
bool AfficherMenuFamilles(TypeGenreFamilles genre, const QPoint& point);

}  // namespace vt
