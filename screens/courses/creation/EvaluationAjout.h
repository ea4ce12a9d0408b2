#pragma once
// Which courses a resource can join, and over which weeks: the selection
// screens tell with it, for each resource offered, the courses it can be
// added to wholly, those it can join only on some weeks, and the weeks still
// free. A resource being replaced hands its own link's weeks over.

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

struct TypeDemandeAjoutRessource {
  TCardinalDynArray Cours;
  // The resource to add.
  uint32_t Ressource = 0;
  // The resource it replaces; 0: a plain addition. When given, a course
  // without it is dropped and only its weeks count.
  uint32_t Remplacee = 0;
  uint64_t Semaines = 0;
  // Each course must pass the user's right to add the resource.
  bool VerifierDroits = false;
  // The free-weeks mode (0: unavailabilities do not count).
  uint32_t Mode = 1;
  // True: the weeks out start as the weeks asked and narrow to what every
  // course leaves free; false: they start empty and gather what any leaves.
  bool Restreindre = true;
};

struct TypeEvaluationAjout {
  uint64_t Semaines = 0;
  TCardinalDynArray EnPartie;
  TCardinalDynArray EnTotalite;
  // The courses examined (a father as its sons), neither dropped nor refused.
  TCardinalDynArray Restants;
};

TypeEvaluationAjout EvaluerAjoutRessourceCours(const TypeDemandeAjoutRessource& demande);

}  // namespace vt
