/*
 * Refuses the weeks on which placing the course would raise a resource's changes of site in the
 * day above the maximum for its kind. The sites of the cousins are stored by relation, starting
 * place and week, and Evaluer replays the day twice from them, once as it stands and once with the
 * course inserted. Concerne reads the maxima and finds the course's sites, then Initialiser
 * empties the tables. CousinConcerne leaves the cousin's sites in sitesCousin_, which
 * AjouterCousin reads, so the two must follow each other for the same cousin.
 */
#include "solver/constraints/SiteNbChangements.h"

#include <array>
#include <bit>

#include "domain/sites/SingletonSites.h"
#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;
constexpr std::size_t SemainesSites = 52;

// The changes of a day's sequence of sites: a site that differs from the
// previous one, or where either is several sites; the first is none.
struct Compteur {
  int64_t precedent = 0;
  int32_t changements = 0;
  // A place without a site leaves the previous one standing, while two places of several sites in
  // a row do count. The sequence 1, 0, 2, -1, -1 thus gives 3 changes.
  void Voir(int64_t v) {
    if (v == 0) return;
    if (precedent != 0 && (v != precedent || v == -1 || precedent == -1)) ++changements;
    precedent = v;
  }
};
}  // namespace

// A day of N places has at most N starts and so N - 1 changes, which means a maximum of N or more
// can never be exceeded and the kind needs no check.
bool TContrainteSiteNbChangements::Limite(G g) const noexcept {
  if (g == G::Professeur) return maxProfesseurs_ < uint32_t(places_);
  return EstGenreEleves(g) && maxEleves_ < uint32_t(places_);
}

bool TContrainteSiteNbChangements::Concerne(TContexteEvalCours& contexte) {
  // The maxima are read only where sites are managed: most evaluations stop
  // at the first test, and a kind left out reads none of them.
  if (!TContrainteSite::Concerne(contexte)) return false;
  // places_ has to be set before Limite is called, as the maxima are compared with it.
  places_ = contexte.ZoneGrille().nombrePlaces;
  maxProfesseurs_ = vt::Sites().MaxChangements(uint8_t(G::Professeur));
  maxEleves_ = vt::Sites().MaxChangements(uint8_t(G::Classe));
  return Limite(G::Professeur) || Limite(G::Classe);
}

void TContrainteSiteNbChangements::Initialiser() {
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  // The size of parJour_ is also the row length of semainesParJour_, so it must not change until
  // the next Initialiser.
  parJour_.assign(std::size_t(std::max(Contexte().ZoneGrille().nombreJours, 0)), 0);
  relations_.clear();
  sites_.clear();
  semainesParJour_.clear();
  if (plages_ && !MemesDimensions(plages_->Zone(), z)) plages_.reset();
  if (plages_)
    plages_->Vider();
  else
    plages_ = TPoolParPlace::Obtenir<TCumulsParPlace>(z);
  semainesCours_ = SiteParSemaine(sitesCours_, siteCours_);
}

bool TContrainteSiteNbChangements::CousinConcerne(const TCousinageVT& c) {
  // The cheap tests come first because the last one looks up the cousin's rooms to collect its
  // sites.
  return JourEvalue(c) && Limite(GenreDuCousin(c)) && TContrainteSite::CousinConcerne(c);
}

int32_t TContrainteSiteNbChangements::RangRelation(uint32_t relation) {
  for (std::size_t i = 0; i < relations_.size(); ++i)
    if (relations_[i].first == relation) return int32_t(i);
  return -1;
}

// Cells are ordered by relation, then place, then week: with 60 places in the grid, rank 1 and
// place index 5 start at (60 + 5) * 52 = 3380. The pointer does not survive a resize of sites_, so
// AjouterCousin grows the table before asking for it.
int32_t* TContrainteSiteNbChangements::Sites(int32_t rang, const TypePointPlace& p) noexcept {
  const int32_t i = IndiceStockage(Contexte().ZoneGrille(), p);
  if (rang < 0 || i < 0) return nullptr;
  const std::size_t n = std::size_t(NombreEntreesZone(Contexte().ZoneGrille()));
  return &sites_[(std::size_t(rang) * n + std::size_t(i)) * SemainesSites];
}

void TContrainteSiteNbChangements::AjouterCousin(const TCousinageVT& c) {
  if (!ZoneContientJour(Contexte().ZoneEvaluation(), c.point.jour)) return;
  ++parJour_[std::size_t(c.point.jour)];
  int32_t rang = RangRelation(c.relation);
  // A new relation takes the next rank, and the three tables grow together by one zeroed row so
  // that the rank is valid in each.
  if (rang < 0) {
    rang = int32_t(relations_.size());
    relations_.emplace_back(c.relation, GenreEvalue(c));
    sites_.resize(sites_.size() + std::size_t(NombreEntreesZone(Contexte().ZoneGrille())) * SemainesSites, 0);
    semainesParJour_.resize(semainesParJour_.size() + parJour_.size(), 0);
  }
  uint64_t& duJour = semainesParJour_[std::size_t(rang) * parJour_.size() + std::size_t(c.point.jour)];
  if (int32_t* s = Sites(rang, c.point))
    for (const auto& [site, semaines] : sitesCousin_)
      for (uint64_t m = semaines; m; m &= m - 1) {
        // m & (~m + 1) isolates the lowest set bit, the week being handled.
        duJour |= m & (~m + 1);
        int32_t& v = s[std::countr_zero(m) - 1];
        // The cap keeps a large site number from becoming negative in the cell, where -1 means
        // several sites.
        const auto x = int32_t(std::min<uint32_t>(site, INT32_MAX));
        v = v == 0 || v == x ? x : -1;
      }
  const D semaines = D::DepuisEntier64(Contexte().Semaines().Semaines() & c.semaines.Semaines());
  TypeParcoursZone parcours;
  // The cousin is noted at every start from which the course would meet it, so Evaluer can read at
  // P alone which cousins to leave out.
  DebuterParcours(parcours, ZoneDebutsRencontrant(Contexte().ZoneEvaluation(), c.point, c.duree, Contexte().Duree()));
  while (PointSuivant(parcours))
    if (TCumuls* t = plages_->Cumuls(parcours.point, true)) t->EtendrePlages(c, 0, semaines, 0);
}

void TContrainteSiteNbChangements::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  if (p.jour < 0 || std::size_t(p.jour) >= parJour_.size() || parJour_[std::size_t(p.jour)] == 0) return;
  // On a week where the course has no site it cannot add a change.
  const uint64_t semaines = d.SemainesRestantes().Semaines() & semainesCours_;
  if (!semaines) return;
  const TCumuls* t = plages_->Cumuls(p, false);
  TypeValeursSemaines debuts{}, fins{};
  for (int32_t rang = 0; rang < int32_t(relations_.size()); ++rang) {
    const G g = relations_[std::size_t(rang)].second;
    const uint32_t maximum = vt::Sites().MaxChangements(uint8_t(g));
    if (maximum >= uint32_t(places_)) continue;
    const uint64_t examinees =
        semaines & semainesParJour_[std::size_t(rang) * parJour_.size() + std::size_t(p.jour)];
    if (!examinees) continue;
    const uint32_t relation = relations_[std::size_t(rang)].first;
    // Without a table at P the course meets no cousin, and the empty span from 0 to 0 leaves none
    // out.
    if (t)
      t->Bornes(relation, 0, 0, debuts, fins);
    else
      debuts.fill(0), fins.fill(0);
    uint64_t echecs = 0;
    // The day's slots in order, every week examined at once.
    std::array<Compteur, SemainesSites> sans{}, avec{};
    for (int32_t j = 0; j < places_; ++j) {
      const int32_t* s = Sites(rang, Point(p.jour, j));
      for (uint64_t m = examinees; m; m &= m - 1) {
        const auto w = std::size_t(std::countr_zero(m) - 1);
        const int64_t v = s ? s[w] : 0;
        sans[w].Voir(v);
        // The course takes its own place in the second count, and the cousins starting inside the
        // span it meets are skipped, as they could not stay beside it. With site 1 at places 0 and
        // 4 and a course on site 2 at place 2, the day goes from 0 changes to 2.
        if (j == p.place)
          avec[w].Voir(siteCours_[w]);
        else if (!(debuts[w] <= j && j < fins[w]))
          avec[w].Voir(v);
      }
    }
    for (uint64_t m = examinees; m; m &= m - 1) {
      const auto w = std::size_t(std::countr_zero(m) - 1);
      // Both tests are needed: a day already above the maximum must not refuse a course that adds
      // no change.
      if (avec[w].changements > sans[w].changements && DepasseLimite(avec[w].changements, maximum))
        echecs |= m & (~m + 1);
    }
    if (echecs) d.AjouterDiagnostic(relation, DSitesNbTransitions, D::DepuisEntier64(echecs));
  }
}

}  // namespace vt
