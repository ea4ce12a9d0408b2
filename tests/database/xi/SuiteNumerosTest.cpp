#include "database/xi/SuiteNumeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace vt {
namespace {

// Insertions and deletions at random places, across many block splits and
// folds, against a plain vector.
TEST(SuiteNumeros, FollowsAPlainVectorThroughSplitsAndFolds) {
  TSuiteNumeros suite;
  std::vector<uint32_t> modele;
  std::mt19937 alea(3);
  for (int pas = 0; pas < 60000; ++pas) {
    // Grow for a while, then shrink, so that blocks both split and fold.
    const bool ajout = modele.empty() || (pas < 40000 ? alea() % 4 != 0 : alea() % 4 == 0);
    if (ajout) {
      uint32_t i = uint32_t(alea() % (modele.size() + 1));
      if (alea() % 3 == 0) i = uint32_t(modele.size());  // appends, as loading does
      suite.Inserer(i, uint32_t(pas));
      modele.insert(modele.begin() + i, uint32_t(pas));
    } else {
      uint32_t i = uint32_t(alea() % modele.size());
      suite.Supprimer(i);
      modele.erase(modele.begin() + i);
    }
    if (pas % 997 == 0) {
      ASSERT_EQ(suite.EnTableau(), modele) << "pas " << pas;
      for (uint32_t i = 0; i < modele.size(); i += 101) ASSERT_EQ(suite[i], modele[i]);
    }
  }
  ASSERT_EQ(suite.EnTableau(), modele);
  while (!modele.empty()) {
    suite.SupprimerDernier();
    modele.pop_back();
  }
  EXPECT_TRUE(suite.EstVide());
}

TEST(SuiteNumeros, PartitionFindsTheBoundOverBlocks) {
  TSuiteNumeros suite;
  std::vector<uint32_t> pairs;
  for (uint32_t v = 0; v < 5000; v += 2) pairs.push_back(v);
  suite.Construire(pairs);
  for (uint32_t v : {0u, 1u, 2u, 1535u, 1536u, 4998u, 4999u, 6000u}) {
    uint32_t attendu = uint32_t(std::lower_bound(pairs.begin(), pairs.end(), v) - pairs.begin());
    EXPECT_EQ(suite.BorneInferieure(v), attendu) << v;
    EXPECT_EQ(suite.Contient(v), v % 2 == 0 && v < 5000) << v;
  }
  // The indexed form sees each number's position.
  EXPECT_EQ(suite.PartitionIndexee([](uint32_t, uint32_t i) { return i < 1234; }), 1234u);

  TSuiteNumeros copie = suite;
  TSuiteNumeros deplacee = std::move(suite);
  EXPECT_TRUE(suite.EstVide());
  copie.Deplacer(0, 2499);
  EXPECT_EQ(copie[2499], 0u);
  EXPECT_EQ(deplacee[0], 0u);
}

}  // namespace
}  // namespace vt
