#include <gtest/gtest.h>

#include "screens/selection/InstallationSelection.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// Over a base: the tutorial groups the course screens list come back with
// their partition and diploma, in the partition's name order.
class PartitionsSelection : public essai::BaseRessources {
 protected:
  void TearDown() override {
    PortsSelection() = {};
    essai::BaseRessources::TearDown();
  }
};

TEST_F(PartitionsSelection, TDDeLaBaseSousLeurPartition) {
  const uint32_t bts = Creer(G::Classe, "BTS");
  const uint32_t autre = Creer(G::Classe, "Autre");
  Partition(bts, "Options");
  const uint32_t langues = Partition(bts, "Langues");
  const uint32_t b = Creer(G::TD, "Groupe B", "GB", "", langues);
  const uint32_t a = Creer(G::TD, "Groupe A", "GA", "", langues);
  ASSERT_TRUE(bts && autre && langues && a && b);
  PortsSelection().Articles = [a, b](uint8_t, uint32_t) {
    std::vector<TArticleSelection> r(3);
    r[1].Numero = b;
    r[2].Numero = a;
    return r;
  };
  InstallerEcransSelection();
  const auto articles = PortsSelection().Articles(GS_TD, 0);
  ASSERT_EQ(articles.size(), 3u);
  EXPECT_EQ(articles[0].Diplome, 0u);  // the none entry
  for (const auto* x : {&articles[1], &articles[2]}) {
    EXPECT_EQ(x->Diplome, bts);
    EXPECT_EQ(x->PositionDiplome, 2);  // after "Autre"
    EXPECT_EQ(x->NomPartition, "Langues");
    EXPECT_EQ(x->PositionPartition, 1u);  // the diploma's partitions by name
  }
  EXPECT_EQ(articles[1].RangDansLaPartition, 1u);
  EXPECT_EQ(articles[2].RangDansLaPartition, 0u);
}

}  // namespace
}  // namespace vt
