#pragma once
// Call wrappers of the place contract.

#include <string>

#include "services/contrats/ServiceVT_Lieu.h"

namespace vt {

// In the country the place table gives a new place (its caller passes it);
// reads the new place on success.
bool CreerLieu(const std::string& libelle, uint32_t paysParDefaut);
bool SupprimerLieu(uint32_t numero);
bool SupprimerLieuCourant();
bool ModifierLibelleLieu(uint32_t numero, const std::string& libelle);
bool ModifierLibelleLieuCourant(const std::string& libelle);

}  // namespace vt
