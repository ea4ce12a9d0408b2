/*
 * Checks the list of diagnostics kept for one place: which symptoms leave the place possible, how
 * the list is emptied for the next place, and how obstructing courses are read back. Records are
 * added one by one, and the index each addition returns is what attaches courses to it. Courses
 * are then read from one record with ListeGenants, or gathered over several with FusionnerGenants.
 */
#include <gtest/gtest.h>

#include "solver/engine/Diagnostics.h"
#include "tests/Valeur.h"

namespace vt {
namespace {

class TDiagnosticEssai : public TDiagnosticPlace {
 public:
  using TDiagnosticPlace::TDiagnosticPlace;
  void SemainesParNiveau(int, std::array<bool, 3>& n) const override { n = {}; }
};

const TypeDomaineHebdomadaire S12 = TypeDomaineHebdomadaire().Inclure(1).Inclure(2);

TEST(Diagnostics, WishesKeepAPlacePossibleAndAnyOtherSymptomForbidsIt) {
  TDiagnosticEssai d(S12);
  d.AjouterDiagnostic(4, DVoeuRessource, S12);
  d.AjouterDiagnostic(0, DVoeuCours, S12);
  EXPECT_TRUE(d.EstPossible());
  d.AjouterDiagnostic(4, DOccupe, S12);
  EXPECT_FALSE(d.EstPossible());
  // The text does not follow the order of the calls: the resource wish was added first and is
  // named last.
  EXPECT_EQ(d.TexteSymptomes(), "[DOccupe,DVoeuCours,DVoeuRessource]");
  d.Reinitialiser();
  EXPECT_EQ(d.Nombre(), 0);
  EXPECT_EQ(d.Symptomes(), 0u);
  EXPECT_EQ(d.SemainesRestantes(), S12);
  d.HorsGrille();
  ASSERT_EQ(d.Nombre(), 1);
  EXPECT_EQ(d.Diagnostic(0).relation, 0u);
  EXPECT_EQ(d.Diagnostic(0).symptome, DHorsGrille);
  // The record covers the full domain, not just the weeks 1 and 2 the diagnostic was created with.
  EXPECT_EQ(d.Diagnostic(0).semaines, DomainePlein);
  EXPECT_FALSE(d.EstPossible());
}

TEST(Diagnostics, StopsOnlyWithoutWeeksAndListsObstructingCoursesNewestFirst) {
  TDiagnosticEssai vide(DomaineVide);
  EXPECT_TRUE(vide.Arreter());
  TDiagnosticEssai d(S12);
  EXPECT_FALSE(d.Arreter());
  for (int i = 0; i < 25; ++i) d.AjouterDiagnostic(uint32_t(i), DOccupe, S12);  // grows past 10 and 20
  // The loop already recorded relation 3 with this symptom. The second one is not merged with it,
  // hence 26 records below.
  const int32_t k = d.AjouterDiagnostic(3, DOccupe, S12);
  d.AjouterGenant(k, 5, 1, S12);
  d.AjouterGenant(k, 9, 2, TypeDomaineHebdomadaire().Inclure(2));
  // Index -1 designates no record, so course 11 must appear nowhere.
  d.AjouterGenant(-1, 11, 1, S12);
  TypeNumerosEtDomaines g;
  d.ListeGenants(d.Diagnostic(k), g);
  ASSERT_EQ(g.nombre, 2);
  EXPECT_EQ(g.elements[0].numero, 9u);
  EXPECT_EQ(g.elements[0].valeur, 2);
  EXPECT_EQ(g.elements[1].numero, 5u);
  EXPECT_EQ(d.ListeDiagnostics().size(), 26u);
  // The next place starts clean and reuses the nodes.
  d.Reinitialiser();
  const int32_t j = d.AjouterDiagnostic(3, DOccupe, S12);
  EXPECT_EQ(d.Diagnostic(j).nombreGenants, 0u);
  // Re-created for other weeks in place.
  d.Creer(DomaineVide);
  EXPECT_TRUE(d.Arreter());
  EXPECT_EQ(d.Nombre(), 0);
}

TEST(Diagnostics, MergesObstructingCoursesByCourseAcrossRecords) {
  const auto S = [](std::initializer_list<int> l) {
    TypeDomaineHebdomadaire d;
    for (int w : l) d.Inclure(w);
    return d;
  };
  TDiagnosticEssai d(S12);
  const int32_t a = d.AjouterDiagnostic(3, DOccupe, S12);
  d.AjouterGenant(a, 5, 1, S({1}));
  d.AjouterGenant(a, 9, 4, S({2}));
  d.AjouterGenant(a, 5, 1, S({3}));  // the same course twice in one record
  const int32_t b = d.AjouterDiagnostic(4, DOccupe, S12);
  d.AjouterGenant(b, 9, 7, S({52}));
  d.AjouterGenant(b, 12, 1, S({1, 2}));
  const int32_t c = d.AjouterDiagnostic(0, DOccupe, S12);  // nothing attached

  TEnsembleCardinal exclus;
  exclus.Add(12);
  TypeNumerosEtDomaines g;
  // The result counts the attachments kept, not the entries of g: record a gives 3 (courses 5, 9
  // and 5 again) but adds two entries.
  EXPECT_EQ(TDiagnosticPlace::FusionnerGenants(d.Diagnostic(a), &exclus, g), 3);
  EXPECT_EQ(TDiagnosticPlace::FusionnerGenants(d.Diagnostic(b), &exclus, g), 1);  // 12 is excluded
  EXPECT_EQ(TDiagnosticPlace::FusionnerGenants(d.Diagnostic(c), &exclus, g), 0);
  ASSERT_EQ(g.nombre, 2);
  // Newest first within a record, one entry per course; the value stays the first one seen.
  EXPECT_EQ(g.elements[0].numero, 5u);
  EXPECT_EQ(Valeur(g.elements[0].domaine), S({1, 3}));
  EXPECT_EQ(g.elements[1].numero, 9u);
  // Week 2 comes from record a and week 52 from record b, while the value stays at a's 4 and
  // ignores b's 7.
  EXPECT_EQ(Valeur(g.elements[1].domaine), S({2, 52}));
  EXPECT_EQ(g.elements[1].valeur, 4);

  TypeNumerosEtDomaines tous;
  // Without an exclusion set course 12 is kept, and being attached last it comes first.
  EXPECT_EQ(TDiagnosticPlace::FusionnerGenants(d.Diagnostic(b), nullptr, tous), 2);
  ASSERT_EQ(tous.nombre, 2);
  EXPECT_EQ(tous.elements[0].numero, 12u);
}

}  // namespace
}  // namespace vt
