#pragma once
// The most days and half-days a resource works per week. A course marks its
// day, and its morning or afternoon by where it lies against the lunch
// break (or the half-day place); the place is refused on the weeks where the
// course adds a day or a half-day beyond the resource's maximum.

#include <utility>
#include <vector>

#include "solver/engine/Contraintes.h"

namespace vt {

class TContrainteDJT : public TContrainteCousins {
 public:
  TContrainteDJT() { filtreParRelation_ = true; }
  bool Concerne(TContexteEvalCours& contexte) override;
  void Initialiser() override;
  bool CousinConcerne(const TCousinageVT& c) override;
  // Only through a relation whose resource has a maximum.
  bool RelationConcernee(const TRelationCoursVT* evaluee) override { return !evaluee || Rang(evaluee->numero) >= 0; }
  void AjouterCousin(const TCousinageVT& c) override;
  void AjouterCousinTemporaire(const TCousinageVT&) override {}
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}

  // Three bits per day: 4 worked, 2 morning, 1 afternoon.
  static uint32_t Code(int32_t jour, int32_t place, int32_t duree, int32_t finMatin, int32_t debutApresMidi) noexcept;
  // Days worked, and half-days (a day with neither half counts one).
  static std::pair<int32_t, int32_t> Compter(uint32_t code) noexcept;

 private:
  struct Maxima {
    uint32_t relation;
    int32_t jours, demiJours;
  };
  int32_t Rang(uint32_t relation) const noexcept;
  // The presence codes of the others at the starting place, per week; nil
  // outside the zone.
  const uint32_t* Codes(int32_t rang, const TypePointPlace& p) const noexcept;
  // One row a relation or a place: a code per week of the year.
  static constexpr std::size_t Semaines = 52;
  uint32_t* Ligne(int32_t ligne) noexcept { return &lignes_[std::size_t(ligne) * Semaines]; }
  const uint32_t* Ligne(int32_t ligne) const noexcept { return &lignes_[std::size_t(ligne) * Semaines]; }
  int32_t finMatin_ = 0, debutApresMidi_ = 0;
  int32_t entrees_ = 0;  // places of the evaluation zone
  std::vector<Maxima> maxima_;
  // A cousin counts at every starting place of the zone but those where the
  // superposition reported its course, on those weeks: a few places around
  // its own. So a relation's codes are kept once for the whole zone (row
  // rang, per week), and a place gets a row of its own only once some cousin
  // is left out there; its row starts as the relation's then was.
  std::vector<uint32_t> lignes_;
  // Per relation and starting place: its own row, or -1 for the relation's.
  std::vector<int32_t> propres_;
  // The places of the zone that have a row of their own, per relation.
  std::vector<std::vector<int32_t>> exceptions_;
  // Per row of a place, the last cousin that was left out there on some
  // week: the others of its relation's places take it whole.
  std::vector<uint32_t> vues_;
  uint32_t serie_ = 0;
  // The weeks the superposition reported for a cousin's course, per place
  // of one day.
  std::vector<uint64_t> occupation_;
};

}  // namespace vt
