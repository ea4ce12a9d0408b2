// The sets of rights as values: their forms, their booleans, their upgrades
// and defaults. Where the users tables keep them: DroitsUtilisateurs.cpp.
#include "base/users/DroitsFonctionnels.h"

#include <initializer_list>

namespace vt {

// Boolean 49 must carry the form mark: a set rebuilt from booleans without it would be widened
// again at the next reading.
static_assert(FlagsDesDroits[NombreDroits - 1] == FlagFormeCourante);

namespace {

TypeDroitsFonctionnels Flags(std::initializer_list<uint8_t> flags) {
  TypeDroitsFonctionnels d;
  for (uint8_t f : flags) d.Inclure(f);
  return d;
}

// A set in its current form; one written before flag 54 existed is widened.
TypeDroitsFonctionnels FormeCourante(TypeDroitsFonctionnels droits) {
  // A marked set is returned as it is, so rights withdrawn from it are not granted again.
  if (droits.Contient(FlagFormeCourante)) return droits;
  droits = droits + PlageDroits(6, 23) + PlageDroits(30, 32) + Flags({26, FlagFormeCourante, 103});
  // The flags added above include neither 1 nor 2, so these tests still see the stored set. A set
  // holding only flag 1 ends as 1, 6 to 23, 26, 27, 30 to 33, 54 and 103.
  if (droits.Contient(1)) droits = droits + Flags({27, 33});
  if (droits.Contient(2)) droits = droits + Flags({24, 25});
  return droits;
}

}  // namespace

TypeAutorisations BooleensDesDroits(const TypeDroitsFonctionnels& droits) {
  TypeAutorisations a{};
  for (int32_t i = 0; i < NombreDroits; ++i) a[size_t(i)] = droits.Contient(FlagsDesDroits[size_t(i)]);
  return a;
}

// Widening comes before the mask, so what it adds is cut down too. Both masks hold flag 54, so the
// result stays in the current form.
TypeDroitsFonctionnels DroitsDuGroupe(const TypeDroitsFonctionnels& droits, TypeGenreGroupeUtilisateurs genre) {
  const bool modification = uint8_t(genre) <= uint8_t(TypeGenreGroupeUtilisateurs::GG_Modification);
  return FormeCourante(droits) * (modification ? DroitsModification : MasqueDroitsConsultation);
}

// Flags that no right uses, such as 29, are lost when a set goes through booleans and back.
TypeDroitsFonctionnels DroitsDepuisAutorisations(const TypeAutorisations& autorisations) {
  TypeDroitsFonctionnels d;
  for (int32_t i = 0; i < NombreDroits; ++i)
    if (autorisations[size_t(i)]) d.Inclure(FlagsDesDroits[size_t(i)]);
  return d;
}

TypeAutorisations AutorisationsDepuisDroits(TypeDroitsFonctionnels droits) { return BooleensDesDroits(FormeCourante(droits)); }

// One call applies the step of one version, without running on to later ones; versions not listed
// change nothing. No step sets flag 54, so an older set can still be widened afterwards.
void MettreAJourDroitsGroupe(int32_t version, TypeDroitsFonctionnels& droits, TypeGenreGroupeUtilisateurs genre) {
  const uint8_t g = uint8_t(genre);
  switch (version) {
    case 1:
      droits.Inclure(5);
      break;
    case 5:
    case 6:
    case 7:
      if (g == 0) {
        droits = droits + Flags({34, 35, 55, 56, 57, 58, 59, 60});
      } else if (g == 1) {
        if (droits.Contient(29)) droits.Inclure(55);
        droits = droits + Flags({35, 56, 57, 58, 59, 60});
        droits.Exclure(34);
      } else {
        // Kinds 2 and 3 both come here.
        droits.Inclure(55);
        droits = droits - PlageDroits(56, 60);
      }
      break;
    case 8:
      if (g <= 1) droits.Inclure(61);
      else droits.Exclure(61);
      break;
    default:
      break;
  }
}

// All three defaults hold flag 54, so they are never widened.
TypeDroitsFonctionnels DroitsParDefautDuGenre(uint8_t genre) {
  switch (genre) {
    case 0: return DroitsModification;
    case 1: return DroitsModificationStandard;
    default: return DroitsConsultation;
  }
}

}  // namespace vt
