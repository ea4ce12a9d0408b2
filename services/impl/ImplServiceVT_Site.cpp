/*
 * Keeps the site and travel tables in step: creating or deleting a site also writes its travel
 * rows, inside one transaction. The single-field setters pass through ModifierArticleLu, which
 * hands the stored record to a lambda that changes one member. Deletion first relocates what
 * refers to the site through the course and room services, then removes rows, with LeverSiRefus
 * applied to the results those steps return. The site parameters take another path: they go
 * straight to the object given by Sites().
 */
#include "services/impl/ImplServiceVT_Site.h"

#include <vector>

#include "base/product/RegistresProduit.h"
#include "data/ressources/AccesRessources.h"
#include "database/transactions/ResultatsBase.h"
#include "domain/acces/AccesCours.h"
#include "domain/sites/SingletonSites.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Salle.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

VT_TABLE_SERVICE(TableDesSites, "SITE")
VT_TABLE_SERVICE(Trajets, "TRAJETSITE")

VT_RECENSER_PAR_TABLES(TServiceSite, IServiceSite,
    {"SITE", {"ANumeroCree", "ANumeroSite"}},
    {"TRAJETSITE", {"ANumeroTrajetSite"}})

IPtr<IResultat> TServiceSite::Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) {
  // Zeroed first and set only at the end, so a creation that fails part-way leaves the caller with
  // 0, not the number of a half-built site.
  ANumeroCree = 0;
  TTransactionService transaction(this);
  TNetXi* sites = TableDesSites();
  TNetXi* trajets = Trajets();
  TypeSiteXi s{};
  s.nom.Definir(ANom);
  s.couleur = int32_t(uint32_t(ACouleur));
  uint32_t cree = 0;
  CreerArticle(sites, &s, cree);
  std::vector<uint32_t> autres;
  // Listed after the new row exists, so the new site can be in the list; the loop skips it to
  // avoid a travel from a site to itself.
  ListerSites(autres);
  for (uint32_t autre : autres) {
    if (autre == cree) continue;
    // Both directions get their own row: creating site 7 beside sites 3 and 5 adds 3-7, 7-3, 5-7
    // and 7-5.
    for (auto [a, b] : {std::pair{autre, cree}, std::pair{cree, autre}}) {
      TypeTrajetSiteXi t{};
      t.siteA = a;
      t.siteB = b;
      uint32_t trajet = 0;
      CreerArticle(trajets, &t, trajet);
    }
  }
  ANumeroCree = cree;
  return nullptr;
}

IPtr<IResultat> TServiceSite::ModifierNom(uint32_t ANumeroSite, const std::string& ANom) {
  // The name of a default site is protected by this option; the colour setter passes 0 and so
  // accepts any site.
  return ModifierArticleLu<TypeSiteXi>(TableDesSites(), ANumeroSite, OptionRefuserParDefaut,
                                       [&](TypeSiteXi& s) { s.nom.Definir(ANom); });
}

IPtr<IResultat> TServiceSite::ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) {
  return ModifierArticleLu<TypeSiteXi>(TableDesSites(), ANumeroSite, 0,
                                       [&](TypeSiteXi& s) { s.couleur = int32_t(uint32_t(ACouleur)); });
}

IPtr<IResultat> TServiceSite::ModifierDureeTrajet(uint32_t ANumeroTrajetSite, int32_t ADureeTrajet) {
  return ModifierArticleLu<TypeTrajetSiteXi>(Trajets(), ANumeroTrajetSite, 0,
                                             [&](TypeTrajetSiteXi& t) { t.dureeTrajet = ADureeTrajet; });
}

IPtr<IResultat> TServiceSite::Supprimer(uint32_t ANumeroSite, bool AForcerSiParDefaut) {
  TTransactionService transaction(this);
  TNetXi* sites = TableDesSites();
  const bool parDefaut = sites->NumeroEstArticleParDefaut(ANumeroSite);
  // Forcing lifts the protection only when the site really is the default one; in every other case
  // the option stays on.
  VerifierArticle(sites, ANumeroSite, parDefaut && AForcerSiParDefaut ? 0 : OptionRefuserParDefaut);

  TCardinalDynArray cours;
  if (CoursDuSite(ANumeroSite, cours) > 0) {
    TCardinalDynArray deplaces;
    LeverSiRefus(ServiceCoursDeListe(Proxies())
                     ->ModifierSiteTableau(cours, 0, DomainePlein, deplaces, OOT_AnnulerSiErreur));
  }
  TCardinalDynArray salles;
  if (SallesDuSite(ANumeroSite, salles) > 0) {
    const uint32_t accueil = parDefaut ? 0 : NumeroSiteParDefaut();
    LeverSiRefus(ServiceSalleDeListe(Proxies())->ModifierSiteDuTableau(salles, accueil, OOT_AnnulerSiErreur));
  }
  // The travel numbers are gathered before any is deleted, so the deletions cannot disturb the
  // search.
  std::vector<uint32_t> liste;
  ListerTrajetsDuSite(ANumeroSite, liste);
  TNetXi* trajets = Trajets();
  LeverSiRefus(ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, trajets, liste, OOT_AnnulerSiErreur, [&](uint32_t trajet) {
        VerifierArticle(trajets, trajet, 0);
        SupprimerArticle(trajets, trajet);
      }));
  // Last, once courses, rooms and travels no longer refer to this number.
  SupprimerArticle(sites, ANumeroSite);
  return nullptr;
}

void TServiceSite::ModifierActivation(TypeGenreActivation AGenreActivation) {
  Sites().ModifierActivation(AGenreActivation, true);
}
void TServiceSite::ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) {
  Sites().ModifierPauseActive(ANumeroPause, AActivation, true);
}
void TServiceSite::ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) {
  Sites().ModifierPausePosition(ANumeroPause, APosition, true);
}
void TServiceSite::ModifierMaxChangementsProf(uint32_t AMaxChangement) {
  // The first argument picks whose limit is set: 0 for teachers, 1 for pupils.
  Sites().ModifierMaxChangements(0, AMaxChangement, true);
}
void TServiceSite::ModifierMaxChangementsEleves(uint32_t AMaxChangement) {
  Sites().ModifierMaxChangements(1, AMaxChangement, true);
}

VT_ENREGISTRER_SERVICE(ServiceSite)

}  // namespace vt
