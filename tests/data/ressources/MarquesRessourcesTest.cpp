// The display marks of the resource lists' entries: a mark set goes to the
// reference resource and its component entries, a room group's rooms keep
// their own entry in step; the list's entries marked from an array; the
// extraction states of the user's parameters.

#include <gtest/gtest.h>

#include "data/ressources/MarquesRessources.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class MarquesRessources : public BaseRessources {
 protected:
  // A class with a TD, a room group of two rooms, a teacher; every entry
  // created unmarked.
  void SetUp() override {
    BaseRessources::SetUp();
    classe = Creer(G::Classe, "6A", "6A");
    td = Creer(G::TD, "G1", "G1", "", Partition(classe, "Langues"));
    groupe = Salle("Amphis", 2);
    a = Salle("Amphi A");
    b = Salle("Amphi B");
    prof = Creer(G::Professeur, "Ada", "ADA");
    for (uint32_t r : {classe, td, groupe, a, b, prof}) ASSERT_NE(Lier(r, r), 0u);
    for (auto [x, y] : {std::pair{classe, td}, {groupe, a}, {groupe, b}}) ASSERT_NE(Lier(x, y), 0u);
    for (uint32_t r : {classe, groupe, prof}) CocherRessource(r, false);
    for (uint32_t r : {td, a, b}) MarquerEntreeRessource(r, false);
  }
  static bool LienMarque(uint32_t x, uint32_t y) {
    uint32_t aller = 0, retour = 0;
    RelationsEntreRessources(x, y, aller, retour);
    TypeRelationRessourcesXi l{};
    return aller && XiLireDans(XiRelationRessources, aller, &l) && l.deplie != 0;
  }
  // The marks of the own entries, then of the component entries.
  std::vector<bool> Marques() const {
    return {RessourceMarquee(classe), RessourceMarquee(td),   RessourceMarquee(groupe), RessourceMarquee(a),
            RessourceMarquee(b),      RessourceMarquee(prof), LienMarque(classe, td),   LienMarque(groupe, a),
            LienMarque(groupe, b)};
  }
  uint32_t classe = 0, td = 0, groupe = 0, a = 0, b = 0, prof = 0;
};

TEST_F(MarquesRessources, CocherPasseParLaReferenceEtLesComposantes) {
  EXPECT_EQ(Marques(), (std::vector<bool>(9, false)));
  // A TD marks its class and the class's component entries, not its own.
  CocherRessource(td, true);
  EXPECT_EQ(Marques(), (std::vector<bool>{true, false, false, false, false, false, true, false, false}));
  // A room marks its group, the group's entries and the rooms' own entries.
  CocherRessource(a, true);
  EXPECT_EQ(Marques(), (std::vector<bool>{true, false, true, true, true, false, true, true, true}));
  // Clearing stays on the resource itself.
  CocherRessource(a, false);
  EXPECT_EQ(Marques(), (std::vector<bool>{true, false, true, false, true, false, true, true, true}));
  CocherRessource(groupe, false);
  EXPECT_EQ(Marques(), (std::vector<bool>{true, false, false, false, false, false, true, false, false}));
  CocherRessource(0, true);  // no such resource: nothing changes
  EXPECT_EQ(Marques(), (std::vector<bool>{true, false, false, false, false, false, true, false, false}));
}

TEST_F(MarquesRessources, ListeMarqueeDepuisUnTableau) {
  CocherRessource(prof, true);
  const uint32_t autre = Creer(G::Professeur, "Bob", "BOB");
  ASSERT_NE(Lier(autre, autre), 0u);
  CocherRessourcesDuTableau(G::Professeur, {autre});
  EXPECT_FALSE(RessourceMarquee(prof));
  EXPECT_TRUE(RessourceMarquee(autre));
  EXPECT_EQ(Marques()[0], false) << "another kind's entries are left alone";
  CocherRessourcesDuTableau(G::Professeur, {});
  EXPECT_FALSE(RessourceMarquee(autre));
}

// Deploying a kind's list shows the component entries of its shown
// resources; folding it hides them; a resource not shown keeps its own.
TEST_F(MarquesRessources, DeploiementDesComposantes) {
  CocherRessource(groupe, true);
  AppliquerDeploiementRessources(G::Salle, false);
  EXPECT_EQ(Marques(), (std::vector<bool>{false, false, true, true, true, false, false, false, false}));
  AppliquerDeploiementRessources(G::Salle, true);
  AppliquerDeploiementRessources(G::Classe, true);
  EXPECT_EQ(Marques(), (std::vector<bool>{false, false, true, true, true, false, false, true, true}));
}

// The stream's table: each resource's own mark by its identifier; read
// back, a container passes its mark on to its component entries (a room
// group to its rooms' own entries too), and to its components' own entries
// when it had a marked component entry.
TEST_F(MarquesRessources, EtatsDExtractionDesParametres) {
  const TypeTableExtraction t = TableExtractionRessources();
  const auto articles = t.Articles();
  EXPECT_EQ(articles.size(), XiNombre(XiRessource));
  bool trouve = false;
  for (const auto& [ident, numero] : articles)
    if (numero == prof) trouve = ident == Ressources()->IdentDeNumero(prof);
  EXPECT_TRUE(trouve);

  t.Appliquer(prof, {1, 0});
  EXPECT_EQ(t.Drapeaux(prof), (std::array<uint8_t, 2>{1, 0}));
  t.Appliquer(prof, {0, 0});
  EXPECT_EQ(t.Drapeaux(prof)[0], 0);
  t.Extraire(classe);
  t.Extraire(groupe);
  t.Terminer();
  EXPECT_EQ(Marques(), (std::vector<bool>{true, false, true, true, true, false, true, true, true}));
  // Now that the class has a marked component entry, its TD follows it.
  t.Terminer();
  EXPECT_EQ(Marques(), (std::vector<bool>{true, true, true, true, true, false, true, true, true}));
}

}  // namespace
}  // namespace vt::essai
