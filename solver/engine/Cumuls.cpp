/*
 * Adds up, week by week, the amounts that cousins bring to places or to keyed counters, and finds
 * the weeks that go beyond a limit. In the per-place tables a contribution to a whole zone is
 * queued, then replayed on a place when that place is read or changed, so even a read can write.
 * Requests for these tables are ranked, and the ranks later decide which tables stay and in what
 * order. Week sets are handled as 64-bit masks where bit w stands for week w, while its value sits
 * at index w - 1.
 */
#include "solver/engine/Cumuls.h"

#include "domain/placement/ParcoursSemaines.h"
#include "domain/placement/Semaines64.h"
#include "foundation/text/MethodesMathematique.h"

namespace vt {

namespace {
using D = TypeDomaineHebdomadaire;
D DomaineCumul(uint64_t v) { return Domaine64(v); }

// The weeks of the mask whose value goes beyond that week's limit.
template <class Valeurs, class Limite>
D SemainesAuDelaDe(const Valeurs& valeurs, uint64_t masque, Limite limite) {
  uint64_t r = 0;
  PourChaqueSemaine(masque, [&](int w) {
    // The comparison is strict: with a limit of 10, a week at 10 is left out and a week at 11 sets
    // its bit.
    if (DepasseLimite(valeurs[std::size_t(w - 1)], limite(w))) r |= uint64_t(1) << w;
  });
  return DomaineCumul(r);
}
}  // namespace

// The clamp comes before the narrowing cast, which would otherwise drop the high bits: 3000000000
// enters the sum as 2147483647.
void AjouterAuCumulSature(int32_t& cellule, int64_t valeur) noexcept {
  TMethodesMathematique::AjouterSature(cellule, int32_t(std::clamp<int64_t>(valeur, INT32_MIN + 1, INT32_MAX)));
}

// ---- Cumul per place --------------------------------------------------------------------------

TCumulParPlace::TCumulParPlace(uint32_t ident, const TypeZonePlaces& zone, bool detaille)
    : ident_(ident),
      zone_(zone),
      detaille_(detaille),
      cumuls_(uint32_t(std::max(NombreEntreesZone(zone), 1))),
      details_(uint32_t(std::max(NombreEntreesZone(zone), 1))),
      parPlace_(std::size_t(NombreEntreesZone(zone)), nullptr),
      appliquees_(parPlace_.size(), 0) {}

// The place pointers are cleared along with the recycling of the blocks they point into; one left
// behind would reach a record handed out again. The rank of the current request is not touched
// here, since Obtenir sets it right after.
void TCumulParPlace::Reinitialiser(uint32_t ident) noexcept {
  ident_ = ident;
  std::fill(parPlace_.begin(), parPlace_.end(), nullptr);
  // The counters can only have moved if something was queued, so the fill is skipped otherwise.
  // The test has to come before the queue is cleared.
  if (!differees_.empty()) std::fill(appliquees_.begin(), appliquees_.end(), 0);
  differees_.clear();
  premiereDirecte_ = UINT32_MAX;
  cumuls_.Recycler();
  details_.Recycler();
}

const TCumul* TCumulParPlace::Cumul(const TypePointPlace& p) {
  const int32_t i = IndiceStockage(zone_, p);
  if (i < 0) return nullptr;
  Appliquer(i);
  return parPlace_[std::size_t(i)];
}

// Gives the place's record, creating it if needed. What was queued for the place is replayed
// first, so that a direct addition lands after the earlier zone contributions and the details keep
// the order of arrival.
TCumul* TCumulParPlace::CumulCree(const TypePointPlace& p) {
  premiereDirecte_ = std::min(premiereDirecte_, demande_);
  const int32_t i = IndiceStockage(zone_, p);
  if (i < 0) return nullptr;
  Appliquer(i);
  TCumul*& c = parPlace_[std::size_t(i)];
  if (!c) c = cumuls_.Allouer();
  return c;
}

// Brings one entry up to date with the queue. Its counter says how many queued contributions it
// has already examined: with 3 queued and a counter of 1, the second and third are replayed and
// the counter ends at 3.
void TCumulParPlace::Appliquer(int32_t entree) {
  uint32_t& faites = appliquees_[std::size_t(entree)];
  const auto n = uint32_t(differees_.size());
  if (faites == n) return;
  // Entries run slot by slot within a day: with 8 slots per day and a first day of 2, entry 19 is
  // day 4, at the first slot plus 3.
  const TypePointPlace p = Point(zone_.premierJour + entree / zone_.nombrePlaces,
                                 zone_.premierePlace + entree % zone_.nombrePlaces);
  // The counter also advances past contributions that miss this place or have no week left, so
  // they are not examined again.
  for (; faites < n; ++faites) {
    const Differee& d = differees_[faites];
    if (!ZoneContientPoint(d.zone, p)) continue;
    uint64_t m = d.semaines;
    // The occupation is consulted now, not when the contribution was queued, which is why it has
    // to stay unchanged in between.
    if (d.occupation) m &= ~Masque64(d.occupation->Semaines(p, d.occupant));
    if (m == 0) continue;
    TCumul*& c = parPlace_[std::size_t(entree)];
    if (!c) c = cumuls_.Allouer();
    Contribuer(*c, d.cousinage, d.montant, m, d.contributeur);
  }
}

void TCumulParPlace::Detailler(TCumul& c, const TCousinageVT* cousinage, int64_t contributeur, const D& s,
                               int32_t montant) {
  if (!detaille_) return;
  TDetailCumul* d = details_.Allouer();
  *d = TDetailCumul{c.details, cousinage, contributeur, s, montant};
  c.details = d;
}

void TCumulParPlace::AjouterContribution(const TypePointPlace& p, const TCousinageVT* cousinage, int32_t montant,
                                         const D& semaines, int64_t contributeur) {
  TCumul* c = CumulCree(p);
  if (!c) return;
  Contribuer(*c, cousinage, montant, Masque64(semaines), contributeur);
}

// Common end of direct and replayed contributions. An amount of 4 on weeks 2 and 3, then 5 on week
// 3, gives values 4 and 9, a maximum of 9 and a count of 2. The maximum is a peak: a later
// negative amount lowers the cell but not the maximum.
void TCumulParPlace::Contribuer(TCumul& c, const TCousinageVT* cousinage, int32_t montant, uint64_t semaines,
                                int64_t contributeur) {
  Detailler(c, cousinage, contributeur, DomaineCumul(semaines), montant);
  // The count, not the field's value, tells the first contribution. Contributors 7, 7, 9 give 7,
  // 7, then -1.
  if (c.nombre == 0)
    c.contributeurUnique = contributeur;
  else if (c.contributeurUnique != contributeur)
    c.contributeurUnique = -1;
  c.semaines = DomaineCumul(Masque64(c.semaines) | semaines);
  PourChaqueSemaine(semaines, [&](int w) {
    int32_t& v = c.valeurs[std::size_t(w - 1)];
    AjouterAuCumul(v, montant);
    c.maximum = std::max(c.maximum, v);
  });
  ++c.nombre;
}

void TCumulParPlace::AjouterContributionSurZone(const TypeZonePlaces& z, const TCousinageVT* cousinage,
                                                int32_t montant, uint64_t semaines, int64_t contributeur,
                                                const TDomaineParIdParPlace* occupation, uint32_t occupant) {
  // Contributions without weeks or places are dropped here, so the queue holds none that every
  // entry would have to skip.
  semaines = Masque64(DomaineCumul(semaines));
  if (semaines == 0 || EstZoneVide(z)) return;
  differees_.push_back({z, cousinage, contributeur, semaines, occupation, occupant, montant, demande_});
}

// Ranks grow with each request and the queue is filled in that order, so the first queued
// contribution that some place takes has the lowest rank. With rank 2 blocked everywhere, rank 5
// taken and a first direct addition at 7, the result is 5.
uint32_t TCumulParPlace::PremierePrise() const {
  uint32_t r = premiereDirecte_;
  // The occupation is asked until a place takes some week, most often at the
  // first place of the first contribution.
  for (const Differee& d : differees_) {
    // From here on the queued ranks can no longer beat the direct addition.
    if (d.demande >= r) break;
    bool prise = d.occupation == nullptr;
    for (int32_t j = d.zone.premierJour; j <= d.zone.dernierJour && !prise; ++j)
      for (int32_t s = d.zone.premierePlace; s <= d.zone.dernierePlace && !prise; ++s)
        prise = (d.semaines & ~Masque64(d.occupation->Semaines(Point(j, s), d.occupant))) != 0;
    if (prise) return d.demande;
  }
  return r;
}

void TCumulParPlace::Forcer(const TypePointPlace& p, const TCousinageVT* cousinage, int32_t montant,
                            const D& semaines) {
  TCumul* c = CumulCree(p);
  if (!c) return;
  Detailler(*c, cousinage, -1, semaines, montant);
  c->contributeurUnique = 0;
  c->semaines = DomaineCumul(Masque64(c->semaines) | Masque64(semaines));
  c->maximum = -1;
  // Forced amounts are combined bit by bit rather than added: 1 then 4 gives 5, and 4 twice stays
  // 4.
  PourChaqueSemaine(Masque64(semaines), [&](int w) { c->valeurs[std::size_t(w - 1)] |= montant; });
  ++c->nombre;
}

// Weeks that no contribution touched are excluded. This matters for a negative limit, such as a
// maximum of 2 for a duration of 3, which gives -1: an untouched week at 0 would otherwise exceed
// it.
D TCumulParPlace::SemainesAuDela(const TCumul& c, int32_t limite, const D& semaines) {
  return SemainesAuDelaDe(c.valeurs, Masque64(semaines) & Masque64(c.semaines), [limite](int) { return limite; });
}

// Every call uses up a rank, even when the table already exists. The returned reference survives
// growth of the list, which holds pointers, but the table may serve another identifier after a
// reset.
TCumulParPlace& TCumulParPlaceParId::Obtenir(uint32_t ident) {
  const uint32_t demande = demandes_++;
  // A cousin brings its amount to every place of its day under one relation:
  // the calls come in runs of the same identifier.
  if (dernier_ < nombre_ && liste_[std::size_t(dernier_)]->Ident() == ident) {
    liste_[std::size_t(dernier_)]->demande_ = demande;
    return *liste_[std::size_t(dernier_)];
  }
  for (int32_t i = 0; i < nombre_; ++i)
    if (liste_[std::size_t(i)]->Ident() == ident) {
      dernier_ = i;
      liste_[std::size_t(i)]->demande_ = demande;
      return *liste_[std::size_t(i)];
    }
  // Tables beyond the live count are spares from earlier use; one is taken before a new one is
  // built.
  if (std::size_t(nombre_) < liste_.size()) {
    liste_[std::size_t(nombre_)]->Reinitialiser(ident);
  } else {
    liste_.push_back(std::make_unique<TCumulParPlace>(ident, zone_, detaille_));
  }
  dernier_ = nombre_;
  liste_[std::size_t(nombre_)]->demande_ = demande;
  return *liste_[std::size_t(nombre_++)];
}

// With first ranks 4, none and 2, the third table comes first, then the first, and the second
// becomes a spare beyond a live count of 2.
void TCumulParPlaceParId::GarderLesPrises() {
  ordre_.clear();
  bool range = true;
  for (int32_t i = 0; i < nombre_; ++i) {
    const uint32_t r = liste_[std::size_t(i)]->PremierePrise();
    if (r == UINT32_MAX) continue;
    if (!ordre_.empty() && ordre_.back().first > r) range = false;
    ordre_.push_back({r, i});
  }
  // Nothing moves when no table is dropped and the ranks already rise.
  if (range && int32_t(ordre_.size()) == nombre_) return;
  // Ranks are unique: the sort is the order wanted.
  std::sort(ordre_.begin(), ordre_.end());
  std::vector<std::unique_ptr<TCumulParPlace>> gardees;
  gardees.reserve(liste_.size());
  // Moving leaves null pointers in the old list, by which the next loop recognises the tables not
  // kept.
  for (const auto& [r, i] : ordre_) gardees.push_back(std::move(liste_[std::size_t(i)]));
  // The others wait for the next identifiers.
  for (auto& t : liste_)
    if (t) gardees.push_back(std::move(t));
  liste_.swap(gardees);
  nombre_ = int32_t(ordre_.size());
  dernier_ = 0;
}

// Takes no rank, so looking a table up does not affect the later ordering.
TCumulParPlace* TCumulParPlaceParId::Trouver(uint32_t ident) const noexcept {
  for (int32_t i = 0; i < nombre_; ++i)
    if (liste_[std::size_t(i)]->Ident() == ident) return liste_[std::size_t(i)].get();
  return nullptr;
}

// ---- TCumuls ----------------------------------------------------------------------------------

void TCumuls::Valeurs(uint32_t ident, uint8_t genre, uint32_t cle, TypeValeursSemaines& valeurs) const noexcept {
  ValeursDe({ident, genre, cle}, valeurs);
}

uint32_t TCumuls::Bornes(uint32_t ident, uint8_t genre, uint32_t cle, TypeValeursSemaines& debuts,
                         TypeValeursSemaines& fins) const noexcept {
  const uint32_t n = Trouver({ident, genre, cle});
  if (!n) {
    debuts.fill(0);
    fins.fill(0);
    return 0;
  }
  debuts = (*this)[n].debuts;
  fins = (*this)[n].fins;
  return n;
}

void TCumuls::Ajouter(uint32_t ident, uint8_t genre, int32_t montant, const D& semaines, uint32_t cle) {
  // This reference holds only until another record is created, which may move them all.
  auto& e = (*this)[Obtenir(ident, genre, cle)];
  PourChaqueSemaine(Masque64(semaines), [&](int w) { AjouterAuCumul(e.valeurs[std::size_t(w - 1)], montant); });
}

void TCumuls::Fixer(uint32_t ident, uint8_t genre, int32_t valeur, int semaine, uint32_t cle) {
  // Tested before the lookup, so a week outside 1 to 52 creates no record.
  if (semaine < 1 || semaine > 52) return;
  (*this)[Obtenir(ident, genre, cle)].valeurs[std::size_t(semaine - 1)] = valeur;
}

D TCumuls::SemainesAuDessusDesMaxima(uint32_t numero, const TypeValeursSemaines& maxima, const D& semaines) const {
  if (numero == 0 || numero > uint32_t(Nombre())) return DomaineVide;
  // The maxima serve directly as limits: a 0 here is a limit of zero, not the absence of one as in
  // LimiteDuMaximum.
  return SemainesAuDelaDe((*this)[numero].valeurs, Masque64(semaines),
                          [&maxima](int w) { return maxima[std::size_t(w - 1)]; });
}

D TCumuls::SemainesAuDessus(uint32_t numero, int32_t limite, const D& semaines) const {
  if (numero == 0 || numero > uint32_t(Nombre())) return DomaineVide;
  return SemainesAuDelaDe((*this)[numero].valeurs, Masque64(semaines), [limite](int) { return limite; });
}

void TCumuls::EtendrePlages(const TCousinageVT& c, uint8_t genre, const D& semaines, uint32_t cle) {
  auto& e = (*this)[Obtenir(c.relation, genre, cle)];
  // The end is exclusive: place 4 with duration 2 spans 4 to 6.
  const int32_t s = c.point.place, f = c.point.place + c.duree;
  PourChaqueSemaine(Masque64(c.semaines) & Masque64(semaines), [&](int w) {
    int32_t& debut = e.debuts[std::size_t(w - 1)];
    int32_t& fin = e.fins[std::size_t(w - 1)];
    if (debut < fin) {
      if (s < debut)
        debut = s;
      else if (fin < f)
        fin = f;
    } else {
      // A start not below the end means no span yet, as in a new record where both are 0. The
      // cousin's span replaces it, or slot 0 would pass for a real start.
      debut = s;
      fin = f;
    }
  });
}

// ---- Synchronous cumuls -----------------------------------------------------------------------

void TCumulsSynchrones::Valeurs(int32_t valeur, uint32_t ident, TypeValeursSemaines& valeurs, uint32_t cle,
                                uint8_t genre) const noexcept {
  ValeursDe({valeur, ident, genre, cle}, valeurs);
}

void TCumulsSynchrones::Ajouter(int32_t valeur, uint32_t ident, int32_t montant, const D& semaines, uint32_t cle,
                                uint8_t genre) {
  // Leaving before the lookup avoids creating a record of zeros that Nombre and Index would show.
  if (montant == 0) return;
  auto& e = (*this)[Obtenir({valeur, ident, genre, cle})];
  PourChaqueSemaine(Masque64(semaines), [&](int w) { AjouterAuCumul(e.valeurs[std::size_t(w - 1)], montant); });
}

namespace {
// Tables given back wait here for the next evaluation.
struct PoolSynchrones {
  // These pointers have the ordinary deleter, so destroying the pool frees its tables instead of
  // giving them back to it.
  std::vector<std::unique_ptr<TCumulsSynchrones>> tables;
};
using ReserveSynchrones = TReserveProcessus<PoolSynchrones>;
}  // namespace

void TRendreCumulsSynchrones::operator()(TCumulsSynchrones* t) const noexcept {
  if (!t) return;
  t->Vider();
  if (PoolSynchrones* p = ReserveSynchrones::Obtenir()) {
    try {
      // Growing the list may throw, and this operator is noexcept. On failure the list has not
      // taken ownership, so the delete below is the only one.
      p->tables.emplace_back(t);
      return;
    } catch (...) {
      // A table that cannot be kept is freed instead.
    }
  }
  delete t;
}

PtrCumulsSynchrones ObtenirCumulsSynchrones() {
  if (PoolSynchrones* p = ReserveSynchrones::Obtenir(); p && !p->tables.empty()) {
    // Ownership passes to the pointer type that returns the table to the pool; the slot removed
    // next is already null.
    PtrCumulsSynchrones t(p->tables.back().release());
    p->tables.pop_back();
    return t;
  }
  return PtrCumulsSynchrones(new TCumulsSynchrones);
}

std::size_t NombreCumulsSynchronesEnReserve() noexcept {
  const PoolSynchrones* p = ReserveSynchrones::Existante();
  return p ? p->tables.size() : 0;
}

}  // namespace vt
