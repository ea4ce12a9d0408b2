// Speed of the Xi record store through its cursor routines: a million records
// of 64 bytes with a unique index on a key and a non-unique index on a group,
// inserted, looked up by key, walked and deleted, outside and inside a
// transaction that rolls back; and the same work done with std::map (records
// by key) and std::set (group, key) as the baseline.
//
// Then what the solver and the base reader lean on: one change in a
// transaction committed or rolled back at three table sizes (the cost must not
// follow the size), lookups under ten open levels, a million re-keyed records
// of the group index placed at the next read, a table read through the
// generic stored-record reader against a plain loop over the same bytes, and,
// when the B-tree library is there, lookups and walks against a B-tree of the
// same record numbers ordered by the same comparison callback.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "database/model/Possede.h"
#include "database/stores/NetXi.h"
#include "database/xi/Xi.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/text/ComparaisonsCles.h"

#ifdef VT_BENCH_ABSL
#include <absl/container/btree_set.h>
#endif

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

// One change (key and group) inside a transaction, then commit (0) or
// rollback (1), on a table of n records.
void BM_XiTransaction(benchmark::State& state) {
  const uint32_t n = uint32_t(state.range(0));
  Table table(ClesDe(n), false);
  XiPremier(table.t, 2);
  const uint32_t numero = n / 2;
  Article64 a;
  XiLireDans(table.t, numero, &a);
  const bool annuler = state.range(1) != 0;
  uint32_t i = 0;
  for (auto _ : state) {
    TypeTransactionXi tr = XiDebutTransaction(table.t);
    a.cle = n + 1 + (i & 1);
    a.groupe = i % NombreGroupes;
    ++i;
    XiModifierArticle(table.t, numero, &a);
    if (annuler) XiAnnulerTransaction(tr);
    else XiValiderTransaction(tr);
  }
}

// Lookups by key under p open levels, each of which changed one record.
void BM_XiChercherProfondeur(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  Table table(cles, false);
  XiPremier(table.t, 2);
  std::vector<TypeTransactionXi> niveaux;
  for (int64_t p = 0; p < state.range(1); ++p) {
    niveaux.push_back(XiDebutTransaction(table.t));
    Article64 a;
    XiLireDans(table.t, uint32_t(p + 1), &a);
    a.reste[0] = char(p);
    XiModifierArticle(table.t, uint32_t(p + 1), &a);
  }
  for (auto _ : state) {
    for (uint32_t c : cles.lecture) {
      table.t->cle = c;
      XiChercher(table.t, 1);
      benchmark::DoNotOptimize(table.t->reste[0]);
    }
  }
  while (!niveaux.empty()) {
    XiAnnulerTransaction(niveaux.back());
    niveaux.pop_back();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// Walks with the cursor records instead of XiPremier / XiSuivant.
void BM_XiCurseur(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  Table table(cles, false);
  Article64 tampon{};
  for (auto _ : state) {
    uint64_t somme = 0;
    TypeCurseurXi curseur;
    XiCurseurPremier(curseur, table.t, 1);
    while (XiCurseurSuivantLire(curseur, &tampon)) somme += tampon.cle;
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// Every record's group changed, in random record order with random groups
// (0), or from the last record to the first with ever smaller groups (1),
// then the group index read once.
void BM_XiRegrouper(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  const uint32_t n = uint32_t(state.range(0));
  const bool descendant = state.range(1) != 0;
  std::vector<uint32_t> ordre(n), groupes(n);
  std::mt19937 alea(5);
  for (uint32_t j = 0; j < n; ++j) {
    ordre[j] = descendant ? n - j : j + 1;
    groupes[j] = descendant ? NombreGroupes + (n - j) / 1000 : NombreGroupes + alea() % NombreGroupes;
  }
  if (!descendant) std::shuffle(ordre.begin(), ordre.end(), alea);
  for (auto _ : state) {
    state.PauseTiming();
    {
      Table table(cles, false);
      XiPremier(table.t, 2);
      Article64 a;
      state.ResumeTiming();
      for (uint32_t j = 0; j < n; ++j) {
        XiLireDans(table.t, ordre[j], &a);
        a.groupe = groupes[j];
        XiModifierArticle(table.t, ordre[j], &a);
      }
      XiPremier(table.t, 2);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// A stored table read through the generic reader: 16-byte records (IDENT, a
// unique code, a name) under an IDENT index, a position index and a code index.
#pragma pack(push, 1)
struct ArticleStocke {
  uint32_t ident;
  uint32_t code;
  char nom[8];
};
struct ArticleXi {
  uint32_t position;
  ArticleStocke s;
};
#pragma pack(pop)

class TNetBanc : public TNetXi {
  VT_CLASSE(TNetBanc, TNetXi)
 public:
  TNetBanc() : TNetXi(nullptr, "", "BANC") {}
  uint32_t TailleEnregistrement() const override { return sizeof(ArticleStocke); }
  int32_t NombreIndex() const override { return 3; }
  void DeclarerIndex() override {
    XiDeclarerIndex(Xi(), 3, 1, true);
    XiDeclarerChampIndex(Xi(), 3, 1, &static_cast<ArticleXi*>(Xi())->s.code, 4, ComparerCardinal);
  }
  void JournaliserModification(uint8_t, uint32_t) override {}
};

std::string OctetsStockes(uint32_t n) {
  std::string octets(size_t(n) * sizeof(ArticleStocke), '\0');
  std::mt19937 alea(9);
  std::vector<uint32_t> codes(n);
  std::iota(codes.begin(), codes.end(), 1u);
  std::shuffle(codes.begin(), codes.end(), alea);
  for (uint32_t i = 0; i < n; ++i) {
    ArticleStocke s{i + 1, codes[i], {'a', 'r', 't', 'i', 'c', 'l', 'e', char('0' + i % 10)}};
    std::memcpy(octets.data() + size_t(i) * sizeof s, &s, sizeof s);
  }
  return octets;
}

void BM_NetXiLireDonnees(benchmark::State& state) {
  const uint32_t n = uint32_t(state.range(0));
  const std::string octets = OctetsStockes(n);
  for (auto _ : state) {
    state.PauseTiming();
    {
      TPossede<TNetBanc> table(Nouveau<TNetBanc>());
      table->CreerStockage();
      table->NombreArticlesEnregistres = n;
      TPossede<TBinaryFormatter> f(Nouveau<TBinaryFormatter>(new TMemoryStream(octets), nullptr, true));
      state.ResumeTiming();
      IPtr<IResultat> erreurs = table->LireDonnees(f.get());
      benchmark::DoNotOptimize(erreurs.get());
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

// The same bytes into a store with the same indexes, in a plain loop.
void BM_BoucleLireDonnees(benchmark::State& state) {
  const uint32_t n = uint32_t(state.range(0));
  const std::string octets = OctetsStockes(n);
  for (auto _ : state) {
    state.PauseTiming();
    {
      ArticleXi* t = nullptr;
      XiCreer(t, 0, sizeof(ArticleXi), 3);
      XiDeclarerIndex(t, 1, 1, true);
      XiDeclarerChampIndex(t, 1, 1, &t->s.ident, 4, ComparerCardinal);
      XiDeclarerIndex(t, 2, 1, false);
      XiDeclarerChampIndex(t, 2, 1, &t->position, 4, ComparerCardinal);
      XiDeclarerIndex(t, 3, 1, true);
      XiDeclarerChampIndex(t, 3, 1, &t->s.code, 4, ComparerCardinal);
      state.ResumeTiming();
      ArticleXi a{};
      for (uint32_t i = 0; i < n; ++i) {
        a.position = i * uint32_t(sizeof(ArticleStocke));
        std::memcpy(&a.s, octets.data() + a.position, sizeof a.s);
        XiAjouterDepuis(t, &a);
      }
      state.PauseTiming();
      XiDetruire(t);
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * n);
}

#ifdef VT_BENCH_ABSL
// A B-tree of the record numbers, ordered by the same comparison callback on
// the same records (number 0 is the probe), ties by number.
TFonctionComparaisonCle volatile ComparaisonBanc = ComparerCardinal;

struct ArbreAbsl {
  struct Ordre {
    const Article64* articles;
    TFonctionComparaisonCle comparer;
    bool operator()(uint32_t a, uint32_t b) const {
      int32_t c = comparer(&articles[a].cle, &articles[b].cle, 4);
      return c < 0 || (c == 0 && a < b);
    }
  };
  explicit ArbreAbsl(const Cles& cles)
      : articles(cles.insertion.size() + 1), arbre(Ordre{articles.data(), ComparaisonBanc}) {
    for (uint32_t i = 0; i < cles.insertion.size(); ++i) {
      articles[i + 1] = ArticleDe(cles.insertion[i]);
      arbre.insert(i + 1);
    }
  }
  std::vector<Article64> articles;
  absl::btree_set<uint32_t, Ordre> arbre;
};

void BM_AbslChercher(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  ArbreAbsl a(cles);
  Article64 tampon{};
  for (auto _ : state) {
    for (uint32_t c : cles.lecture) {
      a.articles[0].cle = c;
      auto it = a.arbre.lower_bound(0);
      if (it != a.arbre.end()) tampon = a.articles[*it];
      benchmark::DoNotOptimize(tampon.reste[0]);
    }
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_AbslParcourir(benchmark::State& state) {
  const Cles& cles = ClesDe(size_t(state.range(0)));
  ArbreAbsl a(cles);
  Article64 tampon{};
  for (auto _ : state) {
    uint64_t somme = 0;
    for (uint32_t numero : a.arbre) {
      tampon = a.articles[numero];
      somme += tampon.cle;
    }
    benchmark::DoNotOptimize(somme);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
#endif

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
BENCHMARK(BM_XiTransaction)
    ->ArgsProduct({{10000, 100000, Million}, {0, 1}})
    ->ArgNames({"n", "annuler"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_XiChercherProfondeur)
    ->ArgsProduct({{Million}, {0, 10}})
    ->ArgNames({"n", "niveaux"})
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiCurseur)->Arg(Million)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XiRegrouper)
    ->ArgsProduct({{Million}, {0, 1}})
    ->ArgNames({"n", "descendant"})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetXiLireDonnees)->Arg(200000)->ArgName("n")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoucleLireDonnees)->Arg(200000)->ArgName("n")->Unit(benchmark::kMillisecond);
#ifdef VT_BENCH_ABSL
BENCHMARK(BM_AbslChercher)->Arg(Million)->ArgName("n")->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbslParcourir)->Arg(Million)->ArgName("n")->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
