// Speed of the Xi record store through its cursor routines: a million records
// of 64 bytes with a unique index on a key and a non-unique index on a group,
// inserted, looked up by key, walked and deleted, outside and inside a
// transaction that rolls back; and the same work done with std::map (records
// by key) and std::set (group, key) as the baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace {

using namespace vt;

#pragma pack(push, 1)
struct Article64 {
  uint32_t cle;
  uint32_t groupe;
  char reste[56];
};
#pragma pack(pop)
static_assert(sizeof(Article64) == 64);

constexpr uint32_t NombreGroupes = 1000;

// Distinct keys in a random order, and another random order to read them in.
struct Cles {
  explicit Cles(size_t n) : insertion(n), lecture(n) {
    std::iota(insertion.begin(), insertion.end(), 1u);
    std::mt19937 alea(42);
    std::shuffle(insertion.begin(), insertion.end(), alea);
    lecture = insertion;
    std::shuffle(lecture.begin(), lecture.end(), alea);
  }
  std::vector<uint32_t> insertion, lecture;
};

const Cles& ClesDe(size_t n) {
  static std::map<size_t, Cles> cache;
  auto it = cache.find(n);
  if (it == cache.end()) it = cache.emplace(n, Cles(n)).first;
  return it->second;
}

Article64 ArticleDe(uint32_t cle) {
  Article64 a{};
  a.cle = cle;
  a.groupe = cle % NombreGroupes;
  std::memset(a.reste, int(cle & 0x7F), sizeof a.reste);
  return a;
}

Article64* CreerTable() {
  Article64* t = nullptr;
  XiCreer(t, 0, sizeof(Article64), 2);
  XiDeclarerIndex(t, 1, 1, true);
  XiDeclarerChampIndex(t, 1, 1, &t->cle, 4, ComparerCardinal);
  XiDeclarerIndex(t, 2, 1, false);
  XiDeclarerChampIndex(t, 2, 1, &t->groupe, 4, ComparerCardinal);
  return t;
}

void Remplir(Article64* t, const Cles& cles) {
  for (uint32_t c : cles.insertion) {
    *t = ArticleDe(c);
    XiAjouter(t);
  }
}

// A table filled outside (0) or inside (1) a transaction, rolled back and
// destroyed after the timed work.
struct Table {
  Table(const Cles& cles, bool transaction, bool remplir = true) : t(CreerTable()) {
    if (transaction) tr = XiDebutTransaction(t);
    if (remplir) Remplir(t, cles);
  }
  ~Table() {
    XiAnnulerTransaction(tr);
    XiDetruire(t);
  }
  Article64* t;
  TypeTransactionXi tr = nullptr;
};

void BM_XiAjouter(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    {
      Table table(cles, state.range(1) != 0, false);
      state.ResumeTiming();
      Remplir(table.t, cles);
      XiPremier(table.t, 2);  // places the records the group index kept aside
      XiAnnulerTransaction(table.tr);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_XiChercher(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  Table table(cles, state.range(1) != 0);
  XiPremier(table.t, 2);
  for (auto _ : state) {
    for (uint32_t c : cles.lecture) {
      table.t->cle = c;
      XiChercher(table.t, 1);
      benchmark::DoNotOptimize(table.t->reste[0]);
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_XiParcourir(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  Table table(cles, state.range(1) != 0);
  const int32_t index = int32_t(state.range(2));
  for (auto _ : state) {
    uint64_t somme = 0;
    for (bool ok = XiPremier(table.t, index); ok; ok = XiSuivant(table.t, index)) somme += table.t->cle;
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// Deletes every record in random order; inside a transaction, the records
// were filled before it began, and the rollback that brings them back is timed.
void BM_XiSupprimer(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  const bool transaction = state.range(1) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Table table(cles, false);
      std::vector<uint32_t> numeros(cles.lecture.size());
      for (size_t i = 0; i < numeros.size(); ++i) {
        table.t->cle = cles.lecture[i];
        XiChercher(table.t, 1);
        numeros[i] = XiArticleCourant(table.t);
      }
      XiPremier(table.t, 2);
      state.ResumeTiming();
      if (transaction) table.tr = XiDebutTransaction(table.t);
      for (uint32_t n : numeros) XiSupprimerArticle(table.t, n);
      XiAnnulerTransaction(table.tr);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// The baseline: records by key in a map, the group index as a set of pairs.
struct Baseline {
  std::map<uint32_t, Article64> articles;
  std::set<std::pair<uint32_t, uint32_t>> groupes;
  void Remplir(const Cles& cles) {
    for (uint32_t c : cles.insertion) {
      Article64 a = ArticleDe(c);
      if (articles.emplace(c, a).second) groupes.emplace(a.groupe, c);
    }
  }
};

void BM_MapAjouter(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    {
      Baseline b;
      state.ResumeTiming();
      b.Remplir(cles);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_MapChercher(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  Baseline b;
  b.Remplir(cles);
  Article64 tampon{};
  for (auto _ : state) {
    for (uint32_t c : cles.lecture) {
      auto it = b.articles.find(c);
      if (it != b.articles.end()) tampon = it->second;
      benchmark::DoNotOptimize(tampon.reste[0]);
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_MapParcourir(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  Baseline b;
  b.Remplir(cles);
  Article64 tampon{};
  for (auto _ : state) {
    uint64_t somme = 0;
    for (const auto& [cle, article] : b.articles) {
      tampon = article;
      somme += tampon.cle;
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_MapSupprimer(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    {
      Baseline b;
      b.Remplir(cles);
      state.ResumeTiming();
      for (uint32_t c : cles.lecture) {
        auto it = b.articles.find(c);
        b.groupes.erase({it->second.groupe, c});
        b.articles.erase(it);
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

constexpr int64_t Million = 1000000;

BENCHMARK(BM_XiAjouter)->ArgsProduct({{Million}, {0, 1}})->ArgNames({"n", "transaction"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapAjouter)->Arg(Million)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiChercher)->ArgsProduct({{Million}, {0, 1}})->ArgNames({"n", "transaction"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapChercher)->Arg(Million)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiParcourir)
    ->ArgsProduct({{Million}, {0, 1}, {1, 2}})
    ->ArgNames({"n", "transaction", "index"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapParcourir)->Arg(Million)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiSupprimer)->ArgsProduct({{Million}, {0, 1}})->ArgNames({"n", "transaction"})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapSupprimer)->Arg(Million)->ArgName("n")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
