#pragma once
// Call wrappers of the weighting contract.

#include "services/contrats/ServiceVT_Ponderation.h"

namespace vt {

// Reads the new weighting on success.
bool CreerPonderation(uint32_t valeur);
bool ModifierValeurPonderation(uint32_t numero, uint32_t valeur);
bool ModifierValeurPonderationCourante(uint32_t valeur);
// An empty array makes no call.
bool SupprimerTableauPonderations(TArrayOfNumero* ponderations);

}  // namespace vt
