#include "database/xi/SuiteCles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace vt {
namespace {

// Entries whose key is a 6-byte value (a width that is not a multiple of 4)
// derived from the number, so that every entry's key can be checked.
void CleDe(uint32_t numero, uint8_t* cle) {
  const uint64_t v = uint64_t(numero) * 2654435761u;
  std::memcpy(cle, &v, 6);
}
bool CleJuste(const TSuiteCles& suite, uint32_t i) {
  uint8_t attendue[6];
  CleDe(suite[i], attendue);
  return std::memcmp(suite.Cle(i), attendue, 6) == 0;
}

// Insertions and deletions at random places, at the front of blocks and by
// appending, across many block splits and folds, against a plain vector:
// numbers, key bytes and the search over the block separators must follow.
TEST(SuiteCles, FollowsAPlainVectorThroughSplitsAndFolds) {
  TSuiteCles suite;
  suite.DefinirLargeurCle(6);
  std::vector<uint32_t> modele;
  std::mt19937 alea(4);
  for (int pas = 0; pas < 60000; ++pas) {
    const bool ajout = modele.empty() || (pas < 40000 ? alea() % 4 != 0 : alea() % 4 == 0);
    if (ajout) {
      uint32_t i = uint32_t(alea() % (modele.size() + 1));
      if (alea() % 3 == 0) i = uint32_t(modele.size());
      if (alea() % 7 == 0) i = 0;
      uint8_t cle[6];
      CleDe(uint32_t(pas), cle);
      suite.Inserer(i, uint32_t(pas), cle);
      modele.insert(modele.begin() + i, uint32_t(pas));
    } else {
      uint32_t i = alea() % 5 == 0 ? 0 : uint32_t(alea() % modele.size());
      suite.Supprimer(i);
      modele.erase(modele.begin() + i);
    }
    if (pas % 997 != 0) continue;
    ASSERT_EQ(suite.EnTableau(), modele) << "pas " << pas;
    for (uint32_t i = 0; i < modele.size(); i += 53) ASSERT_TRUE(CleJuste(suite, i)) << "pas " << pas;
    // Every position comes back through a search over the separators, and
    // the predicate sees each entry's own key bytes.
    std::vector<uint32_t> position(size_t(pas) + 1, 0);
    for (uint32_t k = 0; k < modele.size(); ++k) position[modele[k]] = k;
    for (uint32_t i = 0; i <= modele.size(); i += 211) {
      bool clesJustes = true;
      const uint32_t rang = suite.Partition([&](uint32_t numero, const uint8_t* cle) {
        uint8_t attendue[6];
        CleDe(numero, attendue);
        clesJustes = clesJustes && std::memcmp(cle, attendue, 6) == 0;
        return position[numero] < i;
      });
      ASSERT_EQ(rang, i) << "pas " << pas;
      ASSERT_TRUE(clesJustes) << "pas " << pas;
    }
    if (!modele.empty()) {
      ASSERT_EQ(suite.Dernier(), modele.back());
    }
  }
  while (!modele.empty()) {
    suite.Supprimer(uint32_t(modele.size() - 1));
    modele.pop_back();
  }
  EXPECT_TRUE(suite.EstVide());
}

// A built sequence searched by key, copied and moved.
TEST(SuiteCles, BuiltSequenceIsSearchedByKeyAndCopied) {
  std::vector<uint32_t> numeros;
  for (uint32_t v = 1; v <= 5000; ++v) numeros.push_back(v);
  TSuiteCles suite;
  suite.DefinirLargeurCle(4);
  // Keys in the numbers' order: twice the number, big-endian.
  auto cle = [](uint32_t numero, uint8_t* c) {
    const uint32_t v = numero * 2;
    const uint8_t octets[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    std::memcpy(c, octets, 4);
  };
  suite.Construire(numeros, cle);
  for (uint32_t cherche : {0u, 1u, 2u, 1535u, 1536u, 9999u, 10000u, 12000u}) {
    const uint32_t v = cherche;
    const uint8_t octets[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    const uint32_t rang = suite.Partition([&](uint32_t, const uint8_t* k) { return std::memcmp(k, octets, 4) < 0; });
    // The keys below: 2, 4 .. up to cherche - 1.
    EXPECT_EQ(rang, cherche == 0 ? 0u : std::min(5000u, (cherche - 1) / 2)) << cherche;
  }
  TSuiteCles copie = suite;
  TSuiteCles deplacee = std::move(suite);
  EXPECT_TRUE(suite.EstVide());
  EXPECT_EQ(suite.LargeurCle(), 4u);
  copie.Supprimer(0);
  EXPECT_EQ(copie[0], 2u);
  EXPECT_EQ(deplacee[0], 1u);
  EXPECT_EQ(deplacee.Dernier(), 5000u);
  EXPECT_EQ(std::memcmp(deplacee.CleDerniere(), copie.Cle(4998), 4), 0);
}

}  // namespace
}  // namespace vt
