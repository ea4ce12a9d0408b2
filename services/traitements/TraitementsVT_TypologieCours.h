#pragma once
// Call wrappers of the course-typology contract.

#include <string>

#include "services/contrats/ServiceVT_TypologieCours.h"

namespace vt {

// Reads the new typology on success.
bool CreerTypologieCours(const std::string& nom, TypeStructureTypologie structure);
bool ModifierNomTypologieCours(uint32_t numero, const std::string& nom);
bool ModifierNomTypologieCoursCourante(const std::string& nom);
bool ModifierDureeTypologieCours(uint32_t numero, int32_t duree);
bool ModifierStructureTypologieCours(uint32_t numero, TypeStructureTypologie structure);
bool ModifierCouleurTypologieCours(uint32_t numero, TColor couleur);
bool ModifierCouleurTypologieCoursCourante(TColor couleur);
// An empty array makes no call.
bool SupprimerTableauTypologiesCours(TArrayOfNumero* typologies);

}  // namespace vt
