/*
 * Holds one shared set of prepared rights, filled by the dialog through RemettreCreation, read
 * back through ListeCreation when it opens again, and applied to a new course by
 * CreerAccesCoursCree. InstallerAccesCreation has to run first, since it makes the first two
 * links.
 */
#include "screens/courses/protection/AccesCreation.h"

#include "foundation/object/InstanceStatique.h"
#include "screens/courses/protection/FicheProtection.h"

namespace vt {

VT_INSTANCE_STATIQUE(AccesCreationPrepare, TypeAccesCreation)

void OublierAccesCreation() { AccesCreationPrepare() = {}; }

void OuvrirAccesCreation() {
  const auto& port = PortProtection();
  // Each opening chooses the owner again; the list prepared before stays.
  AccesCreationPrepare().proprietaire.clear();
  const std::string login =
      port.LoginDe && port.UtilisateurCourant ? port.LoginDe(port.UtilisateurCourant()) : std::string();
  OuvrirFicheProtectionCreation(login);
}

bool CreerAccesCoursCree(uint32_t cours, bool personnalise) {
  const auto& port = PortProtection();
  // Entrees and LoginDe may be absent: the list or the login is then empty.
  if (!port.Lire || !port.EcrireProtection || !port.ModifierAccesCours || !port.UtilisateurCourant) return false;
  TypeElementProtege element;
  if (!port.Lire(cours, false, element)) return false;
  const uint32_t courant = port.UtilisateurCourant();
  const bool administrateur = port.Administrateur && port.Administrateur();
  if (!administrateur && element.proprietaire != courant) return false;

  const TypeAccesCreation& prepare = AccesCreationPrepare();
  TypeEtatProtection etat;
  etat.creation = true;
  etat.choix = ChoixProteger;
  if (personnalise && !prepare.liste.empty()) {
    etat.entrees = prepare.liste;
  } else {
    if (port.Entrees) etat.entrees = port.Entrees();
    OrdonnerEntrees(etat.entrees);
    CocherGroupeDuProprietaire(etat, port.LoginDe ? port.LoginDe(courant) : std::string());
  }
  std::string proprietaire = personnalise ? prepare.proprietaire : std::string();
  // With no prepared owner, the course keeps the one it was read with.
  if (proprietaire.empty() && port.LoginDe) proprietaire = port.LoginDe(element.proprietaire);
  // Protection is written before the rights; if that fails, the rights are left alone.
  if (!port.EcrireProtection(cours, false, true, proprietaire)) return false;

  element.protege = true;
  // The record in memory follows what was just written, so that ChangementsAcces compares the
  // wanted rights with the new owner and protection.
  if (port.UtilisateurDeLogin && !proprietaire.empty()) element.proprietaire = port.UtilisateurDeLogin(proprietaire);
  const TypeChangementsAcces changements = ChangementsAcces(etat, element);
  // No difference counts as success, without a call to the port.
  return changements.Vide() || port.ModifierAccesCours(cours, changements);
}

void InstallerAccesCreation() {
  TypePortProtection& p = PortProtection();
  p.ListeCreation = [] { return AccesCreationPrepare().liste; };
  p.RemettreCreation = [](const std::string& proprietaire, const std::vector<TypeEntreeAcces>& liste) {
    AccesCreationPrepare() = {proprietaire, liste};
  };
}

}  // namespace vt
