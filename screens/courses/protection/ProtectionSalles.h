#pragma once
// The rooms' side of the protection dialog: the rooms selected in the
// current list, their protection, owner and access rights as the resource
// table and its protection table hold them, and their changes through the
// resource service.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/courses/protection/ReglesProtection.h"

namespace vt {

// The selected rows of the current list when it is the room list; rooms
// only, sorted.
std::vector<uint32_t> SallesSelectionnees();
// The resolver turns a login of the protection table into a user number.
bool LireSalle(uint32_t salle, TypeElementProtege& e, uint32_t (*utilisateurDeLogin)(const std::string&),
               uint32_t (*groupeDeNom)(const std::string&));
// The owner by login, as the service takes it.
bool EcrireProtectionSalle(uint32_t salle, bool protege, const std::string& login);
// The rights of every room at once; adding asks nothing of the service
// without a room or without a group or user to add.
bool ModifierAccesSalles(const std::vector<uint32_t>& salles, const std::vector<std::string>& groupes,
                         const std::vector<std::string>& utilisateurs, bool ajouter);
// The current list refreshed after a validation on rooms.
void ActualiserListeSalles();

}  // namespace vt
