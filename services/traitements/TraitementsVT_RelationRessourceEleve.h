#pragma once
// Call wrappers of the student contract for memberships of classes, TD
// groups and options.

#include "services/contrats/ServiceVT_Eleve.h"

namespace vt {

// Reads the new membership on success.
bool InsererEleveDansLaRessource(uint32_t eleve, uint32_t ressource);
// Calls even for an empty array.
bool InsererTableauElevesDansLaRessourceSansTest(const TCardinalDynArray& eleves, uint32_t ressource);
bool InsererTableauElevesDansLaRessource(const TCardinalDynArray& eleves, uint32_t ressource);
bool ModifierDiplomeDuTableauEleves(const TCardinalDynArray& eleves, uint32_t classe);
bool RetirerEleveDeLaRessource(uint32_t eleve, uint32_t ressource, bool supprimerLiensAuto);
bool RetirerTableauElevesDeLaRessource(const TCardinalDynArray& eleves, uint32_t ressource);
bool RetirerTableauElevesDuTableauRessources(const TCardinalDynArray& eleves, const TCardinalDynArray& ressources);

}  // namespace vt
