// The typologies as the installed port lists them from the table: in the
// order of their names, the fixed ones marked predefined.

#include <gtest/gtest.h>

#include "data/typologies/SupTypologieCours.h"
#include "screens/courses/typologies/InstallationTypologies.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/selection/FicheSelection.h"
#include "tests/data/tables/BaseTables.h"

namespace vt::essai {
namespace {

class TypologiesDeLaTable : public BaseTables {
 protected:
  void TearDown() override {
    PortTypologies() = {};
    PortsDialogues().Nouveau = {};
    BaseTables::TearDown();
  }
};

TEST_F(TypologiesDeLaTable, ListedInNameOrderWithThePredefinedOnes) {
  CreerTypologiesParDefautSiAbsentes();
  TypeTypologieCoursXi t;
  InitialiserTypologieCours(t);
  t.Nom.Definir("Atelier");
  t.Duree = 3;
  uint32_t atelier = 0;
  ASSERT_FALSE(Table("TYPOLOGIECOURS")->CreerArticle(&t, atelier));
  InstallerTypologies();
  const std::vector<TypeTypologieListee> liste = PortTypologies().Lister();
  std::vector<std::string> noms;
  for (const auto& x : liste) noms.push_back(x.nom + (x.predefinie ? "*" : ""));
  EXPECT_EQ(noms, (std::vector<std::string>{"Atelier", "Aucun*", "Cours*", "Option*", "TD*", "TP*"}));
  EXPECT_EQ(liste[0].numero, atelier);
  EXPECT_EQ(liste[0].duree, 3);
}

}  // namespace
}  // namespace vt::essai
