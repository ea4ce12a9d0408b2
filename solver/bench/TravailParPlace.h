#pragma once
// The work an evaluation does at every place of a course's rectangle, shared
// by the benchmark and by the check that, once warm, it makes no heap call:
// reset the diagnosis, report the cousins whose occurrence overlaps the
// course there, note the occupation, and read the verdict.

#include "solver/engine/Contextes.h"
#include "solver/engine/Evaluation.h"
#include "solver/engine/ParPlace.h"

namespace vt::banc {

struct TDiagnosticBanc : TDiagnosticPlace {
  using TDiagnosticPlace::TDiagnosticPlace;
  void SemainesParNiveau(int, std::array<bool, 3>& n) const override { n = {}; }
};

// Answers the number of possible places.
inline int32_t EvaluerPlaces(const TypeZonePlaces& zone, int32_t duree, const TCousinagesParJour& parJour,
                             TDiagnosticPlace& d, TDomaineParIdParPlace& occupation) {
  occupation.Vider();
  int32_t possibles = 0;
  TypeParcoursZone p;
  DebuterParcours(p, zone);
  while (PointSuivant(p)) {
    d.Reinitialiser();
    for (const TCousinageParJour* n = parJour.Premier(p.point.jour); n && !d.Arreter(); n = n->suivant) {
      const TCousinageVT& c = *n->cousinage;
      if (NombrePlacesCommunes(p.point, Point(p.point.jour, p.point.place + duree - 1), c.point,
                               Point(c.point.jour, c.point.place + c.duree - 1)) > 0) {
        SignalerCousinGenant(d, DOccupe, c);
        occupation.AjouterOuUnir(p.point, c.coursCousin, n->semaines);
      }
    }
    if (d.EstPossible()) ++possibles;
  }
  return possibles;
}

// The evaluation's work at every starting place of the course: its
// diagnosis, its value and its choice of weeks. Answers the number of
// possible places.
inline int32_t EvaluerChaquePlace(TEvaluation& evaluation, TDiagnosticPlace& d, TValeurPlace& v) {
  int32_t possibles = 0;
  TypeParcoursZone p;
  DebuterParcours(p, evaluation.Contexte().ZoneEvaluation());
  while (PointSuivant(p)) {
    evaluation.EvaluerPlace(p.point, d);
    if (d.EstPossible()) ++possibles;
    evaluation.ValeurPlace(p.point, v);
    TypeDomaineHebdomadaire choisies, bloquees;
    evaluation.ChoisirSemaines(p.point, DomainePlein, choisies, bloquees, true);
  }
  return possibles;
}

}  // namespace vt::banc
