#pragma once
// The course extraction of a room-group deployment: while the planner
// chooses the rooms of a group, the extraction shows the group's placed
// courses, and the extraction he had before is kept in each course's
// working flags to be given back when the deployment ends, or before any
// other course extraction starts.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/text/Textes.h"

namespace vt {

// Keeps the current extraction, then extracts the courses that the user may
// see, placed, linked to the group in weeks that are both theirs and
// processing weeks. False when no course was found for the group.
bool ExtraireCoursDuGroupeDeSalles(uint32_t groupe);
// Gives every course its kept extraction mark back, when one is kept.
void RestaurerExtractionSauvegardee();
bool ExtractionDeploiementSauvegardee();

VT_TEXTE(SupConstDéploiement_en_cours4, "Déploiement en cours...")

// What the deployment asks of the room service and of the resource lists
// (the extraction marks live in the lists' entries). Each member left empty
// takes the base or service routine; the marks do nothing until the lists
// fill them.
struct TypePortsDeploiementGroupe {
  std::function<bool(const std::vector<uint32_t>& salles, uint32_t groupe)> ModifierGroupe;
  std::function<bool(const std::vector<uint32_t>& salles)> SupprimerDisponibilites;
  std::function<uint32_t(uint32_t salle)> GroupeDeLaSalle;
  std::function<bool(uint32_t groupe)> LienObligatoire;
  // The extraction mark of a resource's own list entry.
  std::function<void(uint32_t ressource, bool marque)> MarquerRessource;
  // The mark of the entry of a room under its group.
  std::function<void(uint32_t groupe, uint32_t salle)> MarquerComposante;
};

// The chosen rooms (0 for a slot left empty) become the group's: detached
// from their former groups and marked, then those free of any group lose
// their unavailabilities and join the group, under the wait screen. With a
// mandatory link the group and its joined rooms are marked too. A room the
// service refused to detach stays where it was and does not join. False
// when the service refused any step.
bool DeployerCoursDuGroupe(uint32_t groupe, const std::vector<uint32_t>& choisies,
                           const TypePortsDeploiementGroupe& ports = {});

}  // namespace vt
