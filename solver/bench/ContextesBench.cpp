// Times, in microseconds, the building of one course's evaluation context
// with the discovery of its cousins, and the per-place work over its
// rectangle, on a 6-day x 12-place grid over 52 weeks. Built with
// VT_BENCHMARKS; not run by CTest. The evaluation will extend it.

#include <chrono>
#include <cstdio>

#include "solver/bench/TravailParPlace.h"
#include "solver/engine/ContexteEval.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using Horloge = std::chrono::steady_clock;

class BancContextes : public essai::BaseRelations {};

double Microsecondes(Horloge::duration d, int n) {
  return std::chrono::duration<double, std::micro>(d).count() / n;
}

TEST_F(BancContextes, ContexteEtCousins) {
  constexpr int Jours = 6, Places = 12;
  const uint32_t prof = Creer(G::Professeur, "P");
  const uint32_t classe = Creer(G::Classe, "C");
  const uint32_t gs = Salle("GS", 2), s1 = Salle("S1"), s2 = Salle("S2");
  Lier(gs, gs);
  Lier(gs, s1);
  Lier(gs, s2);
  const uint32_t cours = Cours(Sem(1, 52), Sem(1, 52));
  Relation(cours, prof, Sem(1, 52));
  Relation(cours, classe, Sem(1, 52));
  Relation(cours, s1, Sem(1, 52));
  // 60 placed courses sharing the teacher, the class or the room group.
  const uint32_t ressources[] = {prof, classe, s2};
  for (int i = 0; i < 60; ++i) {
    const uint32_t c = Cours(Sem(1 + i % 26, 26 + i % 26), Sem(1, 52), TypeEtatCours::Pose, false,
                             uint32_t((i * 7) % (Jours * Places - 1)));
    Relation(c, ressources[i % 3], Sem(1 + i % 26, 26 + i % 26));
  }

  auto construire = [&] {
    auto ctx = std::make_unique<TContexteEvalCours>(std::make_unique<TContexteMasterVT>(Jours, DomainePlein, Places),
                                                    2, cours);
    ctx->DecouvrirCousins();
    return ctx;
  };
  construire();  // warm-up
  constexpr int N = 200;
  int32_t cousins = 0;
  const auto t0 = Horloge::now();
  for (int i = 0; i < N; ++i) cousins += construire()->Cousinages().Nombre();
  const auto t1 = Horloge::now();

  auto ctx = construire();
  TCousinagesParJour parJour(ctx->ZoneGrille());
  for (int g = 0; g < 3; ++g)
    for (int f = 0; f < 2; ++f)
      for (const TCousinageVT* c : ctx->Cousinages().Liste(g, f))
        if (!EstHorsGrille(c->point)) parJour.Ajouter(c, c->semaines);
  banc::TDiagnosticBanc d(DomainePlein);
  TDomaineParIdParPlace occupation(ctx->ZoneGrille());
  banc::EvaluerPlaces(ctx->ZoneEvaluation(), 2, parJour, d, occupation);
  int32_t possibles = 0;
  const auto t2 = Horloge::now();
  for (int i = 0; i < N; ++i) possibles += banc::EvaluerPlaces(ctx->ZoneEvaluation(), 2, parJour, d, occupation);
  const auto t3 = Horloge::now();

  std::printf("grid %dx%d, 52 weeks, %d cousinages\n", Jours, Places, cousins / N);
  std::printf("context + cousins: %.1f us\n", Microsecondes(t1 - t0, N));
  std::printf("per-place work over %d places: %.2f us (%d possible)\n", NombreEntreesZone(ctx->ZoneEvaluation()),
              Microsecondes(t3 - t2, N), possibles / N);
  EXPECT_GT(cousins, 0);
}

}  // namespace
}  // namespace vt
