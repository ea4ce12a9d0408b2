// The arithmetic of a course block's drawing and of its button strip.

#include <gtest/gtest.h>

#include <climits>

#include "ui/grid/week/DessinBloc.h"

namespace vt {
namespace {

// Checks the figures behind a course block, from font height, margins and the session number to
// the strip of buttons that picks one of several courses. The free functions are compared with
// fixed results, several of them on both sides of a limit. TBoutonsBloc keeps state between calls,
// so each test gives the course count first, and scrolling or selecting then builds on what the
// earlier calls left.
TEST(DessinBloc, TaillesEtLignes) {
  struct {
    int32_t hauteur, parHeure, fonte, points;
  } fontes[] = {
      {10, 2, -5, 7},   // a character height of 5 pixels, raised to 7 points
      {2, 2, 0, 7},     // nothing is drawn
      {30, 2, -18, 8},  // lowered to 8 points
      {10, 1, -5, 7},   // one place per hour counts twice
  };
  for (const auto& f : fontes) {
    EXPECT_EQ(HauteurFonteBloc(f.hauteur, f.parHeure), f.fonte) << f.hauteur << "/" << f.parHeure;
    EXPECT_EQ(TaillePointsBloc(f.fonte), f.points) << f.fonte;
  }
  EXPECT_EQ(AlignementLigneBloc(24, 2), alAucun) << "24 pixels or fewer: no text";
  EXPECT_EQ(AlignementLigneBloc(25, 21), alCentre);
  EXPECT_EQ(AlignementLigneBloc(25, 22), alGauche);
  const TMargesBloc simple = MargesBloc(3, false), marque = MargesBloc(3, true);
  EXPECT_EQ(simple.Demi, 1);
  EXPECT_EQ(simple.Marge, 1);
  EXPECT_EQ(marque.Demi, 2);
  EXPECT_EQ(marque.Marge, 7) << "the weighting frame and both half frames";
  // Weeks are bits of a 64-bit mask: deux holds weeks 3 and 4 and so fails the one-week condition.
  const uint64_t semaine3 = uint64_t{1} << 3, deux = semaine3 | (uint64_t{1} << 4);
  EXPECT_TRUE(NumeroSeanceVisible(1, semaine3, 2));
  EXPECT_FALSE(NumeroSeanceVisible(1, deux, 2)) << "only when the row shows exactly one week";
  EXPECT_FALSE(NumeroSeanceVisible(0, semaine3, 2));
  EXPECT_FALSE(NumeroSeanceVisible(1, semaine3, 0));
  EXPECT_EQ(TailleBoutonBloc(2, 100, 20, 2), 10) << "min(15, 10)";
  EXPECT_EQ(TailleBoutonBloc(1, 20, 40, 1), 8) << "never below 8";
}

TEST(DessinBloc, BandeDeBoutonsEtDefilement) {
  TBoutonsBloc b;
  b.SetNombreCours(5, 2);
  EXPECT_EQ(b.NombreCases, INT32_MAX) << "a strip without size";
  EXPECT_FALSE(b.Defilement);
  EXPECT_EQ(b.Affiches, (std::vector<int32_t>{1}));
  // A strip 10 wide and 40 high: 4 slots for 5 courses.
  b.SetZone({0, 0, 10, 40}, 2);
  // Along y a slot is as high as the strip is wide, so 40 / 10 gives 4. Five courses do not fit:
  // slots 1 and 4 become arrows and only slots 2 and 3 show courses.
  ASSERT_EQ(b.NombreCases, 4);
  EXPECT_TRUE(b.Defilement);
  EXPECT_TRUE(b.EstFlecheDebut(1));
  EXPECT_TRUE(b.EstFlecheFin(4));
  EXPECT_EQ(b.PositionDeCase(2), b.Premier);
  EXPECT_EQ(b.PositionDeCase(3), b.Premier + 1);
  EXPECT_EQ(b.Case(3, 2), (TRect{0, 20, 10, 30}));
  EXPECT_EQ(b.CaseSousPoint({5, 25}, 2), 3);
  EXPECT_EQ(b.Case(2, 1), (TRect{40, 0, 80, 40})) << "along x the slot side is the strip's height";
  // Premier goes from 1 to 4 in three steps. Slot 3 shows Premier + 1, which is then course 5, and
  // Avancer returns false.
  int32_t pas = 0;
  while (b.Avancer()) ++pas;
  EXPECT_EQ(b.PositionDeCase(3), 5) << "the next arrow stops with the last course on slot 3";
  EXPECT_EQ(pas, 3);
  EXPECT_FALSE(b.Avancer());
  while (b.Reculer()) {
  }
  EXPECT_EQ(b.Premier, 1);
}

TEST(DessinBloc, SelectionDesBoutons) {
  TBoutonsBloc b;
  b.SetNombreCours(3, 2);
  b.Selectionner(2, false);
  EXPECT_EQ(b.Selectionnes, (std::vector<int32_t>{2}));
  EXPECT_EQ(b.Affiches, (std::vector<int32_t>{2}));
  b.Selectionner(3, true);
  EXPECT_EQ(b.Selectionnes, (std::vector<int32_t>{2, 3}));
  // With Ctrl each call toggles its own button, so 3 and then 2 leave the selection.
  b.Selectionner(3, true);
  b.Selectionner(2, true);
  EXPECT_TRUE(b.Selectionnes.empty()) << "Ctrl on a selected button removes it";
  EXPECT_EQ(b.Affiches, (std::vector<int32_t>{1, 2})) << "the old positions stay and position 1 joins";
  b.AjusterAffiches(false);
  EXPECT_EQ(b.Affiches, (std::vector<int32_t>{1}));
}

}  // namespace
}  // namespace vt
