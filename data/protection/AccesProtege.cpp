/*
 * Decides whether a user or a group may use something protected, without knowing where the grants
 * are kept: the caller passes a lookup for them. Questions about users go first to the installed
 * port and fall back on the users tables where its entry is empty. A user whom the earlier tests
 * do not settle is replaced by his group's item, and the same lookup runs a second time.
 */
#include "data/protection/AccesProtege.h"

#include "base/users/Utilisateurs.h"
#include "data/commun/CorpsTable.h"

namespace vt {

VT_PORT_INSTALLE(TypePortAccesProtege, PortInstalleAccesProtege, InstallerPortAccesProtege)

bool LoginAdministrateurProfil(const TypeLoginCrypte& login) {
  if (PortInstalleAccesProtege().LoginEstAdministrateur)
    return PortInstalleAccesProtege().LoginEstAdministrateur(login);
  return LoginEstAdministrateur(login);
}

std::string GroupeDeLUtilisateur(TypeReferenceUtilisateur utilisateur) {
  if (PortInstalleAccesProtege().GroupeDeLUtilisateur)
    return PortInstalleAccesProtege().GroupeDeLUtilisateur(utilisateur);
  // Without a user number or a groups table the name is empty, which DeciderAcces takes as no
  // group, so no grant is searched under a blank name.
  const uint32_t numero = utilisateur.Numero();
  if (numero == 0 || !XiGroupesUtilisateurs) return {};
  // The users' and groups' cursors are put back whatever is found, a cursor
  // that stood on no record included.
  TPositionXi utilisateurs(XiUtilisateurs), groupes(XiGroupesUtilisateurs);
  return ChercherGroupeUtilisateur(numero, NumeroProfilCourant()) ? XiGroupesUtilisateurs->Nom.Texte() : std::string();
}

TypeAdministre AdministreUtilisateur(const TypeReferenceUtilisateur& utilisateur) {
  TypeAdministre a;
  a.genre = TypeGenreAdministre::User;
  a.utilisateur = utilisateur;
  return a;
}

TypeAdministre AdministreGroupe(const std::string& nom) {
  TypeAdministre a;
  a.genre = TypeGenreAdministre::Grp;
  a.DepuisChaine(nom);
  return a;
}

bool DeciderAcces(bool libre, const TypeAdministre& item, const TypeReferenceUtilisateur& proprietaire,
                  const std::function<bool(const TypeAdministre&)>& accordExiste) {
  if (libre) return true;
  const bool utilisateur = item.genre == TypeGenreAdministre::User;
  if (utilisateur && LoginAdministrateurProfil(item.NomProtegeUtilisateur())) return true;
  if (utilisateur && TypeReferenceUtilisateur::Egal(item.utilisateur, proprietaire)) return true;
  if (accordExiste(item)) return true;
  // A group has no further item to try once its own grant is missing.
  if (!utilisateur) return false;
  const std::string groupe = GroupeDeLUtilisateur(item.utilisateur);
  return !groupe.empty() && accordExiste(AdministreGroupe(groupe));
}

const TypePortAccesProtege& PortAccesProtege() { return PortInstalleAccesProtege(); }

IPtr<IResultat> AdministreAncien(const void* stocke, size_t decalageNom, uint8_t genre, TypeAdministre& administre) {
  TypeChaineCourte<34> nom;
  // The short string fills 35 bytes in both old layouts: in a course protection, 4 + 1 + 35 gives
  // its 40 bytes.
  ChaineDepuisOctets(nom, stocke, uint32_t(decalageNom), 35);
  return TypeAdministre::Creer(genre, nom.Texte(), administre);
}

}  // namespace vt
