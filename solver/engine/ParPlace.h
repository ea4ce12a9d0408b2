#pragma once
// Per-place containers over a zone: entries found by index arithmetic only,
// nothing answered and nothing written outside the zone. Object tables of one
// class and size are kept in a process-wide pool between evaluations so that
// the next course reuses their memory.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"
#include "solver/engine/Allocateurs.h"
#include "solver/engine/Places.h"
#include "domain/placement/Semaines64.h"

namespace vt {

// ---- Process-wide reserves -----------------------------------------------------------------

// A process-wide store of released objects that outlives its users: made on
// first use, freed (with what T's destructor frees) at finalisation or when
// the process ends. Afterwards it answers nil, so that objects released late
// are destroyed normally. The flags are plain globals so that they stay
// readable during static destruction.
template <class T>
class TReserveProcessus {
 public:
  static T* Obtenir() {
    if (!instance_ && !finie_) {
      static Gardien gardien;
      instance_ = new T;
    }
    return instance_;
  }
  static T* Existante() noexcept { return instance_; }
  static void Finaliser() noexcept {
    finie_ = true;
    delete instance_;
    instance_ = nullptr;
  }

 private:
  struct Gardien {
    ~Gardien() { Finaliser(); }
  };
  static inline constinit T* instance_ = nullptr;
  static inline constinit bool finie_ = false;
};

// The room of a vector that every evaluation makes anew, kept per thread for
// the next one: an owner takes one of the thread's rooms at its first use and
// gives its own back, emptied as the next owner must find it, when it ends.
// A few rooms per Etiquette, since evaluations nest and one evaluation has
// several owners of a kind (its constraints). Once the thread's rooms are
// gone (its end), an owner keeps and frees its own.
template <class T, class Etiquette>
class TReserveFil {
 public:
  static constexpr std::size_t Pieces = 8;
  // The largest room kept becomes v's when v has none: handed out as they
  // came back, the small rooms of short evaluations would go round and the
  // long ones grow theirs again.
  static void Prendre(std::vector<T>& v) noexcept {
    if (v.capacity() != 0 || fermee_) return;
    Garde& g = Gardee();
    if (g.nombre == 0) return;
    std::size_t grande = g.nombre - 1;
    for (std::size_t i = 0; i + 1 < g.nombre; ++i)
      if (g.v[i].capacity() > g.v[grande].capacity()) grande = i;
    v.swap(g.v[grande]);
    if (grande != --g.nombre) g.v[grande].swap(g.v[g.nombre]);
  }
  // v (emptied by the caller) is kept, or takes the place of the smallest
  // room kept when all are taken and it is the larger.
  static void Rendre(std::vector<T>& v) noexcept {
    if (fermee_ || v.capacity() == 0) return;
    Garde& g = Gardee();
    if (g.nombre < Pieces) {
      v.swap(g.v[g.nombre++]);
      return;
    }
    std::size_t petite = 0;
    for (std::size_t i = 1; i < Pieces; ++i)
      if (g.v[i].capacity() < g.v[petite].capacity()) petite = i;
    if (v.capacity() > g.v[petite].capacity()) v.swap(g.v[petite]);
  }

 private:
  struct Garde {
    std::array<std::vector<T>, Pieces> v;
    std::size_t nombre = 0;
    Garde() = default;
    Garde(const Garde&) = delete;
    Garde& operator=(const Garde&) = delete;
    ~Garde() { fermee_ = true; }
  };
  static Garde& Gardee() noexcept {
    thread_local Garde g;
    return g;
  }
  static inline thread_local bool fermee_ = false;
};

// ---- Object tables ----------------------------------------------------------------------------

class TObjetParPlace {
 public:
  explicit TObjetParPlace(const TypeZonePlaces& zone) : zone_(zone) {}
  virtual ~TObjetParPlace() = default;
  TObjetParPlace(const TObjetParPlace&) = delete;
  TObjetParPlace& operator=(const TObjetParPlace&) = delete;

  // The pool's key: one name per class.
  virtual std::string_view NomClasse() const noexcept = 0;

  const TypeZonePlaces& Zone() const noexcept { return zone_; }
  // Nil outside the zone; made on demand when `creer` is set.
  void* Objet(const TypePointPlace& p, bool creer);
  // Every object reset for reuse.
  void Vider();

 protected:
  virtual void* CreerObjet() = 0;
  virtual void ViderObjet(void* objet) = 0;
  virtual void DetruireObjet(void* objet) noexcept = 0;
  // The subclass's destructor calls this: its objects are its own kind.
  void DetruireObjets() noexcept;

 private:
  friend class TPoolParPlace;
  friend struct TRendreAuPool;
  TypeZonePlaces zone_;
  std::vector<void*> objets_;
  int32_t jours_ = 0, places_ = 0;
  bool poolable_ = false;
};

// Freeing through the pool: a poolable table goes back to it, reset.
struct TRendreAuPool {
  void operator()(TObjetParPlace* objet) const noexcept;
};
template <class T>
using PtrParPlace = std::unique_ptr<T, TRendreAuPool>;

class TPoolParPlace {
 public:
  // A table of the class for the zone: one of the same sizes from the pool
  // (zone's corners copied in) or a new one, marked poolable.
  template <class T>
  static PtrParPlace<T> Obtenir(const TypeZonePlaces& zone) {
    if (TObjetParPlace* o = Prendre(T::Nom, zone)) return PtrParPlace<T>(static_cast<T*>(o));
    auto* t = new T(zone);
    Marquer(*t, zone);
    return PtrParPlace<T>(t);
  }
  static void Rendre(TObjetParPlace* objet) noexcept;
  // Frees every table held; tables freed afterwards are destroyed normally.
  static void Finaliser() noexcept;
  static std::size_t NombreEnReserve() noexcept;

 private:
  static TObjetParPlace* Prendre(std::string_view nom, const TypeZonePlaces& zone);
  static void Marquer(TObjetParPlace& objet, const TypeZonePlaces& zone) noexcept;
};

// ---- Integers per week per place --------------------------------------------------------------

class TIntegerParSemaineParPlace {
 public:
  using TypeSemaines = std::array<int32_t, 52>;
  explicit TIntegerParSemaineParPlace(const TypeZonePlaces& zone)
      : zone_(zone), valeurs_(std::size_t(NombreEntreesZone(zone))) {}
  const TypeZonePlaces& Zone() const noexcept { return zone_; }
  void Reinitialiser() noexcept;
  // Zeros outside the zone.
  void Lire(const TypePointPlace& p, TypeSemaines& valeurs) const noexcept;
  void Ecrire(const TypePointPlace& p, const TypeSemaines& valeurs) noexcept;
  void Ajouter(const TypePointPlace& p, const TypeDomaineHebdomadaire& semaines, int32_t montant) noexcept;

 private:
  TypeZonePlaces zone_;
  std::vector<TypeSemaines> valeurs_;
};

// ---- Week set per place -----------------------------------------------------------------------

struct TypeDomaineParPlace {
  TypeZonePlaces zone;
  std::vector<TypeDomaineHebdomadaire> domaines;

  void Initialiser(const TypeZonePlaces& z);
  TypeDomaineHebdomadaire Lire(const TypePointPlace& p) const noexcept;
  void Ecrire(const TypePointPlace& p, const TypeDomaineHebdomadaire& d) noexcept;
};

// ---- Lists of (identifier, weeks) per place ---------------------------------------------------

struct TInfoParPlace {
  TInfoParPlace* suivant;
  uint32_t ident;
  TypeDomaineHebdomadaire semaines;
};

class TInfosParPlace;
struct TRendreInfosParPlace;

class TInfosParPlace {
 public:
  explicit TInfosParPlace(const TypeZonePlaces& zone);
  const TypeZonePlaces& Zone() const noexcept { return zone_; }
  // Pushed at the head of the point's list; nothing outside the zone.
  void Ajouter(const TypePointPlace& p, uint32_t ident, const TypeDomaineHebdomadaire& semaines);
  // The same at every place of z; the places of z outside the zone get
  // nothing. The number of places that got the node.
  int32_t AjouterSurZone(const TypeZonePlaces& z, uint32_t ident, const TypeDomaineHebdomadaire& semaines) {
    int32_t n = 0;
    PourChaqueEntree(z, [&](Tete& t) {
      Pousser(t, ident, semaines);
      ++n;
    });
    return n;
  }
  // At the entry IndiceStockage(Zone(), p) gave, within the zone: inline, for
  // the callers that have just found the entry themselves.
  void AjouterALEntree(int32_t entree, uint32_t ident, const TypeDomaineHebdomadaire& semaines) {
    Pousser(tetes_[std::size_t(entree)], ident, semaines);
  }
  TInfoParPlace* Premier(const TypePointPlace& p) const noexcept;
  int32_t Nombre(const TypePointPlace& p) const noexcept;
  static bool Rencontre(const TInfoParPlace* info, const TypeDomaineHebdomadaire& semaines) noexcept {
    return (Masque64(info->semaines) & Masque64(semaines)) != 0;
  }
  static TInfoParPlace* Suivant(const TInfoParPlace* info) noexcept { return info->suivant; }
  // Every list emptied and every node back to the blocks.
  void Vider() noexcept;

 protected:
  friend void RenouvelerInfosParPlace(std::unique_ptr<TInfosParPlace, TRendreInfosParPlace>& table,
                                      const TypeZonePlaces& zone);
  friend struct TRendreInfosParPlace;
  // Plain, so that a table's heads start as one cleared block: contexts
  // make tables by the ten thousand, and a head at a time cost more than
  // their whole filling.
  struct Tete {
    TInfoParPlace* premier;
    int32_t nombre;
  };
  // Calls f with the entry of every place of z inside the zone, row by row.
  template <class F>
  void PourChaqueEntree(const TypeZonePlaces& z, F f) {
    const int32_t j0 = std::max(z.premierJour, zone_.premierJour);
    const int32_t j1 = std::min(z.dernierJour, zone_.premierJour + zone_.nombreJours - 1);
    const int32_t s0 = std::max(z.premierePlace, zone_.premierePlace);
    const int32_t s1 = std::min(z.dernierePlace, zone_.premierePlace + zone_.nombrePlaces - 1);
    for (int32_t j = j0; j <= j1; ++j) {
      Tete* t = tetes_.get() + std::size_t((j - zone_.premierJour) * zone_.nombrePlaces + s0 - zone_.premierePlace);
      for (int32_t s = s0; s <= s1; ++s, ++t) f(*t);
    }
  }
  void Pousser(Tete& t, uint32_t ident, const TypeDomaineHebdomadaire& semaines) {
    TInfoParPlace* n = infos_.AllouerSansInitialiser();
    n->ident = ident;
    n->semaines = semaines;
    n->suivant = t.premier;
    t.premier = n;
    ++t.nombre;
  }
  TypeZonePlaces zone_;
  TAllocateurRawObjects<TInfoParPlace> infos_{20};
  std::size_t nombreTetes_;
  std::unique_ptr<Tete[]> tetes_;  // cleared: value-initialised
};

// The tables of the constraints that end wait per thread, emptied, for the
// constraints of the next evaluation: every evaluation makes its constraints
// anew, and each cousin kind's table of the grid's size cost more to make and
// to free than to fill.
struct TRendreInfosParPlace {
  void operator()(TInfosParPlace* table) const noexcept;
};
using PtrInfosParPlace = std::unique_ptr<TInfosParPlace, TRendreInfosParPlace>;
// The table emptied over the zone: itself when its sizes fit, else one kept
// of those sizes, else a new one.
void RenouvelerInfosParPlace(PtrInfosParPlace& table, const TypeZonePlaces& zone);
std::size_t NombreInfosParPlaceEnReserve() noexcept;

// Lists kept in ascending identifier order, one node per identifier.
//
// What is given over a span (AjouterOuUnirSurZone: every occupation of an
// evaluation) is kept apart, one entry per span, and found by identifier: a
// sorted insertion at every place of every span cost more than the whole
// rest of a cousin's registration, and the evaluation only asks the weeks of
// one identifier at one place. The spans go into the lists, in the order
// they came, when a list itself is read.
class TDomaineParIdParPlace : public TInfosParPlace {
 public:
  using TInfosParPlace::TInfosParPlace;
  // Its spans' room goes to the thread's next table: every evaluation makes
  // its occupation table anew.
  ~TDomaineParIdParPlace();
  TDomaineParIdParPlace(const TDomaineParIdParPlace&) = delete;
  TDomaineParIdParPlace& operator=(const TDomaineParIdParPlace&) = delete;
  void AjouterOuUnir(const TypePointPlace& p, uint32_t ident, const TypeDomaineHebdomadaire& semaines);
  // The same at every place of z inside the zone.
  void AjouterOuUnirSurZone(const TypeZonePlaces& z, uint32_t ident, const TypeDomaineHebdomadaire& semaines) {
    AjouterOuUnirSurZone(z, ident, Masque64(semaines));
  }
  // The weeks as a mask (bits outside the year's weeks clear), as the
  // evaluation context has them already.
  void AjouterOuUnirSurZone(const TypeZonePlaces& z, uint32_t ident, uint64_t semaines);
  // Inline: the cousin kinds ask it at every place of every cousin.
  TypeDomaineHebdomadaire Semaines(const TypePointPlace& p, uint32_t ident) const noexcept {
    const int32_t i = IndiceStockage(zone_, p);
    if (i < 0) return DomaineVide;
    uint64_t m = SemainesDeLaListe(i, ident);
    if (!plages_.empty()) m |= SemainesDesPlages(p, ident);
    return Domaine64(m);
  }
  // What Semaines gives at the places s0 to s1 of one day, into
  // semaines[s - s0]: the identifier's spans looked up once for the day, as
  // the threshold kinds ask one course at every place of its day.
  void SemainesDuJour(int32_t jour, int32_t s0, int32_t s1, uint32_t ident, uint64_t* semaines) const noexcept;
  // The days outside j0 to j1 give the identifier no week at any place
  // (j0 > j1: none anywhere), as its spans tell when the lists are empty;
  // else every day of the zone.
  void JoursDe(uint32_t ident, int32_t& j0, int32_t& j1) const noexcept;
  // The lists, spans included.
  TInfoParPlace* Premier(const TypePointPlace& p) const;
  int32_t Nombre(const TypePointPlace& p) const;
  void Liste(const TypePointPlace& p, TypeNumerosEtDomaines& liste) const;
  // Identifiers (ascending) whose weeks meet the set.
  void Identifiants(const TypePointPlace& p, const TypeDomaineHebdomadaire& semaines,
                    std::vector<uint32_t>& idents) const;
  void Vider() noexcept;

 private:
  // A span clipped to the zone; `precedente` is the identifier's previous
  // span (its index + 1), 0 for none.
  struct Plage {
    int32_t j0, j1, s0, s1;
    uint64_t semaines;
    uint32_t ident;
    uint32_t precedente;
  };
  void AjouterOuUnirA(Tete& t, uint32_t ident, const TypeDomaineHebdomadaire& semaines);
  // The identifier's weeks in the list of entry i (a place inside the zone).
  uint64_t SemainesDeLaListe(int32_t i, uint32_t ident) const noexcept {
    for (const TInfoParPlace* n = tetes_[std::size_t(i)].premier; n && n->ident <= ident; n = n->suivant)
      if (n->ident == ident) return Masque64(n->semaines);
    return 0;
  }
  // The identifier's newest span (index + 1), 0 for none; its slot kept.
  uint32_t DernierePlage(uint32_t ident) const noexcept;
  uint64_t SemainesDesPlages(const TypePointPlace& p, uint32_t ident) const noexcept;
  // The slot of the identifier in the table by identifier: its newest span
  // (index + 1), or the empty slot where it goes.
  uint32_t& Case(uint32_t ident) noexcept;
  const uint32_t* CaseLue(uint32_t ident) const noexcept;
  void AgrandirCases();
  // The spans written into the lists, in the order they came.
  void Fondre();
  std::vector<Plage> plages_;
  std::vector<uint32_t> cases_;  // a power of two, at most half full
  // The slot last found for an identifier (-1: absent, -2: none kept): the
  // threshold kinds ask one course at every place of its day. Any span
  // added forgets it.
  mutable uint32_t identLu_ = 0;
  mutable int32_t caseLue_ = -2;
};

}  // namespace vt
