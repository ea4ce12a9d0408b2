// Week sets gathered over a father's sons on the tables: the intersection of
// their weeks, and the weeks of the relations homologous to one relation.

#include <gtest/gtest.h>

#include "data/cours/SupRelationParenteCours.h"
#include "data/fiche/SyntheseSemaines.h"
#include "domain/semaines/ModificationDomaines.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using E = TypeEtatCours;
using D = TypeDomaineHebdomadaire;

class FamilleSemaines : public BaseRelations {};

TEST_F(FamilleSemaines, IntersectionOfTheSonsWeeks) {
  const uint32_t pere = Cours(Sem(1, 10), Sem(1, 20));
  const uint32_t a = Cours(Sem(2, 8), Sem(1, 12));
  const uint32_t b = Cours(Sem(5, 9), Sem(3, 20));
  LierFils(pere, a);
  LierFils(pere, b);
  XiLire(XiCours, pere);
  D d;
  ASSERT_TRUE(IntersectionDomainesDesFils(1, d));
  EXPECT_EQ(d.Semaines(), Sem(5, 8));
  ASSERT_TRUE(IntersectionDomainesDesFils(2, d));
  EXPECT_EQ(d.Semaines(), Sem(3, 12));
  EXPECT_EQ(XiArticleCourant(XiCours), pere);
  // Any other choice leaves the weeks alone.
  d = D::Plage(40, 41);
  EXPECT_FALSE(IntersectionDomainesDesFils(3, d));
  EXPECT_EQ(d, D::Plage(40, 41));
  // Once empty the walk stops: the last son is never visited.
  const uint32_t c = Cours(Sem(30, 31), Sem(30, 31));
  LierFils(pere, c);
  XiLire(XiCours, pere);
  ASSERT_TRUE(IntersectionDomainesDesFils(1, d));
  EXPECT_TRUE(d.EstVide());
}

TEST_F(FamilleSemaines, HomologousRelationsOfTheSonsAccumulate) {
  const uint32_t prof = Creer(TypeGenreRessource::Professeur, "Martin");
  const uint32_t autre = Creer(TypeGenreRessource::Professeur, "Durand");
  const uint32_t pere = Cours(Sem(1, 52), Sem(1, 52));
  const uint32_t a = Cours(Sem(1, 30), Sem(1, 52));
  const uint32_t b = Cours(Sem(31, 52), Sem(1, 52));
  const uint32_t c = Cours(Sem(1, 52), Sem(1, 52));
  for (uint32_t f : {a, b, c}) LierFils(pere, f);
  const uint32_t reference = Relation(pere, prof, Sem(1, 52));
  Relation(a, prof, Sem(1, 30));
  Relation(b, prof, Sem(31, 52));
  Relation(c, autre, Sem(1, 52));

  XiLire(XiRelationCours, reference);
  XiLire(XiCours, pere);
  D cumul;
  // The sons a and b together hold every week: the walk ends before c.
  EXPECT_TRUE(ParcourirCoursFils([](void* d) { return CumulerRelationHomologue(d); }, &cumul, false));
  EXPECT_EQ(cumul.Semaines(), D::MasqueSemaines);
  EXPECT_EQ(XiArticleCourant(XiRelationCours), reference);

  // A son without the resource answers false and adds nothing.
  D seul;
  XiLire(XiCours, c);
  EXPECT_FALSE(CumulerRelationHomologue(&seul));
  EXPECT_TRUE(seul.EstVide());
  EXPECT_EQ(XiArticleCourant(XiRelationCours), reference);
}

}  // namespace
}  // namespace vt::essai
