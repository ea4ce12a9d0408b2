#pragma once
// The rights of the default modification group, which the program's tests
// log their planners into, changed one at a time.

#include <gtest/gtest.h>

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"

namespace vt::essai {

// That right of the group (31: deleting courses, 32: changing them) given or
// refused, and checked as the logged-in planner of the group now holds it.
inline void DonnerDroitAuGroupeModification(int32_t droit, bool accorde) {
  ASSERT_TRUE(ChercherGroupeUtilisateursParNom(NomGroupeModification()));
  TypeAutorisations a = AutorisationsGroupeCourant();
  a[droit] = accorde;
  ASSERT_TRUE(EnregistrerAutorisationsGroupe(a));
  ASSERT_EQ(DroitAccorde(droit), accorde);
}

}  // namespace vt::essai
