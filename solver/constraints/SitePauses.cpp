/*
 * Refuses the weeks on which the nearest cousin before or after the course is on another site with
 * no active pause in between. AjouterCousin spreads each cousin over the starting places on both
 * sides of it, and Rapprocher keeps there the nearest distance, signed by site. Evaluer then only
 * reads the records at the place and has SansPause compare the distances with the pauses. The
 * signs depend on siteCours_, so Initialiser must run before the first cousin is added.
 */
#include "solver/constraints/SitePauses.h"

#include <bit>
#include <cstdlib>

#include "domain/sites/SingletonSites.h"
#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
// A table of the same dimensions is emptied and reused; any other is given up for one from the
// pool.
void Renouveler(PtrParPlace<TCumulsParPlace>& t, const TypeZonePlaces& zone) {
  if (t && !MemesDimensions(t->Zone(), zone)) t.reset();
  if (t)
    t->Vider();
  else
    t = TPoolParPlace::Obtenir<TCumulsParPlace>(zone);
}
}  // namespace

bool TContrainteSitePauses::Concerne(TContexteEvalCours& contexte) {
  // The common answer first: it stops at once for a course without a site.
  return TContrainteSite::Concerne(contexte) && Sites().GestionSurPauses();
}

void TContrainteSitePauses::Initialiser() {
  Renouveler(suivants_, Contexte().ZoneEvaluation());
  Renouveler(precedents_, Contexte().ZoneEvaluation());
  SiteParSemaine(sitesCours_, siteCours_);
  pauses_.clear();
  // The cap lets the position fit a signed integer and keeps the later subtractions from
  // overflowing.
  for (uint32_t i = 1; i <= 3; ++i)
    if (Sites().PauseActive(i)) pauses_.push_back(int32_t(std::min<uint32_t>(Sites().PausePosition(i), 100000)));
}

bool TContrainteSitePauses::CousinConcerne(const TCousinageVT& c) {
  return JourEvalue(c) && TContrainteSite::CousinConcerne(c);
}

// Records one cousin at one starting place, for the weeks given. The value is the distance,
// negative when the sites differ, and a week on which the course has several sites counts as
// different from any cousin's site.
void TContrainteSitePauses::Rapprocher(TCumulsParPlace& cumuls, const TypePointPlace& p, const TCousinageVT& c,
                                       uint32_t site, uint64_t semaines, int32_t ecart) {
  TCumuls* t = cumuls.Cumuls(p, true);
  if (!t || !semaines) return;
  const auto genre = uint8_t(GenreEvalue(c));
  const uint32_t ressource = c.relationEvaluee && c.relationEvaluee->ressource ? c.relationEvaluee->ressource->numero : 0;
  TEnregistrementCumul& e = (*t)[t->Obtenir(c.relation, genre, ressource)];
  for (uint64_t m = semaines; m; m &= m - 1) {
    const auto w = std::size_t(std::countr_zero(m) - 1);
    // Zero can stand for no cousin yet because the distances passed in start at 1.
    int32_t& v = e.valeurs[w];
    const bool autre = siteCours_[w] != int64_t(site) || siteCours_[w] == -1;
    const int32_t a = std::abs(v);
    // The nearest cousin wins; at equal distances, one on another site.
    if ((a >= ecart || v == 0) && (ecart < a || v == 0 || autre)) v = autre ? -ecart : ecart;
  }
}

// A distance of 1 means the two courses touch. With a course of 2 slots and a cousin starting at
// 6, start 4 gets distance 1 and start 3 gets 2. Starts that would overlap the cousin belong to
// neither loop and receive nothing.
void TContrainteSitePauses::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  const int32_t jour = c.point.jour, debut = c.point.place, k = c.duree, d = Contexte().Duree();
  for (const auto& [s2, w2] : sitesCousin_) {
    // The mask drops bits that are no week, since each remaining bit becomes an index into 52
    // values.
    const uint64_t semaines = w2 & c.semaines.Semaines() & D::MasqueSemaines;
    for (int32_t e = z.premierePlace; e <= debut - d; ++e)
      Rapprocher(*suivants_, Point(jour, e), c, s2, semaines, debut - e - d + 1);
    for (int32_t e = debut + k; e <= z.dernierePlace; ++e)
      Rapprocher(*precedents_, Point(jour, e), c, s2, semaines, e - debut - k + 1);
  }
}

uint64_t TContrainteSitePauses::SansPause(const TEnregistrementCumul& e, uint64_t semaines, bool suivant,
                                          int32_t debut, int32_t fin) const {
  uint64_t r = 0;
  for (uint64_t m = semaines; m; m &= m - 1) {
    const int32_t v = e.valeurs[std::size_t(std::countr_zero(m) - 1)];
    // Zero is no cousin and a positive value is one on the course's site, neither of which needs a
    // pause.
    if (v >= 0) continue;
    const int32_t a = std::abs(v);
    bool pause = false;
    // The distance gives back the cousin's position: the next one starts at fin + a, the previous
    // one ends at debut - a. For a course ending at 3 and a next cousin at distance 2, hence
    // starting at 5, a pause at 4 or 5 serves but one at 6 comes too late. An empty list of pauses
    // fails every week on another site.
    for (int32_t P : pauses_)
      pause = pause || (suivant ? fin < P && a >= P - fin : debut >= P && a >= debut - P + 1);
    if (!pause) r |= m & (~m + 1);
  }
  return r;
}

void TContrainteSitePauses::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  const uint64_t restantes = d.SemainesRestantes().Semaines();
  if (!restantes) return;
  const int32_t fin = p.place + Contexte().Duree() - 1;
  for (TCumulsParPlace* cumuls : {suivants_.get(), precedents_.get()}) {
    TCumuls* t = cumuls ? cumuls->Cumuls(p, false) : nullptr;
    if (!t) continue;
    for (uint32_t n : t->Index()) {
      const TEnregistrementCumul& e = (*t)[n];
      // The side must match the table being read, because the same distance is measured from the
      // course's end in one and from its start in the other.
      if (const uint64_t s = SansPause(e, restantes, cumuls == suivants_.get(), p.place, fin))
        d.AjouterDiagnostic(e.cle.ident, DSitesHeureTransition, D::DepuisEntier64(s));
    }
  }
}

}  // namespace vt
