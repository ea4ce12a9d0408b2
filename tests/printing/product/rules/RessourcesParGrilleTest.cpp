// The course filter: which resources fill the grid of a chosen resource.

#include <gtest/gtest.h>

#include "printing/product/rules/RessourcesParGrille.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

class FiltreCours : public BaseRessources {
 protected:
  std::vector<uint32_t> Filtrer(uint32_t ressource, uint16_t drapeaux) {
    TTableauIndices liste;
    AjouterRessourcesDuFiltre(ressource, liste, drapeaux);
    const TCardinalDynArray v = liste.VersTableau();
    return std::vector<uint32_t>(v.begin(), v.end());
  }
};

TEST_F(FiltreCours, DiplomasTDAndGroups) {
  using G = TypeGenreRessource;
  const uint32_t diplome = Creer(G::Classe, "BTS");
  const uint32_t td1 = Creer(G::TD, "TD1", "", "", Partition(diplome, "P"));
  const uint32_t td2 = Creer(G::TD, "TD2", "", "", Partition(diplome, "Q"));
  ASSERT_NE(Lier(diplome, td1), 0u);
  ASSERT_NE(Lier(diplome, td2), 0u);
  const uint32_t prof = Creer(G::Professeur, "DURAND");

  const uint32_t externe = Creer(G::Groupe, "Tous");
  const uint32_t g1 = Creer(G::Groupe, "G1");
  const uint32_t g2 = Creer(G::Groupe, "G2");
  const uint32_t a = Creer(G::TD, "A"), b = Creer(G::TD, "B"), c = Creer(G::TD, "C"), d = Creer(G::TD, "D");
  for (auto [x, y] : {std::pair{externe, g1}, {externe, g2}, {g1, a}, {g1, b}, {g2, c}, {g2, d}})
    ASSERT_NE(Lier(x, y), 0u);

  struct Cas {
    const char* nom;
    uint32_t ressource;
    uint16_t drapeaux;
    std::vector<uint32_t> attendu;
  };
  const Cas cas[] = {
      {"a diploma, its TD only", diplome, 0x2, {td1, td2}},
      {"a diploma then its TD", diplome, 0x3, {diplome, td1, td2}},
      {"a diploma alone", diplome, 0x1, {diplome}},
      {"a TD and its diploma", td1, 0x8, {td1, diplome}},
      {"a TD always itself", td1, 0, {td1}},
      {"a teacher", prof, 0xFF, {prof}},
      {"a group without bit 7", externe, 0x1, {externe}},
      {"groups of groups, each once", externe, 0x80, {externe, g1, g2, a, b, c, d}},
  };
  for (const Cas& cas1 : cas) EXPECT_EQ(Filtrer(cas1.ressource, cas1.drapeaux), cas1.attendu) << cas1.nom;

  // A cycle of groups ends, each resource once.
  if (Lier(g2, externe) != 0u) {
    const std::vector<uint32_t> v = Filtrer(externe, 0x80);
    EXPECT_EQ(v.size(), 7u);
  }
}

}  // namespace
}  // namespace vt::essai
