#include "services/traitements/TraitementsVT_Famille.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BaseTables.h"

namespace vt::essai {
namespace {

using ::testing::ElementsAre;

// The current families start again from the first of each kind whenever the
// graphical client's base is emptied.
TEST_F(BaseTables, CurrentFamiliesAfterTheBaseIsEmptied) {
  InstallerFamillesCourantes();
  FamillesCourantes = {3, 1, 4, 1, 5, 9, 2};
  base_->Vider();
  EXPECT_THAT(FamillesCourantes, ElementsAre(1, 1, 1, 1, 1, 1, 1));
}

}  // namespace
}  // namespace vt::essai
