#pragma once
// The course rules the week editors and the course screens share: whether a
// course shows on the user's working weeks (the flag the course record keeps
// in memory), whether a week set leaves weeks to process outside the locked
// weeks, and the client-side advice on adding or removing a resource of a
// course under its protections. The advice only greys commands: the course
// services check the same rights again on every change.

#include <cstdint>
#include <optional>

#include "data/cours/EnregistrementCours.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// The weeks the course is looked at on: its potential weeks while it waits
// to be placed (in failure, to place, not placeable, or a father with a son
// not placeable), its course weeks otherwise.
bool CoursVisibleSurDomaine(uint32_t cours, const TypeCoursXi& c);
bool CoursCourantVisibleSurDomaine();
// The current course's flag set (to the value given, or computed) and written
// back to the store; answers 0.
int32_t MettreAJourVisibiliteCoursCourant(std::optional<bool> valeur = std::nullopt);
// The flag of the current course's family (a son stands for its father); the
// course cursor is kept.
void MettreAJourVisibiliteCoursEtFils();
// Sons follow their father unless the user shows every son on its own.
bool FilsSuiventLeurPere();

// The set less the locked weeks meets the weeks to process.
bool SemainesATraiterHorsVerrouillage(const TypeDomaineHebdomadaire& semaines);

// What the advice weighs: the resource is a room, the course and the room
// are closed to the user, the user may change rooms of protected courses.
struct TypeDroitsRessourceCours {
  bool salle = false;
  bool coursProtege = false;
  bool ressourceProtegee = false;
  bool droitSallesCoursProteges = false;
};
bool AjoutRessourceAutorise(const TypeDroitsRessourceCours& droits);
bool RetraitRessourceAutorise(const TypeDroitsRessourceCours& droits);
// On the current course and the current resource.
bool AjoutRessourceCoursAutorise();
bool RetraitRessourceCoursAutorise();
// True when the resource exists and the test refuses; every cursor kept.
bool AjoutRessourceRefuse(uint32_t ressource);
bool RetraitRessourceRefuse(uint32_t ressource);
bool RetraitRessourceRefuseCoursPreserve(uint32_t ressource);
bool AjoutRessourceCoursRefuse(uint32_t cours, uint32_t ressource);

// Fills the course table's period hook with CoursVisibleSurDomaine, and the
// course texts' period with the weeks written as dates.
void InstallerVisibiliteCours();

}  // namespace vt
