// The category of a new letter model, chosen in the selection window: a
// whole-kind line is a title that cannot be chosen, a category line can.

#include <gtest/gtest.h>

#include <QTimer>

#include "messaging/letters/FichesCourriers.h"
#include "screens/selection/FicheSelection.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

TEST(ChoixCategorie, LesLignesDeGenreNeSeChoisissentPas) {
  const std::vector<std::pair<int32_t, int32_t>> choix{{0, 0}, {0, 1}, {1, 0}};
  bool ouverteApresTitre = false;
  int32_t lignes = 0;
  QTimer::singleShot(0, [&] {
    TFicheSelection& f = TFicheSelection::Instance();
    lignes = f.ListeSelection()->Liste()->RowCount() - f.ListeSelection()->Liste()->FixedRows();
    vt::essai::GarderCapture(f.grab(), "choix_categorie.png");
    // The teachers' title line: refused, the window stays.
    f.ListeSelection()->CliquerLigne(1);
    f.BoutonValider()->click();
    ouverteApresTitre = f.isVisible();
    // The password letter of teachers.
    f.ListeSelection()->CliquerLigne(3);
    f.BoutonValider()->click();
    if (f.isVisible()) f.done(3);
  });
  std::pair<int32_t, int32_t> choisi{-1, -1};
  EXPECT_TRUE(PortDialoguesCourriers().ChoisirCategorie(choix, choisi));
  EXPECT_EQ(lignes, 5);  // two titles, three categories
  EXPECT_TRUE(ouverteApresTitre);
  EXPECT_EQ(choisi, (std::pair<int32_t, int32_t>{0, 1}));

  QTimer::singleShot(0, [] {
    TFicheSelection& f = TFicheSelection::Instance();
    f.BoutonAnnuler()->click();
    if (f.isVisible()) f.done(3);
  });
  choisi = {-1, -1};
  EXPECT_FALSE(PortDialoguesCourriers().ChoisirCategorie(choix, choisi));
  EXPECT_EQ(choisi, (std::pair<int32_t, int32_t>{-1, -1}));
  TFicheSelection::Liberer();
}

}  // namespace
}  // namespace vt
