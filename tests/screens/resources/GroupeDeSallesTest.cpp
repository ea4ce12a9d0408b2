// The room-group computation over a small base: a group of three rooms with
// one member and two courses at once in the processing weeks, rooms free,
// partly free, in another group, too small.

#include "screens/resources/sheets/GroupeDeSalles.h"

#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/ressources/RelationRessources.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

class GroupeDeSalles : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    ParametresTraitement().SemainesTraitement = TypeDomaineHebdomadaire::Plage(1, 10);
    groupe = Salle("Labos", 3, 20);
    membre = Salle("Labo 1", 1, 25);
    libre = Salle("Labo 2", 1, 30);
    partielle = Salle("Labo 3", 1, 0);
    petite = Salle("Placard", 1, 5);
    autreGroupe = Salle("Ateliers", 2);
    ailleurs = Salle("Atelier 1");
    for (uint32_t s : {groupe, membre, libre, partielle, petite, autreGroupe, ailleurs}) Lier(s, s);
    Lier(groupe, membre);
    Lier(autreGroupe, ailleurs);
    // Two courses of the group at once at place 30, weeks 1-10.
    CoursPlace(30, 2, E::Pose, Sem(1, 10), {groupe});
    CoursPlace(30, 2, E::Pose, Sem(1, 10), {groupe});
    // The partly free room is taken at the group's peak.
    CoursPlace(30, 1, E::Pose, Sem(1, 10), {partielle});
  }
  void TearDown() override {
    GestionGroupeDeSalles().Terminer();
    BaseGrille::TearDown();
  }
  std::vector<uint32_t> Emplacements(const TGroupeDeSalles& g) {
    std::vector<uint32_t> v;
    for (uint32_t i = 1; i <= g.NombreLignes(); ++i) v.push_back(g.Salle(i));
    return v;
  }
  uint32_t groupe = 0, membre = 0, libre = 0, partielle = 0, petite = 0, autreGroupe = 0, ailleurs = 0;
};

TEST_F(GroupeDeSalles, BesoinsSallesLibresAjoutsEtRetraits) {
  TGroupeDeSalles& g = GestionGroupeDeSalles();
  ASSERT_TRUE(g.Preparer(groupe));
  EXPECT_FALSE(g.Preparer(membre)) << "a single room is no group";
  EXPECT_EQ(g.Presentes(), 1u);
  EXPECT_EQ(g.Manquantes(), 1u) << "two courses at once, one room";
  EXPECT_EQ(Emplacements(g), (std::vector<uint32_t>{0, membre})) << "the missing room's line comes first";
  EXPECT_FALSE(g.SansCoursARepartir());

  std::vector<uint32_t> totales, partielles;
  g.Classer(false, totales, partielles);
  EXPECT_EQ(totales, std::vector<uint32_t>{libre}) << "never a group, a member elsewhere or a small room";
  EXPECT_EQ(partielles, std::vector<uint32_t>{partielle});

  // The free room fills the missing line, in its place.
  ASSERT_TRUE(g.Ajouter(libre));
  EXPECT_EQ(g.Ajoutees(), 1u);
  EXPECT_EQ(g.Manquantes(), 0u);
  EXPECT_EQ(Emplacements(g), (std::vector<uint32_t>{libre, membre}));
  g.Classer(false, totales, partielles);
  EXPECT_TRUE(totales.empty()) << "a room in a slot is offered no more";
  // One more room fits (three rooms), then the group is full.
  ASSERT_TRUE(g.Ajouter(partielle));
  EXPECT_TRUE(g.Complet());
  EXPECT_FALSE(g.Ajouter(petite)) << "full: refused";
  EXPECT_EQ(g.NombreLignes(), 3u);

  // The member taken out, then put back: present again, not added.
  ASSERT_TRUE(g.Retirer(g.EmplacementDe(membre)));
  EXPECT_EQ(g.Presentes(), 0u);
  EXPECT_EQ(g.Retirees(), std::set<uint32_t>{membre});
  EXPECT_EQ(g.EmplacementDe(membre), 0);
  g.Classer(false, totales, partielles);
  EXPECT_EQ(totales, std::vector<uint32_t>{membre}) << "taken out of this group, it may come back";
  ASSERT_TRUE(g.Ajouter(membre));
  EXPECT_EQ(g.Presentes(), 1u);
  EXPECT_EQ(g.Ajoutees(), 2u);
  EXPECT_TRUE(g.Retirees().empty());
  EXPECT_FALSE(g.Retirer(99)) << "no such slot";

  const std::vector<uint32_t> salles = g.SallesDesEmplacements();
  EXPECT_EQ(salles.size(), 100u);
  g.Terminer();
  EXPECT_FALSE(g.Ouvert());
}

TEST_F(GroupeDeSalles, SallesAfficheesSeulementEtGroupeSansCours) {
  // Only the shown rooms: the free room's own entry hidden.
  ASSERT_TRUE(ExisteRelationEntreRessources(libre, libre));
  XiRelationRessources->deplie = 0;
  XiModifier(XiRelationRessources);
  TGroupeDeSalles& g = GestionGroupeDeSalles();
  ASSERT_TRUE(g.Preparer(groupe));
  std::vector<uint32_t> totales, partielles;
  g.Classer(true, totales, partielles);
  EXPECT_TRUE(totales.empty());
  g.Classer(false, totales, partielles);
  EXPECT_EQ(totales, std::vector<uint32_t>{libre});
  g.Terminer();

  ParametresTraitement().SemainesTraitement = TypeDomaineHebdomadaire::Plage(20, 30);
  const TypeDomaineHebdomadaire avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(20, 30));
  ASSERT_TRUE(g.Preparer(groupe));
  EXPECT_TRUE(g.SansCoursARepartir()) << "no course in the processing weeks";
  EXPECT_EQ(g.Manquantes(), 0u);
  ParametresUtilisateur().DefinirSemainesSelectionnees(avant);
}

}  // namespace
}  // namespace vt::essai
