#pragma once

#include <cstdint>
#include <string>

namespace vt {

// A resource as the user's list format of its category writes it.
std::string LibelleRessourceSelonListe(uint32_t ressource);

// What the course-list columns read of the course table, the memo table
// and the time grid, filled at start; the texts of other screens (teachers,
// rooms, weightings...) are left to the screens that own them.
void InstallerColonnesCours();

}  // namespace vt
