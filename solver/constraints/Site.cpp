#include "solver/constraints/Site.h"

#include <bit>

#include "base/temps/Grille.h"
#include "domain/sites/SingletonSites.h"
#include "solver/constraints/OutilsContraintes.h"

namespace vt {

using G = TypeGenreRessource;

namespace {
void AjouterSite(TypeSitesSemaines& sites, uint32_t site, uint64_t semaines) {
  semaines &= TypeDomaineHebdomadaire::MasqueSemaines;
  if (site == 0 || !semaines) return;
  for (auto& s : sites)
    if (s.first == site) {
      s.second |= semaines;
      return;
    }
  sites.emplace_back(site, semaines);
}
}  // namespace

bool TContrainteSite::SitesDuCours(TContexteEvalCours& contexte, const TypeCoursXi& cours, uint32_t numero,
                                   uint64_t semaines, bool propre, TypeSitesSemaines& sites,
                                   std::vector<uint32_t>& travail) {
  sites.clear();
  AjouterSite(sites, cours.site, semaines);
  if (propre) {
    for (const TRelationCoursVT* r : contexte.Relations())
      if (r->relation.genre == G::Salle && r->ressource)
        AjouterSite(sites, r->ressource->ressource.salle.site,
                    semaines & SemainesDeRelation(contexte, *r).Semaines());
    return !sites.empty();
  }
  TRelationCours::RelationsDuCoursDuGenre(numero, G::Salle, travail);
  for (uint32_t n : travail) {
    TypeRelationCoursXi r{};
    if (!TRelationCours::Lire(n, r)) continue;
    const TRessourceVT* salle = contexte.Ressource(r.ressource);
    const uint64_t s = r.semaines;
    if (salle) AjouterSite(sites, salle->ressource.salle.site, semaines & s);
  }
  return !sites.empty();
}

uint64_t TContrainteSite::SiteParSemaine(const TypeSitesSemaines& sites, TypeSiteParSemaine& parSemaine) {
  parSemaine.fill(0);
  uint64_t tout = 0;
  for (const auto& [site, semaines] : sites) {
    tout |= semaines;
    for (uint64_t m = semaines; m; m &= m - 1) {
      int64_t& v = parSemaine[std::size_t(std::countr_zero(m) - 1)];
      v = v == 0 || v == int64_t(site) ? int64_t(site) : -1;
    }
  }
  return tout;
}

TypeDelaiTrajetPlaces TContrainteSite::Trajet(uint32_t a, uint32_t b) {
  for (const Paire& p : trajets_)
    if (p.a == a && p.b == b) return p.delai;
  trajets_.push_back({a, b, Sites().DelaiTrajet(a, b)});
  return trajets_.back().delai;
}

bool TContrainteSite::Concerne(TContexteEvalCours& contexte) {
  trajets_.clear();
  // A course with no site of its own nor on its rooms has none on any week
  // (SitesDuCours would find none): it needs neither the base's site
  // settings, looked up by name, nor the weeks of its sites. Every course of
  // a base without sites stops here.
  bool site = contexte.CopieCours().site != 0;
  for (const TRelationCoursVT* r : contexte.Relations())
    site = site || (r->relation.genre == G::Salle && r->ressource && r->ressource->ressource.salle.site != 0);
  if (!site) return false;
  // Travel minutes become places through the places per hour: a grid
  // without them cannot be judged, and the kinds keep out.
  if (!Sites().GestionSitesActive() || PlacesParHeure() == 0) return false;
  const uint32_t numero = contexte.Cours();
  return SitesDuCours(contexte, contexte.CopieCours(), numero, contexte.Semaines().Semaines(), true, sitesCours_,
                      travail_);
}

bool TContrainteSite::CousinConcerne(const TCousinageVT& c) {
  if (!TContrainteCousins::CousinConcerne(c) || !c.relationDuCousin) return false;
  const G g = GenreEvalue(c);
  if (g != G::Professeur && !EstGenreEleves(g)) return false;
  return SitesDuCours(Contexte(), *c.relationDuCousin->cours, c.coursCousin, c.semaines.Semaines(), false,
                      sitesCousin_, travail_);
}

}  // namespace vt
