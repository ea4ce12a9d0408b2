// The availability cell of a printed grid, marked from the resources'
// availability records.

#include <gtest/gtest.h>

#include "data/disponibilites/SupDisponibilite.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/product/rules/SourcesGrillesVT.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/domain/SemainesEssai.h"

namespace vt::essai {
namespace {

// Checks how one cell of a printed grid is marked from availability records, with kind 0 for
// unavailabilities and kind 1 for wishes. A kind is present when a record covers the place in some
// printed week, and complete only when a single record covers all of them. The fixture creates two
// resources, and Creer writes the records that MarquerDisponibilite then reads through the list of
// resources.
class DisponibilitesImp : public BaseTables {
 protected:
  void SetUp() override {
    // The tables are registered before the base set-up runs; Creer later writes to one of them.
    EnregistrerTablesDisponibilites();
    BaseTables::SetUp();
    auto* ressources = static_cast<TTableRessourcesEssai*>(Table("RESSOURCE"));
    r1 = ressources->Creer(1, "P1");
    r2 = ressources->Creer(2, "P2");
  }
  void Creer(uint32_t ressource, uint8_t genre, uint32_t debut, uint32_t fin, std::initializer_list<int> semaines) {
    TypeDisponibiliteXi d{};
    d.Article = ressource;
    d.Genre = genre;
    d.PlaceDebut = debut;
    // The end place is included, so a record from 8 to 8 covers one place.
    d.PlaceFin = fin;
    d.Domaine = Semaines(semaines).Semaines();
    uint32_t numero = 0;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, numero));
  }
  uint32_t r1 = 0, r2 = 0;
};

TEST_F(DisponibilitesImp, CellKindsFromTheRecords) {
  // r1: unavailable places 2-5 in weeks 1-2, then 4-6 in weeks 3-4 (halves of
  // the printed weeks 1-4); a wish on places 0-9 of every printed week, then
  // one on week 1 only. r2: unavailable at place 8 all year.
  Creer(r1, GRDisponibilite, 2, 5, {1, 2});
  Creer(r1, GRDisponibilite, 4, 6, {3, 4});
  Creer(r1, GRVoeu, 0, 9, {1, 2, 3, 4});
  // This narrower wish comes after a full one and must not take the complete mark away.
  Creer(r1, GRVoeu, 0, 9, {1});
  // Week 5 is not printed; covering more than the printed weeks still counts as complete.
  Creer(r2, GRDisponibilite, 8, 8, {1, 2, 3, 4, 5});
  const auto imprimees = Semaines({1, 2, 3, 4});
  struct Cas {
    const char* nom;
    std::vector<uint32_t> ressources;
    uint8_t genres;
    uint32_t place;
    bool indispo, indispoComplet, voeu, voeuComplet;
  };
  // Place 4 lies in both of r1's unavailabilities, yet two halves do not add up to a complete one.
  // At place 8 the unavailability comes from r2 and the wish from r1, so one resource is enough
  // for each mark.
  const Cas cas[] = {
      {"two halves: present, not complete", {r1}, 3, 4, true, false, true, true},
      {"one half only", {r1}, 3, 2, true, false, true, true},
      {"wishes ignored without bit 1", {r1}, 1, 4, true, false, false, false},
      {"unavailabilities ignored without bit 0", {r1}, 2, 4, false, false, true, true},
      {"outside every record", {r1}, 3, 12, false, false, false, false},
      {"a full record of the second resource", {r1, r2}, 3, 8, true, true, true, true},
      {"no resource", {}, 3, 4, false, false, false, false},
  };
  TOptionsImprimableGrilleVT options;
  for (const Cas& c : cas) {
    options.RenduGrille.Disponibilites = c.genres;
    TTableauIndices ressources;
    for (uint32_t r : c.ressources) ressources.AjouterFin(r);
    // A new cell for each case keeps marks from carrying over.
    TDisponibilitesImp cellule;
    const bool reponse = TSourcesGrillesVT::MarquerDisponibilite(options, ressources, cellule, imprimees, c.place);
    // The answer reports unavailability alone: it is false in the fourth case although a wish is
    // marked.
    EXPECT_EQ(reponse, c.indispo) << c.nom;
    EXPECT_EQ(cellule.Present(0), c.indispo) << c.nom;
    EXPECT_EQ(cellule.Complet(0), c.indispoComplet) << c.nom;
    EXPECT_EQ(cellule.Present(1), c.voeu) << c.nom;
    EXPECT_EQ(cellule.Complet(1), c.voeuComplet) << c.nom;
  }
  TDisponibilitesImp cellule;
  // There are only kinds 0 and 1, so setting kind 2 has no effect and reading it gives false.
  cellule.FixerPresent(2, true);
  EXPECT_FALSE(cellule.Present(2));
}

}  // namespace
}  // namespace vt::essai
