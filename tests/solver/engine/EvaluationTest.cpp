/*
 * Checks how an evaluation picks weeks at a place when some are blocked or scored, and how it
 * treats places outside the zone and constraints that do not apply. One stub constraint, with the
 * week evaluator it may supply, takes its behaviour from the shared object reglage and leaves its
 * counters there. A case must therefore fill the setting before it builds the evaluation, then
 * call it and compare the weeks and counters.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using essai::Sem;
using D = TypeDomaineHebdomadaire;

// What the constraint and the week evaluator of these tests do, set by each case.
struct Reglage {
  std::vector<std::pair<TypeSymptome, uint64_t>> symptomes;
  bool prepare = true;
  bool avecEvaluateur = false;
  int32_t poids = 1;
  // Score of each week before the weight is applied; a week not listed scores 0.
  std::map<int, int32_t> valeurs;
  enum { Accepter, Limite, Refuser, ArreterDAbord } mode = Accepter;
  // Number of chosen weeks at which the Limite mode ends the choice.
  int limite = 0;
  int sansSemaine = 0;
  TypeInfosSemaines infos{};
  int evaluations = 0;
} reglage;

class TEvaluateurEssai : public TEvaluateurDomaine {
 public:
  int32_t Poids() const override { return reglage.poids; }
  int32_t ValeurSemaine(int s) override { return reglage.valeurs.count(s) ? reglage.valeurs[s] : 0; }
  TypeAcceptationSemaine AccepterSemaine(int, bool, const D& choisies) override {
    switch (reglage.mode) {
      // The week being asked about is not yet among the chosen ones, and ending the choice does
      // not take it. With a limit of 2 the first two weeks are accepted and the question about a
      // third ends the choice.
      case Reglage::Limite: return std::popcount(choisies.Semaines()) == reglage.limite ? ChoixTermine : SemaineAcceptee;
      case Reglage::Refuser: return SemaineRefusee;
      case Reglage::ArreterDAbord: return ChoixTermine;
      default: return SemaineAcceptee;
    }
  }
  void SansSemaine(const TypePointPlace&, const TypeInfosSemaines& infos) override {
    ++reglage.sansSemaine;
    reglage.infos = infos;
  }
};

class TContrainteEssai : public TContrainteEval {
 public:
  // The base class prepares first. When either answer is false the evaluation leaves the
  // constraint out.
  bool Preparer(TContexteEvalCours& c) override { return TContrainteEval::Preparer(c) && reglage.prepare; }
  void Evaluer(const TypePointPlace&, TDiagnosticPlace& d) override {
    ++reglage.evaluations;
    for (const auto& [s, w] : reglage.symptomes) d.AjouterDiagnostic(0, s, D::DepuisEntier64(w));
  }
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}
  std::unique_ptr<TEvaluateurDomaine> EvaluateurDomaine() override {
    return reglage.avecEvaluateur ? std::make_unique<TEvaluateurEssai>() : nullptr;
  }
};
const TypeClasseContrainte ClasseEssai{TypeGenreContrainte::Pause,
                                       [] { return std::unique_ptr<TContrainteEval>(new TContrainteEssai); }, nullptr,
                                       false};

class ChoixSemaines : public essai::BaseEvaluation {
 protected:
  void SetUp() override {
    BaseEvaluation::SetUp();
    // The setting is global, so every test starts again from the defaults.
    reglage = {};
    cours_ = CoursA(0, 0, 2, Sem(1, 52), {}, TypeEtatCours::APoser);
  }
  std::unique_ptr<TEvaluationCours> Evaluation() {
    const TypeClassesContraintes classes{&ClasseEssai};
    return Evaluer(cours_, &classes);
  }
  uint32_t cours_ = 0;
};

TEST_F(ChoixSemaines, WeeksOfTheBestLevelByDecreasingScore) {
  struct Cas {
    const char* nom;
    Reglage reglage;
    uint64_t candidates, choisies, bloquees;
    int sansSemaine;
  };
  auto avec = [](auto f) {
    Reglage r;
    f(r);
    return r;
  };
  // Weeks come from the best level that has candidates: free weeks if there are any, otherwise the
  // least serious group of symptoms. In the third case occupation on 2 and 3 weighs more than the
  // limit on 4 and 5, so 4 and 5 are chosen although all four weeks are reported as blocked.
  const Cas cas[] = {
      {"free weeks before a limit", avec([](Reglage& r) { r.symptomes = {{DIndispoCours, Sem(4, 4)}}; }), Sem(2, 4),
       Sem(2, 3), Sem(4, 4), 0},
      {"all blocked: the least serious group only",
       avec([](Reglage& r) { r.symptomes = {{DIndispoCours, Sem(2, 2)}, {DJourFerie, Sem(3, 4)}}; }), Sem(2, 4),
       Sem(2, 2), Sem(2, 4), 0},
      {"occupation over limits",
       avec([](Reglage& r) { r.symptomes = {{DOccupe, Sem(2, 3)}, {DMaxHeureJourMatiere, Sem(4, 5)}}; }), Sem(2, 5),
       Sem(4, 5), Sem(2, 5), 0},
      {"a wish blocks nothing", avec([](Reglage& r) { r.symptomes = {{DVoeuCours, Sem(2, 5)}}; }), Sem(2, 5),
       Sem(2, 5), 0, 0},
      // 100000 x 30000 is beyond 32 bits: the scores must still order 9, 8, then the rest.
      {"scores beyond 32 bits",
       avec([](Reglage& r) {
         // Week 9 scores 3000000000 and week 3 the opposite. Wrapped to 32 bits, week 9 would turn
         // negative and week 3 positive, and 8 and 3 would be chosen. The negative score also puts
         // week 3 among the blocked weeks, with no symptom recorded.
         r.avecEvaluateur = true;
         r.poids = 100000;
         r.valeurs = {{8, 20000}, {9, 30000}, {3, -30000}};
         r.mode = Reglage::Limite;
         r.limite = 2;
       }),
       Sem(1, 10), Sem(8, 9), Sem(3, 3), 0},
      {"equal scores by ascending week",
       avec([](Reglage& r) {
         // With no scores set, every week is worth 0: 4, 5 and 6 are accepted in turn, and the
         // question about 7 ends the choice.
         r.avecEvaluateur = true;
         r.mode = Reglage::Limite;
         r.limite = 3;
       }),
       Sem(4, 10), Sem(4, 6), 0, 0},
      {"an end on the first week: no week and no fallback call",
       avec([](Reglage& r) {
         r.avecEvaluateur = true;
         r.mode = Reglage::ArreterDAbord;
       }),
       Sem(1, 3), 0, 0, 0},
      {"every week refused: the fallback call",
       avec([](Reglage& r) {
         // Three refusals lead to a single fallback call, made once no week could be kept.
         r.avecEvaluateur = true;
         r.mode = Reglage::Refuser;
       }),
       Sem(1, 3), 0, 0, 1},
      {"no candidate", avec([](Reglage& r) { r.avecEvaluateur = true; }), 0, 0, 0, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Copying the case also sets the counters back to zero, so each case counts its own calls.
    reglage = c.reglage;
    auto ev = Evaluation();
    D choisies, bloquees;
    ev->ChoisirSemaines(Point(1, 3), D::DepuisEntier64(c.candidates), choisies, bloquees, true);
    EXPECT_EQ(choisies.Semaines(), c.choisies);
    EXPECT_EQ(bloquees.Semaines(), c.bloquees);
    EXPECT_EQ(reglage.sansSemaine, c.sansSemaine);
    // The details are written by the fallback call alone; without one there is nothing to compare.
    // The candidates must split exactly into blocked and unblocked weeks.
    if (c.sansSemaine) {
      EXPECT_EQ(reglage.infos.bloquees.Semaines(), c.bloquees);
      EXPECT_EQ(reglage.infos.nonBloquees.Semaines(), c.candidates & ~c.bloquees);
      EXPECT_EQ(reglage.infos.candidates.Semaines(), c.candidates);
    }
  }
}

TEST_F(ChoixSemaines, PlacesOutsideTheZoneAndConstraintsLeftOut) {
  auto ev = Evaluation();
  auto d = ev->CreerDiagnostic();
  // A course of 2 cannot start at the last slot of a day.
  EXPECT_FALSE(ev->EvaluerPlace(Point(0, Places - 1), *d));
  ASSERT_EQ(d->Nombre(), 1);
  EXPECT_EQ(d->Diagnostic(0).symptome, DHorsGrille);
  EXPECT_EQ(d->Diagnostic(0).semaines, DomainePlein);
  TDiagnosticPlaceCours vide(DomaineVide);
  EXPECT_FALSE(ev->EvaluerPlace(Point(0, Places - 1), vide));
  EXPECT_EQ(vide.Nombre(), 0) << "nothing left to examine: nothing recorded";
  TValeurPlaceCours v;
  EXPECT_FALSE(ev->ValeurPlace(Point(6, 0), v));

  std::map<int32_t, int32_t> parJour;
  reglage.symptomes = {};
  ev->CompterPlacesPossiblesParJour(*d, parJour);
  EXPECT_EQ(parJour.size(), std::size_t(Jours));
  // With no symptom set, each start that fits is possible: a course of 2 can start at any slot but
  // the last.
  EXPECT_EQ(parJour[3], Places - 1);

  // Whether the constraint applies is settled while an evaluation is built, so a new one is
  // created after the change. The counter is cleared because the count by day above has already
  // raised it.
  reglage.prepare = false;
  reglage.evaluations = 0;
  auto sans = Evaluation();
  EXPECT_EQ(sans->NombreContraintes(), 0);
  EXPECT_TRUE(sans->EvaluerPlace(Point(1, 1), *d));
  EXPECT_EQ(reglage.evaluations, 0) << "a constraint that does not apply is never asked";
}

}  // namespace
}  // namespace vt
