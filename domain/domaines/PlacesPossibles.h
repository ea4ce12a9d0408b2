#pragma once
// How hard a course is to place, and which courses share its resources.
// Before placing a selection the automatic placement orders the courses from
// the hardest to the easiest: the difficulty rests on how many places of the
// grid can hold the course, counted by a place diagnosis of its own that the
// solver's evaluation feeds. The cousins of a course are the courses a
// change of it may disturb.

#include <cstdint>
#include <functional>

#include "domain/placement/Diagnostics.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/values/Indices.h"

namespace vt {

// A place diagnosis that keeps the weeks no intolerable symptom touched: a
// place is possible while at least the required number of them remain. The
// solver lies above this layer: its evaluation feeds this diagnosis through
// a place diagnosis of its own that forwards each symptom here and asks
// Arreter before each constraint.
class TDiagnosticPlacePossibles {
 public:
  void Initialiser(const TypeDomaineHebdomadaire& semaines, uint32_t semainesRequises, TypeEnsembleSymptomes toleres);

  void Reinitialiser();
  void AjouterDiagnostic(uint32_t relation, TypeSymptome symptome, const TypeDomaineHebdomadaire& semaines);
  // The evaluation of a place stops as soon as it can no longer hold the course.
  bool Arreter() const { return !EstPossible(); }
  bool EstPossible() const { return nombreRestantes_ >= semainesRequises_; }
  // The weeks kept at this place: the remaining weeks while it is possible, else none.
  const TypeDomaineHebdomadaire& SemainesRestantes() const noexcept { return gardees_; }
  const TypeDomaineHebdomadaire& Restantes() const noexcept { return restantes_; }
  // The symptoms met at this place, bit n for symptom n.
  TypeEnsembleSymptomes Symptomes() const noexcept { return symptomes_; }

 private:
  TypeDomaineHebdomadaire semaines_;
  TypeEnsembleSymptomes toleres_ = 0;
  TypeEnsembleSymptomes symptomes_ = 0;
  TypeDomaineHebdomadaire restantes_;
  TypeDomaineHebdomadaire gardees_;
  uint32_t nombreRestantes_ = 0;
  uint32_t semainesRequises_ = 0;
};

// The solver's evaluation of one course at every place of a grid of `jours`
// days of `placesParJour` places, over the weeks: at each place it resets
// the diagnosis, feeds it the symptoms found while the diagnosis does not
// ask to stop, then calls apresPlace(place, complete), complete being
// whether it went through every constraint of the place.
struct TypePortEvaluationPlaces {
  std::function<void(uint32_t cours, uint32_t duree, uint32_t jours, uint32_t placesParJour,
                     const TypeDomaineHebdomadaire& semaines, TDiagnosticPlacePossibles& diagnostic,
                     const std::function<void(uint32_t place, bool complete)>& apresPlace)>
      Evaluer;
};
void InstallerPortEvaluationPlaces(TypePortEvaluationPlaces port);
const TypePortEvaluationPlaces& PortEvaluationPlaces();

// The symptoms that never reduce the weeks of a place (no symptom and the
// two kinds of wish), with public holidays when they are tolerated.
TypeEnsembleSymptomes SymptomesToleresDifficulte(bool joursFeriesToleres);

// Lower is harder; 0 for a course that does not exist or whose potential
// weeks miss the weeks. Saturated arithmetic.
int32_t DifficultePlacementCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool joursFeriesToleres,
                                 int32_t poids);

// The courses other than the course itself, never fathers, having a
// relation on one of its resources (or a resource linked to one, groups
// left out) whose weeks meet the weeks.
void CousinsDuCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TypeIndices& cousins);

}  // namespace vt
