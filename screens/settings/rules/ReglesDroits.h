#pragma once
// What the profiles page decides about rights, apart from its check boxes:
// which rights a kind of profile may carry, which boxes depend on another
// right, what clearing a right clears with it, and when a profile's rights
// may be changed at all.

#include <cstdint>

#include "base/users/DroitsFonctionnels.h"

namespace vt {

// Kinds as the groups table stores them: 0 administration, 1 modification,
// 3 consultation.
inline constexpr uint8_t GenreAdministration = 0, GenreModification = 1, GenreConsultation = 3;
bool DroitPermisParGenre(uint8_t genre, int32_t droit);
// The rights the kind allows, the others cleared; the mark of the current
// form (49) always kept.
TypeAutorisations DroitsPermis(uint8_t genre, TypeAutorisations droits);
// A box whose right hangs on another one is offered only while that one is
// on (the teachers' services hang on consulting teachers only in a
// consultation profile, whose box it is).
bool DroitDisponible(uint8_t genre, const TypeAutorisations& droits, int32_t droit);
// A box's new state, with what clearing it clears.
void ChangerDroit(TypeAutorisations& droits, int32_t droit, bool valeur);
// Administration profiles are never changed; a profile used by an
// assignment only by the supervisor.
bool DroitsModifiables(uint8_t genre, bool administrateurEstSuperviseur, bool profilUtilise);
// Six categories for a consultation profile, eight for the others.
int32_t NombreCategories(uint8_t genre);

}  // namespace vt
