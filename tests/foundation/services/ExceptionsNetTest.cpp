/*
 * Checks that a raised network exception, caught as its base type, keeps its message, concrete
 * type and error result, and that an abandoned read keeps its reason, 0 by default.
 */
#include "foundation/services/ExceptionsNet.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(ExceptionsNet, TheFamilyCarriesItsResultAndItsMessage) {
  try {
    LeverErreurNet<EExceptionLectureFichier>("Canary non vérifié (décalage ?)");
  } catch (const EExceptionNet& e) {
    EXPECT_EQ(e.Message(), "Canary non vérifié (décalage ?)");
    EXPECT_TRUE(e.Est<EExceptionLectureFichier>());
    // The handler holds a const reference, while GetResultat is called through a non-const
    // pointer.
    auto* porteur = const_cast<EExceptionNet*>(&e);
    ASSERT_TRUE(porteur->GetResultat());
    EXPECT_TRUE(porteur->GetResultat()->EstErreur());
    return;
  }
  FAIL() << "EExceptionNet attendue";
}

TEST(ExceptionsNet, AbandonKeepsItsReason) {
  EExceptionAbandonLecture sansRien;
  EXPECT_EQ(sansRien.Raison(), 0);
  EExceptionAbandonLecture abandon(nullptr, 6);
  EXPECT_EQ(abandon.Raison(), 6);
  EXPECT_TRUE(abandon.Est<EExceptionNet>());
}

}  // namespace
}  // namespace vt
