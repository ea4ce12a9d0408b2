#include "screens/selection/SelectionAvecCoche.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {
namespace {

// A picker over two students: the hook counts their assignments, the
// validation collects the ticks the user changed.
class TPickerEssai : public TFicheSelectionAvecCocheEtDeploie {
 public:
  void InitialiseCoche() override {
    for (int eleve = 0; eleve < 2; ++eleve) Lignes().AjouterLigne(10, 0, 1, 0, 0, false, 30, "BTS SIO");
    Lignes().AjouterLigne(10, 11, 1, 1, 1, false, 15, "TD A");
  }
  bool ValidationListe() override {
    for (const auto& l : Lignes().Lignes())
      if (l.Modifie) modifiees.push_back(l.Partie ? l.Partie : l.Diplome);
    return true;
  }
  std::vector<uint32_t> modifiees;
};

TEST(SelectionAvecCoche, CochesAuClicEtValidation) {
  TPickerEssai f;
  f.Lignes().NombreObjets = 2;
  f.Lignes().AjouterLigne(10, 0, 1, 0, 0, false, 30, "BTS SIO");
  f.Lignes().AjouterLigne(10, 11, 1, 1, 1, false, 15, "TD A");
  f.Lignes().AjouterLigne(10, 12, 1, 1, 2, false, 15, "TD B");
  f.Lignes().AjouterLigne(20, 0, 2, 0, 0, false, 12, "Anglais");
  QTimer::singleShot(0, [&] {
    QApplication::setActiveWindow(&f);
    // Shown: the diplomas, and the parts of the one holding a grey TD.
    ASSERT_EQ(f.Affichees().size(), 4u);
    EXPECT_TRUE(f.Affichees()[1]->Partiel);
    f.CliquerCellule(2, 1);  // grey TD A empties
    f.CliquerCellule(2, 1);  // then ticks
    EXPECT_TRUE(f.Affichees()[1]->Coche);
    const char* dossier = std::getenv("VT_CAPTURES");
    f.grab().save(QString(dossier && *dossier ? dossier : "/tmp") + "/selection-avec-coche.png");
    f.BoutonValider()->setFocus();
    f.BoutonValider()->click();
    if (f.isVisible()) f.done(3);
  });
  EXPECT_EQ(f.AfficherSelectionDeploie(true), 1);
  EXPECT_EQ(f.modifiees, (std::vector<uint32_t>{11}));
}

}  // namespace
}  // namespace vt
