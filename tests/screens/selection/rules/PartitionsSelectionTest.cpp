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

#include "domain/fiche/FicheCours.h"
#include "screens/selection/rules/DiplomesEtParties.h"
#include "screens/selection/rules/LignesDeLaFiche.h"

namespace vt {
namespace {

// What the start gives the dialog from the base: the rooms' capacity
// against the card's places and their site, and the diplomas with their
// partitions for genres 8 and 9.
TEST_F(PartitionsSelection, FicheEtDiplomesDeLaBase) {
  const uint32_t grande = Salle("Grande", 1, 30, 1);
  const uint32_t petite = Salle("Petite", 1, 12, 2);
  const uint32_t bts = Creer(G::Classe, "BTS");
  const uint32_t autre = Creer(G::Classe, "Autre");
  const uint32_t langues = Partition(bts, "Langues");
  const uint32_t a = Creer(G::TD, "Groupe A", "GA", "", langues);
  ASSERT_TRUE(grande && petite && bts && autre && langues && a);
  PortsFicheSelection() = {};
  PortsDiplomesEtParties() = {};
  InstallerEcransSelection();
  auto& p = PortsFicheSelection();
  const uint32_t places = FicheCours().Effectif;
  FicheCours().Effectif = 25;
  EXPECT_TRUE(p.CapaciteAdequate(grande));
  EXPECT_FALSE(p.CapaciteAdequate(petite));
  FicheCours().Effectif = places;
  EXPECT_FALSE(p.SiteIncompatible(petite, 2));
  EXPECT_TRUE(p.SiteIncompatible(grande, 2));
  EXPECT_FALSE(p.SiteIncompatible(grande, 0));  // no site asked
  // The empty card: no group, no subject, no filter of the sheet.
  EXPECT_EQ(p.NombreGroupes(), 0u);
  EXPECT_TRUE(p.MatieresDuCursus().empty());
  const auto diplomes = PortsDiplomesEtParties().Diplomes();
  ASSERT_EQ(diplomes.size(), 2u);
  EXPECT_EQ(diplomes[0].Numero, autre);  // name order
  EXPECT_EQ(diplomes[1].Numero, bts);
  ASSERT_EQ(diplomes[1].Partitions.size(), 1u);
  EXPECT_EQ(diplomes[1].Partitions[0].Membres, (std::vector<uint32_t>{a}));
  EXPECT_TRUE(diplomes[1].Partitions[0].DeTDOuOptions);
  PortsFicheSelection() = {};
  PortsDiplomesEtParties() = {};
}

}  // namespace
}  // namespace vt
