// Times, in microseconds, the building of one course's evaluation context
// with the discovery of its cousins, the per-place work over its rectangle,
// and the course's evaluation: its preparation, then its diagnosis, value
// and choice of weeks at every place, on a 6-day x 12-place grid over 52
// weeks. Built with VT_BENCHMARKS; not run by CTest.

#include <chrono>
#include <cstdio>

#include "solver/bench/BaseBanc.h"
#include "solver/engine/ContexteEval.h"

namespace vt {
namespace {

using Horloge = std::chrono::steady_clock;

// The empty subclass gives these tests their own suite name while reusing the fixture's course and
// grid.
class BancContextes : public banc::BaseBanc {};

// Mean duration over n runs, with fractions kept: 1 ms spent over 200 runs gives 5.0.
double Microsecondes(Horloge::duration d, int n) {
  return std::chrono::duration<double, std::micro>(d).count() / n;
}

// Two intervals are timed apart: t0 to t1 covers N complete constructions, t2 to t3 covers N
// sweeps over one context that is built between the intervals and so costs neither of them.
TEST_F(BancContextes, ContexteEtCousins) {
  constexpr int Jours = JoursBanc, Places = PlacesBanc;
  const uint32_t cours = Peupler();

  auto construire = [&] {
    auto ctx = std::make_unique<TContexteEvalCours>(std::make_unique<TContexteMasterVT>(Jours, DomainePlein, Places),
                                                    2, cours);
    ctx->DecouvrirCousins();
    return ctx;
  };
  construire();  // warm-up
  constexpr int N = 200;
  // Summed over the N runs, hence the division by N when printed.
  int32_t cousins = 0;
  const auto t0 = Horloge::now();
  for (int i = 0; i < N; ++i) cousins += construire()->Cousinages().Nombre();
  const auto t1 = Horloge::now();

  auto ctx = construire();
  TCousinagesParJour parJour(ctx->ZoneGrille());
  // Regroups the cousins by day before the clock starts. Those whose point lies off the grid are
  // left out, since they occupy no place a sweep could meet.
  for (int g = 0; g < 3; ++g)
    for (int f = 0; f < 2; ++f)
      for (const TCousinageVT* c : ctx->Cousinages().Liste(g, f))
        if (!EstHorsGrille(c->point)) parJour.Ajouter(c, c->semaines);
  banc::TDiagnosticBanc d(DomainePlein);
  TDomaineParIdParPlace occupation(ctx->ZoneGrille());
  // An untimed pass over the same d and occupation that the timed loop reuses, so their first-use
  // cost stays out of the figure.
  banc::EvaluerPlaces(ctx->ZoneEvaluation(), 2, parJour, d, occupation);
  int32_t possibles = 0;
  const auto t2 = Horloge::now();
  for (int i = 0; i < N; ++i) possibles += banc::EvaluerPlaces(ctx->ZoneEvaluation(), 2, parJour, d, occupation);
  const auto t3 = Horloge::now();

  std::printf("grid %dx%d, 52 weeks, %d cousinages\n", Jours, Places, cousins / N);
  std::printf("context + cousins: %.1f us\n", Microsecondes(t1 - t0, N));
  std::printf("per-place work over %d places: %.2f us (%d possible)\n", NombreEntreesZone(ctx->ZoneEvaluation()),
              Microsecondes(t3 - t2, N), possibles / N);
  // Without cousins, the sweep would have nothing to compare and the timings would mean little.
  EXPECT_GT(cousins, 0);
}

TEST_F(BancContextes, EvaluationDuCours) {
  const uint32_t cours = Peupler();
  constexpr int N = 200;
  // The evaluation, diagnostic and value objects handed back here are reused below, so preparation
  // is absent from the three partial figures.
  const banc::TMesureEvaluation m = banc::MesurerEvaluation(N, [&] { return EvaluationBanc(cours); });
  const auto& e = m.evaluation;
  const auto& d = m.diagnostic;
  const auto& v = m.valeur;
  // Each part alone, to see where the time goes.
  const TypeZonePlaces zone = e->Contexte().ZoneEvaluation();
  // Runs one kind of work on each starting place, N times, and answers microseconds per full
  // sweep, not per place. The cost of walking the zone is inside each result, so the three parts
  // need not add up to the combined figure.
  auto chaquePlace = [&](auto&& travail) {
    const auto debut = Horloge::now();
    for (int i = 0; i < N; ++i) {
      TypeParcoursZone p;
      DebuterParcours(p, zone);
      while (PointSuivant(p)) travail(p.point);
    }
    return Microsecondes(Horloge::now() - debut, N);
  };
  const double diagnostics = chaquePlace([&](const TypePointPlace& p) { e->EvaluerPlace(p, *d); });
  const double valeurs = chaquePlace([&](const TypePointPlace& p) { e->ValeurPlace(p, *v); });
  const double semaines = chaquePlace([&](const TypePointPlace& p) {
    // Both outputs are built anew for each place, and that cost is part of the figure.
    TypeDomaineHebdomadaire c, b;
    e->ChoisirSemaines(p, DomainePlein, c, b, true);
  });

  std::printf("evaluation: %d constraints kept, %d starting places (%d possible)\n", m.contraintes,
              NombreEntreesZone(zone), m.possibles);
  std::printf("prepared evaluation (context, cousins, constraints): %.1f us\n", m.preparation);
  std::printf("every place (diagnosis + value + weeks): %.1f us\n", m.chaquePlace);
  std::printf("  diagnoses %.1f us, values %.1f us, choices of weeks %.1f us\n", diagnostics, valeurs, semaines);
  EXPECT_GT(m.contraintes, 0);
}

}  // namespace
}  // namespace vt
