// Speed of the apprenticeship-centre follow-up of 500 teachers, each with
// figures in every week and month. Compared in the same run: the follow-up of
// each teacher against the baseline, copying the nine week and month series
// of the family cumulation that it reads into its inputs (the least any
// reader of those series does), nothing computed.

#include <benchmark/benchmark.h>

#include <vector>

#include "domain/suivicfa/CalculSuiviCFA.h"

namespace {

using namespace vt;

constexpr int Professeurs = 500;

std::vector<TEntreesSuiviCFA> Entrees() {
  std::vector<TEntreesSuiviCFA> entrees(Professeurs);
  for (int p = 0; p < Professeurs; ++p) {
    TEntreesSuiviCFA& e = entrees[size_t(p)];
    e.quotiteService = 143500;
    e.quotiteT1 = 60000 + p;
    e.quotiteT2 = 20000;
    e.quotiteT3 = 18450;
    e.quotiteT1MaxHebdo = 2500;
    e.quotiteT1MaxCycle = 7000;
    e.quotiteMensuelle = p % 2 ? 0 : 12000;
    e.nombreMoisDeTravail = 12;
    e.ratioT2Statut = 0.3;
    for (int32_t w = 1; w <= 52; ++w) {
      e.quotites.Ecrire(w, 3500);
      e.t1.Ecrire(w, 600 + (w * p) % 900);
      e.t1PondereesT2.Ecrire(w, 700 + (w * p) % 900);
      e.t2Programmees.Ecrire(w, (w + p) % 120);
      e.t2Conventionnelles.Ecrire(w, 180);
      e.t3.Ecrire(w, 60 + w % 90);
      e.a1.Ecrire(w, w % 3 ? 0 : 60);
      e.a2.Ecrire(w, w % 5 ? 0 : 90);
    }
    for (int32_t m = 1; m <= 13; ++m) {
      e.t1Mois.Ecrire(m, 3000 + m);
      e.t2ConventionnellesMois.Ecrire(m, 700);
      e.t3Mois.Ecrire(m, 400);
      e.a1Mois.Ecrire(m, 100);
      e.a2Mois.Ecrire(m, 200);
    }
  }
  return entrees;
}

// The baseline: the series copied, as a reader of the cumulation copies them.
void BM_LectureDesSeries(benchmark::State& state) {
  const std::vector<TEntreesSuiviCFA> sources = Entrees();
  TEntreesSuiviCFA e;
  for (auto _ : state) {
    for (const TEntreesSuiviCFA& s : sources) {
      e.t1.Assigner(s.t1);
      e.t1PondereesT2.Assigner(s.t1PondereesT2);
      e.t2Programmees.Assigner(s.t2Programmees);
      e.t2Conventionnelles.Assigner(s.t2Conventionnelles);
      e.t3.Assigner(s.t3);
      e.a1.Assigner(s.a1);
      e.a2.Assigner(s.a2);
      e.t1Mois.Assigner(s.t1Mois);
      e.t3Mois.Assigner(s.t3Mois);
      benchmark::DoNotOptimize(e);
    }
  }
}
BENCHMARK(BM_LectureDesSeries)->Unit(benchmark::kMicrosecond);

void BM_SuiviDe500Enseignants(benchmark::State& state) {
  const std::vector<TEntreesSuiviCFA> entrees = Entrees();
  TResultatsSuiviCFA r;
  for (auto _ : state) {
    for (const TEntreesSuiviCFA& e : entrees) {
      CalculerSuiviCFA(e, r);
      benchmark::DoNotOptimize(r);
    }
  }
}
BENCHMARK(BM_SuiviDe500Enseignants)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
