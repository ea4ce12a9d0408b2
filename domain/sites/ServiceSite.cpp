/*
 * Sends site changes to the service, each wrapped in a lambda run by a shared helper that turns
 * the outcome into a bool. The current-site forms take their number from the site table's cursor
 * and then use the numbered forms, so the table must already stand on the right record.
 */
#include "domain/sites/ServiceSite.h"

#include "database/xi/Xi.h"

namespace vt {

namespace {
uint32_t SiteCourant() { return XiSites ? XiArticleCourant(XiSites) : 0; }
}  // namespace

bool CreerSiteParService(const TypeChaineCourte<30>& nom, int32_t couleur) {
  // The service fills numero in the first lambda and the second one reads that record, so without
  // an open site table the answer is false.
  return CreerParService<IServiceSite>(
      [&](IServiceSite& s, uint32_t& numero) { return s.Creer(nom.Texte(), TColor(uint32_t(couleur)), numero); },
      [](uint32_t numero) { return XiSites && XiLire(XiSites, numero); });
}

bool ModifierNomSiteParService(uint32_t numero, const TypeChaineCourte<30>& nom) {
  return AppelerService<IServiceSite>([&](IServiceSite& s) { return s.ModifierNom(numero, nom.Texte()); });
}

bool ModifierNomSiteCourantParService(const TypeChaineCourte<30>& nom) {
  return ModifierNomSiteParService(SiteCourant(), nom);
}

bool ModifierCouleurSiteParService(uint32_t numero, int32_t couleur) {
  return AppelerService<IServiceSite>([&](IServiceSite& s) { return s.ModifierCouleur(numero, TColor(uint32_t(couleur))); });
}

bool ModifierCouleurSiteCourantParService(int32_t couleur) { return ModifierCouleurSiteParService(SiteCourant(), couleur); }

bool ModifierDureeTrajetParService(uint32_t trajet, int32_t duree) {
  return AppelerService<IServiceSite>([&](IServiceSite& s) { return s.ModifierDureeTrajet(trajet, duree); });
}

bool SupprimerSiteParService(uint32_t numero, bool forcer) {
  return AppelerService<IServiceSite>([&](IServiceSite& s) { return s.Supprimer(numero, forcer); });
}

bool SupprimerSiteCourantParService(bool forcer) { return SupprimerSiteParService(SiteCourant(), forcer); }

}  // namespace vt
