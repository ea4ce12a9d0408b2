/*
 * Marks the places of one course that break the site rules, for one resource at a time. Creer
 * gathers the sites of the course, marks at once the weeks where they contradict each other, and
 * returns the evaluator. EvaluerRessource then finds the other courses of the resource, the
 * cousins, and passes each pair of different sites to TrajetLong and, for the weeks left, to
 * Transition. The same cousins feed TContrainteMaxChangement, which can judge only once all of
 * them are registered. Weeks travel everywhere as 64-bit sets, one bit a week.
 */
#include "solver/constraints/SitesTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

#include "base/temps/Grille.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RessourcesAssociees.h"
#include "domain/acces/AccesCours.h"
#include "domain/placement/Semaines64.h"
#include "domain/sites/SingletonSites.h"
#include "solver/constraints/OutilsContraintes.h"

namespace vt {

namespace {

using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;
constexpr uint64_t MasqueSites = D::MasqueSemaines;

bool GenreGere(G g) {
  return g == G::Professeur || g == G::Classe || g == G::TD || g == G::Option;
}

// A site with its weeks, and the room and relation that bring it (none for
// the course's own site).
struct TUsage {
  uint32_t site;
  uint64_t semaines;
  uint32_t salle, relation;
};
using TypeUsages = std::vector<TUsage>;

// Site 0 stands for no site, so such a usage is dropped, as is one left without weeks after
// masking.
void Ajouter(TypeUsages& usages, uint32_t site, uint64_t semaines, uint32_t salle = 0, uint32_t relation = 0) {
  semaines &= MasqueSites;
  if (site != 0 && semaines) usages.push_back({site, semaines, salle, relation});
}
// The sites of a course on the weeks: its own on all of them, its rooms'
// on their relations' weeks.
void SitesDuCours(uint32_t cours, const TypeCoursXi& c, uint64_t semaines, TypeUsages& usages,
                  TCardinalDynArray& travail) {
  // Both vectors are the caller's and are overwritten, so that their storage can serve again from
  // one cousin to the next.
  usages.clear();
  Ajouter(usages, c.site, semaines);
  TRelationCours::RelationsDuCoursDuGenre(cours, G::Salle, travail);
  for (uint32_t n : travail) {
    TypeRelationCoursXi r{};
    TypeRessourceXi salle{};
    if (TRelationCours::Lire(n, r) && TRessource::Lire(r.ressource, salle))
      Ajouter(usages, salle.salle.site, semaines & r.semaines, r.ressource, n);
  }
}
// Site and weeks, each site once.
using TypeSites = TypeSitesSemaines;
// Two rooms on one site merge into one entry: weeks 1-2 and 2-3 become weeks 1-3. Creer relies on
// this, since two entries that share a week are then surely different sites.
void Regrouper(const TypeUsages& usages, TypeSites& sites) {
  sites.clear();
  for (const TUsage& u : usages) {
    auto it = std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return s.first == u.site; });
    if (it == sites.end())
      sites.emplace_back(u.site, u.semaines);
    else
      it->second |= u.semaines;
  }
}

class TContraintesSitesRessource : public TContraintesSites {
 public:
  // The place values are held by reference and must outlive this object, whereas the course record
  // and the states are copied. n_ is rounded down to whole days, so that a trailing partial day is
  // never marked.
  TContraintesSitesRessource(TValPlaces& valeurs, TDiagnostics* diagnostics, uint32_t cours,
                                  const TypeCoursXi& copie, uint64_t semaines, int32_t w, bool filsPropres,
                                  const TypeEnsembleEtatCours& etats, TypeSites sites)
      : valeurs_(valeurs), diagnostics_(diagnostics), cours_(cours), copie_(copie), semaines_(semaines), w_(w),
        n_(valeurs.NombrePlaces() / uint32_t(w) * uint32_t(w)), filsPropres_(filsPropres), etats_(etats),
        sites_(std::move(sites)) {
    // A course longer than a day is cut to w + 1 places, not w: the ranges of starts that fit in a
    // day then come out empty, and the rule on changes of site gives up on it.
    d_ = int32_t(std::min<uint32_t>(copie.duree, uint32_t(w) + 1));
    jours_ = int32_t(n_) / w;
    // Breaks are read in order and the reading stops at the first inactive one. Their positions
    // are slots within a day, capped at its end.
    surPauses_ = Sites().GestionSurPauses();
    if (surPauses_)
      for (uint32_t i = 1; i <= 3 && Sites().PauseActive(i); ++i)
        pauses_.push_back(int32_t(std::min<uint32_t>(Sites().PausePosition(i), uint32_t(w))));
    for (const auto& s : sites_) semainesSites_ |= s.second;
  }

  void EvaluerRessource(uint32_t ressource, uint32_t relation, G genre, uint64_t semaines) override;

 private:
  // A course of the resource around the evaluated one: its place, its
  // duration cut to a day, its weeks and its sites.
  struct TParamCousin {
    int32_t place, duree;
    uint64_t semaines;
    TypeSites sites;
  };

  // Callers may pass a range that is empty or overruns the grid: it is clipped to 0 .. n_ - 1, and
  // nothing is marked when premiere exceeds derniere. It reports on relation_ and ressource_,
  // which EvaluerRessource must have set.
  void Marquer(int64_t premiere, int64_t derniere, uint64_t semaines, TypeSymptome s) {
    if (!(semaines & MasqueSites)) return;
    for (int64_t p = std::max<int64_t>(premiere, 0); p <= derniere && p < int64_t(n_); ++p)
      valeurs_.AjouterSymptome(uint32_t(p), Domaine64(semaines), relation_, ressource_, diagnostics_, true, s);
  }
  // Every start place of a day on which the course fits.
  void MarquerJour(int32_t jour, uint64_t semaines, TypeSymptome s) {
    if (jour < 0 || jour >= jours_) return;
    Marquer(int64_t(jour) * w_, int64_t(jour) * w_ + w_ - d_, semaines, s);
  }
  // The delays are kept by ordered pair, since a to b and b to a may differ. The list lives as
  // long as the evaluator, so later resources find the delays already asked for.
  TypeDelaiTrajetPlaces Trajet(uint32_t a, uint32_t b) {
    for (const auto& t : trajets_)
      if (t.a == a && t.b == b) return t.delai;
    trajets_.push_back({a, b, Sites().DelaiTrajet(a, b)});
    return trajets_.back().delai;
  }
  void Transition(const TParamCousin& c, uint32_t s1, uint32_t s2, uint64_t semaines);
  void TrajetLong(const TParamCousin& c, uint32_t s1, uint32_t s2, uint64_t& semaines);

  TValPlaces& valeurs_;
  TDiagnostics* diagnostics_;
  uint32_t cours_;
  TypeCoursXi copie_;
  uint64_t semaines_;
  int32_t w_;
  uint32_t n_;
  bool filsPropres_;
  TypeEnsembleEtatCours etats_;
  TypeSites sites_;
  uint64_t semainesSites_ = 0;
  int32_t d_ = 0, jours_ = 0;
  bool surPauses_ = false;
  std::vector<int32_t> pauses_;
  struct TTrajet {
    uint32_t a, b;
    TypeDelaiTrajetPlaces delai;
  };
  std::vector<TTrajet> trajets_;

  uint32_t ressource_ = 0, relation_ = 0;
  TContrainteMaxChangement maxChangement_;
  TypeUsages usages_;
  TCardinalDynArray associees_, relations_, travail_;
};

// The travel times around a cousin at a (slot s of its day) of k places.
void TContraintesSitesRessource::Transition(const TParamCousin& c, uint32_t s1, uint32_t s2, uint64_t semaines) {
  // s is the cousin's slot in its day and e the first place of that day. s1 is the evaluated
  // course's site, s2 the cousin's.
  const int64_t a = c.place, k = c.duree, s = a % w_, e = a - s, d = d_;
  if (s > 0) {
    const TypeDelaiTrajetPlaces t = Trajet(s1, s2);
    if (t.genre == 1) {
      int64_t pause = s;
      if (surPauses_) {
        // The last break not after the cousin's start; without one it stays 0 and every earlier
        // start of the day is marked.
        pause = 0;
        for (int32_t p : pauses_)
          if (p <= s) pause = std::max<int64_t>(pause, p);
      }
      // A course must end by that break to change site during it. With a cousin at slot 6, a break
      // at 4 and d = 2, starts 3 and 4 are marked while start 2 ends at 4 and passes. When breaks
      // are not managed, pause = s makes the range empty.
      Marquer(std::max(e, e + pause - d + 1), a - d, semaines, DSitesHeureTransition);
      // The gap before the cousin must hold the travel: with t.valeur = 2, d = 2 and the cousin at
      // slot 6, starts 3 and 4 are marked, and start 2 leaves exactly two places. The min with s
      // keeps the range inside the day.
      Marquer(a - std::min<int64_t>(int64_t(t.valeur) + d - 1, s), a - d, semaines, DSitesDureeTrajet);
    }
  }
  if (s + k < w_) {
    const TypeDelaiTrajetPlaces t = Trajet(s2, s1);
    if (t.genre == 1) {
      int64_t pause = s + k;
      if (surPauses_) {
        // The mirror case: the first break not before the cousin's end, or the end of the day when
        // there is none.
        pause = w_;
        for (int32_t p : pauses_)
          if (p >= s + k) pause = std::min<int64_t>(pause, p);
      }
      // Starts before that break are marked, a start right on it is not. The second bound keeps to
      // starts from which the course still fits in the day.
      Marquer(a + k, std::min(e + pause - 1, e + w_ - d), semaines, DSitesHeureTransition);
      Marquer(a + k, a + k + std::min<int64_t>(int64_t(t.valeur), w_ - s - d) - 1, semaines, DSitesDureeTrajet);
    }
  }
}

// Travels of days or weeks forbid the days around the cousin; the weeks
// they take are removed from those left to the transition rule.
void TContraintesSitesRessource::TrajetLong(const TParamCousin& c, uint32_t s1, uint32_t s2, uint64_t& semaines) {
  const int32_t jour = c.place / w_, a = c.place, k = c.duree;
  const int64_t debutJour = int64_t(jour) * w_;
  // The set is copied because the end of the first pass empties semaines, and the second direction
  // must still judge the same weeks.
  const uint64_t w = semaines;
  for (int sens = 0; sens < 2; ++sens) {
    // Before the cousin: a travel from the course's site to the cousin's.
    const TypeDelaiTrajetPlaces t = sens == 0 ? Trajet(s1, s2) : Trajet(s2, s1);
    if (t.genre != 2 && t.genre != 3) continue;
    // The cousin's own day first, on the side of this direction only, with starts that do not
    // overlap the cousin.
    if (sens == 0)
      Marquer(debutJour, a - d_, w, DSitesInterdiction);
    else
      Marquer(a + k, debutJour + w_ - d_, w, DSitesInterdiction);
    auto decaler = [&](int64_t semainesEnPlus) {
      // An earlier day of the course belongs to an earlier week, so the set moves towards the low
      // bits before the cousin and towards the high bits after it. The mask drops weeks pushed out
      // of the year.
      return sens == 0 ? (w >> semainesEnPlus) & MasqueSites : (w << semainesEnPlus) & MasqueSites;
    };
    if (t.genre == 2) {
      // The calendar days within n - 1 days of the cousin's day, on that
      // side; a day of another week takes the week set shifted.
      for (int64_t i = 1; i < int64_t(std::min<uint32_t>(t.valeur, 7 * 52)); ++i) {
        const int64_t j = sens == 0 ? jour - i : jour + i;
        // Floor division again for days before the first week: jour = 1 and i = 3 give j = -2,
        // semaine = -1 and decalage = 5.
        const int64_t semaine = j >= 0 ? j / 7 : -((-j + 6) / 7);
        const int64_t decalage = j - semaine * 7;
        // Days are counted on a seven-day calendar but marked only if the grid has them: in a
        // five-day grid the day 5 of that example uses up a day of travel without marking
        // anything.
        if (decalage < jours_) MarquerJour(int32_t(decalage), decaler(semaine < 0 ? -semaine : semaine), DSitesInterdiction);
      }
    } else {
      // The rest of the cousin's week on that side, then m - 1 whole weeks.
      for (int32_t j = sens == 0 ? 0 : jour + 1; j < (sens == 0 ? jour : jours_); ++j)
        MarquerJour(j, w, DSitesInterdiction);
      // Starts at 1 because the cousin's week is already done: a travel of one week adds no other
      // week, one of three adds two.
      for (int64_t i = 1; i < int64_t(std::min<uint32_t>(t.valeur, 52)); ++i)
        for (int32_t j = 0; j < jours_; ++j) MarquerJour(j, decaler(i), DSitesInterdiction);
    }
    semaines &= ~w;
  }
}

void TContraintesSitesRessource::EvaluerRessource(uint32_t ressource, uint32_t relation, G genre,
                                                       uint64_t semaines) {
  if (!GenreGere(genre)) return;
  ressource_ = ressource;
  relation_ = relation;
  // Only two limits are asked for: the teacher's, and the class's for classes, tutorial groups and
  // options alike. The reset also drops the cousins of the previous resource.
  maxChangement_.Reinitialiser(Sites().MaxChangements(uint8_t(genre == G::Professeur ? G::Professeur : G::Classe)),
                               jours_, w_, d_);
  const bool pere = Parente(copie_) == TypeParenteCours::CoursPere;
  associees_.clear();
  if (EstGenreEleves(genre))
    RessourcesAssociees(ressource, 7, associees_);
  // The resource itself must be looked through even when it is not among its associated ones, or
  // its own courses would be missed.
  if (std::find(associees_.begin(), associees_.end(), ressource) == associees_.end())
    associees_.insert(associees_.begin(), ressource);
  // A course can be reached through several associated resources; it is judged once, or its
  // changes of site would be counted twice. It enters the list only after its weeks and sites
  // prove non-empty, so a relation that brings nothing does not hide a later one.
  std::vector<uint32_t> vus;
  for (uint32_t r : associees_) {
    TRelationCours::RelationsDeLaRessourceSurDomaine(r, semaines, relations_);
    for (uint32_t q : relations_) {
      TypeRelationCoursXi rq{};
      TypeCoursXi c{};
      if (!TRelationCours::Lire(q, rq) || rq.cours == cours_ || !TCours::Lire(rq.cours, c)) continue;
      if (Parente(c) == TypeParenteCours::CoursPere || !EstPlace(c.etat) || c.duree == 0 || c.place >= n_) continue;
      if (std::find(vus.begin(), vus.end(), rq.cours) != vus.end()) continue;
      // A father course does not collide with its own children, except an imposed one when
      // filsPropres_ is off or etats_ includes the imposed state.
      if (pere && TCours::NumeroPere(rq.cours) == cours_ &&
          !(Etat(c) == TypeEtatCours::Impose && (!filsPropres_ || etats_.Contient(TypeEtatCours::Impose))))
        continue;
      const uint64_t w = rq.semaines & c.domaineCours.semaines.Semaines() & semaines & semainesSites_;
      if (!w) continue;
      SitesDuCours(rq.cours, c, w, usages_, travail_);
      if (usages_.empty()) continue;
      vus.push_back(rq.cours);
      TParamCousin cousin{int32_t(c.place), int32_t(std::min<uint32_t>(c.duree, uint32_t(w_))), w, {}};
      Regrouper(usages_, cousin.sites);
      for (const auto& [s1, w1] : sites_)
        for (const auto& [s2, w2] : cousin.sites) {
          // The two sites matter only on weeks when both are used. TrajetLong takes this set by
          // reference and empties it if either direction is a long travel, which then skips
          // Transition.
          uint64_t communes = w1 & w2 & w;
          if (s1 == s2 || !communes) continue;
          TrajetLong(cousin, s1, s2, communes);
          if (communes) Transition(cousin, s1, s2, communes);
        }
      maxChangement_.AjouterCousin(cousin.place, cousin.duree, cousin.sites);
    }
  }
  TypeSites cours;
  for (const auto& [site, w] : sites_)
    if (w & semaines_) cours.emplace_back(site, w & semaines_);
  // Must follow the loop over all cousins: the number of changes depends on the whole row of
  // courses of the day.
  maxChangement_.Evaluer(cours, [this](uint32_t q, uint64_t w) { Marquer(q, q, w, DSitesNbTransitions); });
}

}  // namespace

std::unique_ptr<TContraintesSites> TContraintesSites::Creer(TValPlaces& valeurs, TDiagnostics* diagnostics,
                                                                      uint32_t cours, const TypeCoursXi& copie,
                                                                      uint64_t semaines, int32_t placesParJour,
                                                                      bool filsPropres,
                                                                      const TypeEnsembleEtatCours& etats) {
  // A null result means there is nothing to judge, so callers must test it. The positive
  // placesParJour also protects the divisions of the constructor.
  if (!Sites().GestionSitesActive() || placesParJour <= 0) return nullptr;
  TCardinalDynArray relations, travail;
  TRelationCours::RelationsDuCours(cours, relations);
  // The resources of the course that the site rules judge, with their weeks.
  std::vector<std::pair<TypeRelationCoursXi, uint32_t>> gerees;
  for (uint32_t n : relations) {
    TypeRelationCoursXi r{};
    if (TRelationCours::Lire(n, r) && GenreGere(r.genre) && (r.semaines & semaines)) gerees.emplace_back(r, n);
  }
  if (gerees.empty()) return nullptr;
  TypeUsages usages;
  SitesDuCours(cours, copie, semaines, usages, travail);
  if (usages.empty()) return nullptr;
  TypeSites sites;
  Regrouper(usages, sites);

  // Two sites on one week cannot both be right: every place is marked for
  // the rooms that bring them and for the resources on those weeks.
  uint64_t incoherentes = 0;
  for (std::size_t i = 0; i < sites.size(); ++i)
    for (std::size_t j = i + 1; j < sites.size(); ++j) incoherentes |= sites[i].second & sites[j].second;
  const uint32_t n = valeurs.NombrePlaces();
  if (incoherentes) {
    // The course's own site has salle 0 and no relation to report on, so only rooms are marked
    // here.
    for (const TUsage& u : usages)
      if (u.salle && (u.semaines & incoherentes))
        for (uint32_t p = 0; p < n; ++p)
          valeurs.AjouterSymptome(p, Domaine64(u.semaines & incoherentes), u.relation, u.salle, diagnostics, true,
                                  DSitesIncoherence);
    const uint64_t potentiel = copie.domainePotentiel.semaines.Semaines();
    for (const auto& [r, numero] : gerees) {
      // With filsPropres, weeks outside the potential domain count as if the relation covered
      // them.
      const uint64_t w = (filsPropres ? (r.semaines | ~potentiel) : r.semaines) & semaines & incoherentes;
      if (!w) continue;
      for (uint32_t p = 0; p < n; ++p)
        valeurs.AjouterSymptome(p, Domaine64(w), numero, r.ressource, diagnostics, true, DSitesIncoherence);
    }
  }
  return std::make_unique<TContraintesSitesRessource>(valeurs, diagnostics, cours, copie, semaines,
                                                           placesParJour, filsPropres, etats, std::move(sites));
}

// ---- Changes of site ----------------------------------------------------------------------

namespace {
// Each site once, with the union of its weeks.
void Unir(TypeSitesSemaines& sites, const TypeSitesSemaines& autres) {
  for (const auto& [site, w] : autres) {
    auto it = std::find_if(sites.begin(), sites.end(), [&](const auto& s) { return s.first == site; });
    if (it == sites.end())
      sites.emplace_back(site, w);
    else
      it->second |= w;
  }
}
}  // namespace

// Entries must stay disjoint, so one that is partly covered is split. With weeks 1-4 at 1, adding
// 1 on weeks 3-6 gives 3-4 at 2, 1-2 at 1 and 5-6 at 1. n is fixed before the loop, so the pieces
// appended are not visited again, and access is by index because push_back may move the storage.
void TChangementsSites::Compter(uint64_t semaines, uint32_t nombre) {
  uint64_t reste = semaines;
  for (std::size_t i = 0, n = changements_.size(); i < n; ++i) {
    const uint64_t dedans = changements_[i].semaines & semaines, dehors = changements_[i].semaines & ~semaines;
    if (!dedans) continue;
    reste &= ~dedans;
    const uint32_t avant = changements_[i].nombre;
    changements_[i] = {dedans, avant + nombre};
    if (dehors) changements_.push_back({dehors, avant});
  }
  if (reste) changements_.push_back({reste, nombre});
}

void TChangementsSites::Ajouter(const TypeSitesSemaines& sites) {
  if (derniers_.empty()) {
    derniers_ = sites;
    return;
  }
  uint64_t nouvelles = 0;
  for (const auto& [s, ws] : sites) {
    nouvelles |= ws;
    for (const auto& [l, wl] : derniers_)
      if (l != s && (ws & wl)) Compter(ws & wl, 1);
  }
  // A week without a new site keeps its old one. After site A on weeks 1-4, site B on weeks 3-4
  // counts one change there and leaves A on 1-2 and B on 3-4.
  TypeSitesSemaines restent;
  for (const auto& [l, wl] : derniers_)
    if (wl & ~nouvelles) restent.emplace_back(l, wl & ~nouvelles);
  Unir(restent, sites);
  derniers_ = std::move(restent);
}

// Adds only the counts; the sites reached last stay those of this row.
void TChangementsSites::Joindre(const TChangementsSites& autre) {
  for (const TChangementSite& c : autre.changements_) Compter(c.semaines, c.nombre);
}

// At least one place a day is kept because AjouterCousin divides by w_. The lists are cleared one
// by one rather than rebuilt, which lets each keep its storage for the next resource.
void TContrainteMaxChangement::Reinitialiser(uint32_t maximum, int32_t jours, int32_t placesParJour, int32_t duree) {
  maximum_ = maximum;
  jours_ = std::max(jours, 0);
  w_ = std::max(placesParJour, 1);
  d_ = duree;
  const std::size_t n = std::size_t(jours_) * std::size_t(w_);
  commencentApres_.resize(n);
  finissentAvant_.resize(n);
  for (auto& s : commencentApres_) s.clear();
  for (auto& s : finissentAvant_) s.clear();
  cousinsParJour_.assign(std::size_t(jours_), 0);
}

void TContrainteMaxChangement::AjouterCousin(int32_t place, int32_t duree, const TypeSitesSemaines& sites) {
  const int32_t jour = place / w_, slot = place % w_;
  if (place < 0 || jour >= jours_) return;
  ++cousinsParJour_[std::size_t(jour)];
  // With w_ = 10 and d_ = 2, a cousin of 2 places at slot 3 is stored at slot 2 as starting after
  // it and at slot 5 as ending before it. One at slot 0 can follow nothing in its day, so it has
  // no first entry.
  if (slot > 0) Unir(commencentApres_[std::size_t(place - 1)], sites);
  if (slot + duree <= w_ - d_) Unir(finissentAvant_[std::size_t(place + duree)], sites);
}

void TContrainteMaxChangement::Evaluer(const TypeSitesSemaines& sitesCours,
                                       const std::function<void(uint32_t, uint64_t)>& marquer) {
  if (d_ < 1 || d_ > w_) return;
  const int32_t derniere = w_ - d_;
  for (int32_t jour = 0; jour < jours_; ++jour) {
    if (cousinsParJour_[std::size_t(jour)] == 0) continue;
    const std::size_t debut = std::size_t(jour) * std::size_t(w_);
    // From the end of the day back: the courses that start after each place.
    listesApres_.assign(std::size_t(w_) + 1, TChangementsSites{});
    // Each place copies the row of the place after it and adds its own courses, so the rows run
    // backwards in time. The extra element at w_ is the empty row the last place starts from.
    for (int32_t p = w_ - 1; p >= 0; --p) {
      listesApres_[std::size_t(p)] = listesApres_[std::size_t(p) + 1];
      if (!commencentApres_[debut + std::size_t(p)].empty())
        listesApres_[std::size_t(p)].Ajouter(commencentApres_[debut + std::size_t(p)]);
    }
    // From the start of the day on: the courses that end before each start.
    listesAvant_.assign(std::size_t(derniere) + 1, TChangementsSites{});
    // Starts past derniere do not fit in the day, so no row is built for them.
    for (int32_t q = 0; q <= derniere; ++q) {
      if (q > 0) listesAvant_[std::size_t(q)] = listesAvant_[std::size_t(q) - 1];
      if (!finissentAvant_[debut + std::size_t(q)].empty())
        listesAvant_[std::size_t(q)].Ajouter(finissentAvant_[debut + std::size_t(q)]);
    }
    for (const auto& [site, semaines] : sitesCours) {
      const TypeSitesSemaines cours{{site, semaines}};
      for (int32_t q = 0; q <= derniere; ++q) {
        // The rows are copied because every site of the course is tried against them.
        TChangementsSites avant = listesAvant_[std::size_t(q)];
        avant.Ajouter(cours);
        // q + d_ - 1 is the last place the course holds, so this row has the courses starting at q
        // + d_ or later. With site A before, B for the course and A after, each side counts 1 and
        // the sum is 2, marked if the maximum is 1.
        TChangementsSites apres = listesApres_[std::size_t(q + d_ - 1)];
        apres.Ajouter(cours);
        avant.Joindre(apres);
        uint64_t depasse = 0;
        for (const TChangementSite& c : avant.Changements())
          if (c.nombre > maximum_) depasse |= c.semaines & semaines;
        if (depasse) marquer(uint32_t(debut) + uint32_t(q), depasse);
      }
    }
  }
}

}  // namespace vt
