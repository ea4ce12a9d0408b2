// The entries a print takes from the main window's lists: all the shown
// entries come in the list's order, as its rows show them.
#include <gtest/gtest.h>

#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/domain/relations/BaseRelations.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

class EntreesDesListes : public BaseRelations {
 protected:
  void TearDown() override {
    PortsImpression() = {};
    BaseRelations::TearDown();
  }
};

TEST_F(EntreesDesListes, AllTheShownEntriesInTheListsOrder) {
  std::vector<uint32_t> entrees;
  // Created in the names' order, their codes the other way round.
  for (auto [nom, code] : {std::pair{"DUPONT", "C"}, {"MARTIN", "B"}, {"PETIT", "A"}}) {
    const uint32_t r = Creer(G::Professeur, nom, code);
    Lier(r, r);
    ASSERT_TRUE(ExisteRelationEntreRessources(r, r));
    entrees.push_back(XiArticleCourant(XiRelationRessources));
  }
  TypeEtatTri& etat = EtatTri(TypeListeTriee::Enseignants);
  const TypeEtatTri avant = etat;
  etat.Courant = uint8_t(NumeroColonne(SLC_Professeurs, "ColProfCode"));
  TrierListe(TypeListeTriee::Enseignants, 2, false, false);
  PortsImpression() = {};
  InstallerListesImpression();
  EXPECT_EQ(PortsImpression().EntreesListe(kListeProfesseurs, 1),
            (TCardinalDynArray{entrees[2], entrees[1], entrees[0]}));
  etat = avant;
}

}  // namespace
}  // namespace vt::essai
