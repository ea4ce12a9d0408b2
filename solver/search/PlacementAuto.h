#pragma once
// The automatic placement of a selection of courses: the most constrained
// course still to place (the fewest possible places) goes first to its best
// place; a course without place is left in failure, or handed to the
// resolution of failures, or stops the run. When none is left, an
// improvement phase moves placed courses to better places and retries the
// failed ones. Counting the possible places is the costly part: a course is
// counted once, then again only when a placement touched it, in batches; a
// placed course touched is counted only if its count is read.

#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "domain/placement/MeilleurePlace.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Liste.h"
#include "solver/search/InterfacesCalculateur.h"
#include "solver/search/MondeRecherche.h"
#include "solver/search/RecherchePlace.h"

namespace vt {

namespace recherche {
VT_TEXTE(EcranSupLePlacementAutomatique, "le placement automatique")
}  // namespace recherche

// The phases shown through IProgressionCalculCours::Phase: the port's codes,
// which the calculation screen reads, under the search's names.
enum TypePhasePlacementAuto : int32_t {
  PPA_Placement = PC_EnCours,
  PPA_Comptage = PC_ComptagePlaces,
  PPA_Amelioration = PC_Amelioration,
  PPA_Solveur = PC_Solutionneur,
  PPA_ArretEchec = PC_ArretSurEchec,
};

// The number of free places of the course over the weeks, from the search's
// synthesis of its evaluation; the best of them (place and weeks) when asked.
int32_t PlacesPossibles(IMondeRecherche& monde, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                        TypeMeilleurePlace* meilleure = nullptr);

class TPlacementAuto {
 public:
  TPlacementAuto(IMondeRecherche& monde, IProgressionCalculCours* progression, bool fractionnerFixes,
                 const TypeDomaineHebdomadaire& verrouillees, const TypeDomaineHebdomadaire& semaines, uint32_t drapeaux);

  bool Interrompu() { return EstInterrompu(progression_); }
  bool EstCandidat(const TypeCoursRecherche& c);
  // The candidates by course number, among the courses extracted and kept
  // by the working filter.
  std::vector<uint32_t> Candidats();
  void CompterPlacesPossibles(uint32_t cours, std::set<uint32_t>& comptes);
  void CompterPlacesPossiblesListe(const std::vector<uint32_t>& cours);
  // The candidate to place with the fewest possible places, the first met in
  // the table's order of courses to place; 0 when none. The order is kept
  // from one call to the next: between two calls the courses may change only
  // through this placement's own steps, or RevoirOrdre or OublierOrdre must
  // be called.
  uint32_t CoursLePlusContraint();
  // The kept order is rebuilt from the whole course table at the next choice.
  void OublierOrdre() noexcept {
    ordreAJour_ = false;
    changesOrdre_.clear();
  }
  // The courses changed outside this placement's steps (the world's
  // following of the course table tells which) are ranked again at the next
  // choice; the order is rebuilt whole if the following was lost.
  void RevoirOrdre() noexcept { ordreARevoir_ = true; }
  int32_t NombreCoursSansPlace();
  void RemettreAPoser(const std::vector<uint32_t>& cours);
  void Placer(const std::vector<uint32_t>& candidats);

  const std::map<uint32_t, int32_t>& Comptes() const noexcept { return comptes_; }
  // The course whose failure stopped the run, 0 when none.
  uint32_t CoursArret() const noexcept { return arret_; }
  // The (course, place, weeks) moves the improvement phase tried.
  const std::set<std::tuple<uint32_t, uint32_t, uint64_t>>& DeplacementsEssayes() const noexcept {
    return deplacements_;
  }

 private:
  // The weeks the course is placed on.
  TypeDomaineHebdomadaire SemainesAPlacer(const TypeCoursRecherche& c) const;
  // The courses of restants_ to place, by number.
  std::vector<uint32_t> CoursAPoserParNumero();
  // Sorted, each number once.
  void RendreUniques(std::vector<uint32_t>& cours);
  // restants_ brought up to date with the table.
  void RafraichirRestants();
  // The course's entry among those, as its record reads now.
  void RelireRestant(uint32_t cours);
  bool AReservationSalle(uint32_t cours);
  void Toucher(uint32_t cours);
  // The course's count over the weeks; c is its record as read now.
  int32_t Compter(uint32_t cours, const TypeCoursRecherche& c, const TypeDomaineHebdomadaire& semaines);
  void NoterCompte(uint32_t cours, int32_t nombre, TypeParenteCours parente);
  // The course's best place over the weeks, as PlacesPossibles gives it;
  // when it has none, its evaluation goes to sansPlace if given.
  void MeilleurePlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TypeMeilleurePlace& meilleure,
                      TEvaluationDonnee* sansPlace);
  // The course's count made now when it is owed.
  void PayerCompte(uint32_t cours);
  void RevoirOrdreChanges();
  bool EstCandidatAPoser(const TypeCoursRecherche& c);
  void AmeliorerPlacement();
  void DeplacerVersMeilleurePlace(uint32_t cours, std::set<uint32_t>& revoir, bool& change);
  bool NoterDeplacement(uint32_t cours, uint32_t place, const TypeDomaineHebdomadaire& semaines);

  IMondeRecherche& monde_;
  IProgressionCalculCours* progression_;
  TypeDomaineHebdomadaire semaines_;
  TypeDomaineHebdomadaire verrouillees_;
  bool fractionnerFixes_;
  uint32_t drapeaux_;
  std::map<uint32_t, int32_t> comptes_;
  // comptes_ by course number (below NumeroMarque), read at every choice
  // and every batch; SansCompte for a course never counted.
  static constexpr int32_t SansCompte = std::numeric_limits<int32_t>::min();
  static constexpr uint32_t NumeroMarque = 1u << 24;
  std::vector<int32_t> compteParNumero_;
  int32_t Compte(uint32_t cours) const {
    if (cours >= NumeroMarque) {
      auto i = comptes_.find(cours);
      return i == comptes_.end() ? SansCompte : i->second;
    }
    return cours < compteParNumero_.size() ? compteParNumero_[cours] : SansCompte;
  }
  // Every candidate by (possible places, kind, number), the choice's order,
  // with courses that stopped being candidates left until they come first;
  // ordreCles_ holds each course's entry.
  using TypeCleOrdre = std::tuple<int32_t, TypeParenteCours, uint32_t>;
  TypeCleOrdre CleOrdre(uint32_t n, const TypeCoursRecherche& c);
  // The course's entry in the order takes that key, its former one removed.
  void ReclasserDansLOrdre(uint32_t cours, const TypeCleOrdre& cle);
  std::set<TypeCleOrdre> ordre_;
  std::map<uint32_t, TypeCleOrdre> ordreCles_;
  bool ordreAJour_ = false;
  bool ordreARevoir_ = false;
  // The courses changed since the order was built or last reviewed, as the
  // following of the course table gave them.
  std::vector<uint32_t> changesOrdre_;
  // The buffers of the changes read and reviewed, kept for their room.
  std::vector<uint32_t> changesLus_;
  std::vector<uint32_t> changesATraiter_;
  // By course number, all false between two calls of RendreUniques.
  std::vector<bool> vus_;
  // The courses with the working flags from the state to place on, fathers
  // to place excepted, by (state, kind, number): the order of the course
  // table's index by state and kind (sons before simple courses, then by
  // number). Kept from one call to the next as the world's following of the
  // course table tells.
  using TypeCleRestant = std::tuple<TypeEtatCours, TypeParenteCours, uint32_t>;
  std::set<TypeCleRestant> restants_;
  std::map<uint32_t, TypeCleRestant> clesRestants_;
  uint64_t suiviRestants_ = 0;
  // The courses linked to those placed since the last counts, each as often
  // as it was met: sorted and made unique when counted.
  std::vector<uint32_t> touches_;
  // Touched while placed: their counts are made when read (PayerCompte).
  // By course number: asked for every course to place at every batch; a
  // number from NumeroMarque on in the set, as for the counts.
  std::vector<bool> dus_;
  std::set<uint32_t> dusAuDela_;
  void MarquerDu(uint32_t cours, bool du);
  bool EstDu(uint32_t cours) const;
  std::map<uint32_t, bool> reservations_;
  std::set<std::tuple<uint32_t, uint32_t, uint64_t>> deplacements_;
  uint32_t arret_ = 0;
};

// The entry of the calculation window: the course list's selection emptied
// and the placements made non-interactive, the candidates of the table
// placed inside the calculation bracket; then, whatever happened, the
// fathers compacted, the placement mode given back, the resources'
// occupation rates computed and the displays refreshed (the screens' hooks
// of foundation/services/CrochetsEcrans.h). Answers the course whose failure
// stopped the run, 0 when none; an error of the run reaches the caller after
// all of that.
uint32_t PlacerAutomatiquement(IMondeRecherche& monde, IProgressionCalculCours* progression, uint32_t drapeaux,
                               const TypeDomaineHebdomadaire& semaines);

}  // namespace vt
