// Counted by the operator new that SansAllocationTest.cpp replaces.
#include <gtest/gtest.h>

#include "solver/bench/MondeRechercheMemoire.h"

long CompterAllocations();

namespace vt {
namespace {

TEST(SansAllocation, SearchDiagnosisOfEveryPlaceMakesNoHeapCallOnceWarm) {
  banc::TMondeMemoire m(6, 12);
  for (int i = 0; i < 60; ++i) {
    const uint32_t c = m.AjouterCours(uint32_t(1 + i % 3), TypeDomaineHebdomadaire::Plage(1 + i % 40, 12 + i % 40),
                                      {1, uint32_t(100 + i)});
    m.Poser(c, uint32_t((i % 6) * 12 + (i * 5) % 10));
  }
  m.Indisponible(1, 40, TypeDomaineHebdomadaire::Plage(3, 9));
  const uint32_t cours = m.AjouterCours(2, DomainePlein, {1});
  auto evaluation = m.Evaluer(cours, DomainePlein, m.NombrePlaces(), false);
  TDiagnosticResoluteur d(DomainePlein, true, {}, Symptome(DOccupe));
  TypeNumerosEtDomaines genants;
  TypeDomaineHebdomadaire semaines;
  const auto tour = [&] {
    int32_t liberables = 0;
    TypeParcoursZone p;
    DebuterParcours(p, evaluation->Zone());
    while (PointSuivant(p)) {
      evaluation->ChoisirSemaines(p.point, DomainePlein, semaines);
      evaluation->EvaluerPlace(p.point, d);
      if (!d.EstPossible() && d.EstLiberable()) {
        ++liberables;
        d.SemainesIrremediables(semaines);
        d.Genants(genants);
      }
    }
    return liberables;
  };
  const int32_t chaud = tour();
  const long avant = CompterAllocations();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tour(), chaud);
  EXPECT_EQ(CompterAllocations() - avant, 0);
  EXPECT_GT(chaud, 0);
}

}  // namespace
}  // namespace vt
