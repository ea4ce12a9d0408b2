// What a print screen prints from its data choice, and the members of the
// printed resources, read through the screens' ports.

#include <gtest/gtest.h>

#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "printing/product/MembresRessources.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// Builds a teacher, a room and a class, each linked to itself, then checks which positions a print
// screen's data choice yields and which members are gathered for printed resources. Three kinds of
// number meet here: resource numbers, the entry numbers of the self-links kept in entree, and the
// ranks of those entries in the index IRR_Tri. The ports hand out entry numbers, the lists under
// test answer with ranks, and Position turns a resource into the rank to expect. The ports are
// shared state that a test fills and TearDown empties.
class RessourcesImprimees : public BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    prof = Creer(G::Professeur, "DUPONT");
    salle = Salle("B12");
    classe = Creer(G::Classe, "3A");
    for (uint32_t r : {prof, salle, classe}) {
      if (!ExisteRelationEntreRessources(r, r)) Lier(r, r);
      ASSERT_TRUE(ExisteRelationEntreRessources(r, r));
      // The entry number is that of the current article, so this must directly follow the
      // existence check, which leaves the self-link current.
      entree[r] = XiArticleCourant(XiRelationRessources);
    }
  }
  void TearDown() override {
    // The installed lambdas capture the fixture and test locals by reference, so they must not
    // outlive the test.
    PortsImpression() = {};
    BaseRessources::TearDown();
  }
  uint32_t Position(uint32_t r) { return XiRangArticle(XiRelationRessources, entree[r], IRR_Tri); }
  std::vector<uint32_t> Liste(uint8_t choix, uint8_t genreListe, uint32_t ressource = 0) {
    TTableauIndices positions;
    ListeRessourcesAImprimer(choix, genreListe, positions, ressource);
    const TCardinalDynArray v = positions.VersTableau();
    return {v.begin(), v.end()};
  }
  std::vector<uint32_t> Tries(std::vector<uint32_t> v) {
    // Ranks follow the index, not the order of creation, so expected lists are sorted instead of
    // assuming an order.
    std::sort(v.begin(), v.end());
    return v;
  }

  uint32_t prof = 0, salle = 0, classe = 0;
  std::map<uint32_t, uint32_t> entree;
};

TEST_F(RessourcesImprimees, FromTheDataChoice) {
  PortsImpression().SelectionListe = [&](uint8_t genre) {
    // The 0 is no entry and must vanish; the repeated 7 must come out once.
    return genre == kListeEleves ? TCardinalDynArray{7, 3, 7} : TCardinalDynArray{entree[salle], entree[prof], 0};
  };
  std::vector<std::pair<uint8_t, int32_t>> demandes;
  PortsImpression().EntreesListe = [&](uint8_t genre, int32_t mode) {
    demandes.emplace_back(genre, mode);
    return TCardinalDynArray{entree[classe]};
  };
  EXPECT_EQ(Liste(kChoixSelection, kListeSalles), Tries({Position(salle), Position(prof)}))
      << "sorted, distinct, an entry that is not one left out";
  EXPECT_EQ(Liste(kChoixSelection, kListeEleves), (std::vector<uint32_t>{3, 7})) << "students by number";
  EXPECT_EQ(Liste(kChoixExtraction, kListeClasses), std::vector<uint32_t>{Position(classe)});
  EXPECT_EQ(Liste(kChoixTout, kListeClasses), std::vector<uint32_t>{Position(classe)});
  // Extraction asks the port with mode 2 and the full choice with mode 1; the selections did not
  // call it.
  EXPECT_EQ(demandes, (std::vector<std::pair<uint8_t, int32_t>>{{kListeClasses, 2}, {kListeClasses, 1}}));

  // Courses: the general planning's rows when it is open, else the given
  // resource's own entry, whatever the choice.
  EXPECT_EQ(Liste(kChoixTout, kListeCours, salle), std::vector<uint32_t>{Position(salle)});
  PortsImpression().RessourcesPlanningGeneral = [&](TCardinalDynArray& liens) {
    liens = {entree[classe], entree[prof]};
    return true;
  };
  // The room is still passed, but the planning's rows replace it.
  EXPECT_EQ(Liste(kChoixSelection, kListeCours, salle), Tries({Position(classe), Position(prof)}));
}

TEST_F(RessourcesImprimees, MembersOfTheResources) {
  std::vector<std::tuple<uint32_t, bool, bool, bool>> appels;
  PortsImpression().EquipePedagogique = [&](uint32_t r, const TypeDomaineHebdomadaire&, bool liees, bool td,
                                            bool options) {
    appels.emplace_back(r, liees, td, options);
    return TCardinalDynArray{prof, prof};
  };
  TTableauIndices positions;
  for (uint32_t r : {classe, salle, classe}) positions.AjouterFin(Position(r));
  positions.AjouterFin(99999);
  TTableCardinalObjet table;
  TMembresRessources::EnseignantsDesRessourcesEtParties(positions, DomainePlein, true, false, table);
  ASSERT_EQ(table.Nombre(), 2) << "a position that cannot be read skipped, a resource met again kept once";
  // Positions go in, yet the table is keyed by resource number.
  auto* membres = dynamic_cast<TTableauIndices*>(table.Objet(classe));
  ASSERT_NE(membres, nullptr);
  EXPECT_EQ(membres->Nombre(), 2) << "duplicates kept";
  EXPECT_EQ(appels.front(), std::make_tuple(classe, false, true, false));

  PortsImpression().EtudiantsDeRessource = [](uint32_t) { return TCardinalDynArray{5, 4}; };
  TMembresRessources::EtudiantsDesRessources(positions, table);
  // The table still held the first call's two lists, and the count shows that the new ones do not
  // add to them.
  ASSERT_EQ(table.Nombre(), 2);
  EXPECT_EQ(dynamic_cast<TTableauIndices*>(table.Objet(salle))->VersTableau(), (TCardinalDynArray{5, 4}));
}

}  // namespace
}  // namespace vt::essai
