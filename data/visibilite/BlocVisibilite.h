#pragma once
// What the three visibility stores of the current user share: their block
// in the per-user stream (a count, the entry size, the entries), the walk
// that changes every entry, the first flag an item takes from its owner's
// preference, and what they ask of the main window's current list.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/serialisation/Flux.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// Reads a block of entries of `taille` bytes, handing each whole entry to
// `ajouter`. A short header or another entry size refuses the block (false)
// with the stream left after what was read; a short entry puts the stream at
// the block's end as its header gives it, and the answer is whether it got
// there. Nothing is emptied first.
bool LireBlocVisibilite(TStream& flux, uint32_t taille, const std::function<void(void* entree)>& ajouter);
// The count, the entry size, then every entry in the order of index 1;
// stops at the first short write (false).
bool EcrireBlocVisibilite(TStream& flux, void* xi);
// Every entry of the store in index 1 order, into a buffer the routine may
// change: when it answers true the entry is written back in place.
void ModifierEntreesVisibilite(void* xi, const std::function<bool(void* entree)>& routine);

// The main window's current list (empty until the screens install it): its
// kind (1 subjects, 3 teachers, 4 classes, 6 groups, 7 rooms ...) and the
// record numbers of its selected rows (subjects, or composition links).
struct TypePortListeCourante {
  std::function<int32_t()> Genre;
  std::function<TCardinalDynArray()> Selection;
};
void InstallerPortListeCourante(TypePortListeCourante port);
const TypePortListeCourante& PortListeCourante();
int32_t GenreListeCourante();
TCardinalDynArray SelectionListeCourante();

// Whether the per-user parameter that applies the visibility is on.
bool GestionVisibiliteActive();
// While the base is reading its files, no entry is made.
bool BaseEnLecture();

// The owner as a user: his Numero and whether he is the supervisor; false
// when he is not a known user. The users base's cursors are put back.
bool UtilisateurProprietaire(TypeReferenceUtilisateur proprietaire, uint32_t& numero, bool& superviseur);
// The name of the owner's group for the current server profile, for an owner
// who is a known user other than the supervisor; empty otherwise.
std::string GroupeDuProprietaire(TypeReferenceUtilisateur proprietaire);

}  // namespace vt
