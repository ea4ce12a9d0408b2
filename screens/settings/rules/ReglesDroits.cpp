/*
 * Holds the rules on rights as tables of numbers. DroitPermisParGenre says what a kind may carry
 * and DroitsPermis applies it to a whole set; DroitDisponible reads the dependencies between
 * rights, and ChangerDroit keeps them true by clearing the dependents, so a dependency added to
 * one must be added to the other.
 */
#include "screens/settings/rules/ReglesDroits.h"

namespace vt {

namespace {

// Rights only consultation profiles carry, and rights they never carry.
constexpr bool SeulementConsultation(int32_t d) { return (d >= 5 && d <= 7) || d == 36; }
constexpr bool JamaisEnConsultation(int32_t d) {
  return (d >= 0 && d <= 4) || (d >= 12 && d <= 35) || (d >= 38 && d <= 40) || d == 46 || d == 47;
}

}  // namespace

bool DroitPermisParGenre(uint8_t genre, int32_t droit) {
  if (droit < 0 || droit >= NombreDroits) return false;
  return genre == GenreConsultation ? !JamaisEnConsultation(droit) : !SeulementConsultation(droit);
}

TypeAutorisations DroitsPermis(uint8_t genre, TypeAutorisations droits) {
  for (int32_t d = 0; d < NombreDroits; ++d)
    if (!DroitPermisParGenre(genre, d)) droits[d] = false;
  // Set after the loop, so it is on even when it came in off.
  droits[NombreDroits - 1] = true;
  return droits;
}

bool DroitDisponible(uint8_t genre, const TypeAutorisations& droits, int32_t droit) {
  switch (droit) {
    case 6:
      return droits[5];
    case 9:
      return genre != GenreConsultation || droits[5];
    case 33:
    case 34:
      return droits[0];
    case 43:
      return droits[41] && droits[42];
    default:
      return droit >= 0 && droit < NombreDroits;
  }
}

void ChangerDroit(TypeAutorisations& droits, int32_t droit, bool valeur) {
  // The last right is the form's mark and is left alone here.
  if (droit < 0 || droit >= NombreDroits - 1) return;
  droits[droit] = valeur;
  // Setting a right brings nothing back: dependents cleared earlier stay off.
  if (valeur) return;
  switch (droit) {
    case 0:
      droits[33] = droits[34] = false;
      break;
    case 5:
      // No test of the kind is needed for 9, because right 5 is permitted to consultation profiles
      // alone.
      droits[6] = droits[9] = false;
      break;
    case 41:
    case 42:
      // Right 43 needs both 41 and 42, so losing either one clears it.
      droits[43] = false;
      break;
    default:
      break;
  }
}

bool DroitsModifiables(uint8_t genre, bool administrateurEstSuperviseur, bool profilUtilise) {
  return genre != GenreAdministration && (administrateurEstSuperviseur || !profilUtilise);
}

int32_t NombreCategories(uint8_t genre) { return genre == GenreConsultation ? 6 : 8; }

}  // namespace vt
