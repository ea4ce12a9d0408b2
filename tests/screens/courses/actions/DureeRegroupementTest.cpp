// Duration of the selected courses over the course service, and the
// selection that survives a course replaced by the service; grouping them
// under a name is in GroupementCoursTest.cpp.

#include <gtest/gtest.h>

#include "screens/courses/actions/DureeRegroupementCours.h"
#include "tests/screens/courses/actions/BaseDureeRegroupement.h"

namespace vt::essai {
namespace {

// A course that vanished gives way to the course remembered at its
// position, when that one still exists; a set keeps one of each.
TEST_F(DureeRegroupement, SelectionApresDesCoursDisparus) {
  const uint32_t pere = Cours(Sem(1, 30), Sem(1, 30), E::APoser), a = CoursPlace(2, 2), b = CoursPlace(6, 2),
                 seul = CoursPlace(10, 2);
  LierFils(pere, a);
  LierFils(pere, b);
  TCardinalDynArray cours{a, b, seul};
  const TCardinalDynArray peres = MemoriserPeresDesCours(cours);
  EXPECT_EQ(peres, (TCardinalDynArray{pere, pere, seul}));
  ASSERT_FALSE(Table("COURS")->SupprimerArticle(a));
  ASSERT_FALSE(Table("COURS")->SupprimerArticle(seul));
  RemplacerCoursDisparusTableau(cours, peres);
  EXPECT_EQ(cours, (TCardinalDynArray{pere, b, seul})) << "a course without a surviving father stays as it was";

  TypeIndices ensemble;
  InitialiserIndicesDepuisTableau(ensemble, {a, b});
  ASSERT_FALSE(Table("COURS")->SupprimerArticle(b));
  RemplacerCoursDisparus(ensemble, MemoriserPeresDesCours({pere, pere}));
  ASSERT_EQ(ensemble.Nombre, 1u);
  EXPECT_EQ(IndiceA(ensemble, 1), pere);
}

// The last son of a family made non-placeable folds the family back into
// its father: the sheet then shows the father, not a vanished course.
TEST_F(DureeRegroupement, LaFicheSuitLePereDUnFilsDisparu) {
  const uint32_t pere = Cours(Sem(1, 30), Sem(1, 30), E::APoser), a = CoursPlace(0, 2, E::NonPlacable),
                 b = CoursPlace(0, 2, E::APoser);
  LierFils(pere, a);
  LierFils(pere, b);
  Selectionner({b});
  EXPECT_TRUE(ConfirmerActionEtat(MEC_RendreNonPlacable, true, true));
  ASSERT_FALSE(TCours::Existe(a) && TCours::Existe(b)) << "the family was folded";
  TCardinalDynArray fiche;
  IndicesVersTableau(FicheCours().Cours, fiche);
  EXPECT_EQ(fiche, (TCardinalDynArray{pere}));
}

// Which courses a duration goes to: the weeks met, fathers replaced by
// their sons, an unplaced son judged on the weeks it could take.
TEST_F(DureeRegroupement, DureeSurLesCoursDesSemaines) {
  const TypeDomaineHebdomadaire w = TypeDomaineHebdomadaire::Plage(1, 30);
  const uint32_t place = CoursPlace(2, 2), dehors = CoursPlace(6, 2, E::Pose, Sem(40, 45));
  const uint32_t pere = Cours(Sem(1, 45), Sem(1, 45), E::APoser), filsDedans = CoursPlace(10, 2, E::Pose, Sem(1, 30)),
                 filsDehors = Cours(0, Sem(40, 45), E::APoser);
  LierFils(pere, filsDedans);
  LierFils(pere, filsDehors);

  TCardinalDynArray cours{place};
  EXPECT_TRUE(ModifierDureeCours(false, cours, false, 3, w));
  EXPECT_EQ(DureeDe(place), 3u);
  EXPECT_TRUE(rapports.empty()) << "all done: no report";

  cours = {dehors};
  EXPECT_FALSE(ModifierDureeCours(false, cours, false, 3, w));
  EXPECT_EQ(DureeDe(dehors), 2u);
  EXPECT_EQ(rapports, (std::vector<std::string>{SupAffCoursAucunCoursEtreModifie.Texte()}));

  rapports.clear();
  cours = {pere};
  EXPECT_TRUE(ModifierDureeCours(false, cours, false, 4, w));
  EXPECT_EQ(DureeDe(filsDedans), 4u);
  EXPECT_EQ(DureeDe(filsDehors), 2u) << "its potential weeks miss the processing weeks";
  ASSERT_EQ(cours.size(), 1u);
  EXPECT_TRUE(TCours::Existe(cours[0])) << "the caller keeps a valid course";

  rapports.clear();
  cours = {place};
  EXPECT_FALSE(ModifierDureeCours(false, cours, false, 0, w)) << "no duration of 0";
  EXPECT_EQ(DureeDe(place), 3u);
  EXPECT_FALSE(rapports.empty());
  TCardinalDynArray vide;
  EXPECT_FALSE(ModifierDureeCours(false, vide, false, 3, w));
}

TEST_F(DureeRegroupement, DureeChoisieDemandeeAvantDEtreAppliquee) {
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(6, 2);
  Selectionner({a, b});
  int32_t ligne = 2;
  bool choisi = true;
  PortActionsCours().ChoisirDuree = [&](const QWidget*, int32_t& l) {
    l = ligne;
    return choisi;
  };
  reponse = 7;
  EXPECT_FALSE(ChoisirDureeCours(nullptr, false));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0].rfind(SupAffCoursConfirmationChangerDuree.Texte(), 0), 0u) << questions[0];
  EXPECT_EQ(DureeDe(a), 2u) << "No changes nothing";

  reponse = BD_ReponseOui;
  EXPECT_TRUE(ChoisirDureeCours(nullptr, false));
  EXPECT_EQ(DureeDe(a), 3u) << "row 2 is 3 places";
  EXPECT_EQ(DureeDe(b), 3u);

  choisi = false;
  EXPECT_FALSE(ChoisirDureeCours(nullptr, false));
  EXPECT_EQ(questions.size(), 2u) << "no row chosen: no question";
  choisi = true;
  ligne = 0;
  EXPECT_TRUE(ChoisirDureeCours(nullptr, true));
  EXPECT_EQ(questions.size(), 2u) << "without confirmation nothing is asked";
  EXPECT_EQ(DureeDe(a), 1u);
}

}  // namespace
}  // namespace vt::essai
