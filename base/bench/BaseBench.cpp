// Speed of a base file: a base of 200,000 articles (two tables of 16-byte
// records and a parameter set) written whole to its single file and read
// back, against the bare reading of the same file's bytes.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "base/bench/BaseVideDeBanc.h"
#include "base/bench/ProgrammeDeBanc.h"
#include "tests/base/BaseDisqueModele.h"

namespace {

using namespace vt;
using namespace vt::essai;

constexpr uint32_t NombreArticles = 200000;

using TBaseBanc = TBaseDisque;

// The folder and the base written once for every benchmark.
struct Fixture : banc::TBaseVideDe<TBaseBanc> {
  Fixture() : TBaseVideDe("Banc.vlt") {
    auto* cours = static_cast<TNetEssai*>(base->TableParNom("COURS"));
    auto* salles = static_cast<TNetEssai*>(base->TableParNom("SALLE"));
    for (uint32_t i = 1; i <= NombreArticles; ++i) (i % 4 ? cours : salles)->Creer(i, "article");
    base->Enregistrer(nullptr);
    taille = std::filesystem::file_size(fichier);
  }
  uintmax_t taille = 0;
};

// Freed before the end of main, as the application frees its bases: a base
// leaves the registries of the running program while they still stand.
std::unique_ptr<Fixture> fixture;

Fixture& LaFixture() {
  if (!fixture) fixture = std::make_unique<Fixture>();
  return *fixture;
}

void BM_EcrireBase(benchmark::State& etat) {
  Fixture& f = LaFixture();
  for (auto _ : etat) {
    f.base->MarquerModifie();
    f.base->Enregistrer(nullptr);
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * int64_t(f.taille));
}
BENCHMARK(BM_EcrireBase)->Unit(benchmark::kMillisecond);

void BM_LireBase(benchmark::State& etat) {
  Fixture& f = LaFixture();
  for (auto _ : etat) {
    TPossede<TBaseBanc> base(Nouveau<TBaseBanc>());
    base->Lire(f.fichier, {GOF_LectureSeule}, nullptr);
    benchmark::DoNotOptimize(base->TableParNom("COURS")->Xi());
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * int64_t(f.taille));
}
BENCHMARK(BM_LireBase)->Unit(benchmark::kMillisecond);

// The floor: the file's bytes read into memory.
void BM_LireOctetsDuFichier(benchmark::State& etat) {
  Fixture& f = LaFixture();
  for (auto _ : etat) {
    TMemoryStream memoire;
    TPossede<TStream> flux(Nouveau<TFileStream>(f.fichier, fmOpenRead));
    memoire.SetSize(flux->Size());
    memoire.CopyFrom(*flux, flux->Size());
    benchmark::DoNotOptimize(memoire.Memory());
  }
  etat.SetBytesProcessed(int64_t(etat.iterations()) * int64_t(f.taille));
}
BENCHMARK(BM_LireOctetsDuFichier)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return banc::ExecuterBancs(argc, argv, [] { fixture.reset(); });
}
