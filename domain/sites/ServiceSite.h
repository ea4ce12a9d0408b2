#pragma once
// The contract of the sites and its client-side wrappers: each wrapper
// obtains the contract with the default accessor, calls one method and
// answers false instead of raising. "Current" is the current record of the
// site table of the current base.

#include <string>

#include "domain/sites/Sites.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

VT_TYPE_PARAMETRE(vt::TypeGenreActivation, "TypeGenreActivation")

namespace vt {

struct IServiceSite : IInvokable {
  VT_CONTRAT(IServiceSite, IInvokable, "{F8DB0E44-8DD3-4447-A494-87C2F3E0A4D6}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroSite, const std::string& ANom) = 0;
  virtual IPtr<IResultat> ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) = 0;
  virtual IPtr<IResultat> ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroSite, bool AForcerSiParDefaut) = 0;
  virtual void ModifierActivation(TypeGenreActivation AGenreActivation) = 0;
  virtual void ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) = 0;
  virtual void ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) = 0;
  virtual void ModifierMaxChangementsProf(uint32_t AMaxChangement) = 0;
  virtual void ModifierMaxChangementsEleves(uint32_t AMaxChangement) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANom", "ACouleur", "ANumeroCree"), VT_METHODE(ModifierNom, "ANumeroSite", "ANom"),
              VT_METHODE(ModifierCouleur, "ANumeroSite", "ACouleur"),
              VT_METHODE(ModifierDureeTrajet, "ANumeroTrajetSite", "ADureeTrajet"),
              VT_METHODE(Supprimer, "ANumeroSite", "AForcerSiParDefaut"),
              VT_METHODE(ModifierActivation, "AGenreActivation"),
              VT_METHODE(ModifierActivationPause, "ANumeroPause", "AActivation"),
              VT_METHODE(ModifierPositionPause, "ANumeroPause", "APosition"),
              VT_METHODE(ModifierMaxChangementsProf, "AMaxChangement"),
              VT_METHODE(ModifierMaxChangementsEleves, "AMaxChangement"))
};
VT_ACCESSEURS_SERVICE(Site)

// Creates the site; on success the site table is positioned on it and the
// answer is whether it could be read.
bool CreerSiteParService(const TypeChaineCourte<30>& nom, int32_t couleur);
bool ModifierNomSiteParService(uint32_t numero, const TypeChaineCourte<30>& nom);
bool ModifierNomSiteCourantParService(const TypeChaineCourte<30>& nom);
bool ModifierCouleurSiteParService(uint32_t numero, int32_t couleur);
bool ModifierCouleurSiteCourantParService(int32_t couleur);
bool ModifierDureeTrajetParService(uint32_t trajet, int32_t duree);
bool SupprimerSiteParService(uint32_t numero, bool forcer);
bool SupprimerSiteCourantParService(bool forcer);

}  // namespace vt
