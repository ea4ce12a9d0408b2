// The free resources of each place, by simulation over a real base.
#include <gtest/gtest.h>

#include "domain/placement/Placement.h"
#include "solver/search/RessourcesLibres.h"
#include "tests/solver/engine/BaseEvaluation.h"

namespace vt {
namespace {

using essai::Sem;

class RessourcesLibres : public essai::BaseEvaluation {
 protected:
  void SetUp() override {
    BaseEvaluation::SetUp();
    TypePortPlacement port;
    port.NombrePlaces = [] { return uint32_t(Jours * Places); };
    InstallerPortPlacement(port);
  }
  void TearDown() override {
    InstallerPortPlacement({});
    BaseEvaluation::TearDown();
  }
  uint32_t NombreArticles(void* xi) {
    uint32_t n = 0;
    XiEmpiler(xi);
    for (bool t = XiPremier(xi, 1); t; t = XiSuivant(xi, 1)) ++n;
    XiDepiler(xi);
    return n;
  }
};

TEST_F(RessourcesLibres, EachPlaceListsTheCandidatesNothingBlocksThere) {
  const uint32_t libre = Creer(TypeGenreRessource::Professeur, "Libre");
  const uint32_t occupe = Creer(TypeGenreRessource::Professeur, "Occupe");
  // Away on the same week and place as the other is taken: each is charged.
  const uint32_t aussi = Creer(TypeGenreRessource::Professeur, "Aussi");
  // A group of two rooms among three: two rooms taken saturate it.
  const uint32_t groupe = Salle("G", 2);
  std::vector<uint32_t> salles;
  for (const char* nom : {"S1", "S2", "S3"}) salles.push_back(Salle(nom));
  Lier(groupe, groupe);
  for (uint32_t s : salles) Lier(groupe, s);
  CoursA(0, 0, 2, Sem(1, 1), {occupe});
  Disponibilite(false, aussi, GRDisponibilite, 0, 0, Sem(1, 1));
  CoursA(0, 0, 1, Sem(1, 1), {salles[1]});
  CoursA(0, 0, 1, Sem(1, 1), {salles[2]});
  const uint32_t cours = NombreArticles(XiCours), relations = NombreArticles(XiRelationCours);
  const std::vector<uint32_t> candidats{libre, occupe, aussi, salles[0]};

  TypeListeParPlace liste;
  RessourcesLibresParPlace(candidats, 0, liste, 1);
  EXPECT_TRUE(liste.empty());

  RessourcesLibresParPlace(candidats, 1, liste, 1);
  ASSERT_EQ(liste.size(), std::size_t(Jours * Places));
  EXPECT_EQ(liste[0], TCardinalDynArray({libre}));
  EXPECT_EQ(liste[1], TCardinalDynArray({libre, aussi, salles[0]}));
  for (std::size_t p = 2; p < liste.size(); ++p) EXPECT_EQ(liste[p], candidats) << p;

  // Another week is free everywhere; a course of two places cannot start at
  // the last place of a day.
  RessourcesLibresParPlace(candidats, 2, liste, 2);
  EXPECT_EQ(liste[0], candidats);
  EXPECT_TRUE(liste[Places - 1].empty());
  EXPECT_EQ(liste[Places], candidats);

  // The simulations left nothing behind.
  EXPECT_EQ(NombreArticles(XiCours), cours);
  EXPECT_EQ(NombreArticles(XiRelationCours), relations);
}

}  // namespace
}  // namespace vt
