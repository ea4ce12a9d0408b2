#include <gtest/gtest.h>

#include <random>

#include "solver/bench/MondeRechercheMemoire.h"
#include "solver/search/Synthese.h"

namespace vt {
namespace {

using banc::TMondeMemoire;

const TypeDomaineHebdomadaire S1a4Synthese = TypeDomaineHebdomadaire::Plage(1, 4);
const TypeSymptomes Occupation = Symptome(DOccupe);

struct Synthese {
  TypeSyntheseEvaluation listes;
  std::vector<uint32_t> Places(int i) const {
    std::vector<uint32_t> p;
    for (int32_t k = 0; k < listes[std::size_t(i)].nombre; ++k) p.push_back(listes[std::size_t(i)].entrees[std::size_t(k)].place);
    return p;
  }
};

Synthese Synthetiser(TMondeMemoire& m, uint32_t cours, const TEnsembleCardinal& exclus = {}) {
  TypeCoursRecherche c;
  m.LireCours(cours, c);
  auto evaluation = m.Evaluer(cours, c.domainePotentiel, m.NombrePlaces(), false);
  TDiagnosticResoluteur d(c.domainePotentiel, c.Fractionnable(), exclus, Occupation);
  Synthese s;
  TSyntheseEvaluation().Synthetiser(*evaluation, d, s.listes, c.domainePotentiel);
  return s;
}

// On a world of one day of six places, a course of teacher 1 to place.
// Places 0 and 1 are held by one course of teacher 1 each on all weeks;
// place 2 by two courses, on weeks 1-2 and 3-4.
uint32_t CoursEtSesOccupants(TMondeMemoire& m) {
  const uint32_t c = m.AjouterCours(1, S1a4Synthese, {1});
  const uint32_t a = m.AjouterCours(1, S1a4Synthese, {1});
  const uint32_t b = m.AjouterCours(1, S1a4Synthese, {1});
  const uint32_t d1 = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(1, 2), {1});
  const uint32_t d2 = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(3, 4), {1});
  m.Poser(a, 0);
  m.Poser(b, 1);
  m.Poser(d1, 2);
  m.Poser(d2, 2);
  return c;
}

TEST(Synthese, FreePlacesByValueThenEarlierSlotPlacesToFreeByCostThenLaterSlot) {
  TMondeMemoire m(1, 6);
  const uint32_t c = CoursEtSesOccupants(m);
  m.valeurs = {{3, 5}, {4, 7}, {5, 5}};
  const Synthese s = Synthetiser(m, c);
  // Value 7 first; the two places of value 5 by the earlier slot.
  EXPECT_EQ(s.Places(0), (std::vector<uint32_t>{4, 3, 5}));
  // Cost 4 x 1 for places 0 and 1 (the later slot first), 4 x 2 for place 2.
  EXPECT_EQ(s.Places(1), (std::vector<uint32_t>{1, 0, 2}));
  const TypeSynthesePlace& e = s.listes[1].entrees[2];
  EXPECT_EQ(e.genants.nombre, 2);
  EXPECT_TRUE(e.semainesIrremediables.EstVide());
  EXPECT_EQ(e.semainesGenees, S1a4Synthese);
  EXPECT_EQ(SemainesLibres(e), DomaineVide);
  for (const auto& f : s.listes[0].entrees) EXPECT_EQ(f.genants.nombre, 0);
}

TEST(Synthese, ListsLeftByAnotherCourseGiveWhatFreshListsGive) {
  // Course c as in the test above: three free places, three to free; course
  // l free everywhere. Each is synthesised into the lists the other left.
  TMondeMemoire m(1, 6);
  const uint32_t c = CoursEtSesOccupants(m);
  const uint32_t l = m.AjouterCours(1, S1a4Synthese, {2});
  m.valeurs = {{1, 2}, {3, 5}, {4, 7}, {5, 5}};
  const auto synthetiser = [&](uint32_t cours, TypeSyntheseEvaluation& listes) {
    auto evaluation = m.Evaluer(cours, S1a4Synthese, m.NombrePlaces(), false);
    TDiagnosticResoluteur d(S1a4Synthese, false, {}, Occupation);
    TSyntheseEvaluation().Synthetiser(*evaluation, d, listes, S1a4Synthese);
  };
  for (const auto& [avant, cours] : {std::pair{c, l}, std::pair{l, c}}) {
    SCOPED_TRACE(cours);
    Synthese fraiches, laissees;
    synthetiser(cours, fraiches.listes);
    synthetiser(avant, laissees.listes);
    synthetiser(cours, laissees.listes);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(laissees.Places(i), fraiches.Places(i));
      for (int32_t k = 0; k < laissees.listes[std::size_t(i)].nombre; ++k) {
        const TypeSynthesePlace& e = laissees.listes[std::size_t(i)].entrees[std::size_t(k)];
        const TypeSynthesePlace& f = fraiches.listes[std::size_t(i)].entrees[std::size_t(k)];
        EXPECT_EQ(e.genants.nombre, f.genants.nombre);
        EXPECT_EQ(e.semainesGenees, f.semainesGenees);
        EXPECT_EQ(e.valeur != nullptr, i == 0);
        if (i == 0) {
          EXPECT_EQ(e.valeur->Comparer(*f.valeur), 0);
        }
      }
    }
  }
}

// Every place free; each has its value and its weeks from the tables (no
// week: the course cannot go there on the weeks asked).
class TEvaluationTables : public IEvaluationSynthese {
 public:
  TEvaluationTables(int32_t jours, int32_t parJour) : jours_(jours), parJour_(parJour) {}
  std::vector<int64_t> valeurs;
  std::vector<TypeDomaineHebdomadaire> semaines;
  TypeZonePlaces Zone() const override { return ZoneCoins(Point(0, 0), Point(jours_ - 1, parJour_ - 1)); }
  uint32_t NumeroPlace(const TypePointPlace& p) const override { return uint32_t(p.jour * parJour_ + p.place); }
  void ChoisirSemaines(const TypePointPlace& p, const TypeDomaineHebdomadaire&, TypeDomaineHebdomadaire& c) override {
    c = semaines[NumeroPlace(p)];
  }
  bool EvaluerPlace(const TypePointPlace&, TDiagnosticPlace& d) override {
    d.Reinitialiser();
    return true;
  }
  std::unique_ptr<TValeurPlace> ValeurPlace(const TypePointPlace& p) override {
    ++valeursDemandees;
    return std::make_unique<banc::TValeurMemoire>(valeurs[NumeroPlace(p)]);
  }
  int32_t valeursDemandees = 0;

 private:
  int32_t jours_, parJour_;
};

TEST(Synthese, TheBestFreePlaceIsTheFirstWithSomeWeekOfTheWholeSort) {
  // Few values, so many ties (the sort is not stable), and places with no
  // week before and among the best.
  std::mt19937 alea(53);
  for (int cas = 0; cas < 300; ++cas) {
    const int32_t jours = 1 + int32_t(alea() % 5), parJour = 1 + int32_t(alea() % 8);
    TEvaluationTables e(jours, parJour);
    for (int32_t i = 0; i < jours * parJour; ++i) {
      e.valeurs.push_back(int64_t(alea() % 3));
      e.semaines.push_back(alea() % 3 == 0 ? DomaineVide : S1a4Synthese);
    }
    SCOPED_TRACE(cas);
    TDiagnosticResoluteur d(S1a4Synthese, false, {}, Occupation);
    TypeSyntheseEvaluation entiere, partielle;
    TSyntheseEvaluation().Synthetiser(e, d, entiere, S1a4Synthese, false);
    const int32_t k = TSyntheseEvaluation().MeilleurePlaceLibre(e, d, partielle, S1a4Synthese);
    int32_t attendue = -1, avecSemaines = 0;
    for (int32_t i = 0; i < entiere[0].nombre; ++i) {
      if (entiere[0].entrees[std::size_t(i)].semaines.EstVide()) continue;
      if (avecSemaines++ == 0) attendue = int32_t(entiere[0].entrees[std::size_t(i)].place);
    }
    ASSERT_EQ(k < 0, attendue < 0);
    if (k >= 0) {
      EXPECT_EQ(int32_t(partielle[0].entrees[std::size_t(k)].place), attendue);
    }
    EXPECT_EQ(partielle[0].nombre, entiere[0].nombre);
    EXPECT_EQ(partielle[1].nombre, 0);
  }
}

TEST(Synthese, PlaceValuesAreAskedOnlyWhenTheOrderComparesThem) {
  // One day of four places, the best value at place 2. Weeks per place:
  // E empty, S some.
  const TypeDomaineHebdomadaire E = DomaineVide, S = S1a4Synthese;
  struct Cas {
    std::vector<TypeDomaineHebdomadaire> semaines;
    int32_t meilleure;  // place of MeilleurePlaceLibre, -1 none
    // Values asked by MeilleurePlaceLibre: those of the places with weeks
    // when two or more have some, as the best of them is alone at the top.
    int32_t valeursMeilleure;
    bool valeursSynthese;
  };
  const Cas cas[] = {
      {{E, E, E, E}, -1, 0, true},
      {{E, S, E, E}, 1, 0, true},
      {{S, E, S, E}, 2, 2, true},
      {{S, S, S, S}, 2, 4, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.meilleure);
    TEvaluationTables e(1, 4);
    e.valeurs = {1, 0, 5, 2};
    e.semaines = c.semaines;
    TDiagnosticResoluteur d(S, false, {}, Occupation);
    TypeSyntheseEvaluation listes;
    const int32_t k = TSyntheseEvaluation().MeilleurePlaceLibre(e, d, listes, S);
    EXPECT_EQ(k < 0 ? -1 : int32_t(listes[0].entrees[std::size_t(k)].place), c.meilleure);
    EXPECT_EQ(e.valeursDemandees, c.valeursMeilleure);
    // The whole order compares all four free places, weeks or not.
    e.valeursDemandees = 0;
    TSyntheseEvaluation().Synthetiser(e, d, listes, S, false);
    EXPECT_EQ(e.valeursDemandees, c.valeursSynthese ? 4 : 0);
    EXPECT_EQ(listes[0].entrees[0].place, 2u);
  }
  // Two places with weeks tie for the top (same value, same slot, two
  // days): the sort's way with equal entries decides, over every value.
  {
    TEvaluationTables e(2, 2);
    e.valeurs = {5, 1, 5, 0};
    e.semaines = {S, E, S, E};
    TDiagnosticResoluteur d(S, false, {}, Occupation);
    TypeSyntheseEvaluation listes, entiere;
    const int32_t k = TSyntheseEvaluation().MeilleurePlaceLibre(e, d, listes, S);
    EXPECT_EQ(e.valeursDemandees, 4);
    TSyntheseEvaluation().Synthetiser(e, d, entiere, S, false);
    ASSERT_GE(k, 0);
    EXPECT_EQ(listes[0].entrees[std::size_t(k)].place, entiere[0].entrees[0].place);
  }
  // A lone free place is never compared.
  TEvaluationTables seule(1, 1);
  seule.valeurs = {3};
  seule.semaines = {S};
  TDiagnosticResoluteur d(S, false, {}, Occupation);
  TypeSyntheseEvaluation listes;
  TSyntheseEvaluation().Synthetiser(seule, d, listes, S, false);
  EXPECT_EQ(listes[0].nombre, 1);
  EXPECT_EQ(seule.valeursDemandees, 0);
}

TEST(Synthese, EveryPlaceFreeOrNonePossibleLeavesTheOtherListEmpty) {
  TMondeMemoire m(2, 3);
  const uint32_t libre = m.AjouterCours(1, S1a4Synthese, {1});
  const uint32_t bloque = m.AjouterCours(1, S1a4Synthese, {2});
  for (uint32_t p = 0; p < 6; ++p) m.Indisponible(2, p, S1a4Synthese);
  Synthese s = Synthetiser(m, libre);
  EXPECT_EQ(s.listes[0].nombre, 6);
  EXPECT_EQ(s.listes[1].nombre, 0);
  s = Synthetiser(m, bloque);
  EXPECT_EQ(s.listes[0].nombre, 0);
  EXPECT_EQ(s.listes[1].nombre, 0);
}

TEST(Synthese, ObstructorsAllExcludedMakeTheirWeeksIrremediable) {
  TMondeMemoire m(1, 1);
  const uint32_t c = m.AjouterCours(1, S1a4Synthese, {1}, TypeFractionnement::SansSuperposition);
  const uint32_t g = m.AjouterCours(1, TypeDomaineHebdomadaire::Plage(1, 2), {1});
  m.Poser(g, 0);
  TEnsembleCardinal exclus;
  exclus.Add(g);
  const Synthese s = Synthetiser(m, c, exclus);
  ASSERT_EQ(s.listes[1].nombre, 1);  // weeks 3-4 stay possible for a splittable course
  const TypeSynthesePlace& e = s.listes[1].entrees[0];
  EXPECT_EQ(e.semainesIrremediables, TypeDomaineHebdomadaire::Plage(1, 2));
  EXPECT_EQ(e.genants.nombre, 0);
  EXPECT_EQ(SemainesLibres(e), TypeDomaineHebdomadaire::Plage(3, 4));
}

// The diagnosis of the search, record by record.
struct Diagnostic : ::testing::Test {
  TEnsembleCardinal exclus;
  void SetUp() override { exclus.Add(9); }
};

TEST_F(Diagnostic, ARecordWithOneExcludedCourseListsTheOtherAndKeepsItsWeeks) {
  TDiagnosticResoluteur d(S1a4Synthese, false, exclus, Occupation);
  const int32_t i = d.AjouterDiagnostic(0, DOccupe, S1a4Synthese);
  d.AjouterGenant(i, 9, 1, S1a4Synthese);
  d.AjouterGenant(i, 5, 1, S1a4Synthese);
  d.AjouterGenant(d.AjouterDiagnostic(0, DOccupe, TypeDomaineHebdomadaire::Plage(1, 1)), 5, 1,
                  TypeDomaineHebdomadaire::Plage(1, 1));
  EXPECT_TRUE(d.EstLiberable());
  TypeNumerosEtDomaines g;
  d.Genants(g);
  ASSERT_EQ(g.nombre, 1);  // course 5 once, its weeks united
  EXPECT_EQ(g.elements[0].numero, 5u);
  EXPECT_EQ(g.elements[0].domaine, S1a4Synthese);
  TypeDomaineHebdomadaire irremediables;
  d.SemainesIrremediables(irremediables);
  EXPECT_TRUE(irremediables.EstVide());
}

// Who is a place to free, and when nothing more of a place is read: a place
// that may still be freed is never settled while its freeing is read; a
// caller that takes possible places only reads nothing once one is not.
TEST_F(Diagnostic, WhoIsAPlaceToFreeAndWhenThePlaceIsSettled) {
  struct Cas {
    const char* nom;
    bool fractionnable;
    TypeSymptome symptome;
    TypeDomaineHebdomadaire semaines;
    bool liberable;
    bool regle;  // settled although its freeing is read
  };
  const Cas cas[] = {
      {"non-splittable, occupied on some weeks only", false, DOccupe, TypeDomaineHebdomadaire::Plage(1, 2), false,
       false},
      {"non-splittable, occupied on every week", false, DOccupe, S1a4Synthese, true, false},
      {"non-splittable, unavailable on one week", false, DIndispoRessource, TypeDomaineHebdomadaire::Plage(2, 2), false,
       true},
      {"splittable, unavailable on some weeks", true, DIndispoRessource, TypeDomaineHebdomadaire::Plage(1, 3), true,
       false},
      {"splittable, unavailable on every week", true, DIndispoRessource, S1a4Synthese, false, true},
      {"a wish blocks nothing", false, DVoeuCours, S1a4Synthese, false, false},
  };
  for (const Cas& k : cas)
    for (const bool lue : {true, false}) {
      TDiagnosticResoluteur d(S1a4Synthese, k.fractionnable, exclus, Occupation);
      d.LireLiberation(lue);
      d.AjouterGenant(d.AjouterDiagnostic(0, k.symptome, k.semaines), 5, 1, k.semaines);
      EXPECT_EQ(d.EstLiberable(), k.liberable) << k.nom;
      // The symptom counts whether or not its record is kept.
      EXPECT_EQ(d.EstPossible(), k.symptome == DVoeuCours) << k.nom;
      EXPECT_EQ(d.Arreter(), lue ? k.regle : !d.EstPossible()) << k.nom << (lue ? "" : ", freeing not read");
      d.Reinitialiser();
      EXPECT_FALSE(d.Arreter()) << k.nom;
    }
  // An irremediable record empties the remaining weeks: the evaluation stops.
  TDiagnosticResoluteur d(S1a4Synthese, true, exclus, Occupation);
  d.AjouterDiagnostic(0, DIndispoCours, S1a4Synthese);
  EXPECT_TRUE(d.Arreter());
}

}  // namespace
}  // namespace vt
