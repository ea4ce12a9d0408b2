// The text import's creations: the new resource shows in its list at once.

#include "screens/resources/rules/CreationsAffichees.h"

#include <gtest/gtest.h>

#include "data/ressources/MarquesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "tests/services/impl/eleves/BaseServicesEleves.h"

namespace vt::essai {
namespace {

class CreationsAffichees : public BaseServicesEleves {};

TEST_F(CreationsAffichees, LaRessourceCreeeEstMarquee) {
  const uint32_t groupe = CreerGroupeAffiche("CHO", "Chorale", 12);
  ASSERT_NE(groupe, 0u);
  EXPECT_TRUE(RessourceMarquee(groupe));

  // A new TD marks its class and the class's entries, the TD's row among them.
  const uint32_t classe = NouvelleClasse("6A");
  CocherRessource(classe, false);
  const uint32_t td = CreerRessourceAffichee(G::TD, "G1", "Groupe 1", PartitionNommee(classe, "Langues"));
  ASSERT_NE(td, 0u);
  EXPECT_TRUE(RessourceMarquee(classe));
  uint32_t lien = 0, retour = 0;
  ASSERT_TRUE(RelationsEntreRessources(classe, td, lien, retour));
  TypeRelationRessourcesXi l{};
  ASSERT_TRUE(TRelationRessources::Lire(lien, l));
  EXPECT_EQ(l.deplie, 1);

  // Refused (a TD outside any partition): nothing made, 0.
  EXPECT_EQ(CreerRessourceAffichee(G::TD, "G2", "Groupe 2", 0), 0u);
}

}  // namespace
}  // namespace vt::essai
