/*
 * Counts, per week and per limited resource, the days and half-days already worked, and refuses a
 * starting place on the weeks where the evaluated course would push a count past its maximum.
 * Concerne gathers the maxima, Initialiser sizes the tables from them and from the evaluation
 * zone, AjouterCousin merges in the presence code of each cousin, and Evaluer compares the counts
 * with and without the course. Tables are indexed by a relation's rank in maxima_, so that list
 * must not change between these steps.
 */
#include "solver/constraints/DJT.h"

#include <algorithm>
#include <array>
#include <bit>

#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
// Three bits per day fit 32 bits for ten days.
constexpr int32_t JoursCodes = 10;
}  // namespace

uint32_t TContrainteDJT::Code(int32_t jour, int32_t place, int32_t duree, int32_t finMatin,
                              int32_t debutApresMidi) noexcept {
  // Keeps the shift within 30 bits. AjouterCousin skips a cousin whose code is 0, and in Evaluer a
  // 0 raises no count, so nothing is reported.
  if (jour < 0 || jour >= JoursCodes) return 0;
  uint32_t c = 4;
  // With a lunch break of Debut 4 and Fin 6, the bounds are 4 and 7: a course of 2 gives 6
  // (morning) at place 3, 4 (neither half) at place 5 and 5 (afternoon, 8 > 7) at place 6.
  if (place <= finMatin) c |= 2;
  if (int64_t(place) + duree > debutApresMidi) c |= 1;
  return c << (3 * jour);
}

std::pair<int32_t, int32_t> TContrainteDJT::Compter(uint32_t code) noexcept {
  // Bit 2, 1 and 0 of each day's three.
  constexpr uint32_t Jour = 04444444444, Matin = 02222222222, ApresMidi = 01111111111;
  // Moves both half bits onto the day bit, so that the next line keeps the days with neither half.
  // For octal 46, day 0 is a morning and day 1 has no half: 2 days, and 1 + 1 = 2 half-days.
  const uint32_t moities = ((code & Matin) << 1) | ((code & ApresMidi) << 2);
  const uint32_t seulementJour = code & Jour & ~moities;
  return {std::popcount(code & Jour), std::popcount(code & (Matin | ApresMidi)) + std::popcount(seulementJour)};
}

bool TContrainteDJT::Concerne(TContexteEvalCours& contexte) {
  maxima_.clear();
  for (const TRelationCoursVT* r : contexte.Relations()) {
    if (!r->ressource) continue;
    const int32_t jours = r->ressource->ressource.joursParSemaineMaximum;
    const int32_t demi = r->ressource->ressource.demiJoursParSemaineMaximum;
    // A 0 in one of the two fields means no limit of that sort: Evaluer skips it.
    if (jours != 0 || demi != 0) maxima_.push_back({r->numero, jours, demi});
  }
  return !maxima_.empty();
}

void TContrainteDJT::Initialiser() {
  const TParametresDemiPension* p = ParametresDemiPensionCourants();
  if (p && p->Activation && p->Debut < p->Fin) {
    // Capped before the conversion, so that a huge unsigned setting cannot turn negative.
    finMatin_ = int32_t(std::min<uint32_t>(p->Debut, 100000));
    debutApresMidi_ = int32_t(std::min<uint32_t>(p->Fin, 100000)) + 1;
  } else {
    finMatin_ = debutApresMidi_ = p ? int32_t(std::min<uint32_t>(p->PlaceDemiJournee, 100000)) : 0;
  }
  entrees_ = std::max(NombreEntreesZone(Contexte().ZoneEvaluation()), 0);
  // The first maxima_.size() rows are the relations', in rank order. AjouterCousin appends the
  // places' rows after them, and vues_ has elements for those appended rows only.
  lignes_.assign(maxima_.size() * Semaines, 0);
  propres_.assign(maxima_.size() * std::size_t(entrees_), -1);
  exceptions_.resize(maxima_.size());
  for (auto& e : exceptions_) e.clear();
  vues_.clear();
}

int32_t TContrainteDJT::Rang(uint32_t relation) const noexcept {
  for (std::size_t i = 0; i < maxima_.size(); ++i)
    if (maxima_[i].relation == relation) return int32_t(i);
  return -1;
}

const uint32_t* TContrainteDJT::Codes(int32_t rang, const TypePointPlace& p) const noexcept {
  const int32_t i = IndiceStockage(Contexte().ZoneEvaluation(), p);
  if (rang < 0 || i < 0 || i >= entrees_) return nullptr;
  // A place's own row replaces the relation's, it does not complete it; hence AjouterCousin writes
  // a cousin into both sorts of row. The pointer returned holds only until lignes_ grows.
  const int32_t propre = propres_[std::size_t(rang) * std::size_t(entrees_) + std::size_t(i)];
  return Ligne(propre >= 0 ? propre : rang);
}

bool TContrainteDJT::CousinConcerne(const TCousinageVT& c) {
  return TContrainteCousins::CousinConcerne(c) && Rang(c.relation) >= 0;
}

void TContrainteDJT::AjouterCousin(const TCousinageVT& c) {
  const int32_t rang = Rang(c.relation);
  const uint32_t code = Code(c.point.jour, c.point.place, c.duree, finMatin_, debutApresMidi_);
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  if (rang < 0 || !code || EstZoneVide(z)) return;
  const uint64_t cousin = c.semaines.Semaines() & D::MasqueSemaines;
  // Week w is bit w and column w - 1. Merging by OR makes two cousins on the same day and half
  // count once.
  const auto ajouter = [&](uint32_t* codes, uint64_t semaines) {
    for (uint64_t m = semaines; m; m &= m - 1) codes[std::countr_zero(m) - 1] |= code;
  };
  int32_t* propres = &propres_[std::size_t(rang) * std::size_t(entrees_)];
  std::vector<int32_t>& exceptions = exceptions_[std::size_t(rang)];
  const TDomaineParIdParPlace* o = ecritOccupation_ ? nullptr : Contexte().Occupation();
  if (!o) {
    // Nothing reported: the whole of its weeks everywhere.
    for (const int32_t i : exceptions) ajouter(Ligne(propres[i]), cousin);
    ajouter(Ligne(rang), cousin);
    return;
  }
  // The weeks reported for the cousin's course, a day at a time. A place
  // where they meet the cousin's gets a row of its own, as the relation's
  // stood before this cousin, and the cousin less those weeks. The places
  // with a row of their own already and nothing reported then take its whole
  // weeks, as the relation's row does.
  ++serie_;
  // Rows added below are marked with this serie_ as they are made, so the last pass needs only the
  // places that had a row before.
  const std::size_t anciennes = exceptions.size();
  const auto largeur = std::size_t(z.dernierePlace - z.premierePlace + 1);
  occupation_.assign(largeur, 0);
  // Only the days the course was reported on can leave it out.
  int32_t premier = 0, dernier = 0;
  o->JoursDe(c.coursCousin, premier, dernier);
  premier = std::max(premier, z.premierJour);
  dernier = std::min(dernier, z.dernierJour);
  for (int32_t j = premier; j <= dernier; ++j) {
    o->SemainesDuJour(j, z.premierePlace, z.dernierePlace, c.coursCousin, occupation_.data());
    // Has to give the same index as IndiceStockage, through which Codes reads propres_.
    const int32_t debut = (j - z.premierJour) * z.nombrePlaces;
    for (std::size_t s = 0; s < largeur; ++s) {
      if ((cousin & occupation_[s]) == 0) continue;
      const int32_t i = debut + int32_t(s);
      if (propres[i] < 0) {
        // Copied out first: the rows may move as one is added.
        std::array<uint32_t, Semaines> ligne;
        std::copy(Ligne(rang), Ligne(rang) + Semaines, ligne.begin());
        propres[i] = int32_t(lignes_.size() / Semaines);
        lignes_.insert(lignes_.end(), ligne.begin(), ligne.end());
        exceptions.push_back(i);
        vues_.push_back(serie_);
      }
      vues_[std::size_t(propres[i]) - maxima_.size()] = serie_;
      // For a cousin on weeks 1 to 10 reported here on weeks 1 to 4, the row takes weeks 5 to 10.
      ajouter(Ligne(propres[i]), cousin & ~occupation_[s]);
    }
  }
  for (std::size_t k = 0; k < anciennes; ++k) {
    const int32_t ligne = propres[exceptions[k]];
    if (vues_[std::size_t(ligne) - maxima_.size()] != serie_) ajouter(Ligne(ligne), cousin);
  }
  // Done last, because the rows created above copy the relation's: written earlier, the weeks to
  // leave out would be copied with it.
  ajouter(Ligne(rang), cousin);
}

void TContrainteDJT::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  const uint64_t restantes = d.SemainesRestantes().Semaines() & D::MasqueSemaines;
  if (!restantes || maxima_.empty() || entrees_ == 0) return;
  const uint32_t m = Code(p.jour, p.place, Contexte().Duree(), finMatin_, debutApresMidi_);
  for (int32_t rang = 0; rang < int32_t(maxima_.size()); ++rang) {
    const uint32_t* codes = Codes(rang, p);
    if (!codes) continue;
    const Maxima& x = maxima_[std::size_t(rang)];
    uint64_t jours = 0, demi = 0;
    for (uint64_t s = restantes; s; s &= s - 1) {
      const uint32_t avant = codes[std::countr_zero(s) - 1];
      const auto [j0, h0] = Compter(avant);
      // With days 0 to 3 worked and a maximum of 4, a course on day 4 goes from 4 to 5 and is
      // refused that week; on day 2 the count of days stays at 4. A morning added to a day with
      // neither half leaves the half-days unchanged, since that day already counted one.
      const auto [j1, h1] = Compter(avant | m);
      const uint64_t bit = s & (~s + 1);
      // Only what the course adds counts: a week already beyond stays so.
      if (x.jours > 0 && DepasseLimite(j1, x.jours) && j1 > j0) jours |= bit;
      if (x.demiJours > 0 && DepasseLimite(h1, x.demiJours) && h1 > h0) demi |= bit;
    }
    if (jours) d.AjouterDiagnostic(x.relation, DMaxJoursTravailles, D::DepuisEntier64(jours));
    if (demi) d.AjouterDiagnostic(x.relation, DMaxDemiJoursTravailles, D::DepuisEntier64(demi));
  }
}

}  // namespace vt
