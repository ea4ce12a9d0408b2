#pragma once
// Call wrappers of the admission-mode contract.

#include <string>

#include "services/contrats/ServiceVT_ModaliteAdmission.h"

namespace vt {

// Reads the new admission mode on success.
bool CreerModaliteAdmission(const std::string& libelle);
bool ModifierLibelleModaliteAdmission(uint32_t numero, const std::string& libelle);
bool ModifierLibelleModaliteAdmissionCourante(const std::string& libelle);
bool SupprimerModaliteAdmission(uint32_t numero);
bool SupprimerModaliteAdmissionCourante();

}  // namespace vt
