/*
 * Stores objects, week integers, week sets and identifier lists per place of a zone, through an
 * index that is negative outside it: such reads find nothing and such writes are dropped. Released
 * tables are emptied and kept for a zone of the same sizes, object tables in a process-wide pool
 * and list tables in a reserve per thread. The lists sorted by identifier take their content in
 * two ways: a write at one place goes straight into its list, while a write over a span waits in
 * an array, chained per identifier and found by hashing. Questions about one identifier's weeks
 * read both; reading a whole list first folds the spans in.
 */
#include "solver/engine/ParPlace.h"

#include <algorithm>
#include <cstring>

namespace vt {

// ---- Object tables ----------------------------------------------------------------------------

void* TObjetParPlace::Objet(const TypePointPlace& p, bool creer) {
  const int32_t i = IndiceStockage(zone_, p);
  if (i < 0) return nullptr;
  // The array is made at the first creation, so a table that is only read takes no room for it.
  if (objets_.empty()) {
    if (!creer) return nullptr;
    objets_.assign(std::size_t(NombreEntreesZone(zone_)), nullptr);
  }
  void*& o = objets_[std::size_t(i)];
  if (!o && creer) o = CreerObjet();
  return o;
}

// The objects stay in their slots, reset: a table coming back from the pool has them ready, and
// Objet makes new ones only in empty slots.
void TObjetParPlace::Vider() {
  for (void* o : objets_)
    if (o) ViderObjet(o);
}

// Has to run while the subclass part still exists, since DetruireObjet is virtual and pure in the
// base. It leaves the table as before its first object, so a second call finds nothing to free.
void TObjetParPlace::DetruireObjets() noexcept {
  for (void*& o : objets_)
    if (o) {
      DetruireObjet(o);
      o = nullptr;
    }
  objets_.clear();
}

namespace {
struct EntreePool {
  // Only a view: the characters that NomClasse answers must outlive the entry.
  std::string_view nom;
  int32_t jours, places;
  TObjetParPlace* objet;
};
// The pool owns what it holds.
struct Pool {
  std::vector<EntreePool> entrees;
  ~Pool() {
    for (auto& e : entrees) delete e.objet;
  }
};
using ReservePool = TReserveProcessus<Pool>;
Pool* LePool() { return ReservePool::Obtenir(); }
}  // namespace

TObjetParPlace* TPoolParPlace::Prendre(std::string_view nom, const TypeZonePlaces& zone) {
  Pool* pool = LePool();
  if (!pool) return nullptr;
  // From the end, so the table released last is reused first.
  for (std::size_t i = pool->entrees.size(); i-- > 0;) {
    EntreePool& e = pool->entrees[i];
    // The stored name came from NomClasse, the one asked for is T::Nom. They must be equal for a
    // table to be found again, and distinct between classes, because Obtenir casts the result to T
    // without a check.
    if (e.nom == nom && e.jours == zone.nombreJours && e.places == zone.nombrePlaces) {
      TObjetParPlace* o = e.objet;
      // Leaving the pool is a transfer of ownership: an entry kept here would be deleted by Pool's
      // destructor as well.
      pool->entrees.erase(pool->entrees.begin() + std::ptrdiff_t(i));
      o->zone_ = zone;
      return o;
    }
  }
  return nullptr;
}

// The sizes noted here are the key under which Rendre files the table. A table that did not pass
// through here is deleted on release.
void TPoolParPlace::Marquer(TObjetParPlace& objet, const TypeZonePlaces& zone) noexcept {
  objet.poolable_ = true;
  objet.jours_ = zone.nombreJours;
  objet.places_ = zone.nombrePlaces;
}

void TPoolParPlace::Rendre(TObjetParPlace* objet) noexcept {
  if (!objet) return;
  Pool* pool = objet->poolable_ ? LePool() : nullptr;
  if (pool) {
    try {
      objet->Vider();
      // push_back either adds the entry or leaves the vector as it was, so the delete below cannot
      // free a table that the pool also holds.
      pool->entrees.push_back({objet->NomClasse(), objet->jours_, objet->places_, objet});
      return;
    } catch (...) {
      // A table that cannot be kept is freed instead.
    }
  }
  delete objet;
}

void TPoolParPlace::Finaliser() noexcept { ReservePool::Finaliser(); }

std::size_t TPoolParPlace::NombreEnReserve() noexcept {
  // Existante, not Obtenir, so that asking for the count does not create the pool.
  const Pool* p = ReservePool::Existante();
  return p ? p->entrees.size() : 0;
}

void TRendreAuPool::operator()(TObjetParPlace* objet) const noexcept { TPoolParPlace::Rendre(objet); }

// ---- Integers per week per place --------------------------------------------------------------

void TIntegerParSemaineParPlace::Reinitialiser() noexcept {
  for (auto& v : valeurs_) v.fill(0);
}

void TIntegerParSemaineParPlace::Lire(const TypePointPlace& p, TypeSemaines& valeurs) const noexcept {
  const int32_t i = IndiceStockage(zone_, p);
  if (i < 0)
    valeurs.fill(0);
  else
    valeurs = valeurs_[std::size_t(i)];
}

void TIntegerParSemaineParPlace::Ecrire(const TypePointPlace& p, const TypeSemaines& valeurs) noexcept {
  const int32_t i = IndiceStockage(zone_, p);
  if (i >= 0) valeurs_[std::size_t(i)] = valeurs;
}

void TIntegerParSemaineParPlace::Ajouter(const TypePointPlace& p, const TypeDomaineHebdomadaire& semaines,
                                         int32_t montant) noexcept {
  const int32_t i = IndiceStockage(zone_, p);
  if (i < 0) return;
  auto& v = valeurs_[std::size_t(i)];
  // Bit s stands for week s, kept at index s - 1: a mask with bits 1 and 3 set changes v[0] and
  // v[2]. The index is not checked, so the set may hold weeks 1 to 52 only.
  for (uint64_t m = Masque64(semaines); m; m &= m - 1) v[std::size_t(std::countr_zero(m) - 1)] += montant;
}

// ---- Week set per place -----------------------------------------------------------------------

void TypeDomaineParPlace::Initialiser(const TypeZonePlaces& z) {
  zone = z;
  domaines.assign(std::size_t(NombreEntreesZone(z)), DomaineVide);
}

TypeDomaineHebdomadaire TypeDomaineParPlace::Lire(const TypePointPlace& p) const noexcept {
  const int32_t i = IndiceStockage(zone, p);
  return i < 0 ? DomaineVide : domaines[std::size_t(i)];
}

void TypeDomaineParPlace::Ecrire(const TypePointPlace& p, const TypeDomaineHebdomadaire& d) noexcept {
  const int32_t i = IndiceStockage(zone, p);
  if (i >= 0) domaines[std::size_t(i)] = d;
}

// ---- Lists per place --------------------------------------------------------------------------

TInfosParPlace::TInfosParPlace(const TypeZonePlaces& zone)
    : zone_(zone), nombreTetes_(std::size_t(NombreEntreesZone(zone))), tetes_(std::make_unique<Tete[]>(nombreTetes_)) {}

void TInfosParPlace::Ajouter(const TypePointPlace& p, uint32_t ident, const TypeDomaineHebdomadaire& semaines) {
  const int32_t i = IndiceStockage(zone_, p);
  if (i < 0) return;
  // No search for the identifier: added twice, it has two nodes, the newer first.
  Pousser(tetes_[std::size_t(i)], ident, semaines);
}

TInfoParPlace* TInfosParPlace::Premier(const TypePointPlace& p) const noexcept {
  const int32_t i = IndiceStockage(zone_, p);
  return i < 0 ? nullptr : tetes_[std::size_t(i)].premier;
}

int32_t TInfosParPlace::Nombre(const TypePointPlace& p) const noexcept {
  const int32_t i = IndiceStockage(zone_, p);
  return i < 0 ? 0 : tetes_[std::size_t(i)].nombre;
}

void TInfosParPlace::Vider() noexcept {
  // Heads and nodes go together: a head left as it was would point at a recycled node.
  std::fill_n(tetes_.get(), nombreTetes_, Tete{});
  infos_.Recycler();
}

namespace {
// A table's heads serve any zone of its sizes once its corners are set.
bool TaillesInfos(const TypeZonePlaces& a, const TypeZonePlaces& b) noexcept {
  return a.nombreJours == b.nombreJours && a.nombrePlaces == b.nombrePlaces;
}

// Bounded by count: a kept table holds its heads only, its nodes' blocks go
// to the allocators' own reserve.
class TReserveInfosParPlace {
 public:
  static constexpr std::size_t Plafond = 128;

  TReserveInfosParPlace() = default;
  TReserveInfosParPlace(const TReserveInfosParPlace&) = delete;
  TReserveInfosParPlace& operator=(const TReserveInfosParPlace&) = delete;
  ~TReserveInfosParPlace();

  // The last kept of the zone's sizes, nil when none.
  TInfosParPlace* Prendre(const TypeZonePlaces& zone) noexcept {
    for (std::size_t i = tables_.size(); i-- > 0;)
      if (TaillesInfos(tables_[i]->Zone(), zone)) {
        TInfosParPlace* t = tables_[i];
        tables_.erase(tables_.begin() + std::ptrdiff_t(i));
        return t;
      }
    return nullptr;
  }
  // False when the table is not kept: the caller frees it.
  bool Garder(TInfosParPlace* table) noexcept {
    // A full reserve keeps what it has and turns the newcomer away.
    if (tables_.size() >= Plafond) return false;
    try {
      tables_.push_back(table);
    } catch (...) {
      return false;
    }
    return true;
  }
  std::size_t Nombre() const noexcept { return tables_.size(); }

 private:
  std::vector<TInfosParPlace*> tables_;
};

// Set once the thread's reserve is gone: a table freed later (an object of
// static duration) is destroyed at once.
thread_local bool reserveInfosFermee = false;
// Its destructor writes the flag above, a plain bool with no destructor of its own, which
// therefore stays readable while the thread's other objects end.
thread_local TReserveInfosParPlace reserveInfos;

TReserveInfosParPlace::~TReserveInfosParPlace() {
  reserveInfosFermee = true;
  for (TInfosParPlace* t : tables_) delete t;
}
}  // namespace

void TRendreInfosParPlace::operator()(TInfosParPlace* table) const noexcept {
  if (!table) return;
  if (!reserveInfosFermee) {
    // Emptied now, so that the next user finds it as new.
    static_assert(std::is_trivially_copyable_v<TInfosParPlace::Tete>);
    // All heads in one block: a null first node and a count of 0. The assertion guards this, since
    // a head that gained a non-trivial member could not be cleared by bytes.
    std::memset(static_cast<void*>(table->tetes_.get()), 0, table->nombreTetes_ * sizeof(TInfosParPlace::Tete));
    table->infos_.Reinitialiser();
    if (reserveInfos.Garder(table)) return;
  }
  // TInfosParPlace has no virtual destructor, so this deleter must be given tables of exactly that
  // type, not a TDomaineParIdParPlace.
  delete table;
}

void RenouvelerInfosParPlace(PtrInfosParPlace& table, const TypeZonePlaces& zone) {
  if (table && TaillesInfos(table->Zone(), zone)) {
    table->Vider();
    // Equal sizes may come with other corners, and the index is computed from the zone.
    table->zone_ = zone;
    return;
  }
  // Given back before another is looked for. Its sizes differ from the zone's, so Prendre cannot
  // return this same table.
  table.reset();
  TInfosParPlace* t = reserveInfosFermee ? nullptr : reserveInfos.Prendre(zone);
  if (t)
    t->zone_ = zone;
  else
    t = new TInfosParPlace(zone);
  table.reset(t);
}

std::size_t NombreInfosParPlaceEnReserve() noexcept { return reserveInfosFermee ? 0 : reserveInfos.Nombre(); }

void TDomaineParIdParPlace::AjouterOuUnir(const TypePointPlace& p, uint32_t ident,
                                          const TypeDomaineHebdomadaire& semaines) {
  const int32_t i = IndiceStockage(zone_, p);
  // Written to the list even while spans wait: Semaines unites the two and Fondre merges them
  // later, so the order of the writes does not change the weeks.
  if (i >= 0) AjouterOuUnirA(tetes_[std::size_t(i)], ident, semaines);
}

namespace {
// Tags that are only named: each gives its kind of vector a reserve of its own.
struct EtiquettePlages;
struct EtiquetteCases;
}  // namespace

TDomaineParIdParPlace::~TDomaineParIdParPlace() {
  plages_.clear();
  // Zeroed but not shortened: the next owner takes the vector as a ready hash table, whose size is
  // still a power of two and whose slots are all empty.
  std::fill(cases_.begin(), cases_.end(), 0u);
  TReserveFil<Plage, EtiquettePlages>::Rendre(plages_);
  TReserveFil<uint32_t, EtiquetteCases>::Rendre(cases_);
}

void TDomaineParIdParPlace::AjouterOuUnirSurZone(const TypeZonePlaces& z, uint32_t ident, uint64_t semaines) {
  // Clipped as PourChaqueEntree clips.
  const int32_t j0 = std::max(z.premierJour, zone_.premierJour);
  const int32_t j1 = std::min(z.dernierJour, zone_.premierJour + zone_.nombreJours - 1);
  const int32_t s0 = std::max(z.premierePlace, zone_.premierePlace);
  const int32_t s1 = std::min(z.dernierePlace, zone_.premierePlace + zone_.nombrePlaces - 1);
  if (j0 > j1 || s0 > s1) return;
  // A new span can fill a slot remembered as absent, and growth moves the slots.
  caseLue_ = -2;
  const uint64_t m = semaines;
  if (plages_.capacity() == 0) {
    TReserveFil<Plage, EtiquettePlages>::Prendre(plages_);
    TReserveFil<uint32_t, EtiquetteCases>::Prendre(cases_);
  }
  // Done before Case, which needs an empty slot to end its search and whose reference would not
  // survive growth. It counts spans, at least as many as identifiers: 64 slots take 32 spans, and
  // the 33rd (2 * 33 = 66) doubles them.
  if (2 * (plages_.size() + 1) > cases_.size()) AgrandirCases();
  uint32_t& c = Case(ident);
  if (c != 0) {
    // The identifier's same span again (its several relations): one entry.
    Plage& derniere = plages_[c - 1];
    // Only the newest span is compared. An equal but older one stays as a separate entry, which
    // changes nothing in the united weeks.
    if (derniere.j0 == j0 && derniere.j1 == j1 && derniere.s0 == s0 && derniere.s1 == s1) {
      derniere.semaines |= m;
      return;
    }
  }
  // The slot's old value becomes the link to the previous span. An identifier whose first span is
  // plages_[0] has slot value 1; if its second is plages_[3], that one links to 1 and the slot
  // becomes 4.
  plages_.push_back({j0, j1, s0, s1, m, ident, c});
  c = uint32_t(plages_.size());
}

uint32_t TDomaineParIdParPlace::DernierePlage(uint32_t ident) const noexcept {
  // The slot is remembered, not its content, and absence is remembered too (-1). As const calls
  // write this memory, one table must not be asked by two threads at once.
  if (caseLue_ == -2 || identLu_ != ident) {
    const uint32_t* c = CaseLue(ident);
    caseLue_ = c ? int32_t(c - cases_.data()) : -1;
    identLu_ = ident;
  }
  return caseLue_ < 0 ? 0 : cases_[std::size_t(caseLue_)];
}

uint64_t TDomaineParIdParPlace::SemainesDesPlages(const TypePointPlace& p, uint32_t ident) const noexcept {
  uint64_t m = 0;
  // Links are indexes plus one, so 0 ends the walk from the newest span to the oldest.
  for (uint32_t k = DernierePlage(ident); k != 0;) {
    const Plage& g = plages_[k - 1];
    if (p.jour >= g.j0 && p.jour <= g.j1 && p.place >= g.s0 && p.place <= g.s1) m |= g.semaines;
    k = g.precedente;
  }
  return m;
}

void TDomaineParIdParPlace::SemainesDuJour(int32_t jour, int32_t s0, int32_t s1, uint32_t ident,
                                           uint64_t* semaines) const noexcept {
  // No node taken, every list is empty: an evaluation's occupation is all
  // spans, and walking the places of the day for their empty lists cost as
  // much as the spans.
  if (infos_.Blocs().NombreAlloues() == 0) {
    // Here or in the loop below, the whole output is set before the spans are united into it, so
    // the caller need not clear it.
    if (s1 >= s0) std::fill_n(semaines, std::size_t(s1 - s0 + 1), uint64_t(0));
  } else {
    for (int32_t s = s0; s <= s1; ++s) {
      const int32_t i = IndiceStockage(zone_, Point(jour, s));
      semaines[s - s0] = i < 0 ? 0 : SemainesDeLaListe(i, ident);
    }
  }
  if (plages_.empty()) return;
  // The spans are clipped to the zone: they reach no place that Semaines
  // would leave empty for being outside it.
  for (uint32_t k = DernierePlage(ident); k != 0;) {
    const Plage& g = plages_[k - 1];
    k = g.precedente;
    if (jour < g.j0 || jour > g.j1) continue;
    // Only the common places: asked for 4 to 8 with a span over 6 to 10, it writes semaines[2] to
    // semaines[4].
    for (int32_t s = std::max(s0, g.s0), fin = std::min(s1, g.s1); s <= fin; ++s) semaines[s - s0] |= g.semaines;
  }
}

void TDomaineParIdParPlace::JoursDe(uint32_t ident, int32_t& j0, int32_t& j1) const noexcept {
  // A node may belong to any identifier and the lists are not searched here, so the answer widens
  // to the whole zone.
  if (infos_.Blocs().NombreAlloues() != 0) {
    j0 = zone_.premierJour;
    j1 = zone_.premierJour + zone_.nombreJours - 1;
    return;
  }
  j0 = 1;
  j1 = 0;
  if (plages_.empty()) return;
  for (uint32_t k = DernierePlage(ident); k != 0;) {
    const Plage& g = plages_[k - 1];
    k = g.precedente;
    // j0 > j1 still means no span seen, as clipped spans have j0 <= j1. The result is the
    // enclosing range: spans on days 1 to 2 and on day 5 give 1 to 5, although 3 and 4 have none.
    if (j0 > j1) {
      j0 = g.j0;
      j1 = g.j1;
    } else {
      j0 = std::min(j0, g.j0);
      j1 = std::max(j1, g.j1);
    }
  }
}

namespace {
uint32_t HacherIdent(uint32_t ident, std::size_t taille) noexcept {
  // The product wraps at 32 bits, and the mask is a modulo only because the size is a power of
  // two. With 64 slots, identifier 1 goes to 57 and identifier 2 to 50.
  return uint32_t((ident * 2654435769u) & (taille - 1));
}
}  // namespace

uint32_t& TDomaineParIdParPlace::Case(uint32_t ident) noexcept {
  for (uint32_t h = HacherIdent(ident, cases_.size());; h = uint32_t((h + 1) & (cases_.size() - 1))) {
    uint32_t& c = cases_[h];
    // A slot holds just a span's index plus one, so the identifier is compared through the span. A
    // taken slot sends the search to the next, wrapping at the end.
    if (c == 0 || plages_[c - 1].ident == ident) return c;
  }
}

const uint32_t* TDomaineParIdParPlace::CaseLue(uint32_t ident) const noexcept {
  // Checked first because the mask of an empty table would be useless.
  if (cases_.empty()) return nullptr;
  for (uint32_t h = HacherIdent(ident, cases_.size());; h = uint32_t((h + 1) & (cases_.size() - 1))) {
    const uint32_t c = cases_[h];
    // An empty slot proves absence: slots are not freed one by one, only all together.
    if (c == 0) return nullptr;
    if (plages_[c - 1].ident == ident) return &cases_[h];
  }
}

void TDomaineParIdParPlace::AgrandirCases() {
  std::vector<uint32_t> anciennes(std::max<std::size_t>(64, cases_.size() * 2), 0);
  // Swapped first, so that Case below searches the new, larger table. The spans do not move, so
  // the values are copied unchanged, one slot per identifier.
  anciennes.swap(cases_);
  for (uint32_t c : anciennes)
    if (c != 0) Case(plages_[c - 1].ident) = c;
}

void TDomaineParIdParPlace::Fondre() {
  caseLue_ = -2;
  // Cleared along with the spans, because the slots are indexes into them.
  std::fill(cases_.begin(), cases_.end(), 0u);
  for (const Plage& g : plages_)
    for (int32_t j = g.j0; j <= g.j1; ++j) {
      // No bounds check is needed: AjouterOuUnirSurZone has clipped the span to the zone. Places
      // are stored day after day, so the head only steps forward within a day.
      Tete* t = tetes_.get() + std::size_t((j - zone_.premierJour) * zone_.nombrePlaces + g.s0 - zone_.premierePlace);
      for (int32_t s = g.s0; s <= g.s1; ++s, ++t) AjouterOuUnirA(*t, g.ident, Domaine64(g.semaines));
    }
  plages_.clear();
}

TInfoParPlace* TDomaineParIdParPlace::Premier(const TypePointPlace& p) const {
  // The spans are kept apart for the evaluation's own questions only; a
  // list read whole gets them, as if they had been written at once.
  if (!plages_.empty()) const_cast<TDomaineParIdParPlace*>(this)->Fondre();
  return TInfosParPlace::Premier(p);
}

// Like Premier, this hides a base method that is not virtual: called through a TInfosParPlace
// reference, it would miss the waiting spans.
int32_t TDomaineParIdParPlace::Nombre(const TypePointPlace& p) const {
  if (!plages_.empty()) const_cast<TDomaineParIdParPlace*>(this)->Fondre();
  return TInfosParPlace::Nombre(p);
}

void TDomaineParIdParPlace::Vider() noexcept {
  TInfosParPlace::Vider();
  caseLue_ = -2;
  plages_.clear();
  std::fill(cases_.begin(), cases_.end(), 0u);
}

void TDomaineParIdParPlace::AjouterOuUnirA(Tete& t, uint32_t ident, const TypeDomaineHebdomadaire& semaines) {
  // An empty list or a smaller identifier than the first one's: the node becomes the head, and the
  // order holds.
  if (!t.premier || t.premier->ident > ident) {
    Pousser(t, ident, semaines);
    return;
  }
  TInfoParPlace* precedent = t.premier;
  if (precedent->ident == ident) {
    precedent->semaines = Domaine64(Masque64(precedent->semaines) | Masque64(semaines));
    return;
  }
  while (precedent->suivant && precedent->suivant->ident < ident) precedent = precedent->suivant;
  // The walk stopped at the last node below the identifier, so the next one either carries it or
  // comes after it. With 3 and 8 listed, 8 is united in place, while 5 goes between them.
  if (precedent->suivant && precedent->suivant->ident == ident) {
    TInfoParPlace* n = precedent->suivant;
    n->semaines = Domaine64(Masque64(n->semaines) | Masque64(semaines));
    return;
  }
  // The node comes uninitialised, so all three fields have to be written.
  TInfoParPlace* n = infos_.AllouerSansInitialiser();
  n->ident = ident;
  n->semaines = semaines;
  n->suivant = precedent->suivant;
  precedent->suivant = n;
  ++t.nombre;
}

void TDomaineParIdParPlace::Liste(const TypePointPlace& p, TypeNumerosEtDomaines& liste) const {
  liste.Vider();
  for (const TInfoParPlace* n = Premier(p); n; n = n->suivant) liste.Ajouter(n->ident, n->semaines, 1);
}

void TDomaineParIdParPlace::Identifiants(const TypePointPlace& p, const TypeDomaineHebdomadaire& semaines,
                                         std::vector<uint32_t>& idents) const {
  idents.clear();
  // Premier folds the spans in first, and the sorted list gives the ascending order without a
  // sort.
  for (const TInfoParPlace* n = Premier(p); n; n = n->suivant)
    if (Rencontre(n, semaines)) idents.push_back(n->ident);
}

}  // namespace vt
