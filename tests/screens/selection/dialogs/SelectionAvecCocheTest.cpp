#include "screens/selection/SelectionAvecCoche.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdlib>

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/PopupMenu.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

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
    vt::essai::GarderCapture(f.grab(), "selection-avec-coche.png");
    f.BoutonValider()->setFocus();
    f.BoutonValider()->click();
    if (f.isVisible()) f.done(3);
  });
  EXPECT_EQ(f.AfficherSelectionDeploie(true), 1);
  EXPECT_EQ(f.modifiees, (std::vector<uint32_t>{11}));
}

// Real mouse clicks at the cells' places on the form: a click on a tick
// toggles it, and the validation sees the change. The clicks once reached
// nothing: the ticks stayed as they were and validating changed nothing.
TEST(SelectionAvecCoche, ClicSourisSurLaCocheEtValidation) {
  TPickerEssai f;
  f.Lignes().NombreObjets = 2;
  f.Lignes().AjouterLigne(20, 0, 2, 0, 0, false, 12, "Anglais");
  QTimer::singleShot(0, [&] {
    QApplication::setActiveWindow(&f);
    TKvdStringList* l = f.ListePartieDiplome()->Liste();
    ASSERT_EQ(f.Affichees().size(), 2u);
    ASSERT_EQ(f.Affichees()[1]->Nom, "Anglais");
    // At a point of the form: the widget under it gets the press and release.
    const auto cliquer = [&f](QPoint surFiche) {
      QWidget* cible = f.childAt(surFiche);
      ASSERT_NE(cible, nullptr);
      QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(&f, surFiche));
    };
    const auto cellule = [&](int32_t colonne, int32_t ligne) {
      return l->viewport()->mapTo(&f, l->RectangleCellule(colonne, ligne).center());
    };
    cliquer(cellule(0, 2));  // "Anglais" held by none: ticks
    EXPECT_TRUE(f.Affichees()[1]->Coche);
    cliquer(cellule(0, 2));  // unticks
    EXPECT_FALSE(f.Affichees()[1]->Coche);
    cliquer(cellule(0, 2));
    EXPECT_TRUE(f.Affichees()[1]->Coche);
    EXPECT_FALSE(f.Affichees()[0]->Modifie);  // the other rows stay as they were
    vt::essai::GarderCapture(f.grab(), "selection-avec-coche-souris.png");
    cliquer(f.BoutonValider()->mapTo(&f, f.BoutonValider()->rect().center()));
    if (f.isVisible()) f.done(3);
  });
  EXPECT_EQ(f.AfficherSelectionDeploie(true), 1);
  EXPECT_EQ(f.modifiees, (std::vector<uint32_t>{20}));
}

// The share of a cell's inside that is not its background: zero when
// nothing was drawn there.
int EncreDansCellule(TKvdStringList* l, int32_t colonne, int32_t ligne) {
  const QImage image = l->viewport()->grab().toImage();
  const QRect r = l->RectangleCellule(colonne, ligne).adjusted(2, 2, -2, -2);
  const QRgb fond = image.pixel(r.topLeft());
  int encre = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) encre += image.pixel(x, y) != fond;
  return encre;
}

// The titles were left blank: the columns had no title routine.
TEST(SelectionAvecCoche, TitresDesColonnesEtTriParFamille) {
  TFicheSelectionAvecCocheEtDeploie f;
  f.Lignes().AjouterLigne(10, 0, 1, 0, 0, false, 30, "BTS SIO");
  f.Lignes().AjouterLigne(20, 0, 2, 0, 0, false, 12, "Anglais");
  f.Lignes().AjouterRubrique(4, "Tertiaire");
  f.Lignes().AjouterRubrique(0, "");
  f.FamillesDiplomes = [] { return std::vector<std::pair<int32_t, std::string>>{{3, "Secteurs"}}; };
  f.Familles.SousFamilleDuDiplome = [](uint32_t d, int32_t) { return d == 10 ? 4u : 0u; };
  f.Familles.DansLaFamille = [](int32_t sf, int32_t) { return sf == 4; };
  std::vector<std::string> vus;
  QTimer::singleShot(0, [&] {
    TKvdStringList* l = f.ListePartieDiplome()->Liste();
    ASSERT_EQ(l->FixedRows(), 1);
    for (int32_t colonne : {0, 1, 2}) EXPECT_GT(EncreDansCellule(l, colonne, 0), 0) << colonne;
    // The green tick after the order's name belongs to the assignment order.
    EXPECT_EQ(f.LabelTri()->text(), "Affectation");
    EXPECT_TRUE(f.ImageTri()->isVisible());
    // The sort menu: the three orders, a separator, the family.
    TQLPopupMenu* menu = f.ConstruireMenuTri();
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 5);
    EXPECT_TRUE(actions[3]->isSeparator());
    actions[4]->trigger();
    EXPECT_EQ(f.LabelTri()->text(), "Secteurs");
    EXPECT_FALSE(f.ImageTri()->isVisible());
    for (const auto* x : f.Affichees()) vus.push_back(x->EstRubrique() ? "[" + x->Nom + "]" : x->Nom);
    vt::essai::GarderCapture(f.grab(), "selection-avec-coche-familles.png");
    f.done(2);
  });
  TFicheSelectionAvecCocheEtDeploie::TriCourant() = TriAffectation;
  f.AfficherSelectionDeploie(true);
  EXPECT_EQ(vus, (std::vector<std::string>{"[]", "Anglais", "[Tertiaire]", "BTS SIO"}));
  TFicheSelectionAvecCocheEtDeploie::TriCourant() = TriAffectation;
}

}  // namespace
}  // namespace vt
