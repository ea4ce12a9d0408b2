/*
 * Checks the availability records of resources: walks filtered by kind and weeks, the availability
 * computed for one place, the stored bytes, and the conversion of an older layout. The fixture
 * creates two resources and installs a port whose callback logs each resource announced for
 * update, with the number of records at that moment. The walks and the place computation work on
 * the current resource, so r1 is read into the cursor before they run. The weeks travel as a
 * 64-bit mask throughout.
 */
#include "data/disponibilites/SupDisponibilite.h"

#include <gtest/gtest.h>

#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

using namespace essai;

// Builds the week mask from week numbers, so {1, 2} gives one mask that covers both weeks.
uint64_t BitsSemaines(std::initializer_list<int> s) {
  TypeDomaineHebdomadaire d;
  for (int w : s) d.Inclure(w);
  return d.Semaines();
}

class Disponibilites : public BaseTables {
 protected:
  void SetUp() override {
    EnregistrerTablesDisponibilites();
    BaseTables::SetUp();
    auto* ressources = static_cast<TTableRessourcesEssai*>(Table("RESSOURCE"));
    r1 = ressources->Creer(1, "P1");
    r2 = ressources->Creer(2, "P2");
    TypePortDisponibilites port;
    port.AjouterRessourceAMettreAJour = [this](uint32_t r) {
      // The record is still there when a deletion is announced.
      aMettreAJour.push_back({r, NombreEnregistrements(XiDisponibiliteRessource)});
    };
    InstallerPortDisponibilites(port);
  }
  void TearDown() override {
    // The installed callback captures this, so it is replaced by an empty port before the fixture
    // goes away; otherwise a later announcement would reach a destroyed object.
    InstallerPortDisponibilites({});
    BaseTables::TearDown();
  }
  uint32_t Creer(uint32_t ressource, uint8_t genre, uint32_t debut, uint32_t fin, uint64_t semaines) {
    TypeDisponibiliteXi d{};
    d.Article = ressource;
    d.Genre = genre;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines;
    uint32_t numero = 0;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, numero));
    return numero;
  }
  std::vector<uint32_t> Parcourus(uint8_t genre, bool toutes, uint64_t domaine) {
    std::vector<uint32_t> v;
    // The walk takes no resource argument: it follows the current one, so r1 must be read first.
    XiLire(Table("RESSOURCE")->Xi(), r1);
    ParcourirDisponibilitesDeLaRessource(
        [&] {
          v.push_back(XiArticleCourant(XiDisponibiliteRessource));
          // False lets the walk go on, so the list receives every record that passes the filter.
          return false;
        },
        genre, toutes, domaine);
    return v;
  }
  uint32_t r1 = 0, r2 = 0;
  std::vector<std::pair<uint32_t, uint32_t>> aMettreAJour;
};

TEST_F(Disponibilites, ParcoursParGenreEtSemaines) {
  const uint32_t v1 = Creer(r1, GRVoeu, 0, 1, BitsSemaines({1}));
  const uint32_t d1 = Creer(r1, GRDisponibilite, 2, 4, BitsSemaines({1, 2}));
  const uint32_t d2 = Creer(r1, GRDisponibilite, 8, 9, BitsSemaines({30}));
  // Same places and a shared week, but owned by r2: it must stay out of all the results for r1.
  Creer(r2, GRDisponibilite, 2, 4, BitsSemaines({1}));
  // One common week is enough: d1 covers weeks 1 and 2 and matches {2}. d2 has only week 30, and
  // v1 is of the other kind.
  EXPECT_EQ(Parcourus(GRDisponibilite, false, BitsSemaines({2})), (std::vector<uint32_t>{d1}));
  // With toutes set the mask no longer filters: it is 0 here, and both records still come back.
  EXPECT_EQ(Parcourus(GRDisponibilite, true, 0), (std::vector<uint32_t>{d1, d2}));
  EXPECT_EQ(Parcourus(GRVoeu, false, TypeDomaineHebdomadaire::MasqueSemaines), (std::vector<uint32_t>{v1}));
  // This query does not filter on kind, so the wish v1 is listed beside d1; d2 is left out by its
  // week.
  EXPECT_EQ(DisponibilitesDeLaRessourceSurDomaine(r1, BitsSemaines({1})), (TCardinalDynArray{v1, d1}));
  EXPECT_EQ(XiArticleCourant(Table("RESSOURCE")->Xi()), r1) << "the resource read back after the walk";

  XiLire(Table("RESSOURCE")->Xi(), r1);
  CalculerDisponibiliteALaPlace(4);
  EXPECT_EQ(DomaineDisponibiliteALaPlace, BitsSemaines({1, 2})) << "both ends belong to the range";
  // Place 0 lies only in v1, which spans places 0 to 1.
  CalculerDisponibiliteALaPlace(0);
  EXPECT_EQ(DomaineDisponibiliteALaPlace, 0u) << "a wish is no availability";
  EXPECT_EQ(PlaceDisponibiliteALaPlace, 0u);
}

TEST_F(Disponibilites, EnregistrementsStockesEtModifications) {
  aMettreAJour.clear();
  const uint32_t n = Creer(r2, GRVoeu, 3, 7, BitsSemaines({5, 52}));
  // The count of 1 shows that a creation is announced once the record is already in the table.
  EXPECT_EQ(aMettreAJour, (std::vector<std::pair<uint32_t, uint32_t>>{{r2, 1}}));
  TNetXi* table = Table("DISPONIBILITERESSOURCE");
  TypeDisponibiliteXi lu{};
  XiLireDans(table->Xi(), n, &lu);
  // The owner is stored by its lasting ident, not by its number in the table. The fields are
  // packed: 4 + 4 + 1 + 4 + 4 + 8 = 25 bytes.
  const std::string attendu = Octets({OctetsDe(lu.Ident), OctetsDe(Table("RESSOURCE")->IdentDeNumero(r2)), Octet(0),
                                      OctetsDe(uint32_t(3)), OctetsDe(uint32_t(7)), Mot64(BitsSemaines({5, 52}))});
  EXPECT_EQ(Stocke(table, n), attendu);
  std::vector<uint8_t> xi = Converti(table, attendu);
  TypeDisponibiliteXi relu;
  std::memcpy(&relu, xi.data(), sizeof relu);
  EXPECT_EQ(relu.Article, r2);
  EXPECT_EQ(relu.Domaine, BitsSemaines({5, 52}));

  IPtr<IResultat> erreur;
  std::string inconnu = attendu;
  // Bytes 4 to 7 hold the owner's ident, which follows the record's own 4-byte ident.
  inconnu.replace(4, 4, OctetsDe(uint32_t(999)));
  Converti(table, inconnu, &erreur);
  EXPECT_TRUE(erreur) << "an unknown owner fails the conversion";

  aMettreAJour.clear();
  EXPECT_FALSE(table->SupprimerArticle(n));
  EXPECT_EQ(aMettreAJour, (std::vector<std::pair<uint32_t, uint32_t>>{{r2, 1}}))
      << "announced before the record disappears";
}

TEST_F(Disponibilites, AncienneDisposition) {
  TPossede<TNetXi> lecteur = Lecteur(base_.get(), TNetDisponibiliteRessource::ReferenceClasse(), 6, 0, 0);
  EXPECT_EQ(lecteur->TailleEnregistrement(), 24u);
  IPtr<IResultat> erreur;
  // The older record has no ident of its own: it opens with the resource's position, then pads the
  // kind to 4 bytes, which gives 4 + 1 + 3 + 4 + 4 + 8 = 24.
  Converti(lecteur.get(), Octets({OctetsDe(uint32_t(4242)), Octet(1), Zeros(3), OctetsDe(uint32_t(1)),
                                   OctetsDe(uint32_t(2)), Zeros(8)}),
           &erreur);
  EXPECT_TRUE(erreur) << "a position from which no resource was read";
  // Compares addresses: both calls must return the very same object.
  EXPECT_EQ(&TNetDisponibiliteCours::Table(TypeVersion::De("VELTARO", 7, 0, 0, 0)),
            &TNetDisponibiliteCours::ReferenceClasse());
}

}  // namespace
}  // namespace vt
