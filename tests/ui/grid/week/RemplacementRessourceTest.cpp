// A press on a course prepares a resource replacement only on a day
// planning, with the teachers' list current and the right to change courses,
// or the rooms' list current.

#include <gtest/gtest.h>

#include "ui/grid/week/GrilleCours.h"

namespace vt::essai {
namespace {

TEST(RemplacementRessource, SeulementSurLePlanningDuJourSelonLaListe) {
  struct Cas {
    int32_t grille, liste;
    bool droit, attendu;
  };
  const Cas cas[] = {
      {GG_PlanningJour, 3, true, true},        {GG_PlanningJour, 3, false, false},
      {GG_PlanningJour, 7, false, true},       {GG_PlanningJour, 4, true, false},
      {GG_PlanningJour, 0, true, false},       {GG_EmploiDuTemps, 3, true, false},
      {GG_PlanningGeneral, 7, true, false},    {GG_PlanningHebdo, 7, true, false},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(RemplacementRessourceAutorise(k.grille, k.liste, k.droit), k.attendu)
        << k.grille << " " << k.liste << " " << k.droit;
}

}  // namespace
}  // namespace vt::essai
