// The course list counts the courses the user sees. Their visible mark is
// working data kept in memory: a base read from its file must have it worked
// out, or a planner opening a base full of courses is told none was created.

#include <gtest/gtest.h>

#include "app/VisibiliteCoursProgramme.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "screens/courses/liste/InfosListeCours.h"
#include "tests/app/ProgrammeCoursEssai.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

class VisibiliteCoursProgramme : public ProgrammeAvecCours {
 protected:
  void TearDown() override {
    ParametresUtilisateur().DefinirRessourcesVisualisables(0);
    ProgrammeAvecCours::TearDown();
  }
};

TEST_F(VisibiliteCoursProgramme, UneBaseRelueMontreSesCours) {
  const uint32_t a = Professeur("A"), classe = Classe("6A");
  const uint32_t premier = CoursAPoser({a, classe}, TD::Plage(1, 10), 2);
  CoursAPoser({a}, TD::Plage(1, 10), 2);
  ASSERT_EQ(CompterCoursListe().V, 2u);

  ASSERT_FALSE(Relire());
  EXPECT_EQ(CompterCoursListe().V, 2u);
  EXPECT_EQ(InfosListeCours(CompterCoursListe()).Titre, SupConstCoursListe.Texte());
  EXPECT_EQ(Lu(premier).filtre, 1);

  // With the visibility applied, a course is hidden when neither its subject
  // nor any of its resources is seen, and shown again by one resource.
  ParametresUtilisateur().DefinirRessourcesVisualisables(1);
  ModifierVisibiliteToutesMatieres(false);
  ModifierVisibiliteDuGenre(TypeGenreRessource::Professeur, false);
  ModifierVisibiliteDuGenre(TypeGenreRessource::Classe, false);
  RecalculerVisibiliteTousCours();
  EXPECT_EQ(CompterCoursListe().V, 0u);
  EXPECT_EQ(InfosListeCours(CompterCoursListe()).Titre, EcrCoursAucunCoursCree.Texte());
  ModifierVisibiliteDuGenre(TypeGenreRessource::Classe, true);
  RecalculerVisibiliteTousCours();
  EXPECT_EQ(CompterCoursListe().V, 1u);
  EXPECT_EQ(Lu(premier).filtre, 1);
}

}  // namespace
}  // namespace vt::essai
