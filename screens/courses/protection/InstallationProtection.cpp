/*
 * Connects the protection dialog's port to the tables and services behind it. InstallerProtection
 * assigns the functions once; the dialog then lists the users and groups through Entrees, finds
 * its items through Elements, reads each with Lire and writes through EcrireProtection and the two
 * access functions. Courses are handled here, while rooms are passed on to the room functions.
 * Searches work by moving a table's current record, which other code shares, so the helpers hold a
 * saved position around them.
 */
#include "screens/courses/protection/InstallationProtection.h"

#include <map>

#include "base/users/Utilisateurs.h"
#include "data/protection/SupProtectionCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
#include "domain/services/TraitementsCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/LoginCrypte.h"
#include "screens/courses/protection/AccesCreation.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/protection/ProtectionSalles.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/selection/rules/AffectationUtilisateurs.h"

namespace vt {

namespace {

// Gives an empty string for user 0, without a user table or for an unknown number. A successful
// search leaves the table on the user found, which is why the login is read straight from it.
std::string LoginDe(uint32_t utilisateur) {
  if (!utilisateur || !XiUtilisateurs) return {};
  TPositionXi position(XiUtilisateurs);
  return ChercherUtilisateur(utilisateur) ? LoginCrypteVersChaine(XiUtilisateurs->Login) : std::string();
}

// The login is put into its stored form before the search, the reverse of LoginDe. 0 means that no
// user was found.
uint32_t UtilisateurDeLogin(const std::string& login) {
  if (!XiUtilisateurs) return 0;
  TPositionXi position(XiUtilisateurs);
  return ChercherUtilisateurParLogin(LoginCrypteDeChaine(login)) ? XiUtilisateurs->Numero : 0;
}

uint32_t GroupeDeNom(const std::string& nom) {
  if (!XiGroupesUtilisateurs) return 0;
  TPositionXi position(XiGroupesUtilisateurs);
  return ChercherGroupeUtilisateursParNom(nom) ? XiGroupesUtilisateurs->Numero : 0;
}

// The users of the current profile in a modification group, under it.
std::vector<TypeEntreeAcces> Entrees() {
  // Without any one of the three tables the list is empty, since an entry needs the assignment,
  // its group and its user.
  std::vector<TypeEntreeAcces> entrees;
  if (!XiAffectations || !XiGroupesUtilisateurs || !XiUtilisateurs) return entrees;
  TPositionXi affectations(XiAffectations), groupes(XiGroupesUtilisateurs), utilisateurs(XiUtilisateurs);
  const uint32_t profil = NumeroProfilCourant();
  std::map<uint32_t, std::string> vus;
  ParcourirAffectations([&] {
    // The row is copied first, so that its fields no longer depend on the table's current record
    // during the searches below.
    const TypeAffectationUtilisateur a = *XiAffectations;
    if (a.Profil != profil || !ChercherGroupeUtilisateursParNumero(a.Groupe)) return false;
    if (XiGroupesUtilisateurs->Genre != TypeGenreGroupeUtilisateurs::GG_Modification) return false;
    // The map keeps one name per group however many users it has: users 4 and 9 in group 2 give
    // two user entries and one group entry. The group is noted before its user is looked up, so it
    // is listed even when that user is not found.
    vus[a.Groupe] = XiGroupesUtilisateurs->Nom.Texte();
    if (!ChercherUtilisateur(a.Utilisateur)) return false;
    TypeEntreeAcces u;
    u.nom = LoginCrypteVersChaine(XiUtilisateurs->Login);
    u.utilisateur = a.Utilisateur;
    u.numeroGroupe = a.Groupe;
    entrees.push_back(u);
    return false;
  });
  // The group entries are added after all the users; OrdonnerEntrees is what later puts each group
  // above its own users.
  for (const auto& [numero, nom] : vus) {
    TypeEntreeAcces g;
    g.groupe = true;
    g.nom = nom;
    g.numeroGroupe = numero;
    entrees.push_back(g);
  }
  return entrees;
}

// Fails for a room or a course that cannot be read, before anything is written to e. Without a
// grants table the course is still read, with no access added.
bool LireCours(uint32_t cours, bool salle, TypeElementProtege& e) {
  TypeCoursXi c;
  if (salle || !TCours::Lire(cours, c)) return false;
  e.numero = cours;
  e.protege = c.protection == uint8_t(TypeProtectionAcces::AccesProtege);
  TypeReferenceUtilisateur proprietaire = c.proprietaire;
  e.proprietaire = proprietaire.Numero();
  if (!XiProtectionCours) return true;
  // Nothing may return between this call and its counterpart after the loop, or the saved
  // positions would no longer balance. An unreadable grant is therefore skipped with continue.
  EmpilerPositionProtectionCours();
  for (uint32_t n : ProtectionsDuCours(cours)) {
    if (!XiLire(XiProtectionCours, n)) continue;
    TypeAdministre a = static_cast<TypeProtectionCoursXi*>(XiProtectionCours)->Administre;
    // A group's grant carries its name, which has to be turned into a number, while a user's grant
    // gives the number directly.
    if (a.genre == TypeGenreAdministre::Grp)
      e.groupesAvecAcces.insert(GroupeDeNom(a.EnChaine()));
    else
      e.utilisateursAvecAcces.insert(a.NumeroUtilisateur());
  }
  DepilerPositionProtectionCours();
  return true;
}

// Builds the grantee in the form the grants use: a group by its name, looked up from the number,
// and a user by number. ModifierAccesCours uses it both to find a grant and to create one.
TypeAdministre Administre(bool groupe, uint32_t numero) {
  TypeAdministre a;
  if (groupe) {
    a.genre = TypeGenreAdministre::Grp;
    if (XiGroupesUtilisateurs) {
      TPositionXi position(XiGroupesUtilisateurs);
      if (ChercherGroupeUtilisateursParNumero(numero)) a.DepuisChaine(XiGroupesUtilisateurs->Nom.Texte());
    }
  } else {
    a.genre = TypeGenreAdministre::User;
    a.AffecterNumeroUtilisateur(numero);
  }
  return a;
}

// Applies the lists made by ChangementsAcces, removals before additions. One failure does not stop
// the rest, but makes the final result false.
bool ModifierAccesCours(uint32_t cours, const TypeChangementsAcces& c) {
  bool ok = true;
  auto retirer = [&](bool groupe, uint32_t numero) {
    if (!XiCours || !XiProtectionCours) return;
    // The grant is searched for under the current course, so the course table must be on this
    // course first.
    TPositionXi position(XiCours);
    if (!XiLire(XiCours, cours)) return;
    EmpilerPositionProtectionCours();
    const bool trouve = ChercherProtectionCoursCourant(Administre(groupe, numero));
    // The grant's number is taken before the position is restored, because it is read from the
    // current record.
    const uint32_t grant = trouve ? XiArticleCourant(XiProtectionCours) : 0;
    DepilerPositionProtectionCours();
    // The service call stands before "&& ok" so that it still runs after an earlier failure. A
    // grant that was not found leaves the result as it was.
    if (grant) ok = SupprimerProtectionCoursParService(grant) && ok;
  };
  for (uint32_t u : c.utilisateursRetires) retirer(false, u);
  for (uint32_t g : c.groupesRetires) retirer(true, g);
  for (uint32_t u : c.utilisateursAjoutes) ok = CreerProtectionCoursParService(cours, Administre(false, u)) && ok;
  for (uint32_t g : c.groupesAjoutes) ok = CreerProtectionCoursParService(cours, Administre(true, g)) && ok;
  return ok;
}

}  // namespace

void InstallerProtection() {
  InstallerAccesCreation();
  TypePortProtection& p = PortProtection();
  p.Entrees = Entrees;
  p.Elements = [](bool salles) {
    if (salles) return SallesSelectionnees();
    TCardinalDynArray cours;
    SelectionnerCoursFicheTableau(cours);
    // Built explicitly as a std::vector so that both returns have the same type, which the
    // lambda's deduced return type requires.
    return std::vector<uint32_t>(cours.begin(), cours.end());
  };
  // Room rights are held as logins and names, so LireSalle is handed the two resolvers; LireCours
  // does its own lookups.
  p.Lire = [](uint32_t numero, bool salle, TypeElementProtege& e) {
    return salle ? LireSalle(numero, e, UtilisateurDeLogin, GroupeDeNom) : LireCours(numero, false, e);
  };
  p.Administrateur = [] { return UtilisateurCourantEstAdministrateur(); };
  p.UtilisateurCourant = [] { return NumeroUtilisateurCourant(); };
  p.Logins = [] { return LoginsProprietairesPossibles(); };
  p.UtilisateurDeLogin = UtilisateurDeLogin;
  p.LoginDe = LoginDe;
  // The first parameter is a room number when salle is true, despite its name.
  p.EcrireProtection = [](uint32_t cours, bool salle, bool protege, const std::string& proprietaire) {
    if (salle) return EcrireProtectionSalle(cours, protege, proprietaire);
    return ModifierProtectionCoursParService(
        cours, protege ? TypeProtectionAcces::AccesProtege : TypeProtectionAcces::AccesLibre, proprietaire);
  };
  p.ModifierAccesCours = ModifierAccesCours;
  p.Informer = [](const std::string& texte, const std::string& titre) {
    AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, GB_InformationSimple);
  };
  p.SignalerModificationBase = [] { SignalerModificationBase(); };
  p.ModifierAccesSalles = ModifierAccesSalles;
  p.ApresValidation = [](bool salles) {
    if (salles) {
      ActualiserListeSalles();
      return;
    }
    // The courses are taken again from the sheet, not from the dialog that was validated.
    TCardinalDynArray cours;
    SelectionnerCoursFicheTableau(cours);
    ActualiserAffichagesCours(cours, true);
  };
}

}  // namespace vt
