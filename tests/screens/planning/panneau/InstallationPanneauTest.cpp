// The availability panel beside the course list, on a base with the course
// service: the sheet's sets by place, and a painted rectangle written to the
// sheet's courses and read back.

#include <gtest/gtest.h>

#include "domain/fiche/FicheCours.h"
#include "screens/planning/panneau/InstallationPanneau.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "tests/ui/grid/week/BasePlacement.h"

namespace vt::essai {
namespace {

class PanneauCours : public BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    InstallerPanneauDisponibilites();
  }
  void TearDown() override {
    PortPanneauDisponibilites() = {};
    FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    BasePlacement::TearDown();
  }
  void Charger(std::initializer_list<uint32_t> cours) {
    FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    for (uint32_t c : cours) FicheCours().ChargerCours(c, true, false);
  }
};

TEST_F(PanneauCours, ARectangleIsWrittenToTheSheetsCoursesAndReadBack) {
  const uint32_t a = CoursDe30(0, 2), b = CoursDe30(40, 2);
  Charger({a, b});
  auto& p = PortPanneauDisponibilites();
  ASSERT_EQ(p.NombreCoursFiche(), 2u);
  const uint32_t P = PlacesParJour();
  // Tuesday and Wednesday, second and third places.
  EXPECT_EQ(p.ModifierCours(PinceauIndisponibilite, true, {P + 1, P + 2, 2 * P + 1, 2 * P + 2}), 0u);
  std::vector<uint32_t> indispo = p.CoursConcernes(PinceauIndisponibilite);
  ASSERT_GT(indispo.size(), 2 * P + 3);
  for (uint32_t place : {P + 1, P + 2, 2 * P + 1, 2 * P + 2}) EXPECT_EQ(indispo[place], 2u) << place;
  for (uint32_t place : {0u, P, P + 3, 2 * P + 3}) EXPECT_EQ(indispo[place], 0u) << place;
  EXPECT_EQ(p.CoursConcernes(PinceauVoeu)[P + 1], 0u);
  EXPECT_TRUE(p.PlacesDuCoursFiche().empty()) << "two courses: no card";

  // One course alone loses a place: the two now differ there.
  Charger({a});
  EXPECT_EQ(p.PlacesDuCoursFiche(), (std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(p.ModifierCours(PinceauIndisponibilite, false, {P + 1}), 0u);
  Charger({a, b});
  indispo = p.CoursConcernes(PinceauIndisponibilite);
  EXPECT_EQ(indispo[P + 1], 1u);
  EXPECT_EQ(indispo[P + 2], 2u);
}

}  // namespace
}  // namespace vt::essai
