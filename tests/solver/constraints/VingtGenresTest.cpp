/*
 * Evaluates one course at a single place, day 2 slot 8, and checks that seven symptoms come out
 * once each, with their relation, weeks and obstructing courses. The obstacles sit on separate
 * weeks, 3 to 7, so the weeks of a symptom tell which course caused it. They must all be placed
 * before the evaluation runs.
 */
#include <gtest/gtest.h>

#include <map>

#include "tests/solver/constraints/BaseContraintes.h"

namespace vt {
namespace {

using essai::Sem;
using G = TypeGenreRessource;

class VingtGenres : public essai::BaseContraintes {};

// One course of a teacher and a class, each kind finding one fault on its
// own week: the place's diagnosis under all twenty kinds holds each symptom
// once, on its weeks, with its courses in the way.
TEST_F(VingtGenres, EachSymptomOnceWithItsWeeksAndCoursesInTheWay) {
  DemiPension().EspacementMinimumProfesseur = 1;
  DemiPension().ModifierPauseActive(1, true);
  DemiPension().ModifierPausePlace(1, 9);
  const uint32_t m = Matiere(3, 0), incompatible = Matiere(0, 0);
  Incompatibles(m, incompatible);
  const uint32_t prof = Ressource(G::Professeur, 0, 5), classe = Ressource(G::Classe);
  TypeRessourceXi r{};
  TRessource::Lire(prof, r);
  r.joursParSemaineMaximum = 1;
  EXPECT_FALSE(Ressources()->ModifierArticle(prof, &r));
  // Filled in the order of the resources given, so rel[0] is the teacher's relation and rel[1] the
  // class's.
  std::vector<uint32_t> rel;
  const uint32_t e = Evalue(2, {prof, classe}, &rel, m);
  Modifier(e, [](TypeCoursXi& x) { x.respecterPauses = 1; });

  // The two-place course tested at 8 covers 8 and 9: a start at 9 overlaps it, and a start at 10
  // leaves no gap for the teacher.
  const uint32_t occupe = Place(2, 9, 2, Sem(3, 3), {prof});
  const uint32_t proche = Place(2, 10, 2, Sem(4, 4), {prof});
  const uint32_t matiere = Place(2, 14, 2, Sem(5, 5), {classe}, m);
  const uint32_t autre = Place(2, 0, 1, Sem(6, 6), {classe}, incompatible);
  const uint32_t ailleurs = Place(4, 0, 4, Sem(7, 7), {prof});

  struct Attendu {
    uint32_t relation;
    uint64_t semaines;
    std::set<uint32_t> genants;
  };
  // Week 7 bears two symptoms, of which the one on worked days names no course; the pauses belong
  // to no relation, hence the 0.
  const std::map<TypeSymptome, Attendu> attendus{
      {DOccupe, {rel[0], Sem(3, 3), {occupe}}},
      {DEspacementCours, {rel[0], Sem(4, 4), {proche}}},
      {DMaxHeureJourMatiere, {rel[1], Sem(5, 5), {matiere}}},
      {DMatieresIncompatibles, {rel[1], Sem(6, 6), {autre}}},
      {DMaxHeureHebdoRessource, {rel[0], Sem(7, 7), {ailleurs}}},
      {DMaxJoursTravailles, {rel[0], Sem(7, 7), {}}},
      {DPauses, {0, Sem(1, 10), {}}},
  };
  auto ev = Evaluer(e);
  const auto rapports = Rapports(*ev, Point(2, 8));
  std::map<TypeSymptome, int> vus;
  for (const essai::Rapport& x : rapports) {
    SCOPED_TRACE(int(x.symptome));
    ++vus[x.symptome];
    const auto it = attendus.find(x.symptome);
    ASSERT_NE(it, attendus.end());
    EXPECT_EQ(x.relation, it->second.relation);
    EXPECT_EQ(x.semaines & Sem(1, 10), it->second.semaines);
    EXPECT_EQ(x.genantsSurSemaines, it->second.genants);
  }
  // A symptom never reported gets a count of 0 from operator[], so it fails here just like one
  // reported twice.
  for (const auto& [s, a] : attendus) EXPECT_EQ(vus[s], 1) << int(s);
}

}  // namespace
}  // namespace vt
