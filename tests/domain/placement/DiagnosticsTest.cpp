/*
 * Exercises the bookkeeping that tells why a course cannot go at a place in given weeks.
 * TDiagnostic files symptoms by place and week, and TDiagnostics spreads them over overall, course
 * and per-resource diagnoses, asking an installed port which resources exist. TValPlaces keeps
 * values and impossible weeks, which symptoms, accumulated values and the exhausted counters of
 * TCumulsPlaces all feed. The last cases cover a short date, a sized value in a stream and the
 * display's size classes. The port and the redisplay callback are global, so they are removed
 * after use.
 */
#include "domain/placement/Diagnostics.h"

#include <gtest/gtest.h>

#include "domain/placement/EvalRess.h"
#include "foundation/text/MethodesMathematique.h"
#include "foundation/serialisation/Flux.h"
#include "tests/domain/SemainesEssai.h"

namespace vt {
namespace {

using essai::Semaines;

// Mask with the single bit of a symptom. Masks are 32 bits wide, so the number must stay below 32.
constexpr uint32_t Bit(int symptome) { return 1u << symptome; }

// Resources 1 (teacher) and 2 (room) exist; 9 is gone.
struct PortEssai : ::testing::Test {
  // Besides the known resources, the port supplies the current resource, 1, and the current
  // relation, 77, which stand in when a query passes 0.
  void SetUp() override {
    TypePortDiagnostics port;
    port.RessourceExiste = [](uint32_t r) { return r == 1 || r == 2; };
    port.GenreRessource = [](uint32_t r) { return r == 2 ? TypeGenreRessource::Salle : TypeGenreRessource::Professeur; };
    port.RessourceCourante = [] { return 1u; };
    port.RelationCourante = [] { return 77u; };
    InstallerPortDiagnostics(port);
  }
  // An empty port replaces this one, so later tests do not depend on the order in which they run.
  void TearDown() override { InstallerPortDiagnostics({}); }
};

// Each code is added alone to a fresh diagnosis, and the three flags say which group set must then
// equal the weeks. Symptoms such as the wishes enter none of them. With CodeOccupation added, a
// code counts as an occupation whatever its symptom's usual group.
TEST(Diagnostic, SymptomsLandInTheirGroupSets) {
  struct Cas {
    TypeCodeSymptome code;
    bool contrainte, feriee, occupee;
  };
  const Cas cas[] = {
      {DVoeuCours, false, false, false},
      {DVoeuRessource, false, false, false},
      {DIndispoCours, true, false, false},
      {DPauses, true, false, false},
      {DJourFerie, false, true, false},
      {DIndispoRessource, false, false, true},
      {DOccupe, false, false, true},
      {DHorsGrille, false, false, true},
      {uint8_t(CodeOccupation + DJourFerie), false, false, true},
      {uint8_t(CodeOccupation + DVoeuCours), false, false, true},
  };
  for (const Cas& c : cas) {
    TDiagnostic d(4);
    TypeDomaineHebdomadaire s = Semaines({2, 52});
    EXPECT_TRUE(d.AjouterSymptome(3, s, c.code));
    EXPECT_EQ(d.SemainesContraintes(3) == s, c.contrainte) << int(c.code);
    EXPECT_EQ(d.SemainesFeriees(3) == s, c.feriee) << int(c.code);
    EXPECT_EQ(d.SemainesOccupees(3) == s, c.occupee) << int(c.code);
    // The low seven bits name the symptom, so it is found under its own number with or without
    // CodeOccupation.
    TypeSymptome symptome = TypeSymptome(c.code & 127);
    EXPECT_EQ(d.SemainesSymptome(3, symptome), s) << int(c.code);
    // One week in common is enough: the symptom holds for weeks 2 and 52 and the query asks for 52
    // alone.
    EXPECT_EQ(d.SymptomesSurDomaine(3, Semaines({52})), Bit(symptome)) << int(c.code);
    EXPECT_EQ(d.SymptomesSurDomaine(2, s), 0u);
  }
}

TEST(Diagnostic, CodesNamingNoSymptomAreRefused) {
  TDiagnostic d(2);
  for (TypeCodeSymptome code : {uint8_t(28), uint8_t(31), uint8_t(127), uint8_t(255), uint8_t(128 + 28)})
    EXPECT_FALSE(d.AjouterSymptome(0, DomainePlein, code)) << int(code);
  // A diagnosis of two places has the indexes 0 and 1, so place 2 is refused.
  EXPECT_FALSE(d.AjouterSymptome(2, DomainePlein, DOccupe));
  EXPECT_TRUE(d.SemainesOccupees(0).EstVide());
  EXPECT_EQ(d.SymptomesSurDomaine(0, DomainePlein), 0u);
  d.AjouterSymptome(1, Semaines({4}), DOccupe);
  d.AjouterSymptome(1, Semaines({5}), DDemiPension);
  // Bit 31 of the mask names no symptom and adds nothing. Week 6 drops out because neither
  // requested symptom touches it.
  EXPECT_EQ(d.SemainesDesSymptomes(1, Bit(DOccupe) | Bit(DDemiPension) | 0x80000000u, Semaines({4, 5, 6})),
            Semaines({4, 5}));
  // Week 5 carries only the other symptom, so filtering on DOccupe leaves nothing.
  EXPECT_EQ(d.SemainesDesSymptomes(1, Bit(DOccupe), Semaines({5})), DomaineVide);
}

// A symptom on a resource reaches the overall set and the diagnosis of that resource and relation;
// one without a resource goes to the course.
TEST_F(PortEssai, ResourcesAndCourseDiagnoses) {
  TDiagnostics d(5);
  d.AjouterSymptome(0, Semaines({1}), DOccupe, true, 1, 10);
  d.AjouterSymptome(0, Semaines({2}), DOccupe, true, 2, 11);
  d.AjouterSymptome(0, Semaines({3}), DIndispoCours, false, 0, 0);
  d.AjouterSymptome(0, Semaines({4}), DOccupe, true, 9, 12);  // gone: ignored everywhere
  EXPECT_EQ(d.Tous().SemainesOccupees(0), Semaines({1, 2}));
  EXPECT_EQ(d.Ressources().SemainesOccupees(0), Semaines({1, 2}));
  // Resource 2 is a room, so its week 2 is left out here.
  EXPECT_EQ(d.NonSalles().SemainesOccupees(0), Semaines({1}));
  EXPECT_EQ(d.SemainesContraintesCours(0, 0), Semaines({3}));
  EXPECT_EQ(d.SemainesOccupeesRessource(0, 2, 0, 11), Semaines({2}));
  EXPECT_EQ(d.SemainesOccupeesRessource(0, 2, 0, 10), DomaineVide);
  // The last argument tells whether to create a missing diagnosis. With false, a missing one gives
  // null.
  EXPECT_EQ(d.DiagnosticRessource(9, 12, false), nullptr);
  EXPECT_EQ(d.NombreDiagnosticsRessources(), 2u);
  // Resource 0 and relation 0 are the current ones.
  TDiagnostic* courant = d.DiagnosticRessource(0, 0, true);
  EXPECT_EQ(d.DiagnosticRessource(1, 77, false), courant);

  d.SemainesCours = Semaines({1, 3});
  d.SemainesPotentielles = Semaines({2});
  // Weeks 1 and 2 are occupied, and the second argument picks a part of them. Modes 1 and 3 give
  // week 2, the potential one, mode 2 gives week 1, which the course holds, and 9 gives both.
  EXPECT_EQ(d.SemainesOccupees(0, 1), Semaines({2}));
  EXPECT_EQ(d.SemainesOccupees(0, 2), Semaines({1}));
  EXPECT_EQ(d.SemainesOccupees(0, 3), Semaines({2}));
  EXPECT_EQ(d.SemainesOccupees(0, 9), Semaines({1, 2}));
}

TEST_F(PortEssai, NoRelationSwitchSharesOneDiagnosisPerResource) {
  TDiagnostics d(2);
  // With true, the relation no longer separates diagnoses: relations 10 and 11 share one, and even
  // the unused 99 finds it. Reinitialising also empties what was gathered.
  d.Reinitialiser(true);
  d.AjouterSymptome(1, Semaines({6}), DOccupe, true, 1, 10);
  d.AjouterSymptome(1, Semaines({7}), DIndispoRessource, true, 1, 11);
  EXPECT_EQ(d.NombreDiagnosticsRessources(), 1u);
  EXPECT_EQ(d.SemainesOccupeesRessource(1, 1, 0, 99), Semaines({6, 7}));
  d.Reinitialiser(false);
  EXPECT_EQ(d.NombreDiagnosticsRessources(), 0u);
  EXPECT_TRUE(d.Tous().SemainesOccupees(1).EstVide());
}

TEST_F(PortEssai, WeeksWithAFreePlaceIgnoreRooms) {
  TDiagnostics d(2);
  d.AjouterSymptome(0, Semaines({1, 2, 3}), DOccupe, true, 1, 0);
  d.AjouterSymptome(1, Semaines({1}), DJourFerie, false, 0, 0);
  d.AjouterSymptome(1, Semaines({2}), DOccupe, true, 2, 0);  // a room does not take the place
  // Week 1 has no free place: the teacher holds place 0 and place 1 is a holiday. Weeks 2 and 3
  // still have place 1, and week 4 has both.
  EXPECT_EQ(d.SemainesAvecPlaceLibre(Semaines({1, 2, 3, 4}), 0), Semaines({2, 3, 4}));
}

// A wish leaves its weeks possible while an occupation makes them impossible. A place is then
// accepted only if its weeks avoid the impossible ones, and its possible weeks are cut down to the
// reference.
TEST(ValPlaces, SymptomsAndPossiblePlaces) {
  TValPlaces v(3);
  EXPECT_TRUE(v.AjouterSymptome(0, Semaines({1, 2}), 0, 0, nullptr, false, DVoeuCours));
  EXPECT_TRUE(v.SemainesImpossibles(0).EstVide());
  EXPECT_EQ(v.SymptomesSemaine(0, 2), Bit(DVoeuCours));
  EXPECT_TRUE(v.AjouterSymptome(0, Semaines({2}), 0, 0, nullptr, false, DOccupe));
  EXPECT_EQ(v.SemainesImpossibles(0), Semaines({2}));
  EXPECT_FALSE(v.AjouterSymptome(0, Semaines({3}), 0, 0, nullptr, false, 40));
  EXPECT_EQ(v.SymptomesSemaine(0, 3), 0u);

  v.SemainesReference = Semaines({1, 2, 3});
  EXPECT_FALSE(v.DefinirPlace(0, 1, Semaines({2}), Semaines({2, 3})));  // meets the impossible weeks
  EXPECT_TRUE(v.DefinirPlace(1, 2, Semaines({4}), Semaines({1, 3, 5})));  // week 5 outside the reference
  EXPECT_EQ(v.SemainesPossibles(1), Semaines({1, 3}));
  EXPECT_FALSE(v.DefinirPlace(2, 3, DomaineVide, Semaines({1, 3})));
  EXPECT_TRUE(v.EstPossible(1));
  // Three places have the indexes 0 to 2, so 3 and 1000 are out of range and simply not possible.
  EXPECT_FALSE(v.EstPossible(3));
  EXPECT_FALSE(v.EstPossible(1000));
}

TEST(ValPlaces, SaturatedWeekValues) {
  constexpr int32_t Max = TMethodesMathematique::PlusInfini, Min = TMethodesMathematique::MoinsInfini;
  struct Cas {
    int32_t depart, ajout, valeur;
    bool interdite;
  };
  // An infinite starting value is final, whatever is added. A finite sum past the lower end, such
  // as -10 + (Min + 5), stops at Min + 1 and still forbids the week.
  const Cas cas[] = {
      {Max, -5, Max, false},       {Max, Min, Max, false},   {5, Min, Min, true},     {Min, Max, Min, true},
      {Max - 1, 10, Max, false},   {-10, Min + 5, Min + 1, true}, {3, 4, 7, false},
  };
  for (const Cas& c : cas) {
    TValPlaces v(1);
    // Slots are indexed by week number, so week 7 is slot 7.
    std::array<int32_t, 55> valeurs{};
    valeurs[7] = c.depart;
    v.AjouterValeurs(0, valeurs, Semaines({7}));
    v.AjouterCumul(0, Semaines({7}), 0, 0, nullptr, false, DOccupe, c.ajout);
    EXPECT_EQ(v.Valeur(0, 7), c.valeur) << c.depart << " + " << c.ajout;
    EXPECT_EQ(v.SemainesImpossibles(0) == Semaines({7}), c.interdite) << c.depart << " + " << c.ajout;
  }
}

TEST_F(PortEssai, ForbiddenCumulsAreDiagnosedOnce) {
  TValPlaces v(1);
  TDiagnostics d(1);
  // TValPlaces takes the relation before the resource, here 5 then 1, the reverse of TDiagnostics.
  // A finite value of 4 is only accumulated and leaves no diagnosis.
  v.AjouterCumul(0, Semaines({1, 2}), 5, 1, &d, true, DMaxHeureHebdoRessource, 4);
  EXPECT_TRUE(d.Tous().SemainesContraintes(0).EstVide());
  v.AjouterCumul(0, Semaines({2}), 5, 1, &d, true, DMaxHeureHebdoRessource, TMethodesMathematique::MoinsInfini);
  EXPECT_EQ(d.SemainesContraintesRessource(0, 1, 0, 5), Semaines({2}));
  EXPECT_EQ(v.Valeur(0, 1), 4);
  // An impossible week takes no further value.
  v.AjouterCumul(0, Semaines({2}), 5, 1, &d, true, DMaxHeureHebdoRessource, 100);
  EXPECT_EQ(v.Valeur(0, 2), TMethodesMathematique::MoinsInfini);
}

// Counters start at 3 for each week. Consommer returns just the weeks that this call exhausts.
TEST(CumulsPlaces, ConsumingSaturatesAndReachesThePlaces) {
  TCumulsPlaces c(3);
  c.Initialiser(3);
  c.DupliquerPremier();
  EXPECT_TRUE(c.Consommer(1, Semaines({1, 2}), DGroupeSature, 2).EstVide());
  EXPECT_EQ(c.Compteur(1, 1), 1);
  // Week 2 had 1 left and runs out, while week 3 goes from 3 to 2. The next call reports week 3
  // alone, as week 2 was already exhausted.
  EXPECT_EQ(c.Consommer(1, Semaines({2, 3}), DGroupeSature, 1), Semaines({2}));
  EXPECT_EQ(c.Consommer(1, Semaines({2, 3}), DGroupeSature, 5), Semaines({3}));
  EXPECT_EQ(c.SymptomesSemaine(1, 3), Bit(DGroupeSature));
  EXPECT_EQ(c.Compteur(2, 1), 3);

  TValPlaces v(3);
  // Exhausted weeks become impossible at the same place and bring their symptom with them.
  v.ReporterCumuls(c);
  EXPECT_EQ(v.SemainesImpossibles(1), Semaines({2, 3}));
  EXPECT_EQ(v.SymptomesSemaine(1, 2), Bit(DGroupeSature));
  EXPECT_TRUE(v.SemainesImpossibles(0).EstVide());
}

// The resource is busy at places 0 and 2 of week 1, with a weight of 10 on entry 2. Only possible
// places in the requested weeks receive a value.
TEST(ValPlaces, ResourceEvaluationStopsAtForbiddenWeeks) {
  TypeCoupuresJour coupures;
  coupures.placesParJour = 4;
  coupures.placeDemiJournee = 4;
  TEvalRess e(4, coupures);
  e.Initialiser(TypeGenreRessource::Professeur);
  e.AjouterOccupation(0, 1, false, Semaines({1}));
  e.AjouterOccupation(2, 1, false, Semaines({1}));
  TypePoidsValeurPlace poids;
  poids.entrees[2] = 10;
  TValPlaces v(4);
  v.AjouterSymptome(3, DomainePlein, 0, 0, nullptr, false, DOccupe);
  v.EvaluerRessource(e, Semaines({1, 2}), poids, 1);
  EXPECT_EQ(v.Valeur(1, 1), -10);  // the hole between the two courses
  EXPECT_EQ(v.Valeur(3, 1), 0);    // an impossible place is not evaluated
  EXPECT_EQ(v.Valeur(1, 3), 0);    // nor a week not asked for
}

TEST(Diagnostic, ShortDate) {
  // Dates count days from 30 December 1899, which makes day 45658 the first of January 2025.
  EXPECT_EQ(DateEnChaineCourte(45658.0), "20250101");
}

TEST(Diagnostic, ValueWithItsSize) {
  TMemoryStream flux;
  int32_t valeur = 1234;
  ASSERT_TRUE(TQLStream::EcrireDonnee(&flux, &valeur, 4));
  // A four-byte size precedes the four bytes of the value.
  EXPECT_EQ(flux.Size(), 8);
  flux.SetPosition(0);
  int32_t lu = 0;
  EXPECT_TRUE(TQLStream::LireDonnee(&flux, &lu, 4));
  EXPECT_EQ(lu, 1234);
  flux.SetPosition(0);
  int64_t large = 7;
  // The stored size is 4 and the caller asks for 8, so the reading fails and leaves the target
  // untouched.
  EXPECT_FALSE(TQLStream::LireDonnee(&flux, &large, 8));
  EXPECT_EQ(large, 7);
}

TEST(Diagnostic, SizeClassesOfTheDisplay) {
  int redispositions = 0;
  InstallerRedispositionAffichage([&] { ++redispositions; });
  // 768 - 2 x 24 - 20 - 32 = 668 high.
  EXPECT_TRUE(AjusterClassesTaille({1024, 768, 2, 24, 20}, false));
  EXPECT_EQ(ClassesTaille().largeur, 4);
  EXPECT_EQ(ClassesTaille().hauteur, 3);
  // The classes are unchanged, so nothing is laid out again unless the last argument forces it.
  // The three calls that return true account for the three redisplays counted below.
  EXPECT_FALSE(AjusterClassesTaille({1024, 768, 2, 24, 20}, false));
  EXPECT_TRUE(AjusterClassesTaille({1024, 768, 2, 24, 20}, true));
  EXPECT_TRUE(AjusterClassesTaille({639, 300, 0, 0, 0}, false));
  EXPECT_EQ(ClassesTaille().largeur, 1);
  EXPECT_EQ(ClassesTaille().hauteur, 1);
  EXPECT_EQ(redispositions, 3);
  // The callback refers to a local counter and must be gone before the test returns.
  InstallerRedispositionAffichage({});
}

}  // namespace
}  // namespace vt
