#pragma once
// The synthesis of one course's evaluation for the place search: every start
// place is evaluated once and sorted into the free places (the course fits
// there as things stand) and the places to free (it would fit once some
// obstructing courses are moved away). While a place is evaluated, the
// search's own diagnosis tells which weeks are lost for good and which are
// only held by courses that may be deposed.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/Liste.h"
#include "solver/engine/Diagnostics.h"
#include "solver/engine/Places.h"

namespace vt {

// What the synthesis needs of one prepared evaluation of a course: its start
// places, the choice of weeks, the diagnosis of a place, and the place value.
// The course evaluator is adapted to it; the tests give their own.
class IEvaluationSynthese {
 public:
  virtual ~IEvaluationSynthese() = default;
  // The start places, walked row by row.
  virtual TypeZonePlaces Zone() const = 0;
  // The place number of a point (day x places per day + slot).
  virtual uint32_t NumeroPlace(const TypePointPlace& p) const = 0;
  virtual void ChoisirSemaines(const TypePointPlace& p, const TypeDomaineHebdomadaire& demandees,
                               TypeDomaineHebdomadaire& choisies) = 0;
  // False when the place cannot be evaluated at all (it is then skipped).
  virtual bool EvaluerPlace(const TypePointPlace& p, TDiagnosticPlace& diagnostic) = 0;
  // A new value of the place, filled.
  virtual std::unique_ptr<TValeurPlace> ValeurPlace(const TypePointPlace& p) = 0;
  // The value of the place into v. v may hold a value of an earlier
  // synthesis: an evaluation that knows it for one of its own kind fills it
  // again as a new one would be; any other is replaced by a new value.
  virtual void RemplirValeurPlace(const TypePointPlace& p, std::unique_ptr<TValeurPlace>& v) { v = ValeurPlace(p); }
  // Negative puts a first: the higher weighted total over the weeks first.
  virtual int64_t ComparerValeurs(const TValeurPlace& a, const TValeurPlace& b,
                                  const TypeDomaineHebdomadaire& semaines) const {
    (void)semaines;
    return a.Comparer(b);
  }
};

struct TypeSynthesePlace {
  int32_t jour = 0;
  int32_t creneau = 0;
  uint32_t place = 0;
  TypeDomaineHebdomadaire semaines;
  TypeDomaineHebdomadaire semainesIrremediables;
  TypeDomaineHebdomadaire semainesGenees;
  TypeSymptomes symptomes = 0;
  TypeNumerosEtDomaines genants;
  std::unique_ptr<TValeurPlace> valeur;
};
using TypeSynthesesPlaces = std::vector<TypeSynthesePlace>;

// Index 0: the free places; index 1: the places to free. Each list counts
// the entries in use; the vector may hold more (its capacity grows by 250).
// The entries beyond the count are left over from an earlier synthesis into
// the same lists: a caller that synthesises again and again into the same
// lists has their place values filled again instead of made anew.
struct TypeListeSyntheses {
  TypeSynthesesPlaces entrees;
  int32_t nombre = 0;
};
using TypeSyntheseEvaluation = std::array<TypeListeSyntheses, 2>;

// The search's diagnosis: symptoms the search can cure by deposing courses
// make their weeks "obstructed" and are kept for the analysis of their
// obstructing courses; any other symptom loses its weeks for good.
class TDiagnosticPlaceResoluteur : public TDiagnosticPlace {
 public:
  using TDiagnosticPlace::TDiagnosticPlace;
  virtual bool EstLiberable() const = 0;
  virtual void SemainesGenees(TypeDomaineHebdomadaire& semaines) = 0;
  virtual void SemainesIrremediables(TypeDomaineHebdomadaire& semaines) = 0;
  virtual void Genants(TypeNumerosEtDomaines& genants) = 0;
};

class TDiagnosticResoluteur : public TDiagnosticPlaceResoluteur {
 public:
  TDiagnosticResoluteur(const TypeDomaineHebdomadaire& semaines, bool fractionnable, const TEnsembleCardinal& exclus,
                        TypeSymptomes remediables);

  void Reinitialiser() override;
  int32_t AjouterDiagnostic(uint32_t relation, TypeSymptome symptome, const TypeDomaineHebdomadaire& semaines) override;
  void SemainesParNiveau(int semaine, std::array<bool, 3>& niveaux) const override;

  // Reads the fields as they stand: pending records are not analysed.
  bool EstLiberable() const override;
  void SemainesGenees(TypeDomaineHebdomadaire& semaines) override {
    semaines = TypeDomaineHebdomadaire::DepuisEntier64(semainesGenees_);
  }
  void SemainesIrremediables(TypeDomaineHebdomadaire& semaines) override;
  void Genants(TypeNumerosEtDomaines& genants) override;

  TypeSymptomes Remediables() const noexcept { return remediables_; }
  // What the caller reads of a place that is not possible. With false,
  // nothing: it takes the possible places only, a place's evaluation stops
  // (Arreter) at its first unusable record, and no record is kept (Nombre()
  // stays 0: only the symptoms and the weeks are). With true (the default),
  // whether and how it can be freed: the evaluation stops once it cannot be.
  // Stopping leaves no week remaining: the kinds that record an entry per
  // cousin at a place stop on that too.
  void LireLiberation(bool lire) noexcept { lireLiberation_ = lire; }

 private:
  // Merges the obstructing courses of the pending records; a record none of
  // whose courses may be deposed loses its weeks for good.
  void AnalyserEnAttente();

  TEnsembleCardinal exclus_;
  std::vector<int32_t> enAttente_;
  // Week masks (bit n = week n): every record of every place goes through
  // them.
  uint64_t semainesPossibles_ = 0;
  uint64_t semainesIrremediables_ = 0;
  uint64_t semainesGenees_ = 0;
  TypeSymptomes remediables_;
  TypeNumerosEtDomaines genants_;
  bool fractionnable_;
  bool lireLiberation_ = true;
};

// The order of the entries. A subclass may change it; the sort calls these
// through the object it is given.
class TSyntheseEvaluation {
 public:
  virtual ~TSyntheseEvaluation() = default;
  // Negative: a first.
  virtual int64_t Comparer(const IEvaluationSynthese& evaluation, const TypeSynthesePlace& a,
                           const TypeSynthesePlace& b, const TypeDomaineHebdomadaire& semaines) const;
  // By slot of the day: the earlier first.
  virtual int32_t Departager(const TypeSynthesePlace& a, const TypeSynthesePlace& b) const;

  // Fills and sorts both lists; without aLiberer list 1 stays empty (for a
  // caller that only takes a free place). The entries of list 0 have their
  // values when it holds two or more; a lone entry is never compared, and
  // its value is neither made nor filled (it may hold one an earlier
  // synthesis left). Those of list 1 have none.
  void Synthetiser(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic,
                   TypeSyntheseEvaluation& synthese, const TypeDomaineHebdomadaire& semaines,
                   bool aLiberer = true) const;
  // The number of entries list 0 of Synthetiser would hold with some week,
  // without building them: no place value, no order, nothing of list 1.
  int32_t CompterPossibles(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic,
                           const TypeDomaineHebdomadaire& semaines) const;
  // The entry that Synthetiser(..., false) would put first in list 0 among
  // those with some week, without sorting the whole list: the sort stops
  // once the entries up to it are where the whole sort puts them. Fills list
  // 0 (left in no order) and list 1 not; answers the entry's index in list
  // 0, or -1 when no entry has a week. The values are filled only when two
  // entries or more have some week: the sort needs none otherwise.
  int32_t MeilleurePlaceLibre(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic,
                              TypeSyntheseEvaluation& synthese, const TypeDomaineHebdomadaire& semaines) const;
  // Sorts the entries in use (not a stable sort).
  void Trier(const IEvaluationSynthese& evaluation, TypeListeSyntheses& liste,
             const TypeDomaineHebdomadaire& semaines) const;

 private:
  // Fills the entries of both lists but the values of list 0.
  void Remplir(IEvaluationSynthese& evaluation, TDiagnosticResoluteur& diagnostic, TypeSyntheseEvaluation& synthese,
               const TypeDomaineHebdomadaire& semaines, bool aLiberer) const;
  // The values of the entries in use, in their order.
  void RemplirValeurs(IEvaluationSynthese& evaluation, TypeListeSyntheses& liste) const;
  // The sorted order of the entries in use: entry indices[k] goes to k. With
  // jusquAuPremierLibre, the sort stops once the first entry with some week
  // has its place; *premier is then that place (-1: none).
  std::vector<int32_t> Ordonner(const IEvaluationSynthese& evaluation, const TypeListeSyntheses& liste,
                                const TypeDomaineHebdomadaire& semaines, bool jusquAuPremierLibre,
                                int32_t* premier) const;
};

// Appends an entry, growing the list by 250 when it is full; answers it,
// with no value and no obstructing course.
TypeSynthesePlace& AjouterSynthese(TypeListeSyntheses& liste);
// The weeks at which the course could go at the entry's place at once.
TypeDomaineHebdomadaire SemainesLibres(const TypeSynthesePlace& entree);

}  // namespace vt
