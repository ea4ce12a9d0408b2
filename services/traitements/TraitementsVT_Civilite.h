#pragma once
// Call wrappers of the civility contract.

#include <string>

#include "services/contrats/ServiceVT_Civilite.h"

namespace vt {

// Reads the new civility on success.
bool CreerCivilite(const std::string& nom);
bool ModifierNomCivilite(uint32_t numero, const std::string& nom);
bool ModifierNomCiviliteCourante(const std::string& nom);
// An empty array makes no call.
bool SupprimerTableauCivilites(const TCardinalDynArray& numeros);

}  // namespace vt
