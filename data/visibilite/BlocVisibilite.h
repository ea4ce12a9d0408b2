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

// A store's handle and the routines each store offers around it, declared
// by its header: made anew (empty), destroyed, its cursor pushed and popped,
// its block read from and written to the per-user stream.
#define VT_ROUTINES_STOCK_VISIBILITE(Poignee, Creer, Detruire, Position, Lire, Ecrire) \
  extern void* Poignee;                                                                \
  void Creer();                                                                        \
  void Detruire();                                                                     \
  void EmpilerPosition##Position();                                                    \
  void DepilerPosition##Position();                                                    \
  bool Lire(TStream& flux);                                                            \
  bool Ecrire(TStream& flux);

// Their definitions in the store's unit, but for the reading (which entries
// it keeps is each store's own): the store made over entries of that type,
// with its unique index 1 on the fields listed, read from the handle's buffer
// once the store exists. The unit includes data/commun/RoutinesTable.h.
//
//   VT_DEFINIR_STOCK_VISIBILITE(XiPreferenceVisibilite, TypePreferenceVisibilite, CreerPreferencesVisibilite,
//                               DetruirePreferencesVisibilite, Preference, EcrirePreferencesVisibilite,
//                               {&Courante().Genre, 1, ComparerOctets}, ChampCardinal(Courante().Numero))
#define VT_DEFINIR_STOCK_VISIBILITE(Poignee, Entree, Creer, Detruire, Position, Ecrire, ...) \
  void Creer() {                                                                             \
    Detruire();                                                                              \
    XiCreer(Poignee, 0, sizeof(Entree), 1);                                                  \
    DeclarerIndexChamps(Poignee, 1, true, {__VA_ARGS__});                                    \
  }                                                                                          \
  void Detruire() {                                                                          \
    if (Poignee) XiDetruire(Poignee);                                                        \
  }                                                                                          \
  VT_DEFINIR_ROUTINES_POSITION(Position, Poignee)                                            \
  bool Ecrire(TStream& flux) { return EcrireBlocVisibilite(flux, Poignee); }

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
