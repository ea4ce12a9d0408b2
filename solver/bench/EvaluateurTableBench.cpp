// Times, in microseconds per place, the table evaluator filling the place
// values and diagnostics of one course on a 6-day x 12-place grid over 52
// weeks, every rule having something to say, against the course evaluator
// filling the same outputs on the same course (the baseline), in the same
// run. Built with VT_BENCHMARKS; not run by CTest.

#include <chrono>
#include <cstdio>

#include "solver/bench/BaseBancComplete.h"
#include "solver/constraints/EvaluateurTable.h"

namespace vt {
namespace {

using Horloge = std::chrono::steady_clock;

class BancEvaluateurTable : public banc::BaseBancComplete {
 protected:
  void TearDown() override {
    InstallerPortDiagnostics({});
    BaseBancComplete::TearDown();
  }
};

TEST_F(BancEvaluateurTable, TableContreEvaluateurDeCours) {
  essai::InstallerPortDiagnosticsEssai();
  const uint32_t cours = PeuplerToutes();
  constexpr uint32_t Nombre = uint32_t(JoursBanc * PlacesBanc);
  TValPlaces valeurs(Nombre);
  TDiagnostics diagnostics(Nombre);
  TypeOptionsEvaluationTable options;
  options.parametres = ParametresEvaluationParDefaut();
  options.placesParJour = PlacesBanc;
  options.valeurRessources = true;

  constexpr int N = 200;
  auto mesurer = [&](auto&& evaluer) {
    evaluer();  // warm-up
    const auto t0 = Horloge::now();
    for (int i = 0; i < N; ++i) evaluer();
    const auto t1 = Horloge::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count() / N / Nombre;
  };
  auto impossibles = [&] {
    int32_t n = 0;
    for (uint32_t p = 0; p < Nombre; ++p) n += NombreSemainesDomaine(valeurs.SemainesImpossibles(p));
    return n;
  };
  const double calculateur = mesurer([&] { EvaluerPlacesParCalculateur(valeurs, cours, options, &diagnostics); });
  const int32_t parCalculateur = impossibles();
  const double table = mesurer([&] { EvaluerPlacesParTable(valeurs, cours, options, &diagnostics); });
  const int32_t parTable = impossibles();
  std::printf("%u places x 52 weeks, values and diagnostics (impossible place-weeks: table %d, course evaluator %d)\n",
              Nombre, parTable, parCalculateur);
  std::printf("  course evaluator (baseline) %8.3f us per place\n", calculateur);
  std::printf("  table evaluator             %8.3f us per place\n", table);
  std::printf("  ratio table / course evaluator %.3f\n", table / calculateur);
  EXPECT_GT(parTable, 0);
}

}  // namespace
}  // namespace vt
