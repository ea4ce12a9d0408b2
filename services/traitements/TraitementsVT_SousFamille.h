#pragma once
// Call wrappers of the sub-family contract.

#include <string>

#include "services/contrats/ServiceVT_SousFamille.h"

namespace vt {

// Reads the new sub-family on success.
bool CreerSousFamille(const std::string& nom, uint32_t famille);
bool ModifierNomSousFamille(uint32_t numero, const std::string& nom);
bool ModifierNomSousFamilleCourante(const std::string& nom);
// An empty array makes no call; on failure the array receives the numbers
// whose deletion failed.
bool SupprimerTableauSousFamilles(TArrayOfNumero* sousFamilles);

}  // namespace vt
