// The programme print: page breaks by teacher and programme, the list's
// title.
#include <gtest/gtest.h>

#include "printing/screens/kinds/rules/ProgrammeImpression.h"

namespace vt::impprogramme {
namespace {

TEST(ProgrammeImpression, SautsDePage) {
  const std::vector<uint32_t> a_a_b{1, 1, 2};
  EXPECT_EQ(NouvellesPages(a_a_b, {true, false}), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(NouvellesPages(a_a_b, {true, true}), (std::vector<bool>{true, true, true}));
  // After each programme alone breaks nothing.
  EXPECT_EQ(NouvellesPages(a_a_b, {false, true}), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(NouvellesPages(a_a_b, {}), (std::vector<bool>{false, false, false}));
}

TEST(ProgrammeImpression, Titre) {
  EXPECT_EQ(TitreProgramme("DUPONT Jean", "Algèbre", "MARTIN Paul, DURAND Léa", "Maths", false, ""),
            "DUPONT Jean - Algèbre [MARTIN Paul, DURAND Léa - Maths]");
  EXPECT_EQ(TitreProgramme("DUPONT Jean", "Algèbre", "", "Maths", true, "(suite)"), "DUPONT Jean - Algèbre (suite)");
}

}  // namespace
}  // namespace vt::impprogramme
