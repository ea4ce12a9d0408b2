// Temporary courses in the course and relation stores of an open base.
#include <gtest/gtest.h>

#include "solver/engine/CoursTemporaires.h"
#include "tests/solver/engine/BaseEvaluation.h"
#include "tests/Valeur.h"

namespace vt {
namespace {

using essai::Sem;

class CoursTemporaires : public essai::BaseEvaluation {
 protected:
  // The stored identifier is cast to signed because temporary courses are recognised by negative
  // values such as -1.
  static int32_t Ident(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    return int32_t(c.ident);
  }
  // The relations of the course: (resource, weeks) with their identifiers' signs.
  static std::vector<std::pair<uint32_t, uint64_t>> Relations(uint32_t cours, bool& toutesLocales) {
    TCardinalDynArray rel;
    TRelationCours::RelationsDuCours(cours, rel);
    std::vector<std::pair<uint32_t, uint64_t>> t;
    toutesLocales = true;
    for (uint32_t n : rel) {
      TypeRelationCoursXi r{};
      TRelationCours::Lire(n, r);
      t.emplace_back(Valeur(r.ressource), Valeur(r.semaines));
      toutesLocales = toutesLocales && r.local && int32_t(r.ident) < 0;
    }
    // Sorted by resource, then weeks, so that comparisons do not depend on the order in which the
    // store returns the relations.
    std::sort(t.begin(), t.end());
    return t;
  }
};

TEST_F(CoursTemporaires, NumbersAreTheFirstFreeNegativeOnesAndAGroupBringsItsComponents) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t groupe = Creer(TypeGenreRessource::Groupe, "G");
  std::vector<uint32_t> classes;
  for (const char* nom : {"A", "B", "C"}) {
    classes.push_back(Creer(TypeGenreRessource::Classe, nom));
    ASSERT_NE(Lier(groupe, classes.back()), 0u);
  }
  const TypeDomaineHebdomadaire s = TypeDomaineHebdomadaire::Plage(1, 4);
  uint32_t a = 0, b = 0, c = 0, d = 0;
  ASSERT_TRUE(CreerCoursTemporaire(1, 2, s, a, prof));
  ASSERT_TRUE(CreerCoursTemporaire(1, 2, s, b, prof));
  ASSERT_TRUE(CreerCoursTemporaire(1, 3, s, c, groupe));
  EXPECT_EQ(std::vector<int32_t>({Ident(a), Ident(b), Ident(c)}), std::vector<int32_t>({-1, -2, -3}));

  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(c, x));
  EXPECT_TRUE(x.coursLocal);
  EXPECT_EQ(x.duree, 3u);
  EXPECT_EQ(x.nombreSemaines, 4u);
  EXPECT_EQ(std::tuple(x.periode, x.extraction, x.filtre), std::tuple(uint8_t(1), uint8_t(1), uint8_t(0)));
  bool locales = false;
  // A course made for the group must hold a relation to the group itself and one to each of its
  // three classes, all on weeks 1 to 4.
  std::vector<std::pair<uint32_t, uint64_t>> attendu{{groupe, s.Semaines()}};
  for (uint32_t k : classes) attendu.emplace_back(k, s.Semaines());
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(Relations(c, locales), attendu);
  EXPECT_TRUE(locales);

  // Deleting a frees -1 while -2 and -3 stay taken, so d receives -1 and not -4.
  SupprimerCoursTemporaire(a);
  EXPECT_FALSE(XiExiste(XiCours, a));
  ASSERT_TRUE(CreerCoursTemporaire(1, 1, s, d, prof));
  EXPECT_EQ(Ident(d), -1);

  // Four relations: the group and its three classes. Deleting the course must take them with it,
  // or they would refer to a record that is gone.
  const uint32_t relationsAvant = TRelationCours::NombreRelationsDuCours(c);
  EXPECT_EQ(relationsAvant, 4u);
  SupprimerCoursTemporaire(c);
  EXPECT_EQ(TRelationCours::NombreRelationsDuCours(c), 0u);
  EXPECT_FALSE(XiExiste(XiCours, c));
}

TEST_F(CoursTemporaires, ADuplicateKeepsTheWeeksWithinAndLinksItsSource) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t salle = Salle("S");
  const uint32_t source = Cours(Sem(1, 10), Sem(1, 12));
  Relation(source, prof, Sem(1, 10));
  Relation(source, salle, Sem(8, 30));

  uint32_t copie = 0;
  ASSERT_TRUE(DupliquerCoursTemporaire(source, TypeDomaineHebdomadaire::Plage(5, 20), copie));
  EXPECT_EQ(XiArticleCourant(XiCours), copie);
  TypeCoursXi c{}, s{};
  ASSERT_TRUE(TCours::Lire(copie, c));
  ASSERT_TRUE(TCours::Lire(source, s));
  // The requested weeks 5 to 20 are intersected with each domain of the source: 1 to 10 gives 5 to
  // 10, hence six weeks, and the potential 1 to 12 gives 5 to 12.
  EXPECT_EQ(c.domaineCours.semaines.Semaines(), Sem(5, 10));
  EXPECT_EQ(c.domainePotentiel.semaines.Semaines(), Sem(5, 12));
  EXPECT_EQ(c.nombreSemaines, 6u);
  EXPECT_LT(int32_t(c.ident), 0);
  EXPECT_TRUE(c.coursLocal);
  // The link runs both ways, so duplicating also changes the source record, which is why s is read
  // after it.
  EXPECT_EQ(s.coursSource, copie);
  EXPECT_EQ(c.coursSource, source);
  bool locales = false;
  // Relations are cut by the requested weeks alone: the room's 8 to 30 becomes 8 to 20, although
  // the copy itself ends at week 10.
  std::vector<std::pair<uint32_t, uint64_t>> attendu{{prof, Sem(5, 10)}, {salle, Sem(8, 20)}};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(Relations(copie, locales), attendu);
  EXPECT_TRUE(locales);

  SupprimerCoursTemporaire(copie);
  // Read again because deleting the copy rewrites the source: its link returns to 0 while its own
  // two relations stay.
  ASSERT_TRUE(TCours::Lire(source, s));
  EXPECT_EQ(s.coursSource, 0u);
  EXPECT_EQ(TRelationCours::NombreRelationsDuCours(source), 2u);
}

TEST_F(CoursTemporaires, ARealCourseIsNeverDeletedHere) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "P");
  const uint32_t reel = Cours(Sem(1, 4), Sem(1, 4));
  Relation(reel, prof, Sem(1, 4));
  // A real course, number 0 and a number well past the created record must all leave the real
  // course and its relation in place.
  SupprimerCoursTemporaire(reel);
  SupprimerCoursTemporaire(0);
  SupprimerCoursTemporaire(reel + 100);
  EXPECT_TRUE(XiExiste(XiCours, reel));
  EXPECT_EQ(TRelationCours::NombreRelationsDuCours(reel), 1u);
}

}  // namespace
}  // namespace vt
