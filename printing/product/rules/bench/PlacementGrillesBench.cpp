// Speed of the courses of printed timetable grids: a base of 400 teachers,
// 100 diplomas and 140 rooms over 3,000 placed courses, each with one
// teacher, one diploma and one room. One-week grids of every teacher are
// filled and computed (courses placed, clusters and lanes laid out), then
// each block's colours and texts asked; compared in the same run with the
// baseline, a bare walk of those teachers' course links (link and course
// read, nothing computed).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "base/bench/ProgrammeDeBanc.h"
#include "domain/bench/ParcoursLiensDeBanc.h"
#include "printing/product/rules/bench/CoursPosesDeBanc.h"
#include "printing/product/rules/ContenuGrilleVT.h"

namespace {

using namespace vt;

struct Fixture : banc::TBaseGrillesDeBanc {
  // Subjects of many colours and no code: the grids' cells are measured
  // with those.
  Fixture()
      : banc::TBaseGrillesDeBanc("Grilles.vlt"),
        profs(banc::PeuplerBaseDeBanc(*this, 3000, [](TypeMatiereXi& m, uint32_t i) { m.Couleur = 0x1000 * i; }).profs) {}
  std::vector<uint32_t> profs;
};

std::unique_ptr<Fixture> fixture;
Fixture& LaFixture() {
  if (!fixture) fixture = std::make_unique<Fixture>();
  return *fixture;
}

const TypeDomaineHebdomadaire kSemaine = TypeDomaineHebdomadaire::Plage(12, 12);

// The one-week grid of each teacher filled and computed, then handed to lue.
template <class F>
void PourChaqueGrille(const Fixture& f, const TOptionsImprimableEmploi& options, F&& lue) {
  for (uint32_t r : f.profs) {
    TTableauIndices ressources;
    ressources.AjouterFin(r);
    TCoursDansGrilleEmploi g(false, 0, kSemaine, false, ressources, r);
    g.Remplir(options, false);
    g.Calculer(options);
    lue(g);
  }
}

TOptionsImprimableEmploi OptionsDuBanc() {
  TOptionsImprimableEmploi options;
  options.RenduGrille.HeureFin = PlacesParJour() - 1;
  return options;
}

// The baseline: every course link of every teacher and its course read.
void BM_ParcoursDesLiens(benchmark::State& etat) { banc::ParcourirLiensDeBanc(etat, LaFixture().profs); }
BENCHMARK(BM_ParcoursDesLiens)->Unit(benchmark::kMillisecond);

// The one-week grid of every teacher filled and computed.
void BM_GrillesRemplies(benchmark::State& etat) {
  Fixture& f = LaFixture();
  const TOptionsImprimableEmploi options = OptionsDuBanc();
  int64_t cours = 0;
  for (auto _ : etat) PourChaqueGrille(f, options, [&](TCoursDansGrilleEmploi& g) { cours += g.Nombre(); });
  etat.counters["cours_par_passage"] = double(cours) / double(etat.iterations());
  etat.SetItemsProcessed(int64_t(etat.iterations()) * int64_t(f.profs.size()));
}
BENCHMARK(BM_GrillesRemplies)->Unit(benchmark::kMillisecond);

// The same, each block's colours and texts asked too (the plain names).
void BM_GrillesRempliesEtTextes(benchmark::State& etat) {
  Fixture& f = LaFixture();
  const TOptionsImprimableEmploi options = OptionsDuBanc();
  for (auto _ : etat) {
    size_t items = 0;
    PourChaqueGrille(f, options, [&](TCoursDansGrilleEmploi& g) {
      for (g.AvantPremier(); g.Suivant();) {
        uint32_t fond = 0, texte = 0;
        g.Couleurs(options, fond, texte);
        TypeInfosCours infos;
        g.InfosCours(options, infos);
        items += infos.size();
      }
    });
    benchmark::DoNotOptimize(items);
  }
  etat.SetItemsProcessed(int64_t(etat.iterations()) * int64_t(f.profs.size()));
}
BENCHMARK(BM_GrillesRempliesEtTextes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  banc::EnregistrerTablesDesGrillesDeBanc();
  return banc::ExecuterBancs(argc, argv, [] { fixture.reset(); });
}
