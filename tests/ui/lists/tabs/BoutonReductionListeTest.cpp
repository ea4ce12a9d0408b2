#include <gtest/gtest.h>

#include <QDir>

#include "ui/lists/skin/AscenseursListe.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/BoutonReductionListe.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// The eye goes first in the horizontal bar's buttons, before those the list
// already had, carries its picture and hint, and never comes twice.
TEST(BoutonReductionListe, UnSeulOeilEnTeteDesBoutons) {
  TQLSkinListe l;
  l.resize(300, 200);
  l.show();
  TQLFlatBoutonImage* autre = l.AjouterBoutonAscenseur(false, -1);
  TQLFlatBoutonImage* oeil = nullptr;
  AccorderBoutonReductionListe(l, oeil, true);
  ASSERT_NE(oeil, nullptr);
  AccorderBoutonReductionListe(l, oeil, true);
  const auto& boutons = l.AscenseurH()->BoutonsSupplementaires();
  ASSERT_EQ(boutons.size(), 2u);
  EXPECT_EQ(boutons[0], oeil);
  EXPECT_EQ(boutons[1], autre);
  EXPECT_LT(oeil->x(), autre->x());
  ASSERT_NE(oeil->Bande(), nullptr);
  EXPECT_GT(oeil->Bande()->Largeur(), 2);  // the eye's own picture, not the missing one
  EXPECT_EQ(oeil->toolTip().toStdString(), SupConstReductionContenuListesActive.Texte());
  vt::essai::GarderCapture(l.grab(), "oeil_liste.png");

  AccorderBoutonReductionListe(l, oeil, false);
  EXPECT_EQ(oeil, nullptr);
  ASSERT_EQ(boutons.size(), 1u);
  EXPECT_EQ(boutons[0], autre);
  // Without an eye, taking it off leaves the other buttons alone.
  RetirerBoutonReductionListe(l, oeil);
  EXPECT_EQ(boutons.size(), 1u);
}

}  // namespace
}  // namespace vt
