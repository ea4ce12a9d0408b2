#pragma once
// Cumuls of the constraints that add up what their cousins bring to a place.
// TCumulParPlace keeps, per place, a running total per week with the details
// of who contributed, for the threshold constraints; TCumuls and
// TCumulsSynchrones are small keyed tables of week values for the kinds that
// count by resource kind or by slot. Records of one TCumulParPlace come from
// its own block allocators; every store is reset for the next course rather
// than rebuilt, so that a warm evaluation makes no heap call.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "solver/engine/Allocateurs.h"
#include "solver/engine/Contextes.h"
#include "solver/engine/ParPlace.h"

namespace vt {

using TypeValeursSemaines = std::array<int32_t, 52>;

// ---- Thresholds -------------------------------------------------------------------------------

// Maxima read from subjects and resources use 0 for none. A course of the
// given duration fits while the cumul of the others stays at or below the
// maximum less its duration: the limit is broken only when exceeded.
inline constexpr int32_t SansLimite = INT32_MAX;
constexpr int32_t LimiteDuMaximum(int64_t maximum, int64_t duree) noexcept {
  if (maximum == 0) return SansLimite;
  return int32_t(std::clamp<int64_t>(maximum - duree, INT32_MIN, INT32_MAX));
}
constexpr bool DepasseLimite(int64_t cumul, int64_t limite) noexcept { return cumul > limite; }

// A 32-bit cell grows by a value, keeping to the infinity markers.
void AjouterAuCumulSature(int32_t& cellule, int64_t valeur) noexcept;
// The same, inline: a cell and a value far from the markers add plainly, as
// the saturating sum would, and the cumuls add at every week of every place.
inline void AjouterAuCumul(int32_t& cellule, int64_t valeur) noexcept {
  constexpr int64_t Loin = int64_t(1) << 30;
  if (valeur > -Loin && valeur < Loin && cellule > -Loin && cellule < Loin)
    cellule += int32_t(valeur);
  else
    AjouterAuCumulSature(cellule, valeur);
}

// ---- Cumul per place with its details ---------------------------------------------------------

struct TDetailCumul {
  TDetailCumul* suivant;
  const TCousinageVT* cousinage;
  int64_t contributeur;  // -1: a forced entry, with no contributor
  TypeDomaineHebdomadaire semaines;
  int32_t montant;
};
static_assert(std::is_trivially_destructible_v<TDetailCumul>);

struct TCumul {
  TDetailCumul* details;  // newest first
  // The only contributor so far; -1 once two differ, 0 after a forced entry.
  int64_t contributeurUnique;
  int32_t maximum;  // -1 after a forced entry
  TypeDomaineHebdomadaire semaines;
  TypeValeursSemaines valeurs;
  int32_t nombre;
};
static_assert(std::is_trivially_destructible_v<TCumul>);

class TCumulParPlace {
 public:
  TCumulParPlace(uint32_t ident, const TypeZonePlaces& zone, bool detaille);
  // For another identifier, every cumul back to the blocks.
  void Reinitialiser(uint32_t ident) noexcept;

  uint32_t Ident() const noexcept { return ident_; }
  const TypeZonePlaces& Zone() const noexcept { return zone_; }
  // Nil outside the zone or before a contribution.
  const TCumul* Cumul(const TypePointPlace& p);
  TCumul* CumulCree(const TypePointPlace& p);
  void AjouterContribution(const TypePointPlace& p, const TCousinageVT* c, int32_t montant,
                           const TypeDomaineHebdomadaire& semaines, int64_t contributeur);
  // The same contribution at every place of z, less at each place the weeks
  // that the occupation gives for the occupant there (nil for none). It is
  // kept aside and brought to a place only when its cumul is read or takes
  // a contribution of its own, in the order they came: a cousin brings its
  // amount to every place of its day, and few of those places are ever
  // read. The occupation must not change meanwhile.
  void AjouterContributionSurZone(const TypeZonePlaces& z, const TCousinageVT* c, int32_t montant, uint64_t semaines,
                                  int64_t contributeur, const TDomaineParIdParPlace* occupation, uint32_t occupant);
  void Forcer(const TypePointPlace& p, const TCousinageVT* c, int32_t montant, const TypeDomaineHebdomadaire& semaines);
  // The rank of the first request (TCumulParPlaceParId::Obtenir's) whose
  // contribution some place takes; UINT32_MAX for none.
  uint32_t PremierePrise() const;
  // The weeks of both sets whose value exceeds the limit.
  static TypeDomaineHebdomadaire SemainesAuDela(const TCumul& c, int32_t limite, const TypeDomaineHebdomadaire& semaines);

 private:
  void Detailler(TCumul& c, const TCousinageVT* cousinage, int64_t contributeur, const TypeDomaineHebdomadaire& s,
                 int32_t montant);
  void Contribuer(TCumul& c, const TCousinageVT* cousinage, int32_t montant, uint64_t semaines, int64_t contributeur);
  // The contributions kept aside, brought to the entry.
  void Appliquer(int32_t entree);
  // A contribution kept aside.
  struct Differee {
    TypeZonePlaces zone;
    const TCousinageVT* cousinage;
    int64_t contributeur;
    uint64_t semaines;
    const TDomaineParIdParPlace* occupation;
    uint32_t occupant;
    int32_t montant;
    uint32_t demande;  // the request's rank
  };
  friend class TCumulParPlaceParId;
  uint32_t ident_;
  TypeZonePlaces zone_;
  bool detaille_;
  TAllocateurRawObjects<TCumul> cumuls_;
  TAllocateurRawObjects<TDetailCumul> details_;
  std::vector<TCumul*> parPlace_;
  std::vector<Differee> differees_;
  uint32_t demande_ = 0;                   // the rank of the request being served
  uint32_t premiereDirecte_ = UINT32_MAX;  // the first request that added at a place directly
  // Per entry: how many of differees_ it has taken.
  std::vector<uint32_t> appliquees_;
};

class TCumulParPlaceParId {
 public:
  TCumulParPlaceParId(const TypeZonePlaces& zone, bool detaille) : zone_(zone), detaille_(detaille) {}
  // Every identifier dropped; their tables wait for the next ones.
  void Reinitialiser() noexcept {
    nombre_ = 0;
    demandes_ = 0;
  }
  const TypeZonePlaces& Zone() const noexcept { return zone_; }
  TCumulParPlace& Obtenir(uint32_t ident);
  TCumulParPlace* Trouver(uint32_t ident) const noexcept;
  // The tables that no place took a contribution of dropped, the others
  // put in the order of the first request that a place took: the order
  // they would have had had each been made only then.
  void GarderLesPrises();
  // In creation order.
  int32_t Nombre() const noexcept { return nombre_; }
  TCumulParPlace& Element(int32_t i) const { return *liste_[std::size_t(i)]; }

 private:
  TypeZonePlaces zone_;
  bool detaille_;
  // A course has a handful of relations: a scan beats a mapping and keeps
  // the reset free of heap calls.
  std::vector<std::unique_ptr<TCumulParPlace>> liste_;
  int32_t nombre_ = 0;
  int32_t dernier_ = 0;  // the table Obtenir gave last, when below nombre_
  uint32_t demandes_ = 0;  // requests to Obtenir since the reset
  std::vector<std::pair<uint32_t, int32_t>> ordre_;  // GarderLesPrises's (rank, table)
};

// ---- Keyed tables of week values --------------------------------------------------------------

// Records numbered from 1 in creation order, found through an index sorted by
// their keys; a key is inserted once. Emptying keeps the memory.
template <class Enregistrement>
class TTableCumuls {
 public:
  using Cle = typename Enregistrement::Cle;
  void Vider() noexcept {
    enregistrements_.clear();
    index_.clear();
  }
  int32_t Nombre() const noexcept { return int32_t(enregistrements_.size()); }
  // 0 when absent.
  uint32_t Trouver(const Cle& cle) const noexcept {
    auto it = Borne(cle);
    return it != index_.end() && enregistrements_[*it - 1].cle == cle ? *it : 0;
  }
  uint32_t Obtenir(const Cle& cle) {
    auto it = Borne(cle);
    if (it != index_.end() && enregistrements_[*it - 1].cle == cle) return *it;
    enregistrements_.push_back(Enregistrement{cle});
    const uint32_t n = uint32_t(enregistrements_.size());
    index_.insert(it, n);
    return n;
  }
  Enregistrement& operator[](uint32_t numero) { return enregistrements_[numero - 1]; }
  const Enregistrement& operator[](uint32_t numero) const { return enregistrements_[numero - 1]; }
  // The week values of the key's record, zeros when the key has none.
  void ValeursDe(const Cle& cle, TypeValeursSemaines& valeurs) const noexcept {
    const uint32_t n = Trouver(cle);
    if (n)
      valeurs = (*this)[n].valeurs;
    else
      valeurs.fill(0);
  }
  // Record numbers in key order.
  const std::vector<uint32_t>& Index() const noexcept { return index_; }

 private:
  std::vector<uint32_t>::const_iterator Borne(const Cle& cle) const {
    return std::lower_bound(index_.begin(), index_.end(), cle,
                            [this](uint32_t n, const Cle& c) { return enregistrements_[n - 1].cle < c; });
  }
  std::vector<Enregistrement> enregistrements_;
  std::vector<uint32_t> index_;
};

struct TCleCumul {
  uint32_t ident;
  uint8_t genre;
  uint32_t cle;
  friend constexpr auto operator<=>(const TCleCumul&, const TCleCumul&) = default;
};
struct TEnregistrementCumul {
  using Cle = TCleCumul;
  Cle cle;
  TypeValeursSemaines valeurs{};
  TypeValeursSemaines debuts{};
  TypeValeursSemaines fins{};
};

class TCumuls : public TTableCumuls<TEnregistrementCumul> {
 public:
  void Valeurs(uint32_t ident, uint8_t genre, uint32_t cle, TypeValeursSemaines& valeurs) const noexcept;
  // The record number, 0 (with zeros) when absent.
  uint32_t Bornes(uint32_t ident, uint8_t genre, uint32_t cle, TypeValeursSemaines& debuts,
                  TypeValeursSemaines& fins) const noexcept;
  uint32_t Obtenir(uint32_t ident, uint8_t genre, uint32_t cle) { return TTableCumuls::Obtenir({ident, genre, cle}); }
  void Ajouter(uint32_t ident, uint8_t genre, int32_t montant, const TypeDomaineHebdomadaire& semaines, uint32_t cle);
  void Fixer(uint32_t ident, uint8_t genre, int32_t valeur, int semaine, uint32_t cle);
  TypeDomaineHebdomadaire SemainesAuDessusDesMaxima(uint32_t numero, const TypeValeursSemaines& maxima,
                                                   const TypeDomaineHebdomadaire& semaines) const;
  TypeDomaineHebdomadaire SemainesAuDessus(uint32_t numero, int32_t limite,
                                           const TypeDomaineHebdomadaire& semaines) const;
  // Widens, per week, the span of slots that the record covers to the
  // cousin's span.
  void EtendrePlages(const TCousinageVT& c, uint8_t genre, const TypeDomaineHebdomadaire& semaines, uint32_t cle);
};

struct TCleCumulSynchrone {
  int32_t valeur;
  uint32_t ident;
  uint8_t genre;
  uint32_t cle;
  friend constexpr auto operator<=>(const TCleCumulSynchrone&, const TCleCumulSynchrone&) = default;
};
struct TEnregistrementCumulSynchrone {
  using Cle = TCleCumulSynchrone;
  Cle cle;
  TypeValeursSemaines valeurs{};
};

class TCumulsSynchrones : public TTableCumuls<TEnregistrementCumulSynchrone> {
 public:
  void Valeurs(int32_t valeur, uint32_t ident, TypeValeursSemaines& valeurs, uint32_t cle, uint8_t genre) const noexcept;
  // An amount of 0 changes nothing.
  void Ajouter(int32_t valeur, uint32_t ident, int32_t montant, const TypeDomaineHebdomadaire& semaines, uint32_t cle,
               uint8_t genre);
};

// A table of the process-wide pool, given back emptied when released.
struct TRendreCumulsSynchrones {
  void operator()(TCumulsSynchrones* t) const noexcept;
};
using PtrCumulsSynchrones = std::unique_ptr<TCumulsSynchrones, TRendreCumulsSynchrones>;
PtrCumulsSynchrones ObtenirCumulsSynchrones();
std::size_t NombreCumulsSynchronesEnReserve() noexcept;

// A TCumuls per place, pooled by size.
class TCumulsParPlace : public TObjetParPlace {
 public:
  static constexpr std::string_view Nom = "TCumulsParPlace";
  explicit TCumulsParPlace(const TypeZonePlaces& zone) : TObjetParPlace(zone) {}
  ~TCumulsParPlace() override { DetruireObjets(); }
  std::string_view NomClasse() const noexcept override { return Nom; }
  TCumuls* Cumuls(const TypePointPlace& p, bool creer) { return static_cast<TCumuls*>(Objet(p, creer)); }

 protected:
  void* CreerObjet() override { return new TCumuls; }
  void ViderObjet(void* o) override { static_cast<TCumuls*>(o)->Vider(); }
  void DetruireObjet(void* o) noexcept override { delete static_cast<TCumuls*>(o); }
};

}  // namespace vt
