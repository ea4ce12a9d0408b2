/*
 * Finds the selected rooms, reads their protection and sends changes to it. Reads copy a record
 * from the resource table and check that it is a room, whereas writes go through IServiceRessource
 * and never touch the table here. The selection and the refresh both depend on the current list
 * being the room list, and do nothing useful on another one.
 */
#include "screens/courses/protection/ProtectionSalles.h"

#include <algorithm>

#include "data/protection/SupProtectionRessource.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/services/TypesNoyau.h"
#include "database/xi/Xi.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {

namespace {

// SallesSelectionnees and ActualiserListeSalles both compare with this value, so they must keep
// agreeing on which list they act on.
constexpr int32_t GenreListeSallesProtegees = 7;

// The kind is tested after the read, so r may already be filled when this returns false; callers
// use it only on success.
bool LireRessourceSalle(uint32_t numero, TypeRessourceXi& r) {
  return XiRessource && XiLireDans(XiRessource, numero, &r) && r.genre == TypeGenreRessource::Salle;
}

}  // namespace

std::vector<uint32_t> SallesSelectionnees() {
  std::vector<uint32_t> salles;
  const IAffichageListe* liste = AffichageListeCourant();
  if (!liste || liste->GenreListe() != GenreListeSallesProtegees) return salles;
  // The list's rows are display links: each shows one room.
  TypeRessourceXi r;
  // The links are first turned into resource numbers, then whatever is not a room is dropped.
  for (uint32_t n : TRelationRessources::RessourcesDesRelations(liste->LireSelection()))
    if (LireRessourceSalle(n, r)) salles.push_back(n);
  // std::unique only removes neighbours that are equal, hence the sort before it. Links showing
  // rooms 12, 5 and 12 give 5, 12, 12, then 5, 12, so a room shown twice is handled once.
  std::sort(salles.begin(), salles.end());
  salles.erase(std::unique(salles.begin(), salles.end()), salles.end());
  return salles;
}

// On failure e is left untouched. On success the access sets are added to and not cleared, so the
// caller should pass a fresh element.
bool LireSalle(uint32_t salle, TypeElementProtege& e, uint32_t (*utilisateurDeLogin)(const std::string&),
               uint32_t (*groupeDeNom)(const std::string&)) {
  TypeRessourceXi r;
  if (!LireRessourceSalle(salle, r)) return false;
  e.numero = salle;
  e.protege = static_cast<uint32_t>(r.salle.protection) == uint32_t(TypeProtectionAcces::AccesProtege);
  TypeReferenceUtilisateur proprietaire = r.proprietaire;
  e.proprietaire = proprietaire.Numero();
  // A name that resolves to 0 is skipped here and for the logins below; otherwise an unknown group
  // or user would enter the sets as number 0.
  for (const std::string& nom : ListerNomsAutorises(salle, TypeGenreAdministre::Grp))
    if (const uint32_t g = groupeDeNom(nom)) e.groupesAvecAcces.insert(g);
  for (const std::string& login : ListerNomsAutorises(salle, TypeGenreAdministre::User))
    if (const uint32_t u = utilisateurDeLogin(login)) e.utilisateursAvecAcces.insert(u);
  return true;
}

bool EcrireProtectionSalle(uint32_t salle, bool protege, const std::string& login) {
  const TypeProtectionAcces protection = protege ? TypeProtectionAcces::AccesProtege : TypeProtectionAcces::AccesLibre;
  return AppelerService<IServiceRessource>(
      [&](IServiceRessource& s) { return s.ModifierAccesLimite(salle, protection, login); });
}

bool ModifierAccesSalles(const std::vector<uint32_t>& salles, const std::vector<std::string>& groupes,
                         const std::vector<std::string>& utilisateurs, bool ajouter) {
  // Having nothing to do counts as success, for a removal as well as for an addition.
  if (salles.empty() || (groupes.empty() && utilisateurs.empty())) return true;
  const TCardinalDynArray tableau(salles.begin(), salles.end());
  const TStringDynArray g(groupes.begin(), groupes.end()), u(utilisateurs.begin(), utilisateurs.end());
  return AppelerService<IServiceRessource>([&](IServiceRessource& s) {
    return ajouter ? s.AjouterProtectionsAuTableau(tableau, g, u, OOT_ContinuerSiErreur)
                   : s.EnleverProtectionsAuTableau(tableau, g, u, OOT_ContinuerSiErreur);
  });
}

// With no current list, or a list of another kind, nothing is refreshed.
void ActualiserListeSalles() {
  if (IAffichageListe* liste = AffichageListeCourant(); liste && liste->GenreListe() == GenreListeSallesProtegees)
    liste->Actualiser(true);
}

}  // namespace vt
