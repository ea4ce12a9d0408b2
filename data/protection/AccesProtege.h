#pragma once
// Who may change a protected resource or course. The owner, an
// administrator of the current server profile, a user granted the article,
// and every member of a group granted it may; anybody else may not. A
// course is judged by the grants of its family's father.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/TypesValeurs.h"

namespace vt {

// What the decision needs of the users; an empty entry reads the users file
// of the program (the current server profile).
struct TypePortAccesProtege {
  std::function<bool(const TypeLoginCrypte& login)> LoginEstAdministrateur;
  // The name of the group the user has for the current server profile; empty when none.
  std::function<std::string(const TypeReferenceUtilisateur& utilisateur)> GroupeDeLUtilisateur;
};
void InstallerPortAccesProtege(TypePortAccesProtege port);
const TypePortAccesProtege& PortAccesProtege();
bool LoginAdministrateurProfil(const TypeLoginCrypte& login);
std::string GroupeDeLUtilisateur(TypeReferenceUtilisateur utilisateur);

// The decision, in order: a free article is open; a user who administers
// the profile, then the owner, may; then a grant of the item itself; then,
// for a user, a grant of his group.
bool DeciderAcces(bool libre, const TypeAdministre& item, const TypeReferenceUtilisateur& proprietaire,
                  const std::function<bool(const TypeAdministre&)>& accordExiste);

// An item for a user reference or a group name.
TypeAdministre AdministreUtilisateur(const TypeReferenceUtilisateur& utilisateur);
TypeAdministre AdministreGroupe(const std::string& nom);

// The item a protection of an older layout names by its kind and its name
// (35 bytes at `decalageNom` of the stored record).
IPtr<IResultat> AdministreAncien(const void* stocke, size_t decalageNom, uint8_t genre, TypeAdministre& administre);

}  // namespace vt
