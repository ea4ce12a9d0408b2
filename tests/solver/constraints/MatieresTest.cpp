/*
 * Checks the limits on a subject's hours, on incompatible subjects and on a resource's hours,
 * mostly by pairing a load that just fits with one that is one place too many. The tests make a
 * course with Evalue, place other courses on its resource or on a linked one, then usually ask
 * Rapports for the reports at one day and slot, restricted to the kinds under test. Evalue only
 * makes the course and the evaluation comes with Rapports, so courses placed between the two still
 * count. Zero maxima are checked through Garde, and the spread of a subject over the days through
 * the weekly values that ValeurPlace fills.
 */
#include <gtest/gtest.h>

#include "tests/solver/constraints/BaseContraintes.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;
using K = TypeGenreContrainte;

class MatieresEtRessources : public essai::BaseContraintes {};

// A course of 2 of a class at (2, 0), on weeks 1 to 10; the others' courses
// lie on weeks 3-4 on the days given.
TEST_F(MatieresEtRessources, SubjectLimitsAtTheirThreshold) {
  // The evaluated course adds its own 2 places to those of the others. With a maximum of 4, 2 + 2
  // = 4 still fits and 3 + 2 = 5 is reported, so reaching the maximum is allowed and only passing
  // it is not.
  struct Cas {
    const char* nom;
    K genre;
    uint32_t maxJour, maxHebdo;
    std::vector<std::pair<int32_t, int32_t>> autres;  // (day, duration) of the subject, for the class
    bool incompatible;                                 // the others are of a subject incompatible with it
    TypeSymptome attendu;                              // DAucune: none
  } cas[] = {
      {"daily: 2 places already, maximum 4", K::MaxHoraireJourMatiere, 4, 0, {{2, 2}}, false, DAucune},
      {"daily: 3 places already", K::MaxHoraireJourMatiere, 4, 0, {{2, 1}, {2, 2}}, false, DMaxHeureJourMatiere},
      {"daily: another day does not count", K::MaxHoraireJourMatiere, 4, 0, {{2, 2}, {3, 2}}, false, DAucune},
      {"weekly: 2 places on another day, maximum 4", K::MaxHoraireSemaineMatiere, 0, 4, {{3, 2}}, false, DAucune},
      {"weekly: 3 places in the week", K::MaxHoraireSemaineMatiere, 0, 4, {{3, 2}, {5, 1}}, false,
       DMaxHeureHebdoMatiere},
      {"incompatible subject on the same day", K::IncompatibiliteMatiere, 0, 0, {{2, 1}}, true,
       DMatieresIncompatibles},
      {"incompatible subject on another day", K::IncompatibiliteMatiere, 0, 0, {{3, 1}}, true, DAucune},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t m = Matiere(c.maxJour, c.maxHebdo);
    // The others must carry the very same subject to count towards its maxima. The incompatible
    // cases use a second subject without maxima, so nothing but the incompatibility can be
    // reported.
    const uint32_t autre = c.incompatible ? Matiere(0, 0) : m;
    if (c.incompatible) Incompatibles(m, autre);
    const uint32_t classe = Ressource(G::Classe);
    std::vector<uint32_t> rel;
    const uint32_t e = Evalue(2, {classe}, &rel, m);
    std::set<uint32_t> cousins;
    // Slots 4 and 8 keep the others clear of each other and of the course on slots 0 and 1, so the
    // load is the only thing that varies.
    for (std::size_t i = 0; i < c.autres.size(); ++i)
      cousins.insert(Place(c.autres[i].first, 4 + 4 * int32_t(i), c.autres[i].second, Sem(3, 4), {classe}, autre));
    const auto r = Rapports(e, Point(2, 0), {c.genre});
    // The course may run on weeks 1 to 10, but the report is expected on weeks 3-4 alone, where
    // the others lie, and on the link to the class, its only resource.
    Verifier(r, c.attendu, rel[0], Sem(3, 4), cousins);
  }
}

TEST_F(MatieresEtRessources, SubjectMaximaOfZeroAndCoursesOfATutorialGroup) {
  const uint32_t sans = Matiere(0, 0);
  const uint32_t classe = Ressource(G::Classe);
  // A maximum of 0 means no limit rather than no hours, so the kind is not even kept for the
  // course. The incompatibility kind is dropped likewise for a subject that has no incompatible
  // one.
  EXPECT_FALSE(Garde(Evalue(2, {classe}, nullptr, sans), K::MaxHoraireJourMatiere));
  EXPECT_FALSE(Garde(Evalue(2, {classe}, nullptr, sans), K::MaxHoraireSemaineMatiere));
  EXPECT_FALSE(Garde(Evalue(2, {classe}, nullptr, sans), K::IncompatibiliteMatiere));

  // Through the class, the courses of its group do not count; through the
  // group, those of the class do.
  const uint32_t m = Matiere(2, 0);
  // With a daily maximum of 2, the class's course of 2 fills the day by itself. Counting the
  // group's 2 places would make 4 and bring a report, so an empty result shows that they are left
  // out.
  const uint32_t td = Ressource(G::TD);
  Lier(classe, td);
  Place(2, 6, 2, Sem(3, 4), {td}, m);
  EXPECT_TRUE(Rapports(Evalue(2, {classe}, nullptr, m), Point(2, 0), {K::MaxHoraireJourMatiere}).empty());
  // A fresh class and group keep the course placed above out of this count.
  const uint32_t classe2 = Ressource(G::Classe), td2 = Ressource(G::TD);
  Lier(classe2, td2);
  Place(2, 6, 2, Sem(3, 4), {classe2}, m);
  // A course of 1 fits under the maximum of 2 when alone; it is reported only because the 2 places
  // of the class are added, which makes 3.
  const auto r = Rapports(Evalue(1, {td2}, nullptr, m), Point(2, 0), {K::MaxHoraireJourMatiere});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].symptome, DMaxHeureJourMatiere);
}

// The weekly and daily kinds of one preparation share the subject's record;
// the next preparation reads it again, the same subject changed in between.
TEST_F(MatieresEtRessources, ASubjectsMaximaChangedBetweenTwoEvaluationsAreReadByTheSecond) {
  // The course of 2 and the placed one of 2 make 4 places in the day and in the week, so a maximum
  // of 3 is passed for both kinds at once.
  const uint32_t m = Matiere(3, 3);
  const uint32_t classe = Ressource(G::Classe);
  const uint32_t e = Evalue(2, {classe}, nullptr, m);
  Place(2, 6, 2, Sem(3, 4), {classe}, m);
  // Each call runs a new evaluation of the same course, which is what lets a changed record show.
  // The symptoms are kept in report order, so the comparisons check the order too.
  const auto rapports = [&] {
    std::vector<TypeSymptome> s;
    for (const auto& r : Rapports(e, Point(2, 0), {K::MaxHoraireSemaineMatiere, K::MaxHoraireJourMatiere}))
      s.push_back(r.symptome);
    return s;
  };
  EXPECT_EQ(rapports(), (std::vector<TypeSymptome>{DMaxHeureHebdoMatiere, DMaxHeureJourMatiere}));
  TypeMatiereXi x{};
  // The whole record is read before a field is changed, because the whole record is written back.
  ASSERT_TRUE(TMatiere::Lire(m, x));
  // 8 is well above the 4 places held, so the daily report goes while the weekly maximum, still 3,
  // keeps its own.
  x.MaxHeuresJour = 8;
  EXPECT_FALSE(base_->TableParNom("MATIERE")->ModifierArticle(m, &x));
  EXPECT_EQ(rapports(), std::vector<TypeSymptome>{DMaxHeureHebdoMatiere});
  // The daily 8 is still in x, so this second write lifts the weekly limit without bringing the
  // daily one back.
  x.MaxHeuresHebdo = 8;
  EXPECT_FALSE(base_->TableParNom("MATIERE")->ModifierArticle(m, &x));
  EXPECT_TRUE(rapports().empty());
}

// Two courses of a self-incompatible subject on one day are reported when its daily maximum is 0.
// With a maximum of 4 that limit takes over, and 2 + 1 = 3 places fit.
TEST_F(MatieresEtRessources, ASubjectIncompatibleWithItselfIsLimitedByItsDailyMaximumWhenItHasOne) {
  for (uint32_t maxJour : {0u, 4u}) {
    SCOPED_TRACE(maxJour);
    const uint32_t m = Matiere(maxJour, 0);
    Incompatibles(m, m);
    const uint32_t classe = Ressource(G::Classe);
    const uint32_t e = Evalue(2, {classe}, nullptr, m);
    Place(2, 8, 1, Sem(3, 4), {classe}, m);
    // Both kinds are asked together, so an empty result means that neither the incompatibility nor
    // the daily maximum reports anything.
    const auto r = Rapports(e, Point(2, 0), {K::IncompatibiliteMatiere, K::MaxHoraireJourMatiere});
    if (maxJour == 0) {
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(r[0].symptome, DMatieresIncompatibles);
    } else {
      EXPECT_TRUE(r.empty());
    }
  }
}

TEST_F(MatieresEtRessources, DailySubjectSpreadFillsRowFive) {
  // The maximum of 8 is there to have the kind kept; the 2 + 2 places of day 2 stay far below it.
  const uint32_t m = Matiere(8, 0);
  const uint32_t classe = Ressource(G::Classe);
  const uint32_t e = Evalue(2, {classe}, nullptr, m);
  // The two courses share week 3 only, so week 4 shows the neighbouring day's share alone.
  Place(2, 6, 2, Sem(3, 3), {classe}, m);
  Place(1, 6, 1, Sem(3, 4), {classe}, m);
  const TypeClassesContraintes classes = Genres({K::MaxHoraireJourMatiere});
  auto ev = Evaluer(e, &classes);
  TValeurPlaceCours v;
  ev->ValeurPlace(Point(2, 0), v);
  // Week 3: 2 places that day over 6 days, and 1 place the day before.
  EXPECT_EQ(v.Ligne(LVMaxHoraireJourMatiere)[2], 2 * 6 + 1);
  // Rows are indexed from 0, so index 3 is week 4: nothing on day 2 and 1 place the day before.
  EXPECT_EQ(v.Ligne(LVMaxHoraireJourMatiere)[3], 1);
  EXPECT_EQ(v.Totaux()[2], 0) << "the default weight never lowers a total";
  ev->ValeurPlace(Point(1, 0), v);
  // Seen from day 1 the roles swap: 1 place that day times 6, plus 2 places the day after, gives
  // 8. The reused v holds this place's value alone, not a sum with the previous one.
  EXPECT_EQ(v.Ligne(LVMaxHoraireJourMatiere)[2], 1 * 6 + 2);
}

// The others hold 2 + 2 = 4 places, so with a maximum of 6 a course of 2 fits and one of 3 makes
// 7. The group has the same maxima and the same 7 places, yet nothing is expected.
TEST_F(MatieresEtRessources, ResourceHoursAtTheirThreshold) {
  struct Cas {
    const char* nom;
    K genre;
    G ressource;
    uint32_t maxJour, maxHebdo;
    int32_t duree;       // of the course; the others hold 4 places of the day
    TypeSymptome attendu;
  } cas[] = {
      {"weekly: fits", K::MaxHoraireSemaineRessource, G::Professeur, 0, 6, 2, DAucune},
      {"weekly: one place too many", K::MaxHoraireSemaineRessource, G::Professeur, 0, 6, 3, DMaxHeureHebdoRessource},
      {"daily: fits", K::MaxHoraireJourRessource, G::Classe, 6, 0, 2, DAucune},
      {"daily: one place too many", K::MaxHoraireJourRessource, G::Classe, 6, 0, 3, DMaxHeureJourRessource},
      {"daily: no maximum", K::MaxHoraireJourRessource, G::Professeur, 0, 6, 8, DAucune},
      {"a student group has no limit", K::MaxHoraireJourRessource, G::Groupe, 6, 6, 3, DAucune},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const uint32_t res = Ressource(c.ressource, c.maxJour, c.maxHebdo);
    std::vector<uint32_t> rel;
    const uint32_t e = Evalue(c.duree, {res}, &rel);
    // The second course also lies on week 8, where it is alone: 2 + 3 = 5 stays under 6. That is
    // why the report is expected on week 7 only.
    const std::set<uint32_t> cousins{Place(2, 10, 2, Sem(7, 7), {res}), Place(2, 14, 2, Sem(7, 8), {res})};
    const auto r = Rapports(e, Point(2, 0), {c.genre});
    Verifier(r, c.attendu, rel[0], Sem(7, 7), cousins);
  }
}

// The 3 places on day 4 bring the week to 5, over 4, while day 2 holds just the course's own 2.
// Both kinds are asked, and the single report must be the weekly one.
TEST_F(MatieresEtRessources, ResourceHoursCountOtherDaysWeeklyOnly) {
  const uint32_t prof = Ressource(G::Professeur, 4, 4);
  std::vector<uint32_t> rel;
  const uint32_t e = Evalue(2, {prof}, &rel);
  Place(4, 10, 3, Sem(7, 7), {prof});
  const auto r = Rapports(e, Point(2, 0), {K::MaxHoraireJourRessource, K::MaxHoraireSemaineRessource});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].symptome, DMaxHeureHebdoRessource);
}

}  // namespace
}  // namespace vt
