/*
 * Adds, removes, copies and deletes availability records through TServiceDonnee over a test base,
 * then reads the records back and compares them. A record holds a genre, an inclusive range of
 * places and a set of weeks. The tests on resources go through the helpers Ajouter, Enlever and
 * Enregistrements. The last two tests are about courses and answer the service's questions with
 * functions given to InstallerPortServiceDonnee, which TearDown takes away again.
 */
#include "services/impl/ServiceDonnee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "data/disponibilites/SupDisponibilite.h"
#include "tests/data/tables/BaseTables.h"

namespace vt {
namespace {

uint64_t Semaines(std::initializer_list<int> s) {
  TypeDomaineHebdomadaire d;
  for (int w : s) d.Inclure(w);
  return d.Semaines();
}
const uint64_t Toutes = TypeDomaineHebdomadaire::MasqueSemaines;

// genre, first, last, weeks
using Enregistrement = std::tuple<uint8_t, uint32_t, uint32_t, uint64_t>;

class ServiceDonneeTest : public essai::BaseTables {
 protected:
  void SetUp() override {
    EnregistrerTablesDisponibilites();
    BaseTables::SetUp();
    ressource = static_cast<essai::TTableRessourcesEssai*>(Table("RESSOURCE"))->Creer(1, "P1");
    autre = static_cast<essai::TTableRessourcesEssai*>(Table("RESSOURCE"))->Creer(2, "P2");
    service = Nouveau<TServiceDonnee>(base_->ListeProxiesServices(), base_.get());
    garde = IPtr<IInterface>(static_cast<IInterface*>(service));
  }
  void TearDown() override {
    // The service's reference goes before the base it was built on. The port is then emptied
    // because its functions can capture variables of the test body, which no longer exist here.
    garde = nullptr;
    InstallerPortServiceDonnee({});
    BaseTables::TearDown();
  }
  // An owner of 0 stands for the resource made in SetUp. The service takes the last place before
  // the first, so the helper swaps them and the tests can write ranges in reading order. The
  // result must come back empty.
  void Ajouter(uint8_t genre, uint32_t debut, uint32_t fin, uint64_t semaines, uint32_t proprietaire = 0) {
    IPtr<IResultat> r;
    service->AjouterDisponibiliteInterne(proprietaire ? proprietaire : ressource, GenreProprietaireRessource, r, genre,
                                         semaines, fin, debut);
    EXPECT_FALSE(r);
  }
  void Enlever(uint8_t genre, uint32_t debut, uint32_t fin, uint64_t semaines) {
    IPtr<IResultat> r;
    service->EnleverDisponibiliteInterne(ressource, GenreProprietaireRessource, r, genre, semaines, fin, debut);
  }
  std::vector<Enregistrement> Enregistrements(uint32_t proprietaire = 0) {
    std::vector<Enregistrement> v;
    for (uint32_t n : DisponibilitesDeLaRessourceSurDomaine(proprietaire ? proprietaire : ressource, Toutes)) {
      TypeDisponibiliteXi d{};
      XiLireDans(XiDisponibiliteRessource, n, &d);
      v.emplace_back(d.Genre, d.PlaceDebut, d.PlaceFin, d.Domaine);
    }
    // Sorting makes the comparison independent of the order of the records in the base. The tuple
    // compares genre first, then first place, last place and weeks, and the expected lists must
    // follow that order, wishes before availabilities.
    std::sort(v.begin(), v.end());
    return v;
  }
  uint32_t ressource = 0, autre = 0;
  TServiceDonnee* service = nullptr;
  IPtr<IInterface> garde;
};

// Two overlapping inclusive ranges become a left, a common and a right piece, and a flag tells
// whether each side comes from the first range. For 10 to 20 and 15 to 25, the left piece is 10 to
// 14, from the first, the common one 15 to 20, and the right one 21 to 25, from the second, so the
// flags are true and false. A side that is empty has its flag false.
TEST(DecouperPlages, MorceauxDeDeuxPlages) {
  struct Cas {
    uint32_t a1, a2, b1, b2;
    TypePlage gauche, commune, droite;
    bool gaucheDeA, droiteDeA;
  };
  const Cas cas[] = {
      {10, 20, 15, 25, {10, 14}, {15, 20}, {21, 25}, true, false},
      {15, 25, 10, 20, {10, 14}, {15, 20}, {21, 25}, false, true},
      {10, 20, 10, 20, {}, {10, 20}, {}, false, false},
      {12, 13, 10, 20, {10, 11}, {12, 13}, {14, 20}, false, false},
      {0, 0xFFFFFFFE, 5, 5, {0, 4}, {5, 5}, {6, 0xFFFFFFFE}, true, true},
  };
  for (const Cas& c : cas) {
    TypePlage g, m, d;
    bool ga = false, da = false;
    TServiceDonnee::DecouperPlages(c.a1, c.a2, c.b1, c.b2, g, m, d, ga, da);
    EXPECT_EQ(g, c.gauche);
    EXPECT_EQ(m, c.commune);
    EXPECT_EQ(d, c.droite);
    EXPECT_EQ(ga, c.gaucheDeA);
    EXPECT_EQ(da, c.droiteDeA);
  }
}

TEST_F(ServiceDonneeTest, FormeNormaleDesDisponibilites) {
  struct Operation {
    bool ajout;
    uint8_t genre;
    uint32_t debut, fin;
    uint64_t semaines;
  };
  struct Scenario {
    const char* nom;
    std::vector<Operation> operations;
    std::vector<Enregistrement> attendu;
  };
  const uint64_t s12 = Semaines({1, 2}), s23 = Semaines({2, 3});
  // The lists state the form left at the end: records of one genre do not overlap, touching ranges
  // with equal weeks are one record, and a wish holds no week that an availability has on the same
  // place. With a wish on 10 to 20 for weeks 1 and 2, an availability on 12 to 14 for week 2 cuts
  // the wish in three, the middle part keeping week 1 only.
  const Scenario scenarios[] = {
      {"adjacent ranges with the same weeks merge",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRDisponibilite, 21, 30, s12}},
       {{GRDisponibilite, 10, 30, s12}}},
      {"a range between two with the same weeks joins all three",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRDisponibilite, 22, 30, s12},
        {true, GRDisponibilite, 40, 50, s12}, {true, GRDisponibilite, 21, 21, s12}},
       {{GRDisponibilite, 10, 30, s12}, {GRDisponibilite, 40, 50, s12}}},
      {"an availability joining another takes the wishes it covers away",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRVoeu, 21, 25, s12}, {true, GRDisponibilite, 21, 22, s12}},
       {{GRVoeu, 23, 25, s12}, {GRDisponibilite, 10, 22, s12}}},
      {"adjacent ranges with other weeks stay apart",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRDisponibilite, 21, 30, s23}},
       {{GRDisponibilite, 10, 20, s12}, {GRDisponibilite, 21, 30, s23}}},
      {"an overlap with other weeks is split",
       {{true, GRDisponibilite, 15, 25, s23}, {true, GRDisponibilite, 10, 20, s12}},
       {{GRDisponibilite, 10, 14, s12}, {GRDisponibilite, 15, 20, Semaines({1, 2, 3})},
        {GRDisponibilite, 21, 25, s23}}},
      {"a range inside one with the same weeks changes nothing",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRDisponibilite, 12, 13, s12}},
       {{GRDisponibilite, 10, 20, s12}}},
      {"a wish over an availability on the same places and weeks creates nothing",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRVoeu, 10, 20, s12}},
       {{GRDisponibilite, 10, 20, s12}}},
      {"a wish over an availability of other weeks keeps only those weeks",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRVoeu, 10, 20, s23}},
       {{GRVoeu, 10, 20, Semaines({3})}, {GRDisponibilite, 10, 20, s12}}},
      {"a wish wider than an availability keeps its sides",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRVoeu, 5, 25, s12}},
       {{GRVoeu, 5, 9, s12}, {GRVoeu, 21, 25, s12}, {GRDisponibilite, 10, 20, s12}}},
      {"an availability removes the wishes it covers",
       {{true, GRVoeu, 10, 20, s12}, {true, GRDisponibilite, 12, 14, Semaines({2})}},
       {{GRVoeu, 10, 11, s12}, {GRVoeu, 12, 14, Semaines({1})}, {GRVoeu, 15, 20, s12},
        {GRDisponibilite, 12, 14, Semaines({2})}}},
      {"removing every week over the whole range deletes the record",
       {{true, GRDisponibilite, 10, 20, s12}, {false, GRDisponibilite, 0, 100, Toutes}},
       {}},
      {"removing the middle leaves two records with the former weeks",
       {{true, GRDisponibilite, 10, 20, s12}, {false, GRDisponibilite, 15, 16, Toutes}},
       {{GRDisponibilite, 10, 14, s12}, {GRDisponibilite, 17, 20, s12}}},
      {"removing some weeks keeps the others on the common part",
       {{true, GRDisponibilite, 10, 20, s12}, {false, GRDisponibilite, 15, 30, Semaines({2})}},
       {{GRDisponibilite, 10, 14, s12}, {GRDisponibilite, 15, 20, Semaines({1})}}},
      {"removing over two records reaches both",
       {{true, GRDisponibilite, 10, 20, s12}, {true, GRDisponibilite, 30, 40, s12},
        {false, GRDisponibilite, 15, 35, Toutes}},
       {{GRDisponibilite, 10, 14, s12}, {GRDisponibilite, 36, 40, s12}}},
      {"weeks outside 1 to 52 do not count",
       {{true, GRDisponibilite, 10, 20, s12 | 1}, {true, GRDisponibilite, 21, 22, s12 | (1ull << 60)}},
       {{GRDisponibilite, 10, 22, s12}}},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.nom);
    IPtr<IResultat> r;
    // The scenarios share one resource, so what the previous one left is removed first.
    service->SupprimerToutesLesDisponibilites(ressource, GenreProprietaireRessource, r);
    for (const Operation& o : s.operations) {
      if (o.ajout) Ajouter(o.genre, o.debut, o.fin, o.semaines);
      else Enlever(o.genre, o.debut, o.fin, o.semaines);
    }
    EXPECT_EQ(Enregistrements(), s.attendu);
  }
}

TEST_F(ServiceDonneeTest, CopieSuppressionEtProprietaires) {
  Ajouter(GRDisponibilite, 1, 2, Toutes);
  Ajouter(GRVoeu, 5, 6, Toutes);
  IPtr<IResultat> r;
  service->CopierDisponibilites(GenreProprietaireRessource, ressource, r, autre);
  EXPECT_EQ(Enregistrements(autre), Enregistrements());
  // Deleting from the copy shows that the two owners have separate records: the copy keeps its
  // availability and the source still has both of its own.
  service->SupprimerDisponibilitesDuGenreInterne(autre, GenreProprietaireRessource, r, GRVoeu);
  EXPECT_EQ(Enregistrements(autre), (std::vector<Enregistrement>{{GRDisponibilite, 1, 2, Toutes}}));
  EXPECT_EQ(Enregistrements().size(), 2u) << "the source keeps its own";
  // A missing owner is no error and changes nothing.
  Ajouter(GRVoeu, 1, 1, Toutes, 999);
  EXPECT_TRUE(Enregistrements(999).empty());
}

TEST_F(ServiceDonneeTest, UnCoursFilsNePortePasDeDisponibilites) {
  TypePortServiceDonnee port;
  port.CoursEstFils = [](uint32_t cours) { return cours == 7; };
  InstallerPortServiceDonnee(port);
  IPtr<IResultat> r;
  // The last place comes before the first here too, so this asks for places 1 to 2. The refusal is
  // an exception, and no record may be left in the course table.
  EXPECT_ANY_THROW(service->AjouterDisponibiliteInterne(7, GenreProprietaireCours, r, GRVoeu, Toutes, 2, 1));
  EXPECT_EQ(NombreEnregistrements(XiDisponibiliteCours), 0u);
}

TEST_F(ServiceDonneeTest, CompactabiliteDeLaFamille) {
  std::map<uint32_t, uint8_t> ecrit;
  std::vector<std::pair<uint32_t, uint32_t>> comparaisons;
  TypePortServiceDonnee port;
  port.FamilleDuCours = [](uint32_t cours, uint32_t& pere, std::vector<uint32_t>& fils) {
    if (cours == 1) return false;
    pere = 10;
    fils = {13, 11, 12};
    return true;
  };
  // The children are given unsorted, yet the pair expected is 11 with 12, lowest numbers first.
  // This function returns 6 for that order only and 1 otherwise, so a comparison made the other
  // way round would show in the values written.
  port.ComparerCours = [&](uint32_t a, uint32_t b, uint32_t masque) -> uint8_t {
    EXPECT_EQ(masque, 0x66FFu);
    comparaisons.emplace_back(a, b);
    return a == 11 && b == 12 ? 6 : 1;
  };
  port.EcrireCompactabilite = [&](uint32_t cours, uint8_t v) { ecrit[cours] = v; };
  InstallerPortServiceDonnee(port);
  service->RecalculerCompactabiliteFamille(1);
  EXPECT_TRUE(ecrit.empty()) << "a simple course is left alone";
  // Asked for one child, the service writes the result to the parent, 10, and to the three
  // children. No pair with 13 is compared once 11 and 12 have given 6, and 13 receives that value
  // too.
  service->RecalculerCompactabiliteFamille(12);
  EXPECT_EQ(comparaisons, (std::vector<std::pair<uint32_t, uint32_t>>{{11, 12}}));
  EXPECT_EQ(ecrit, (std::map<uint32_t, uint8_t>{{10, 6}, {11, 6}, {12, 6}, {13, 6}}));
}

}  // namespace
}  // namespace vt
