#include <gtest/gtest.h>

#include "solver/constraints/DJT.h"
#include "tests/solver/constraints/BaseContraintes.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using K = TypeGenreContrainte;

class PresenceEtPauses : public essai::BaseContraintes {
 protected:
  uint32_t Maxima(uint32_t ressource, int32_t an, int32_t semaine, int32_t demiJours) {
    TypeRessourceXi r{};
    TRessource::Lire(ressource, r);
    r.joursParAnMaximum = an;
    r.joursParSemaineMaximum = semaine;
    r.demiJoursParSemaineMaximum = demiJours;
    EXPECT_FALSE(Ressources()->ModifierArticle(ressource, &r));
    return ressource;
  }
  std::unique_ptr<TEvaluationCours> EvaluerAvecParametres(uint32_t cours, const TypeClassesContraintes& classes) {
    auto master = std::make_unique<TContexteMasterVT>(Jours, DomainePlein, Places);
    master->FixerParametres(ParametresEvaluationParDefaut());
    auto e = TEvaluateurCours(classes).Evaluer(cours, std::move(master), 0);
    return std::unique_ptr<TEvaluationCours>(static_cast<TEvaluationCours*>(e.release()));
  }
};

TEST_F(PresenceEtPauses, ACourseRespectingPausesMayNotCrossOne) {
  DemiPension().ModifierPauseActive(2, true);
  DemiPension().ModifierPausePlace(2, 10);
  for (bool respecte : {true, false}) {
    const uint32_t e = Evalue(2, {Prof()});
    Modifier(e, [&](TypeCoursXi& x) { x.respecterPauses = respecte; });
    for (auto [place, rapporte] : {std::pair{8, false}, {9, true}, {10, false}}) {
      SCOPED_TRACE(place);
      const auto r = Rapports(e, Point(2, place), {K::Pause});
      ASSERT_EQ(r.size(), rapporte && respecte ? 1u : 0u);
      if (!r.empty()) {
        EXPECT_EQ(r[0].symptome, DPauses);
      }
    }
  }
}

TEST_F(PresenceEtPauses, DaysAndHalfDaysWorkedPerWeek) {
  DemiPension().Activation = true;
  DemiPension().Debut = 8;
  DemiPension().Fin = 9;
  struct Cas {
    const char* nom;
    int32_t jours, demiJours;  // maxima
    std::vector<std::pair<int32_t, int32_t>> autres;  // (day, slot) of courses of 2, week 3
    int32_t jour, place, duree;                       // of the course
    TypeSymptome attendu;
  } cas[] = {
      {"a fifth day over 4", 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 4, 0, 2, DMaxJoursTravailles},
      {"a day already worked", 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 3, 12, 2, DAucune},
      {"a second morning", 0, 2, {{0, 2}}, 1, 6, 2, DAucune},
      {"a morning and an afternoon", 0, 2, {{0, 2}}, 1, 6, 6, DMaxDemiJoursTravailles},
      {"the afternoon of a morning's day", 0, 2, {{0, 2}}, 0, 12, 2, DAucune},
      {"within the lunch break, one half-day", 0, 2, {{0, 2}}, 1, 9, 1, DAucune},
      {"within the lunch break, beside a morning", 0, 1, {{0, 2}}, 1, 9, 1, DMaxDemiJoursTravailles},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t prof = Maxima(Prof(), 0, c.jours, c.demiJours);
    std::vector<uint32_t> rel;
    const uint32_t e = Evalue(c.duree, {prof}, &rel);
    for (auto [jour, place] : c.autres) Place(jour, place, 2, Sem(3, 3), {prof});
    const auto r = Rapports(e, Point(c.jour, c.place), {K::DJT});
    Verifier(r, c.attendu, rel[0], Sem(3, 3));
  }
}

TEST_F(PresenceEtPauses, CodesOfHalfDays) {
  // Lunch break from 8 to 9: the morning ends at 8, the afternoon starts at 10.
  EXPECT_EQ(TContrainteDJT::Compter(TContrainteDJT::Code(0, 6, 2, 8, 10)), std::pair(1, 1));
  EXPECT_EQ(TContrainteDJT::Compter(TContrainteDJT::Code(0, 6, 6, 8, 10)), std::pair(1, 2));
  EXPECT_EQ(TContrainteDJT::Compter(TContrainteDJT::Code(0, 9, 1, 8, 10)), std::pair(1, 1));
  EXPECT_EQ(TContrainteDJT::Compter(TContrainteDJT::Code(2, 9, 1, 8, 10) | TContrainteDJT::Code(0, 1, 1, 8, 10)),
            std::pair(2, 2));
}

TEST_F(PresenceEtPauses, YearlyPresenceDays) {
  // Three days of presence in the year: Monday of weeks 1 and 2, Tuesday of week 1.
  const uint32_t prof = Maxima(Prof(), 3, 0, 0);
  std::vector<uint32_t> rel;
  const uint32_t e = Evalue(2, {prof}, &rel);
  Place(0, 2, 2, Sem(1, 2), {prof});
  Place(1, 2, 2, Sem(1, 1), {prof});
  const auto lundi = Rapports(e, Point(0, 10), {K::MaxPresenceAnnuelle});
  ASSERT_EQ(lundi.size(), 1u);
  EXPECT_EQ(lundi[0].symptome, DMaxJoursAnnuelsRessource);
  EXPECT_EQ(lundi[0].relation, rel[0]);
  EXPECT_EQ(lundi[0].semaines & Sem(1, 10), Sem(3, 10)) << "a Monday already worked adds no day";
  const auto mercredi = Rapports(e, Point(2, 10), {K::MaxPresenceAnnuelle});
  ASSERT_EQ(mercredi.size(), 1u);
  EXPECT_EQ(mercredi[0].semaines & Sem(1, 10), Sem(1, 10));
}

TEST_F(PresenceEtPauses, PresenceDaysLimitTheWeeksChosen) {
  // Two days of presence out of three: Monday of weeks 1 and 2.
  const uint32_t prof = Maxima(Prof(), 3, 0, 0);
  const uint32_t e = Evalue(2, {prof});
  Place(0, 2, 2, Sem(1, 2), {prof});
  const TypeClassesContraintes sans = Genres({K::SuperpositionCours});
  const TypeClassesContraintes avec = Genres({K::SuperpositionCours, K::MaxPresenceAnnuelle});
  struct Cas {
    const TypeClassesContraintes* classes;
    int32_t jour;
    uint64_t attendu;
  } cas[] = {{&sans, 1, Sem(1, 10)}, {&avec, 1, Sem(1, 1)}, {&avec, 0, Sem(1, 3)}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.jour);
    auto ev = Evaluer(e, c.classes);
    EXPECT_TRUE(Rapports(*ev, Point(c.jour, 10)).empty()) << "the year is not full yet";
    TypeDomaineHebdomadaire choisies, bloquees;
    ev->ChoisirSemaines(Point(c.jour, 10), TypeDomaineHebdomadaire::DepuisEntier64(Sem(1, 10)), choisies, bloquees,
                        false);
    EXPECT_EQ(choisies.Semaines(), c.attendu);
    // One week offered alone is taken or refused as the full choice would.
    for (int s = 1; s <= 10; ++s) {
      const TypeDomaineHebdomadaire une = TypeDomaineHebdomadaire::Plage(s, s);
      TypeDomaineHebdomadaire seule;
      ev->ChoisirSemaines(Point(c.jour, 10), une, choisies, bloquees, false);
      ev->ChoisirSemainesSansBlocage(Point(c.jour, 10), une, seule);
      EXPECT_EQ(seule.Semaines(), choisies.Semaines()) << "week " << s;
    }
  }
}

// A resource's day is laid out for its values when one of its places is first
// asked; a course across two days lays every day out at once, in the cousins'
// order. Either way, and in whatever order the places are asked, a place is
// worth what the whole layout makes of it.
TEST_F(PresenceEtPauses, PlaceValuesDoNotDependOnWhichDaysWereAskedFirst) {
  const uint32_t prof = Prof(), classe = Ressource(G::Classe);
  const uint32_t e = Evalue(2, {prof, classe});
  Place(0, 3, 2, Sem(1, 4), {prof});
  Place(0, 9, 1, Sem(2, 6), {prof, classe});
  Place(1, 6, 3, Sem(1, 10), {classe});
  Place(2, 0, 2, Sem(5, 8), {prof});
  Place(2, 14, 2, Sem(1, 2), {prof});
  Place(3, 11, 1, Sem(3, 3), {classe});
  const TypeClassesContraintes valeur = Genres({K::ValeurPlace});
  // Free runs, holes of teachers and of others, misalignment all weighed.
  const auto evaluer = [&] {
    auto master = std::make_unique<TContexteMasterVT>(Jours, DomainePlein, Places);
    master->FixerParametres({0, 100, 7, 3, 0, 2, 0, 0, 0});
    auto ev = TEvaluateurCours(valeur).Evaluer(e, std::move(master), 0);
    return std::unique_ptr<TEvaluationCours>(static_cast<TEvaluationCours*>(ev.release()));
  };
  // The place's values and its weeks of other courses of the resources.
  using Lignes = std::array<TypeValeursSemaines, 2>;
  const auto lignes = [](const TValeurPlaceCours& v) { return Lignes{v.Ligne(LVValeurPlace), v.Ligne(LVSecondesSemaines)}; };
  const auto valeurs = [&](TEvaluationCours& ev, bool arriere) {
    std::vector<Lignes> parPlace(std::size_t(Jours * Places));
    for (int32_t k = 0; k < Jours * Places; ++k) {
      const int32_t n = arriere ? Jours * Places - 1 - k : k;
      TValeurPlaceCours v;
      if (ev.ValeurPlace(Point(n / Places, n % Places), v)) parPlace[std::size_t(n)] = lignes(v);
    }
    return parPlace;
  };
  const auto avant = valeurs(*evaluer(), false);
  EXPECT_EQ(valeurs(*evaluer(), true), avant);
  // One place asked first, its day alone laid out.
  for (const int32_t n : {0 * Places + 8, 2 * Places + 12, 5 * Places + 4}) {
    SCOPED_TRACE(n);
    auto seule = evaluer();
    TValeurPlaceCours v;
    ASSERT_TRUE(seule->ValeurPlace(Point(n / Places, n % Places), v));
    EXPECT_EQ(lignes(v), avant[std::size_t(n)]);
  }
  // The days' courses do make the values differ.
  EXPECT_NE(avant[std::size_t(0 * Places + 6)][0], avant[std::size_t(4 * Places + 6)][0]);

  // The teacher's course across days 4 and 5 changes no value of days 0 to 3,
  // and the values of both its days whichever is asked first.
  Place(4, Places - 1, 2, Sem(7, 10), {prof});
  const auto toutes = valeurs(*evaluer(), true);
  EXPECT_EQ(valeurs(*evaluer(), false), toutes);
  for (int32_t n = 0; n < 4 * Places; ++n) EXPECT_EQ(toutes[std::size_t(n)][0], avant[std::size_t(n)][0]) << n;
}

TEST_F(PresenceEtPauses, PlaceValueKindsNeedTheRunsWeights) {
  const uint32_t classe = Ressource(G::Classe);
  const uint32_t partition = Partition(classe, "P");
  const uint32_t td1 = Creer(G::TD, "TD1", "", "", partition), td2 = Creer(G::TD, "TD2", "", "", partition);
  const uint32_t e = Evalue(2, {td1, Prof()});
  Place(0, 10, 2, Sem(4, 4), {td2});
  EXPECT_FALSE(Garde(e, K::SuperposerTD));
  EXPECT_FALSE(Garde(e, K::ValeurPlace));

  auto ev = EvaluerAvecParametres(e, Genres({K::SuperposerTD}));
  TValeurPlaceCours v;
  ev->ValeurPlace(Point(0, 10), v);
  EXPECT_EQ(v.Ligne(LVSuperposerTD)[3], 1);
  EXPECT_EQ(v.Ligne(LVSuperposerTD)[4], 0);
  TValeurPlaceCours w;
  ev->ValeurPlace(Point(0, 12), w);
  EXPECT_EQ(w.Ligne(LVSuperposerTD)[3], 0);
  EXPECT_EQ(v.Totaux()[3], TValeurPlaceCours::Poids()[LVSuperposerTD]);
  EXPECT_EQ(w.Totaux()[3], 0);
  // The place value of the course's resources fills its row once weighted.
  auto toutes = EvaluerAvecParametres(e, Genres({K::ValeurPlace}));
  EXPECT_EQ(toutes->NombreContraintes(), 1);
}

}  // namespace
}  // namespace vt
