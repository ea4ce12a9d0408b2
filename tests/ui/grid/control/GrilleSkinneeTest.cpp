// The skinned grid: the skin's line colours unless the grid forces its own.

#include <gtest/gtest.h>

#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/skin/Couleurs.h"

namespace vt {
namespace {

// The colours are set before the skin is attached, so the test shows that the skin only masks
// them: they are still there when forcing is switched on later. The skin is declared before the
// grids and is therefore destroyed after them, which matters because they are given its address.
TEST(GrilleSkinnee, CouleursDesLignesSelonLeSkin) {
  TQLbsSkinData skin;
  TJeuxCouleurs jeu;
  jeu.nom = "Essai";
  jeu.teintes = {0x00203040, 0x00405060, 0x00607080, 0x008090A0, 0x00A0B0C0, 0x00C0D0E0, 0x00E0F0F0};
  skin.SetSkinJeuxCouleurs(jeu);
  TQLCustomGrille libre, forcee;
  forcee.SetForceLinesColor(true);
  for (TQLCustomGrille* g : {&libre, &forcee}) {
    g->SetLinesColor(Qt::red);
    g->SetLinesColorCadre(Qt::blue);
    g->SetQLSkinData(&skin);
  }
  EXPECT_EQ(libre.LinesColor(), VersQColor(0x00203040)) << "the skin's darkest shade";
  EXPECT_EQ(libre.LinesColorCadre(), VersQColor(0x00203040));
  EXPECT_EQ(forcee.LinesColor(), QColor(Qt::red)) << "forced: its own";
  // Forcing takes effect with the skin still attached; no colour is set again.
  libre.SetForceLinesColor(true);
  EXPECT_EQ(libre.LinesColor(), QColor(Qt::red)) << "forcing gives its own colours back";
  EXPECT_EQ(libre.LinesColorCadre(), QColor(Qt::blue));
}

}  // namespace
}  // namespace vt
