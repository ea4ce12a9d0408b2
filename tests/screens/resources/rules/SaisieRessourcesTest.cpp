#include "screens/resources/rules/SaisieRessources.h"

#include <gtest/gtest.h>

#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "tests/data/ressources/BaseRessources.h"

namespace vt::essai {
namespace {

using G = TypeGenreRessource;

// Teachers listed in the order Claude, Albert, Bernard; a diploma with two
// TD groups of one name (in two partitions) and a third.
class SaisieRessources : public BaseRessources {
 protected:
  void SetUp() override {
    BaseRessources::SetUp();
    for (const char* nom : {"Claude", "Albert", "Bernard"}) {
      const uint32_t p = Creer(G::Professeur, nom);
      profs.push_back(p);
      liensProfs.push_back(LierNomme(p, p));
    }
    classe = Creer(G::Classe, "Terminale", "T");
    const uint32_t langues = Partition(classe, "Langues"), sport = Partition(classe, "Sport");
    lClasse = LierNomme(classe, classe);
    // One name in two partitions.
    for (auto [nom, partition] : {std::pair{"Groupe 2", langues}, {"Groupe 1", langues}, {"Groupe 1", sport}}) {
      const uint32_t td = Creer(G::TD, nom, nom, "", partition);
      ASSERT_NE(td, 0u);
      tds.push_back(td);
      liensTds.push_back(LierNomme(classe, td));
    }
  }
  // A link with the copies of its resources' codes and names, as the base
  // reads them.
  uint32_t LierNomme(uint32_t a, uint32_t b) {
    const uint32_t n = Lier(a, b);
    TypeRelationRessourcesXi l{};
    TRelationRessources::Lire(n, l);
    TypeRessourceXi r{};
    TRessource::Lire(a, r);
    l.code1 = r.code;
    l.nom1 = r.nom;
    TRessource::Lire(b, r);
    l.code2 = r.code;
    l.nom2 = r.nom;
    EXPECT_FALSE(Liens()->ModifierArticle(n, &l));
    return n;
  }
  // The row of an entry among those of its first kind.
  static uint32_t Rang(uint32_t lien, G premier = G::Professeur) { return RangDeLaRelation(lien, premier); }
  std::vector<uint32_t> profs, liensProfs, tds, liensTds;
  uint32_t classe = 0, lClasse = 0;
};

TEST_F(SaisieRessources, EnseignantsParLeurNom) {
  const uint32_t courant = profs[0];
  XiLire(XiRessource, courant);
  struct Cas {
    const char* texte;
    uint32_t attendu;
  };
  const Cas cas[] = {{"b", Rang(liensProfs[2])},
                     {"a", Rang(liensProfs[1])},
                     {"CL", Rang(liensProfs[0])},
                     {"Zoé", XiNombre(XiRessource)}};
  for (const Cas& c : cas) EXPECT_EQ(ChercherRangSaisieRessource(c.texte, G::Professeur), c.attendu) << c.texte;
  EXPECT_EQ(XiArticleCourant(XiRessource), courant);
  // A teacher not shown: the next name that shows.
  TypeRelationRessourcesXi l{};
  ASSERT_TRUE(TRelationRessources::Lire(liensProfs[2], l));
  l.visible = 0;
  ASSERT_FALSE(Liens()->ModifierArticle(liensProfs[2], &l));
  EXPECT_EQ(ChercherRangSaisieRessource("b", G::Professeur), Rang(liensProfs[0]));
}

TEST_F(SaisieRessources, TDParmiCeuxDeLeurDiplome) {
  XiLire(XiRessource, tds[0]);
  const uint32_t g1Haut = std::min(Rang(liensTds[1], G::Classe), Rang(liensTds[2], G::Classe));
  EXPECT_EQ(ChercherRangSaisieRessource("groupe 1", G::TD), g1Haut);
  EXPECT_EQ(ChercherRangSaisieRessource("Groupe 15", G::TD), Rang(liensTds[0], G::Classe));
  // Beyond every name: the last in name order.
  EXPECT_EQ(ChercherRangSaisieRessource("Z", G::TD), Rang(liensTds[0], G::Classe));
  EXPECT_EQ(ChercherRangSaisieRessource("a", G::Option), XiNombre(XiRessource));
}

}  // namespace
}  // namespace vt::essai
