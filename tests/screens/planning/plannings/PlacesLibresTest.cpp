// The free places of rooms: candidate start slots by duration, unavailable
// and busy places, room groups, holidays, partly free weeks, scores, week
// texts, sort keys and ticking within a room group.

#include <gtest/gtest.h>

#include "screens/planning/plannings/rules/PlacesLibres.h"
#include "screens/planning/plannings/rules/ReglesPlannings.h"

namespace vt::essai {
namespace {

// Checks the search for free room places on a tiny grid of two days of eight places, so that place
// number = day × 8 + place in the day and 8 opens the second day. A test feeds one room after
// another to Collecter with its codes for some weeks, then reads back start places, weeks, scores
// and free counts. Ticking with Basculer changes what can still be ticked and which weeks count as
// chosen. Charger returns the rooms of a place in a given sort order. The last test covers the
// size rules of the planning grids and the set of rows they show.
constexpr uint32_t W = 8;  // places per day
// Week w is bit w, so {1, 2} gives 2 + 4 = 6 and bit 0 stands for week 0. A week must lie in 0 to
// 63, or the shift is undefined.
uint64_t Semaines(std::initializer_list<int> s) {
  uint64_t m = 0;
  for (int w : s) m |= uint64_t{1} << w;
  return m;
}

// Two days, with weeks 1 and 2 wanted unless the test says otherwise. Callers that need a holiday,
// a refused place or no scoring change the returned copy before they build the search.
TCadrePlacesLibres Cadre(uint32_t duree, uint64_t voulues = Semaines({1, 2})) {
  TCadrePlacesLibres c;
  c.placesParJour = W;
  c.nombreJours = 2;
  c.duree = duree;
  c.voulues = voulues;
  return c;
}

// Scans the 16 start places in increasing order and keeps those with at least one room, which is
// why the expected lists are written in ascending order.
std::vector<uint32_t> PlacesDe(const TPlacesLibres& p) {
  std::vector<uint32_t> r;
  for (uint32_t place = 0; place < 2 * W; ++place)
    if (p.CompterSallesPlace(place)) r.push_back(place);
  return r;
}

TEST(PlacesLibres, CreneauxSelonDureeEtOccupation) {
  struct Cas {
    const char* nom;
    uint32_t duree;
    std::vector<std::pair<uint32_t, uint32_t>> codes;  // place, code
    std::vector<uint32_t> attendues;
  };
  // With two places per course, a code at place 3 removes starts 2 and 3, since both spans cover
  // it. Start 7 is missing as well because the span would run into place 8, the next day. A code
  // at 9 removes 8 and 9 in the same way, while 15 falls off the end.
  const std::vector<Cas> cas = {
      {"empty room, one place", 1, {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"a course of d starts at 0 .. W - d only", 3, {}, {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13}},
      {"a whole day", 8, {}, {0, 8}},
      {"longer than a day: nowhere", 9, {}, {}},
      {"a course at place 3 blocks every span over it", 2, {{3, 1}}, {0, 1, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
      {"an unavailability is busy too", 2, {{9, 0x40000000}}, {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14}},
      {"the other unavailability bit", 2, {{9, 0x20000000}}, {0, 1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14}},
      {"a wish is no obstacle", 2, {{9, 0x10000000}}, {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Cas& c : cas) {
    TPlacesLibres p(Cadre(c.duree));
    std::vector<uint32_t> occ(2 * W, 0);
    for (auto [place, code] : c.codes) occ[place] = code;
    // The arguments are the room, its name rank, whether it may be ticked, the number of rows to
    // make, the weeks and the codes, one code per place.
    p.Collecter(7, 0, true, 1, Semaines({1, 2}), occ);
    EXPECT_EQ(PlacesDe(p), c.attendues) << c.nom;
    EXPECT_EQ(p.Trouve(), !c.attendues.empty()) << c.nom;
  }
}

TEST(PlacesLibres, OccupationTronqueeEtJoursFeriesEtPlacesAdmises) {
  // Codes shorter than the week: the missing places are not free.
  TPlacesLibres courte(Cadre(2));
  // Five codes describe places 0 to 4. Start 3 needs 3 and 4 and is kept; start 4 would need place
  // 5, which has no code.
  courte.Collecter(7, 0, true, 1, Semaines({1}), std::vector<uint32_t>(5, 0));
  EXPECT_EQ(PlacesDe(courte), (std::vector<uint32_t>{0, 1, 2, 3}));

  TCadrePlacesLibres cadre = Cadre(4);
  cadre.JourFerie = [](uint32_t jour) { return jour == 0; };
  // The filter is asked about the start place alone: start 8 covers 8 to 11 and stays, although 9
  // itself is refused. Day 0 drops out as a holiday, and 12 is the last start that fits four
  // places.
  cadre.PlaceAdmise = [](uint32_t place) { return place != 9; };
  TPlacesLibres p(cadre);
  p.Collecter(7, 0, true, 1, Semaines({1}), std::vector<uint32_t>(2 * W, 0));
  EXPECT_EQ(PlacesDe(p), (std::vector<uint32_t>{8, 10, 11, 12})) << "no place on a holiday, none refused for the course";
}

TEST(PlacesLibres, GroupeDeSalles) {
  // A room of a group of 3 rooms: free where the room is free and the group
  // still has a room, with the least free count over the span.
  std::vector<uint32_t> groupe(2 * W, 0);
  // The group's codes count rooms taken, out of three. Place 2 has none left, so starts 1 and 2
  // go; place 4 is unavailable, so 3 and 4 go.
  groupe[1] = 2;
  groupe[2] = 3;  // saturated
  groupe[4] = 0x40000000;
  TPlacesLibres p(Cadre(2));
  p.Collecter(7, 0, true, 1, Semaines({1}), std::vector<uint32_t>(2 * W, 0), &groupe, 3);
  EXPECT_EQ(PlacesDe(p), (std::vector<uint32_t>{0, 5, 6, 8, 9, 10, 11, 12, 13, 14}));
  // Start 0 covers places 0 and 1, with 3 and 3 - 2 = 1 rooms left; the smaller number counts.
  EXPECT_EQ(p.Place(0).front().disponible, 1u) << "place 1 has one room left of three";
  EXPECT_EQ(p.Place(5).front().disponible, 3u);

  // A room group itself gives one row per room, and ticking stops at the
  // group's free count.
  TPlacesLibres g(Cadre(2));
  std::vector<uint32_t> codes(2 * W, 0);
  // One of three rooms is taken at place 0, so the span over places 0 and 1 has min(2, 3) = 2
  // rooms to give.
  codes[0] = 1;
  g.Collecter(9, 0, true, 3, Semaines({1}), std::vector<uint32_t>(2 * W, 0), &codes, 3);
  ASSERT_EQ(g.Salles().size(), 3u);
  ASSERT_EQ(g.CompterSallesPlace(0), 3u);
  EXPECT_EQ(g.Place(0).front().disponible, 2u);
  // The first argument is the row, the second the place. One tick leaves a room to give, so row 2
  // stays eligible; the second tick uses the last one and closes it.
  EXPECT_TRUE(g.Basculer(0, 0));
  EXPECT_TRUE(g.Salles()[2].eligible);
  EXPECT_TRUE(g.Basculer(1, 0));
  EXPECT_FALSE(g.Salles()[2].eligible) << "two of the group's rooms ticked, two free";
  EXPECT_FALSE(g.Basculer(2, 0));
  // The same call on a ticked row unticks it, so one tick remains, on row 0.
  EXPECT_TRUE(g.Basculer(1, 0));
  EXPECT_TRUE(g.Salles()[2].eligible) << "unticking gives the room back";
  EXPECT_EQ(g.NombreCoches(), 1u);
}

TEST(PlacesLibres, SemainesPartiellementLibres) {
  // Week by week: the room is busy at place 0 in week 2 only.
  TPlacesLibres p(Cadre(1, Semaines({1, 2})));
  std::vector<uint32_t> libre(2 * W, 0), occupee(2 * W, 0);
  occupee[0] = 1;
  // Room 7 is given twice, once per week, and the answers merge into one row. That is why three
  // calls leave two rooms.
  p.Collecter(7, 0, true, 1, Semaines({1}), libre);
  p.Collecter(7, 0, true, 1, Semaines({2}), occupee);
  p.Collecter(8, 1, true, 1, Semaines({2}), libre);
  ASSERT_EQ(p.Salles().size(), 2u);
  ASSERT_EQ(p.CompterSallesPlace(0), 2u);
  EXPECT_EQ(p.Place(0)[0].semaines, Semaines({1}));
  EXPECT_EQ(p.Place(0)[1].semaines, Semaines({2}));
  EXPECT_TRUE(p.CouvreVoulues(0)) << "two rooms together cover both weeks";
  EXPECT_EQ(p.Place(1)[0].semaines, Semaines({1, 2}));
  // Week 1 is empty and gives 100. In week 2 the course at place 0 stands just before place 1 and
  // gives 115, hence 215.
  EXPECT_EQ(p.Place(1)[0].score, 100u + 115u) << "scores add up over the weeks";

  TPlacesLibres seule(Cadre(1, Semaines({1, 2})));
  seule.Collecter(7, 0, true, 1, Semaines({1}), libre);
  seule.Collecter(7, 0, true, 1, Semaines({2}), occupee);
  EXPECT_FALSE(seule.CouvreVoulues(0)) << "the count is shown in parentheses";
  EXPECT_TRUE(seule.CouvreVoulues(1));
}

TEST(PlacesLibres, Score) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<uint32_t, uint32_t>> codes;
    uint32_t place, duree;
    bool groupe;
    uint32_t score;
  };
  // The base is 100; a course elsewhere in the same day adds 5, and one touching the span adds 10
  // more on its side. So one neighbour gives 115 and two give 125. Places 7 and 8 are consecutive
  // numbers on different days and do not count as neighbours. For a group, a place before with 1
  // room taken against 0 gives 115, while equal counts leave the bare 100.
  const std::vector<Cas> cas = {
      {"alone in its day", {}, 2, 2, false, 100},
      {"the room works that day", {{7, 1}}, 2, 2, false, 105},
      {"a course just before", {{1, 1}}, 2, 2, false, 115},
      {"a course just after", {{4, 1}}, 2, 2, false, 115},
      {"both sides", {{1, 1}, {4, 1}}, 2, 2, false, 125},
      {"the day before does not count", {{7, 1}}, 8, 2, false, 100},
      {"first place: nothing before", {{15, 1}}, 8, 2, false, 105},
      {"ends the day: nothing after", {{8, 1}}, 6, 2, false, 100},
      {"group: busier before", {{0, 2}, {1, 1}, {2, 0}, {3, 0}}, 2, 2, true, 115},
      {"group: as busy as the place", {{1, 1}, {2, 1}, {3, 1}}, 2, 2, true, 100},
  };
  for (const Cas& c : cas) {
    std::vector<uint32_t> occ(2 * W, 0);
    for (auto [place, code] : c.codes) occ[place] = code;
    EXPECT_EQ(ScorePlace(occ, c.place, c.duree, W, c.groupe), c.score) << c.nom;
  }
  TCadrePlacesLibres cadre = Cadre(2);
  // Turning scores off does not hide the place: it is still listed, with a score of 0.
  cadre.scorer = false;
  TPlacesLibres p(cadre);
  p.Collecter(7, 0, true, 1, Semaines({1}), std::vector<uint32_t>(2 * W, 0));
  EXPECT_EQ(p.Place(0).front().score, 0u) << "no score while another course screen owns the sheet";
}

TEST(PlacesLibres, TexteDesSemaines) {
  // The first character stands for week 1. A wanted week starts as '0' and the others as a space,
  // so weeks 1 and 3 read "0 0 ".
  std::string t = TexteSemainesVoulues(Semaines({1, 3}));
  EXPECT_EQ(t.substr(0, 4), "0 0 ");
  // Eleven additions take week 1 from '0' past '9' to '+', where it stays. Week 2 starts from a
  // space, reaches '1' on the first addition and ends on '+' too.
  for (int i = 0; i < 11; ++i) AjouterSemainesTexte(t, Semaines({1, 2}));
  AjouterSemainesTexte(t, Semaines({3}));
  EXPECT_EQ(t.substr(0, 4), "++1 ") << "0 to 9, then '+' kept; a space becomes 1";
  EXPECT_EQ(t.size(), 52u);
}

TEST(PlacesLibres, ClesDeTriEtSemainesChoisies) {
  TPlacesLibres p(Cadre(1));
  const std::vector<uint32_t> libre(2 * W, 0);
  std::vector<uint32_t> voisin(2 * W, 0);
  voisin[1] = 1;
  p.Collecter(30, 2, true, 1, Semaines({1}), libre);   // row 0, name rank 2
  p.Collecter(31, 0, true, 1, Semaines({1}), voisin);  // row 1, name rank 0, scores 115 at place 0
  p.Collecter(32, 1, false, 1, Semaines({2}), libre);  // row 2, not eligible
  auto lignes = [](const std::vector<TSallePlace>& v) {
    std::vector<uint32_t> r;
    for (const TSallePlace& s : v) r.push_back(s.ligne);
    return r;
  };
  // The third function gives 40 for room 31 and 20 for the two others, so sort 4 puts row 1 first
  // and leaves the tied rows 0 and 2 in row order.
  const TPlacesLibres::TInfosTri infos{[](uint32_t s) { return s == 30 ? 0u : s - 30; },
                                       [](uint32_t s) { return s == 32; },
                                       [](uint32_t s) { return s == 31 ? 40u : 20u; }};
  EXPECT_EQ(lignes(p.Charger(0, 2, infos)), (std::vector<uint32_t>{1, 2, 0})) << "name order";
  EXPECT_EQ(lignes(p.Charger(0, 3, infos)), (std::vector<uint32_t>{0, 1, 2})) << "owners, none first";
  EXPECT_EQ(lignes(p.Charger(0, 4, infos)), (std::vector<uint32_t>{1, 0, 2})) << "largest first";
  EXPECT_EQ(lignes(p.Charger(0, 5, infos)), (std::vector<uint32_t>{1, 0, 2})) << "best score first";
  EXPECT_FALSE(p.Basculer(2, 0)) << "a room closed to the user does not toggle";
  EXPECT_TRUE(p.Basculer(0, 0));
  EXPECT_EQ(lignes(p.Charger(0, 1, infos)), (std::vector<uint32_t>{0, 1, 2})) << "ticked first";
  // The chosen weeks come from the ticked row 0, which is free in week 1. Week 2 therefore keeps
  // its '0' in the text below.
  EXPECT_EQ(p.SemainesChoisies(), Semaines({1}));
  EXPECT_EQ(p.TexteChoisi(TexteSemainesVoulues(Semaines({1, 2}))).substr(0, 3), "10 ");
  EXPECT_TRUE(p.PlaceCouverte(1));
  EXPECT_FALSE(p.TientDansJournee(16));
}

TEST(ReglesPlannings, DimensionsEtLignesVisibles) {
  // Bit 0 is set on purpose and must not be counted. Days 1 to 4 make 4 days of 20 places, so 80
  // in total, and 2 days in view make 40.
  const TDimensionsPlanningHebdo d = DimensionsPlanningHebdo(Semaines({1, 2, 5}) | 1u, 1, 4, 2, 20);
  EXPECT_EQ(d.semaines, 3) << "week 0 is not a week";
  EXPECT_EQ(d.jours, 4);
  EXPECT_EQ(d.Places(), 80);
  EXPECT_EQ(d.PlacesVisibles(), 40);
  EXPECT_EQ(DimensionsPlanningHebdo(0, 0, 5, 9, 20).joursVisibles, 6) << "more days than shown: all";
  EXPECT_EQ(DimensionsPlanningHebdo(0, 3, 3, 0, 20).jours, 1);

  struct Cas {
    bool colonnes;
    int32_t n, largeur, hauteur, attendu;
  };
  // Small counts get one more than they need: 5 columns give 6 and 11 rows give 12. Above that the
  // size decides, limited by the number of weeks (13 rows in a height of 5000) and by a minimum of
  // 1 (a height of 10).
  for (const Cas& c : std::vector<Cas>{{true, 5, 100, 0, 6},
                                       {true, 20, 306, 0, 6},
                                       {true, 4 + 2, 10006, 0, 6},
                                       {false, 11, 0, 100, 12},
                                       {false, 30, 0, 532, 20},
                                       {false, 13, 0, 5000, 13},
                                       {false, 30, 0, 10, 1}})
    EXPECT_EQ(SemainesVisibles(c.colonnes, c.n, c.largeur, c.hauteur), c.attendu) << c.n;
  EXPECT_EQ(LignesVisiblesPlanningGeneral(11, 10), 12);
  EXPECT_EQ(LignesVisiblesPlanningGeneral(40, 350), 10);
  // Place 20 opens the second day of 20 places. Place 0 has nothing before it and 21 lies inside a
  // day.
  EXPECT_TRUE(SeparateurAvantPlace(20, 20));
  EXPECT_FALSE(SeparateurAvantPlace(0, 20));
  EXPECT_FALSE(SeparateurAvantPlace(21, 20));

  TLignesPlanning l;
  EXPECT_TRUE(l.Ajouter(4));
  EXPECT_FALSE(l.Ajouter(4)) << "a row already shown";
  EXPECT_FALSE(l.Ajouter(0));
  EXPECT_TRUE(l.Ajouter(2));
  // The predicate decides which saved links still hold: 9 is dropped, and the others keep their
  // saved order.
  l.Restaurer({4, 9, 2}, [](uint32_t n) { return n != 9; });
  EXPECT_EQ(l.Liens(), (std::vector<uint32_t>{4, 2}));
  // The result tells whether there was something to empty, so a second call returns false.
  EXPECT_TRUE(l.Vider());
  EXPECT_FALSE(l.Vider());
}

}  // namespace
}  // namespace vt::essai
