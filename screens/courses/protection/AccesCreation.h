#pragma once
// The access rights of courses about to be created: what the protection
// dialog prepares in its creation mode (an owner and a ticked list), kept
// until the creation dialog goes, and the rights written on each protected
// copy once it exists.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/courses/protection/ReglesProtection.h"

namespace vt {

struct TypeAccesCreation {
  std::string proprietaire;  // empty: the course's own owner
  std::vector<TypeEntreeAcces> liste;
};
// What the last validation of the dialog prepared.
TypeAccesCreation& AccesCreationPrepare();
// The creation dialog is gone: nothing prepared is kept.
void OublierAccesCreation();

// The dialog in creation mode, its owner defaulting to the current user.
void OuvrirAccesCreation();

// The new course made protected with its rights: the prepared list when
// personnalise and one was prepared, else the current user's group and its
// users. Only for an administrator or the course's owner; false when
// nothing could be written.
bool CreerAccesCoursCree(uint32_t cours, bool personnalise);

// The protection port's creation side on the prepared state.
void InstallerAccesCreation();

}  // namespace vt
