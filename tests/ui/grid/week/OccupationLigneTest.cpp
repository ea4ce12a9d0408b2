// The runs of overlapping courses on a row, as tables: what one block holds.

#include <gtest/gtest.h>

#include <vector>

#include "ui/grid/week/OccupationLigne.h"

namespace vt {
namespace {

// Checks how a row of places groups courses into runs: courses that share a place, directly or
// through a chain, form one run, which stops at the end of a day. Each case of the table adds its
// courses to a fresh row, takes some off, then compares the runs walked over the whole row with
// those expected. The second test asks for the run around one place, then tries places off the row
// and a negative number of days.
struct CoursPose {
  uint32_t numero;
  int64_t place, duree;
};
struct Run {
  int32_t debut, longueur;
  std::vector<uint32_t> cours;
  friend bool operator==(const Run&, const Run&) = default;
};
// Makes a failed comparison readable: five places from place 3 held by courses 1 and 2 print as
// [3+5: 1 2].
std::ostream& operator<<(std::ostream& o, const Run& r) {
  o << "[" << r.debut << "+" << r.longueur << ":";
  for (uint32_t c : r.cours) o << " " << c;
  return o << "]";
}

std::vector<Run> Runs(const TOccupationLigne& l) {
  std::vector<Run> runs;
  l.Parcourir(0, l.NombrePlaces(), [&](const TRunCours& r) { runs.push_back({r.Debut, r.Longueur, r.Cours}); });
  return runs;
}

struct Cas {
  const char* nom;
  int32_t jours, placesParJour;
  std::vector<CoursPose> poses;
  std::vector<uint32_t> retires;  // taken off afterwards
  std::vector<Run> attendus;
};

TEST(OccupationLigne, BlocsDesCoursQuiSeChevauchent) {
  const std::vector<Cas> cas = {
      {"overlapping on one place: one block of both", 1, 10, {{1, 3, 3}, {2, 5, 3}}, {}, {{3, 5, {1, 2}}}},
      {"touching without sharing: two blocks", 1, 10, {{1, 3, 2}, {2, 5, 2}}, {}, {{3, 2, {1}}, {5, 2, {2}}}},
      {"a run never crosses a day", 2, 10, {{1, 8, 2}, {2, 10, 2}}, {}, {{8, 2, {1}}, {10, 2, {2}}}},
      {"a course inside another", 1, 10, {{1, 2, 6}, {2, 4, 1}}, {}, {{2, 6, {1, 2}}}},
      {"the middle of a chain removed: the run splits", 1, 12, {{1, 2, 3}, {2, 4, 4}, {3, 7, 3}}, {2},
       {{2, 3, {1}}, {7, 3, {3}}}},
      {"the last course removed: nothing left", 1, 10, {{1, 2, 3}}, {1}, {}},
      {"a course starting on the last place keeps its place only", 1, 10, {{1, 9, 3}}, {}, {{9, 1, {1}}}},
      {"places before the row are skipped", 1, 10, {{1, -2, 4}}, {}, {{0, 2, {1}}}},
      {"course 0 and length 0 hold nothing", 1, 10, {{0, 1, 2}, {3, 4, 0}}, {}, {}},
  };
  for (const Cas& c : cas) {
    TOccupationLigne l(c.jours, c.placesParJour);
    for (const CoursPose& p : c.poses) l.AjouterCours(p.numero, p.place, p.duree);
    // A course is taken off with the place and length it was added with. With course 2 (places 4
    // to 7) gone, courses 1 (2 to 4) and 3 (7 to 9) no longer touch.
    for (const CoursPose& p : c.poses)
      for (uint32_t r : c.retires)
        if (p.numero == r) l.RetirerCours(r, p.place, p.duree);
    EXPECT_EQ(Runs(l), c.attendus) << c.nom;
  }
}

TEST(OccupationLigne, RunAutourDUnePlaceEtPlacesHorsLigne) {
  TOccupationLigne l(2, 5);
  l.AjouterCours(7, 1, 3);
  // Place 3 is shared with course 7, so the run covers places 1 to 4; the second day starts at 5.
  l.AjouterCours(8, 3, 2);
  const TRunCours r = l.EtendreBloc(4);
  EXPECT_EQ(r.Debut, 1) << "reaches back to the first course of the run";
  EXPECT_EQ(r.Longueur, 4);
  EXPECT_EQ(r.Cours, (std::vector<uint32_t>{7, 8}));
  EXPECT_TRUE(l.EtendreBloc(0).Cours.empty());
  EXPECT_TRUE(l.EtendreBloc(-1).Cours.empty());
  EXPECT_TRUE(l.EtendreBloc(10).Cours.empty()) << "past the row: no run, nothing read";
  EXPECT_TRUE(l.Cours(99).empty());
  std::vector<int32_t> vides;
  l.Parcourir(0, 10, [](const TRunCours&) {}, [&](int32_t p) { vides.push_back(p); });
  EXPECT_EQ(vides, (std::vector<int32_t>{0, 5, 6, 7, 8, 9}));
  l.Redimensionner(-1, 5);
  EXPECT_EQ(l.NombrePlaces(), 0);
}

}  // namespace
}  // namespace vt
