// Counted by the operator new that SansAllocationTest.cpp replaces.
#include <gtest/gtest.h>

#include "solver/bench/MondeRechercheMemoire.h"
#include "solver/search/AnalyseEchec.h"

// Checks that two parts of the search, the diagnosis of every place and the analysis of a course's
// resources, stop asking the heap for memory after a first run. Each test builds a small world in
// memory, runs the work once so that its buffers reach their size, reads the count, then repeats
// the work and requires the same answer and an unmoved count. The count covers the whole program,
// so only the difference between two readings means something.
long CompterAllocations();

namespace vt {
namespace {

TEST(SansAllocation, SearchDiagnosisOfEveryPlaceMakesNoHeapCallOnceWarm) {
  banc::TMondeMemoire m(6, 12);
  for (int i = 0; i < 60; ++i) {
    const uint32_t c = m.AjouterCours(uint32_t(1 + i % 3), TypeDomaineHebdomadaire::Plage(1 + i % 40, 12 + i % 40),
                                      {1, uint32_t(100 + i)});
    // Starts fall at place 0 on even days and 5 on odd ones: i = 7 goes to day 1, place 5, number
    // 17.
    m.Poser(c, uint32_t((i % 6) * 12 + (i * 5) % 10));
  }
  m.Indisponible(1, 40, TypeDomaineHebdomadaire::Plage(3, 9));
  const uint32_t cours = m.AjouterCours(2, DomainePlein, {1});
  auto evaluation = m.Evaluer(cours, DomainePlein, m.NombrePlaces(), false);
  // Kept outside the pass with the two buffers below, so that their storage lasts from one pass to
  // the next.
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
  // With no freeable place the inner branch would never run, and the zero above would say nothing
  // about it.
  EXPECT_GT(chaud, 0);
}

TEST(SansAllocation, FailureAnalysisOfTheResourcesMakesNoHeapCallOnceWarm) {
  // A class, two linked TD groups and a teacher; the walks over places and
  // weeks reuse the analysis' buffers.
  banc::TMondeMemoire m(6, 12);
  m.Ressource(1, TypeGenreRessource::Professeur).maxHeuresJour = 4;
  m.Ressource(2, TypeGenreRessource::Classe);
  for (uint32_t g : {3u, 4u}) {
    m.Ressource(g, TypeGenreRessource::TD);
    m.Lier(2, g);
  }
  m.Lier(3, 4);
  m.limitesMatieres[10] = {2, 0};
  m.incompatibles.insert({10, 11});
  for (int i = 0; i < 40; ++i) {
    const uint32_t c = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(1 + i % 20, 30), {uint32_t(1 + i % 4)});
    m.Cours(c).c.matiere = uint32_t(10 + i % 2);
    m.Poser(c, uint32_t((i % 6) * 12 + i % 12));
  }
  m.Indisponible(2, 5, TypeDomaineHebdomadaire::Plage(3, 9));
  const uint32_t cours = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(1, 30), {1, 2, 3});
  m.Cours(cours).c.matiere = 10;
  TypeCoursRecherche c;
  ASSERT_TRUE(m.LireCours(cours, c));
  TAnalyseRessources analyse(m, c, DomainePlein, false);
  TypeRaisonEchec raison = TypeRaisonEchec::Indetermine;
  uint32_t ressource = 0;
  // Either verdict will do: the later runs only have to repeat it.
  const bool chaud = analyse.Analyser(c.domainePotentiel, raison, ressource);
  const long avant = CompterAllocations();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(analyse.Analyser(c.domainePotentiel, raison, ressource), chaud);
  EXPECT_EQ(CompterAllocations() - avant, 0);
}

}  // namespace
}  // namespace vt
