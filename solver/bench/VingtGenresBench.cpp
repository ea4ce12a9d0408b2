// Times, in microseconds, one course's evaluation at every place of a
// 6-day x 12-place grid over 52 weeks when every constraint kind applies,
// against the occupation kinds alone on the same course. Built with
// VT_BENCHMARKS; not run by CTest.

#include <chrono>
#include <cstdio>

#include "solver/bench/BaseBancComplete.h"

namespace vt {
namespace {

class BancVingtGenres : public banc::BaseBancComplete {};

TEST_F(BancVingtGenres, ToutesLesContraintesContreOccupation) {
  const uint32_t cours = PeuplerToutes();
  const TypeClassesContraintes occupation{&ClasseContrainte(TypeGenreContrainte::SuperpositionCours),
                                          &ClasseContrainte(TypeGenreContrainte::PicOccupation),
                                          &ClasseContrainte(TypeGenreContrainte::Indispo),
                                          &ClasseContrainte(TypeGenreContrainte::JourFerie)};
  constexpr int N = 100;
  auto mesurer = [&](const TypeClassesContraintes* classes, const char* nom, bool detail = true) {
    const banc::TMesureEvaluation m =
        banc::MesurerEvaluation(N, [&] { return EvaluationBancComplete(cours, classes); });
    const auto& e = m.evaluation;
    const auto& d = m.diagnostic;
    if (detail) {
      // The symptoms met at every place, which make them impossible.
      TypeSymptomes partout = ~TypeSymptomes(0);
      TypeParcoursZone p;
      DebuterParcours(p, e->Contexte().ZoneEvaluation());
      while (PointSuivant(p)) {
        e->EvaluerPlace(p.point, *d);
        partout &= d->Symptomes();
      }
      std::printf("symptoms at every place: %s\n", TexteSymptomes(partout).c_str());
    }
    if (detail)
      std::printf("%s: %d constraints kept, %d starting places (%d possible)\n", nom, m.contraintes,
                  NombreEntreesZone(e->Contexte().ZoneEvaluation()), m.possibles);
    std::printf("  %-28s prepared evaluation %8.1f us, every place (diagnosis + value + weeks) %8.1f us\n",
                detail ? "" : nom, m.preparation, m.chaquePlace);
    return m.contraintes;
  };
  EXPECT_EQ(mesurer(nullptr, "every kind"), NombreGenresContraintes);
  mesurer(&occupation, "occupation kinds");
  // Each further kind beside the occupation kinds, to see where the time goes.
  static const char* const noms[] = {"lunch break", "spacing", "subject weekly", "subject daily",
                                     "incompatible subjects", "resource weekly", "resource daily", "site travel",
                                     "site long travel", "site pauses", "site changes", "place value",
                                     "tutorial groups", "yearly presence", "days per week", "pauses"};
  for (int g = 4; g < NombreGenresContraintes; ++g) {
    TypeClassesContraintes classes = occupation;
    classes.push_back(&ClasseContrainte(TypeGenreContrainte(g)));
    mesurer(&classes, noms[g - 4], false);
  }
}

}  // namespace
}  // namespace vt
