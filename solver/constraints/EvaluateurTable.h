#pragma once
// The table evaluator: a second evaluator of every place of one course,
// faster than the course evaluator and used by the grid's permutations and
// the manual creation of course blocks. It walks a fixed table of rules in
// three groups (the course's own, each resource's, and the cousins of each
// resource) and writes straight into the place values and, when given, the
// diagnostics, as the course evaluator's RemplirValeursEtDiagnostics does.
// The rules that count occupations down go through byte capacities per
// place and week. A run keeps its buffers for the next one, so that a warm
// run makes no heap call per place; runs do not nest.

#include <cstdint>

#include "domain/placement/Diagnostics.h"
#include "foundation/calendar/TypeDomaine.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "solver/engine/Contextes.h"

namespace vt {

struct TypeOptionsEvaluationTable {
  // The nine evaluation parameters: the first eight weigh the place value,
  // the seventh the resources' wishes, the eighth the course's wishes, the
  // ninth the subjects' spread.
  TypeParametresEvaluation parametres{};
  TypeDomaineHebdomadaire semaines = DomainePlein;
  // The states in which a son of the evaluated father is still read as its
  // cousin under the own-sons rule (only Impose matters).
  TypeEnsembleEtatCours etats{TypeEtatCours::Impose, TypeEtatCours::Pose};
  bool sansJoursFeries = false;
  // The own-sons rule; a father course sets it whatever is given.
  bool reglesFilsPropres = false;
  // The place value of teachers, classes and tutorial groups is added.
  bool valeurRessources = false;
  // Places per day and working days; 0 takes the open grid's. The entries
  // that fill given values read the days from them.
  int32_t placesParJour = 0;
  int32_t jours = 0;
};

// The table evaluator: fills the values (and the diagnostics when given)
// of every place of the grid the values hold.
void EvaluerPlacesParTable(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                           TDiagnostics* diagnostics);
// The same outputs from the course evaluator (the holiday kind left out
// when holidays are excluded).
void EvaluerPlacesParCalculateur(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                                 TDiagnostics* diagnostics);
// The course evaluator when the debug option asks for it, else the table.
void EvaluerPlacesCours(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                        TDiagnostics* diagnostics);
// The table into the given outputs, then the course evaluator into
// `autres`, to compare the two.
void EvaluerPlacesDeuxCalculateurs(TValPlaces& valeurs, uint32_t cours, const TypeOptionsEvaluationTable& options,
                                   TDiagnostics* diagnostics, TValPlaces& autres);

// Whether a block of that duration, subject and weeks on the resource may
// start at the place: a temporary course is evaluated through
// EvaluerPlacesCours (own-sons rule off, resource values on) and deleted
// again. True when some of the weeks escape every symptom of the set at the
// place; `trouves` gets the symptoms of the set found there. False at once
// for a duration beyond the day or a place outside the grid.
bool EvaluerPlaceCoursManuelle(uint32_t ressource, uint32_t matiere, TypeEnsembleSymptomes symptomes,
                               TypeEnsembleSymptomes& trouves, const TypeOptionsEvaluationTable& options,
                               const TypeDomaineHebdomadaire& semaines, int32_t duree, int32_t place);

// The symptoms that forbid a place to a block drawn by hand or to a
// permutation; the others only earn a remark.
TypeEnsembleSymptomes SymptomesBloquants() noexcept;

}  // namespace vt
