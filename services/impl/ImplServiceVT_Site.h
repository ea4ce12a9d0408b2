#pragma once
// TServiceSite: the sites, the travel times between every ordered pair of
// them, and the base's site parameters. No right is tested.
//
// Deleting a site is one transaction: its courses go to the undefined site
// (0), its rooms to the default site, its travels are deleted, then the site.
// The default site goes only when forced, and its rooms then go to site 0,
// since moving them to the default site would keep them on the site being
// deleted.

#include "domain/sites/ServiceSite.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceSite : public TServicesVT, public IServiceSite {
  VT_SERVICE_VT(TServiceSite, IServiceSite)

  // Also the travels both ways between the new site and every other one, of no duration.
  IPtr<IResultat> Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroSite, const std::string& ANom) override;
  IPtr<IResultat> ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) override;
  IPtr<IResultat> ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) override;
  IPtr<IResultat> Supprimer(uint32_t ANumeroSite, bool AForcerSiParDefaut) override;
  // Straight into the base's site parameters; a pause other than 1 to 3 changes nothing.
  void ModifierActivation(TypeGenreActivation AGenreActivation) override;
  void ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) override;
  void ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) override;
  void ModifierMaxChangementsProf(uint32_t AMaxChangement) override;
  void ModifierMaxChangementsEleves(uint32_t AMaxChangement) override;
};

// The site service joins the product base's services.
void EnregistrerServiceSite();

}  // namespace vt
