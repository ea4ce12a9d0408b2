#pragma once
// The work an evaluation does at every place of a course's rectangle, shared
// by the benchmark and by the check that, once warm, it makes no heap call:
// reset the diagnosis, report the cousins whose occurrence overlaps the
// course there, note the occupation, and read the verdict.

#include <chrono>
#include <memory>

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

// A course's evaluation timed: n preparations by preparer (warmed once),
// then n passes of the work at every place of one more (warmed once too).
// Times in microseconds and counts are a pass's; the last evaluation, its
// diagnosis and its value are kept for what a benchmark looks at next.
struct TMesureEvaluation {
  std::unique_ptr<TEvaluation> evaluation;
  std::unique_ptr<TDiagnosticPlace> diagnostic;
  std::unique_ptr<TValeurPlace> valeur;
  double preparation = 0, chaquePlace = 0;
  int32_t contraintes = 0, possibles = 0;
};

template <class P>
TMesureEvaluation MesurerEvaluation(int n, P&& preparer) {
  using Horloge = std::chrono::steady_clock;
  auto microsecondes = [n](Horloge::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
  TMesureEvaluation m;
  preparer();  // warm-up
  int32_t contraintes = 0;
  const auto t0 = Horloge::now();
  for (int i = 0; i < n; ++i) contraintes += preparer()->NombreContraintes();
  const auto t1 = Horloge::now();
  m.evaluation = preparer();
  m.diagnostic = m.evaluation->CreerDiagnostic();
  m.valeur = m.evaluation->CreerValeurPlace();
  EvaluerChaquePlace(*m.evaluation, *m.diagnostic, *m.valeur);
  int32_t possibles = 0;
  const auto t2 = Horloge::now();
  for (int i = 0; i < n; ++i) possibles += EvaluerChaquePlace(*m.evaluation, *m.diagnostic, *m.valeur);
  const auto t3 = Horloge::now();
  m.preparation = microsecondes(t1 - t0);
  m.chaquePlace = microsecondes(t3 - t2);
  m.contraintes = contraintes / n;
  m.possibles = possibles / n;
  return m;
}

}  // namespace vt::banc
