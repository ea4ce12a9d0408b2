/*
 * Turns places into day and slot and back, works out a course's occurrences for one run, and
 * stores the competing cousinages in recycled lists. The master context merges the run's temporary
 * removals with the course's record, so both must go through the same week masks. Cousinage
 * managers on a thread hand their list storage to one another through thread-local state: the
 * destructor gives it up and Vider takes it back. The by-day lists then order cousinages by
 * starting slot for day-wise reading.
 */
#include "solver/engine/Contextes.h"

#include <algorithm>

#include "domain/placement/Semaines64.h"

#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "foundation/services/Resultat.h"

namespace vt {

// One mutable array for the process, zeros at first. TContexteMasterVT copies it when built, so a
// later change does not reach contexts that already exist.
TypeParametresEvaluation& ParametresEvaluationParDefaut() {
  static TypeParametresEvaluation p{};
  return p;
}

// ---- Temporary placements ---------------------------------------------------------------------

void TPlacementsTemporaires::Retirer(uint32_t cours, uint64_t semaines) {
  // Creates the course's entry if it has none. With place 5 on weeks 0110, removing 0010 leaves
  // place 5 on 0100 and puts 0010 under -1.
  TypeParPlace& p = parCours_[cours];
  for (auto it = p.begin(); it != p.end();) {
    it->second &= ~semaines;
    // An entry left without weeks is erased, and the iterator comes from erase because the old one
    // is no longer valid.
    it = it->second ? std::next(it) : p.erase(it);
  }
  p[-1] |= semaines;
}

const TPlacementsTemporaires::TypeParPlace* TPlacementsTemporaires::DuCours(uint32_t cours) const {
  auto it = parCours_.find(cours);
  return it == parCours_.end() ? nullptr : &it->second;
}

// ---- Master context ---------------------------------------------------------------------------

TContexteMaster::TContexteMaster(int32_t jours, const TypeDomaineHebdomadaire& semaines, int32_t placesParJour)
    : grille_(ZoneGrillePleine(jours, placesParJour)), semaines_(semaines), evaluation_(grille_) {
  // Every place number divides by the places per day.
  if (jours <= 0 || placesParJour <= 0) Nouveau<TResultatBaseContexteIncorrect>(true, false, nullptr)->Lever();
}

// A number outside the grid gives an empty zone rather than an error.
void TContexteMaster::RestreindreAPlace(int32_t numero) {
  const TypePointPlace p = PointDePlace(numero);
  evaluation_ = EstHorsGrille(p) ? ZoneVide() : ZoneCoins(p, p);
}

int32_t TContexteMaster::NumeroDePlace(const TypePointPlace& p) const noexcept {
  // One past the last valid number, which PointDePlace turns back into an off-grid point. With 5
  // days of 10 places, day 2 slot 3 is 23 and off-grid is 50.
  if (EstHorsGrille(p)) return NombrePlacesGrille();
  return p.jour * grille_.nombrePlaces + p.place;
}

TypeZonePlaces TContexteMaster::ZoneDebuts(int32_t duree) const noexcept {
  // The last start that still fits in the day: with last slot 9 and duration 3, it is 7, filling
  // 7, 8 and 9.
  const int32_t fin = std::min(grille_.dernierePlace - duree + 1, evaluation_.dernierePlace);
  return ZoneCoins(Point(evaluation_.premierJour, evaluation_.premierePlace), Point(evaluation_.dernierJour, fin));
}

void TContexteMaster::AjouterPlacementsTemporaires(const std::vector<uint32_t>& cours,
                                                   const TypeDomaineHebdomadaire& semaines) {
  if (cours.empty() || semaines.EstVide()) return;
  // Made only when there is something to remove, because Placements takes its short inline path as
  // long as this pointer is null.
  if (!temporaires_) temporaires_ = std::make_unique<TPlacementsTemporaires>();
  for (uint32_t c : cours) temporaires_->Retirer(c, semaines.Semaines());
}

TContexteMasterVT::TContexteMasterVT(int32_t jours, const TypeDomaineHebdomadaire& semaines, int32_t placesParJour)
    : TContexteMaster(jours, semaines, placesParJour), parametres_(ParametresEvaluationParDefaut()) {}

void TContexteMaster::PlacementsAvecTemporaires(uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                                                TypeNumerosEtDomaines& liste, TypeDomaineHebdomadaire& nonPlacees,
                                                const TypeCoursXi* lu) const {
  liste.nombre = 0;
  nonPlacees = DomaineVide;
  uint64_t temporaires = 0, retirees = 0;
  if (const auto* t = temporaires_ ? temporaires_->DuCours(cours) : nullptr)
    for (const auto& [place, s] : *t) {
      // Weeks moved elsewhere or removed are no longer at the recorded place.
      temporaires |= s;
      // Removed weeks count in both masks: temporaires takes them off the record's place, retirees
      // reports them as not placed. For a placed record on weeks 0111, removal 0010 and request
      // 0011, the record keeps 0001 and nonPlacees is 0010.
      if (place == -1)
        retirees |= s;
      else
        liste.Ajouter(uint32_t(place), Domaine64(s), 0);
    }
  // The record is read here only when the caller has not: clearing a copy
  // that is not used cost more than the rest of the call.
  TypeCoursXi copie;
  if (!lu) {
    copie = {};
    // With an unreadable record, the list keeps what the temporary entries gave and nonPlacees
    // stays empty.
    if (!TCours::Lire(cours, copie)) return;
  }
  Occurrences(lu ? *lu : copie, Masque64(semaines), temporaires, retirees, liste, nonPlacees);
}

// ---- Cousinages -------------------------------------------------------------------------------

namespace {
// The longest size seen per group and family at a manager's destruction. It never shrinks while
// the thread lives.
thread_local std::array<std::array<std::size_t, 2>, 3> longueursCousinages{};

// The lists of the thread's last manager, emptied, for the next one: every
// evaluation makes its manager anew, and each list was a heap block taken
// and given back each time.
struct TListesGardees {
  std::array<std::array<TGestionCousinages::TypeListe, 2>, 3> listes;
  TListesGardees() = default;
  TListesGardees(const TListesGardees&) = delete;
  TListesGardees& operator=(const TListesGardees&) = delete;
  ~TListesGardees();
};
// A plain bool needs no destruction, so a manager destroyed late in the thread's exit can still
// read it and leave the destroyed lists alone.
thread_local bool listesGardeesFermees = false;
thread_local TListesGardees listesGardees;
TListesGardees::~TListesGardees() { listesGardeesFermees = true; }
}  // namespace

TGestionCousinages::~TGestionCousinages() {
  for (std::size_t g = 0; g < listes_.size(); ++g)
    for (std::size_t f = 0; f < listes_[g].size(); ++f) {
      TypeListe& l = listes_[g][f];
      // Read before the clear below, which would make it zero.
      longueursCousinages[g][f] = std::max(longueursCousinages[g][f], l.size());
      if (listesGardeesFermees || l.capacity() == 0) continue;
      TypeListe& gardee = listesGardees.listes[g][f];
      // The larger block is kept and the smaller one is freed with this manager. Clearing before
      // the swap keeps pointers to this context's cousinages out of the thread's lists.
      if (l.capacity() > gardee.capacity()) {
        l.clear();
        l.swap(gardee);
      }
    }
}

void TGestionCousinages::Vider() noexcept {
  nombre_ = 0;
  for (std::size_t g = 0; g < listes_.size(); ++g)
    for (std::size_t f = 0; f < listes_[g].size(); ++f) {
      TypeListe& l = listes_[g][f];
      l.clear();
      // The swap leaves the thread's slot empty, so a second manager alive at the same time gets
      // its own storage. It comes before reserve, which then allocates only if the block is too
      // small.
      if (l.capacity() == 0 && !listesGardeesFermees) l.swap(listesGardees.listes[g][f]);
      try {
        l.reserve(longueursCousinages[g][f]);
      } catch (...) {
        // Without the room the list grows as it goes.
      }
    }
}

int32_t SignalerCousinGenantSurSemaines(TDiagnosticPlace& d, TypeSymptome symptome, const TCousinageVT& c,
                                        const TypeDomaineHebdomadaire& semaines) {
  // The index returned here ties the obstructing course to this diagnostic, so the diagnostic must
  // be added first.
  const int32_t i = d.AjouterDiagnostic(c.relation, symptome, semaines);
  d.AjouterGenant(i, c.coursCousin, 1, semaines);
  return i;
}

int32_t SignalerCousinGenant(TDiagnosticPlace& d, TypeSymptome symptome, const TCousinageVT& c) {
  return SignalerCousinGenantSurSemaines(d, symptome, c, c.semaines);
}

// ---- Cousinages by day ------------------------------------------------------------------------

TCousinagesParJour::TCousinagesParJour(const TypeZonePlaces& zone)
    : zone_(zone), jours_(std::size_t(std::max(zone.dernierJour + 1, 0))) {}

void TCousinagesParJour::Ajouter(const TCousinageVT* c, const TypeDomaineHebdomadaire& semaines) {
  const int32_t j = c->point.jour;
  // The table is indexed by absolute day from 0, even if the zone starts later: a zone of days 2
  // to 4 has 5 entries. A cousinage beyond the last day is dropped silently.
  if (j < 0 || j >= int32_t(jours_.size())) return;
  Jour& jour = jours_[std::size_t(j)];
  TCousinageParJour* n = noeuds_.Allouer();
  n->cousinage = c;
  n->semaines = semaines;
  const int32_t debut = c->point.place;
  if (!jour.premier || jour.premier->cousinage->point.place >= debut) {
    n->suivant = jour.premier;
    if (jour.premier) jour.premier->precedent = n;
    jour.premier = n;
  } else {
    // Stops at the last node starting no later than the new one. Adding start 6 to 2, 5, 8 stops
    // at 5 and links the node between 5 and 8.
    TCousinageParJour* p = jour.premier;
    while (p->suivant && p->suivant->cousinage->point.place <= debut) p = p->suivant;
    n->precedent = p;
    n->suivant = p->suivant;
    if (p->suivant) p->suivant->precedent = n;
    p->suivant = n;
  }
  ++jour.nombre;
}

int32_t TCousinagesParJour::Nombre(int32_t jour) const noexcept {
  return jour >= 0 && jour < int32_t(jours_.size()) ? jours_[std::size_t(jour)].nombre : 0;
}

const TCousinageParJour* TCousinagesParJour::Premier(int32_t jour) const noexcept {
  return jour >= 0 && jour < int32_t(jours_.size()) ? jours_[std::size_t(jour)].premier : nullptr;
}

void TCousinagesParJour::Vider() noexcept {
  // The heads point into noeuds_, so they must be reset whenever the nodes are recycled. Nodes
  // obtained from Premier must not be used afterwards.
  for (auto& j : jours_) j = Jour{};
  noeuds_.Recycler();
}

}  // namespace vt
