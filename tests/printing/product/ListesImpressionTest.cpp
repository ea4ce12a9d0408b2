// The rows a print covers: the entries and resources of a choice as the
// lists give them, the counts by list genre, and the relations restored
// after a list was sorted for printing, also when the walk fails.

#include <gtest/gtest.h>

#include <stdexcept>

#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "printing/product/ListesImpression.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/domain/relations/BaseRelations.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class ListesImpression : public BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) {
      const uint32_t r = Creer(G::Professeur, nom);
      Lier(r, r);
      EXPECT_TRUE(ExisteRelationEntreRessources(r, r));
      profs.push_back(r);
      entrees.push_back(XiArticleCourant(XiRelationRessources));
    }
    PortsImpression().SelectionListe = [this](uint8_t) { return TCardinalDynArray{entrees[2], entrees[0]}; };
    PortsImpression().EntreesListe = [this](uint8_t, int32_t mode) {
      return mode == 2 ? TCardinalDynArray{entrees[1]} : TCardinalDynArray(entrees.begin(), entrees.end());
    };
  }
  void TearDown() override {
    PortsImpression() = {};
    BaseRelations::TearDown();
  }
  std::vector<uint32_t> profs, entrees;
};

TEST_F(ListesImpression, EntriesAndResourcesOfEachChoice) {
  TCardinalDynArray liste;
  TListeImp::ListeRessources(uint8_t(G::Professeur), kChoixSelection, liste);
  EXPECT_EQ(liste, (TCardinalDynArray{profs[2], profs[0]})) << "in selection order";
  TListeImp::ListeRessources(uint8_t(G::Professeur), kChoixExtraction, liste);
  EXPECT_EQ(liste, TCardinalDynArray{profs[1]});
  TListeImp::ListeRelations(uint8_t(G::Professeur), kChoixTout, liste);
  EXPECT_EQ(liste.size(), 3u);
  TListeImp::ListeRelations(uint8_t(G::Salle), kChoixTout, liste);
  EXPECT_TRUE(liste.empty()) << "no teacher entry is a room's";

  TypeDecomptesChoix d;
  TListeImp::DecompterDonneesDuGenre(kListeProfesseurs, d);
  EXPECT_EQ(d[kChoixSelection], CreerDecompte(2, 0, 0, 0));
  TListeImp::DecompterDonneesDuGenre(1, d);
  EXPECT_TRUE(RienAImprimer(d)) << "the subjects' list counts nothing here";
}

TEST_F(ListesImpression, RelationsRestoredAfterASortForPrintingEvenOnFailure) {
  TypeRelationRessourcesXi avant{};
  ASSERT_TRUE(XiLireDans(XiRelationRessources, entrees[0], &avant));
  auto trier = [&](bool impression) {
    if (!impression) return;
    TypeRelationRessourcesXi r = avant;
    r.cleTri1 = avant.cleTri1 + 1000;
    r.visible = 0;
    ASSERT_TRUE(XiModifierArticle(XiRelationRessources, entrees[0], &r));
  };
  TCardinalDynArray liste;
  TListeImp::ListeRelationsTriee(uint8_t(G::Professeur), kChoixSelection, liste, trier);
  EXPECT_EQ(liste.size(), 2u);
  TypeRelationRessourcesXi apres{};
  ASSERT_TRUE(XiLireDans(XiRelationRessources, entrees[0], &apres));
  EXPECT_EQ(apres.cleTri1, avant.cleTri1);
  EXPECT_EQ(apres.visible, avant.visible);

  PortsImpression().SelectionListe = [](uint8_t) -> TCardinalDynArray { throw std::runtime_error("liste"); };
  EXPECT_THROW(TListeImp::ListeRelationsTriee(uint8_t(G::Professeur), kChoixSelection, liste, trier),
               std::runtime_error);
  ASSERT_TRUE(XiLireDans(XiRelationRessources, entrees[0], &apres));
  EXPECT_EQ(apres.cleTri1, avant.cleTri1) << "written back on the way out";
  EXPECT_EQ(apres.visible, avant.visible);
}

}  // namespace
}  // namespace vt::essai
