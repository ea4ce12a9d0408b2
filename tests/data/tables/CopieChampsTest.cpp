/*
 * Checks that the function generated by VT_CHAMPS_COMMUNS copies every listed field by name
 * between a packed record and an aligned one, in both directions, and leaves Genre and HorsListe
 * as they were.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "data/commun/CopieChamps.h"

namespace vt::essai {
namespace {

#pragma pack(push, 1)
// Packing puts A at offset 1, right after the one-byte Genre, so no offset matches TypeXiEssai and
// a block copy would shift the values.
struct TypeStockeEssai {
  uint8_t Genre;
  uint32_t A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X;
  double Reel;
  uint32_t HorsListe;
};
#pragma pack(pop)

struct TypeXiEssai {
  uint32_t A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X;
  double Reel;
  uint32_t HorsListe;
};

// A list as long as the longest the tables use, and longer.
VT_CHAMPS_COMMUNS(CopierEssai, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Reel)

TEST(CopieChamps, CopieChaqueChampDeLaListeDansLesDeuxSensEtRienDAutre) {
  TypeStockeEssai s{};
  s.Genre = 9;
  s.A = 1;
  s.M = 13;
  s.X = 24;
  s.Reel = 2.5;
  s.HorsListe = 77;
  TypeXiEssai x{};
  CopierEssai(s, x);
  EXPECT_EQ(x.A, 1u);
  EXPECT_EQ(x.M, 13u);
  EXPECT_EQ(x.X, 24u);
  EXPECT_EQ(x.Reel, 2.5);
  EXPECT_EQ(x.HorsListe, 0u);

  x.B = 2;
  x.X = 42;
  x.HorsListe = 5;
  TypeStockeEssai retour{};
  retour.Genre = 3;
  CopierEssai(x, retour);
  // The casts hand the macro a copied value, not a reference to an unaligned packed field.
  EXPECT_EQ(static_cast<uint32_t>(retour.A), 1u);
  EXPECT_EQ(static_cast<uint32_t>(retour.B), 2u);
  EXPECT_EQ(static_cast<uint32_t>(retour.X), 42u);
  EXPECT_EQ(static_cast<double>(retour.Reel), 2.5);
  EXPECT_EQ(static_cast<uint32_t>(retour.HorsListe), 0u);
  EXPECT_EQ(static_cast<uint32_t>(retour.Genre), 3u);
}

}  // namespace
}  // namespace vt::essai
