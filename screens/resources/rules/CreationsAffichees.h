#pragma once
// The creations the text import makes: each new resource is marked for
// the lists at once, so that it shows without a new extraction. Each
// answers the new number, 0 when the service refused.

#include <cstdint>
#include <string>

#include "database/services/TypesNoyau.h"

namespace vt {

uint32_t CreerProfesseurAffiche(const std::string& code, const std::string& nom, const std::string& prenom);
uint32_t CreerGroupeAffiche(const std::string& code, const std::string& nom, uint32_t effectif);
uint32_t CreerSalleAffichee(const std::string& code, const std::string& nom, uint32_t capacite);
// Without a first name; a TD group or option in that partition.
uint32_t CreerRessourceAffichee(TypeGenreRessource genre, const std::string& code, const std::string& nom,
                                uint32_t partition);

}  // namespace vt
