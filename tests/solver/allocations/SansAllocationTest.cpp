// This program replaces the global operator new to count heap calls; no
// other test program does.
// GCC pairs the replaced operators with the library's inline ones and warns.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "solver/bench/BaseBanc.h"
#include "solver/bench/BaseBancComplete.h"
#include "solver/bench/TravailParPlace.h"
#include "solver/constraints/EvaluateurTable.h"
#include "solver/engine/Allocateurs.h"

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return ::operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
// The library's temporary buffers (stable sorts) ask the nothrow forms: they
// must come from the same heap as the deletes above.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return ::operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

// The count, for the other files of this program.
long CompterAllocations() { return allocations.load(); }

namespace vt {
namespace {

// Each evaluation has allocators of its own, which end with it: the next
// evaluation's ask for blocks of the same sizes and get the ones left, up to
// the bound, while another record size takes none of them.
TEST(SansAllocation, TheBlocksOfAnAllocatorThatEndsGoToTheNextOfTheSameSizes) {
  const auto remplir = [](TAllocateurParBloc& a) {
    for (int i = 0; i < 60; ++i) a.Allouer();
  };
  { TAllocateurParBloc a(72, 9); remplir(a); }
  long avant = CompterAllocations();
  {
    TAllocateurParBloc b(72, 9);
    remplir(b);
    EXPECT_EQ(b.NombreBlocs(), 4u);
  }
  EXPECT_EQ(CompterAllocations() - avant, 0);
  {
    TAllocateurParBloc c(88, 9);
    avant = CompterAllocations();
    remplir(c);
    EXPECT_EQ(CompterAllocations() - avant, 4);
  }
  // A block beyond the bound goes back to the heap and is asked again.
  const uint32_t grand = uint32_t((std::size_t(9) << 20) / 64);
  { TAllocateurParBloc d(64, grand); d.Allouer(); }
  avant = CompterAllocations();
  { TAllocateurParBloc e(64, grand); e.Allouer(); }
  EXPECT_EQ(CompterAllocations() - avant, 1);
}

// An evaluation's objects (constraints, contexts, diagnoses) end and are made
// again at every evaluation: the memory one leaves is taken by the next of
// about its size without a heap call, while a large one goes to the heap.
// The sanitized build gives every object its own heap block, so that the
// sanitizer sees each one: there is no such reuse to check there.
#if !defined(__SANITIZE_ADDRESS__)
TEST(SansAllocation, TheMemoryOfAnEvaluationObjectThatEndsGoesToTheNextOfItsSize) {
  void* a = PrendreObjetEvaluation(72);
  RendreObjetEvaluation(a, 72);
  long avant = CompterAllocations();
  void* b = PrendreObjetEvaluation(80);
  EXPECT_EQ(b, a) << "72 and 80 bytes are of one step";
  void* c = PrendreObjetEvaluation(88);
  EXPECT_NE(c, a);
  EXPECT_EQ(CompterAllocations() - avant, 1) << "88 bytes ask the heap once";
  RendreObjetEvaluation(b, 80);
  RendreObjetEvaluation(c, 88);
  const std::size_t grand = std::size_t(1) << 16;
  RendreObjetEvaluation(PrendreObjetEvaluation(grand), grand);
  avant = CompterAllocations();
  RendreObjetEvaluation(PrendreObjetEvaluation(grand), grand);
  EXPECT_EQ(CompterAllocations() - avant, 1);
}
#endif

TEST(SansAllocation, PerPlaceWorkMakesNoHeapCallOnceWarm) {
  const TypeZonePlaces grille = ZoneGrillePleine(6, 12);
  TCousinagesParJour parJour(grille);
  std::vector<TCousinageVT> cousins(60);
  for (std::size_t i = 0; i < cousins.size(); ++i) {
    TCousinageVT& c = cousins[i];
    c.coursCousin = uint32_t(100 + i);
    c.relation = 1;
    c.duree = 1 + int32_t(i % 3);
    c.point = Point(int32_t(i % 6), int32_t((i * 5) % 11));
    c.semaines = TypeDomaineHebdomadaire::Plage(1 + int(i % 40), 12 + int(i % 40));
    c.etat = TypeEtatCours::Pose;
    c.memeRessource = true;
    parJour.Ajouter(&c, c.semaines);
  }
  banc::TDiagnosticBanc d(DomainePlein);
  TDomaineParIdParPlace occupation(grille);
  const int32_t chaud = banc::EvaluerPlaces(grille, 2, parJour, d, occupation);
  const long avant = allocations.load();
  int32_t n = 0;
  for (int passe = 0; passe < 5; ++passe) n += banc::EvaluerPlaces(grille, 2, parJour, d, occupation);
  EXPECT_EQ(allocations.load() - avant, 0);
  EXPECT_EQ(n, 5 * chaud);
  EXPECT_LT(chaud, 72);  // the cousins do block places
}

// Five passes over every place after a first one make no heap call and find
// the same; answers the possible places.
int32_t SansAllocationUneFoisChaud(TEvaluation& e) {
  auto d = e.CreerDiagnostic();
  auto v = e.CreerValeurPlace();
  const int32_t chaud = banc::EvaluerChaquePlace(e, *d, *v);
  const long avant = allocations.load();
  int32_t n = 0;
  for (int passe = 0; passe < 5; ++passe) n += banc::EvaluerChaquePlace(e, *d, *v);
  EXPECT_EQ(allocations.load() - avant, 0);
  EXPECT_EQ(n, 5 * chaud);
  EXPECT_LT(chaud, NombreEntreesZone(e.Contexte().ZoneEvaluation()));
  return chaud;
}

class SansAllocationEvaluation : public banc::BaseBanc {};

TEST_F(SansAllocationEvaluation, DiagnosesValuesAndChoicesOfWeeksMakeNoHeapCallOnceWarm) {
  auto e = EvaluationBanc(Peupler());
  // Every kind built so far has something to say about this course.
  ASSERT_EQ(e->NombreContraintes(), 3) << "superposition, room group, unavailabilities";
  EXPECT_GT(SansAllocationUneFoisChaud(*e), 0);
}

class SansAllocationVingtGenres : public banc::BaseBancComplete {};

TEST_F(SansAllocationVingtGenres, EveryKindMakesNoHeapCallOncePreparedAndWarm) {
  auto e = EvaluationBancComplete(PeuplerToutes());
  ASSERT_EQ(e->NombreContraintes(), NombreGenresContraintes) << "every kind has something to say";
  SansAllocationUneFoisChaud(*e);
}

// The table evaluator's heap calls, once warm, do not grow with the places:
// the same courses on a grid of twice as many days make as many.
TEST_F(SansAllocationVingtGenres, TheTableEvaluatorMakesNoHeapCallPerPlaceOnceWarm) {
  essai::InstallerPortDiagnosticsEssai();
  const uint32_t cours = PeuplerToutes();
  auto appels = [&](int32_t jours) {
    const uint32_t nombre = uint32_t(jours * PlacesBanc);
    TValPlaces valeurs(nombre);
    TDiagnostics diagnostics(nombre);
    TypeOptionsEvaluationTable o;
    o.parametres = ParametresEvaluationParDefaut();
    o.placesParJour = PlacesBanc;
    o.valeurRessources = true;
    EvaluerPlacesParTable(valeurs, cours, o, &diagnostics);
    EvaluerPlacesParTable(valeurs, cours, o, nullptr);
    const long avant = allocations.load();
    EvaluerPlacesParTable(valeurs, cours, o, nullptr);
    const long sansDiagnostics = allocations.load() - avant;
    EvaluerPlacesParTable(valeurs, cours, o, &diagnostics);
    return std::pair(sansDiagnostics, allocations.load() - avant - sansDiagnostics);
  };
  EXPECT_EQ(appels(JoursBanc), appels(2 * JoursBanc));
  InstallerPortDiagnostics({});
}

}  // namespace
}  // namespace vt
