/*
 * Checks that the set holds each class reference once, in the order of std::less, and that a
 * copied or assigned set can grow without changing its source.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include "solver/engine/EnsembleClasses.h"

namespace vt {
namespace {

TEST(EnsembleClasses, SortedOnceEachAndCopiedBeforeAChange) {
  // Eight distinct references, more than one growth step of 6; the set only
  // compares them.
  alignas(TClasseObjet) static char zone[8][sizeof(TClasseObjet)];
  TClass classes[8];
  for (int i = 0; i < 8; ++i) classes[i] = reinterpret_cast<TClass>(zone[i]);
  TEnsembleClassesTrie e;
  const int ordre[8] = {5, 1, 7, 0, 3, 6, 2, 4};
  for (int i : ordre) EXPECT_TRUE(e.Ajouter(classes[i]));
  EXPECT_FALSE(e.Ajouter(classes[3]));
  const auto t = e.EnTableau();
  ASSERT_EQ(t.size(), 8u);
  EXPECT_TRUE(std::is_sorted(t.begin(), t.end(), std::less<TClass>()));
  TEnsembleClassesTrie copie = e;
  TEnsembleClassesTrie autre;
  EXPECT_TRUE(autre.Ajouter(classes[0]));
  // The copy drops the eight references it took from e, which must keep them, and now matches
  // autre until the next addition separates the two.
  copie = autre;
  EXPECT_EQ(e.Nombre(), 8u);
  EXPECT_TRUE(copie.Ajouter(classes[1]));
  EXPECT_EQ(autre.Nombre(), 1u);
  EXPECT_FALSE(autre.Contient(classes[1]));
  EXPECT_TRUE(copie.Contient(classes[1]));
}

}  // namespace
}  // namespace vt
