// The extraction commands on a resource list's composition links: the room
// list of a small base (a room group holding one room, a room alone), each
// command's marks on every link and the links selected afterwards.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "screens/courses/extractionressources/ExtractionListes.h"
#include "screens/courses/extractionressources/ExtractionRessources.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

class ListeDesSalles : public BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    groupe = Salle("Labos", 1);
    labo = Salle("Labo 1");
    seule = Salle("Amphi");
    for (uint32_t s : {groupe, labo, seule}) propres[s] = Lier(s, s);
    composante = Lier(groupe, labo);
  }
  static bool Marque(uint32_t lien) {
    TypeRelationRessourcesXi l{};
    return XiLireDans(XiRelationRessources, lien, &l) && l.deplie != 0;
  }
  // The marks of the group's, the room's, the lone room's own links and of
  // the group's component link.
  std::vector<bool> Marques() {
    return {Marque(propres[groupe]), Marque(propres[labo]), Marque(propres[seule]), Marque(composante)};
  }
  uint32_t groupe = 0, labo = 0, seule = 0, composante = 0;
  std::map<uint32_t, uint32_t> propres;
};

TEST_F(ListeDesSalles, CommandsByTagOnTheLinks) {
  ASSERT_NE(composante, 0u);
  // Tag 1 on the lone room: it alone stays.
  std::vector<uint32_t> selection =
      ExtraireRessourcesDeLaListe(TypeGenreRessource::Salle, {propres[seule]}, TagExtraireSelection);
  EXPECT_EQ(Marques(), (std::vector<bool>{false, false, true, false}));
  EXPECT_EQ(selection, std::vector<uint32_t>{propres[seule]});

  // Tag 0: every link marked, the room of the group through its group.
  selection = ExtraireRessourcesDeLaListe(TypeGenreRessource::Salle, {}, TagToutExtraire);
  EXPECT_EQ(Marques(), (std::vector<bool>{true, true, true, true}));
  EXPECT_TRUE(selection.empty());

  // Tag 1 on the group: its marked component comes with it, and the room's
  // own link follows; the lone room leaves.
  selection = ExtraireRessourcesDeLaListe(TypeGenreRessource::Salle, {propres[groupe]}, TagExtraireSelection);
  EXPECT_EQ(Marques(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(selection, (std::vector<uint32_t>{propres[groupe], composante}));

  // Tag 2 on the room under its group: the room and the group that holds
  // it leave together.
  selection = ExtraireRessourcesDeLaListe(TypeGenreRessource::Salle, {composante}, TagEnleverSelection);
  EXPECT_EQ(Marques(), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(selection.empty());
}

}  // namespace
}  // namespace vt::essai
