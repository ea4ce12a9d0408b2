#include "screens/selection/rules/EtatsFamilles.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace vt {
namespace {

TEST(EtatsFamilles, EtatsClicsEtEnsembles) {
  const std::vector<TFamilleChoix> familles = {{1, {101, 102}}, {2, {201, 202, 203}}};
  // Rooms 7, 8, 9: only 7 is in 101; all three in 202.
  const std::map<uint32_t, std::set<uint32_t>> relations = {{7, {101, 202}}, {8, {202}}, {9, {202}}};
  auto appartient = [&](uint32_t e, uint32_t sf) { return relations.at(e).count(sf) > 0; };
  TEtatsFamilles t;
  t.Calculer(familles, {7, 8, 9}, appartient);
  EXPECT_EQ(t.Etat(0, 0), 1);  // grey: one of three
  EXPECT_EQ(t.Etat(1, 1), 2);  // green: all
  EXPECT_EQ(t.Etat(1, 0), 0);
  EXPECT_EQ(t.NombreLignes(), 3);
  std::vector<uint32_t> vertes, grises;
  t.Ensembles(vertes, grises);
  EXPECT_EQ(vertes, (std::vector<uint32_t>{202}));
  EXPECT_EQ(grises, (std::vector<uint32_t>{101}));  // untouched grey goes in the partial set

  t.Cliquer(0, 0);  // grey clears
  EXPECT_EQ(t.Etat(0, 0), 0);
  t.Cliquer(0, 0);  // empty takes the full tick
  EXPECT_EQ(t.Etat(0, 0), 2);
  t.Cliquer(0, 2);  // below the family's last sub-family: nothing
  EXPECT_EQ(t.Etat(0, 2), 0);
  t.Ensembles(vertes, grises);
  EXPECT_EQ(vertes, (std::vector<uint32_t>{101, 202}));
  EXPECT_TRUE(grises.empty());

  // A single item always gives full ticks.
  t.Calculer(familles, {7}, appartient);
  EXPECT_EQ(t.Etat(0, 0), 2);
}

TEST(EtatsFamilles, PlacementPresDeLaCellule) {
  const TRect principale{0, 0, 1200, 800};
  const TRect cellule{400, 100, 500, 119};
  struct Cas {
    const char* nom;
    bool premiere;
    TPoint ancienne;
    TPoint attendu;
  };
  const Cas cas[] = {
      {"la premiere fois a droite de la cellule", true, {0, 0}, {500, 100}},
      {"a sa place quand la cellule reste visible", false, {700, 50}, {700, 50}},
      {"a gauche quand elle entrerait dans la cellule", false, {300, 90}, {100, 90}},
      {"a droite quand elle part dans la cellule", false, {450, 90}, {500, 90}},
      {"ramenee sur la fenetre principale", false, {1300, 900}, {900, 500}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(PlacerChoixFamille(c.premiere, c.ancienne, 300, 300, cellule, principale), c.attendu) << c.nom;
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

TEST(EtatsFamilles, DefilementParPairesDeColonnes) {
  struct Cas {
    int32_t ancienne, nouvelle, attendu;
  };
  // Eight columns (four families): 7 is the last.
  const Cas cas[] = {{0, 2, 2}, {0, 1, 2}, {2, 3, 4}, {4, 3, 2}, {2, 1, 0}, {6, 7, 7}};
  for (const Cas& c : cas) EXPECT_EQ(ColonneGaucheEnPaires(c.ancienne, c.nouvelle, 7), c.attendu) << c.nouvelle;
  EXPECT_EQ(ColonneGaucheInitiale(0), 0);
  EXPECT_EQ(ColonneGaucheInitiale(3), 0);
  EXPECT_EQ(ColonneGaucheInitiale(4), 2);
  EXPECT_EQ(ColonneGaucheInitiale(6), 6);
}

}  // namespace
}  // namespace vt
