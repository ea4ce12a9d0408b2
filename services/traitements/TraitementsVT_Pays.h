#pragma once
// Call wrappers of the country contract.

#include <string>

#include "services/contrats/ServiceVT_Pays.h"

namespace vt {

// Reads the new country on success.
bool CreerPays(const std::string& nom, const std::string& nationalite, const std::string& code);
bool ModifierNomPays(uint32_t numero, const std::string& nom);
bool ModifierNomPaysCourant(const std::string& nom);
bool ModifierNationalitePays(uint32_t numero, const std::string& nationalite);
bool ModifierNationalitePaysCourant(const std::string& nationalite);
bool ModifierCodePays(uint32_t numero, const std::string& code);
bool ModifierCodePaysCourant(const std::string& code);
bool SupprimerPays(uint32_t numero);
bool SupprimerPaysCourant();

}  // namespace vt
