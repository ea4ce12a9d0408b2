// The presence weeks and weekly minutes of teachers and classes, rebuilt from
// the placed courses, as a table of weeks by kind shown.

#include <gtest/gtest.h>

#include "screens/planning/plannings/rules/Presences.h"
#include "tests/ui/grid/week/BaseGrille.h"

namespace vt::essai {
namespace {

class Presences : public BaseGrille {};

TEST(MinutesPresence, PlacesEnMinutes) {
  EXPECT_EQ(MinutesDePlaces(3, 2), 90);
  EXPECT_EQ(MinutesDePlaces(0, 2), 0);
  EXPECT_EQ(MinutesDePlaces(3, 0), std::nullopt) << "no place per hour: refused, never a division by zero";
  EXPECT_EQ(MinutesDePlaces(0xFFFFFFFFull, 1), 0xFFFFFFFFll * 60) << "64 bits";
}

TEST_F(Presences, SemainesEtMinutesParGenreAffiche) {
  const uint32_t a = CoursPlace(2, 3, E::Pose, Sem(1, 4));  // 90 minutes
  Relation(a, classe, Sem(1, 2));                           // the class attends weeks 1-2 only
  CoursPlace(10, 2, E::Impose, Sem(2, 3));                  // 60 minutes
  CoursPlace(20, 4, E::APoser, Sem(1, 4));                  // not placed
  const uint32_t pere = CoursPlace(30, 2, E::Pose, Sem(5, 5));
  MarquerParente(pere, TypeParenteCours::CoursPere);         // a father counts through its sons only

  TPresences p;
  p.Reconstruire(G::Professeur);
  ASSERT_NE(p.Presence(prof), nullptr);
  EXPECT_EQ(p.Presence(prof)->semaines, Sem(1, 4));
  struct Cas {
    int semaine;
    int64_t minutes;
  };
  for (const Cas& c : std::vector<Cas>{{1, 90}, {2, 150}, {3, 150}, {4, 90}, {5, 0}, {52, 0}, {0, 0}, {53, 0}})
    EXPECT_EQ(p.Minutes(prof, c.semaine), c.minutes) << c.semaine;
  EXPECT_EQ(p.TexteDuree(prof, 2), "2h30");
  EXPECT_EQ(p.Presence(classe), nullptr) << "teachers shown: classes get no record";

  p.Reconstruire(G::Classe);
  ASSERT_NE(p.Presence(classe), nullptr);
  EXPECT_EQ(p.Presence(classe)->semaines, Sem(1, 2)) << "only the weeks the class attends";
  EXPECT_EQ(p.Minutes(classe, 3), 0);
  EXPECT_EQ(p.Presence(prof), nullptr);
  EXPECT_EQ(p.TexteDuree(salle, 1), "0h00");
}

}  // namespace
}  // namespace vt::essai
