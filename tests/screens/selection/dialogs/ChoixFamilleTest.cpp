/*
 * Drives the family-choice dialog through its ports: the fixture's lambdas supply families and
 * memberships, and the apply port copies what the dialog sends back into fixture members for the
 * test to check. One test runs the modal dialog from end to end, with the user's steps queued on a
 * timer before it opens. The others build the form without showing it or call the title and text
 * functions directly. The port table is shared, so a test adjusts its ports before building the
 * form, and TearDown empties the table.
 */
#include "screens/selection/ChoixFamille.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <cstdlib>

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

class ChoixFamille : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& p = PortsChoixFamille();
    p.Familles = [this](TypeGenreFamilles) {
      std::vector<TPortsChoixFamille::TFamille> f;
      // Sub-family numbers derive from the family's: family 2 holds 201 and 202. The count is read
      // when the dialog asks, so a test can still change it before building the form.
      for (uint32_t i = 1; i <= nombreFamilles; ++i)
        f.push_back({i, "Famille " + std::to_string(i),
                     {{i * 100 + 1, "Premier étage"}, {i * 100 + 2, "Second étage"}}});
      return f;
    };
    // Only element 7 is in 101, so selecting 7, 8 and 9 gives that sub-family a mixed state.
    p.Appartient = [](uint32_t e, TypeGenreFamilles, uint32_t sf) { return sf == 101 && e == 7; };
    p.Appliquer = [this](const std::vector<uint32_t>& e, TypeGenreFamilles g, const std::vector<uint32_t>& v,
                         const std::vector<uint32_t>& gr) {
      elements = e;
      genre = g;
      vertes = v;
      grises = gr;
      return true;
    };
  }
  // The lambdas capture the fixture; left in the table, they would outlive it.
  void TearDown() override { PortsChoixFamille() = {}; }
  uint32_t nombreFamilles = 4;
  std::vector<uint32_t> elements, vertes, grises;
  TypeGenreFamilles genre = GF_Matieres;
};

TEST_F(ChoixFamille, GrilleClicsEtValidation) {
  // Queued first because OuvrirChoixFamille blocks: its own modal loop fires the timer.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheChoixFamille*>(w); f && f->isVisible()) {
        QApplication::setActiveWindow(f);
        // Four families: three column pairs in view, the list scrolls.
        EXPECT_EQ(f->ListeFamille()->NombreColonnes(), 8);
        EXPECT_EQ(f->ListeFamille()->width(), 3 * 242 + 17);
        EXPECT_EQ(f->Etats().Etat(0, 0), 1);  // one room of three
        f->CliquerCellule(3, 1);              // family 2, second sub-family: ticked
        vt::essai::GarderCapture(f->grab(), "choix-famille.png");
        f->BtnValider()->setFocus();
        f->BtnValider()->click();
        if (f->isVisible()) f->done(3);
      }
  });
  EXPECT_TRUE(OuvrirChoixFamille(GF_Salles, {7, 8, 9}, "Familles des salles", QRect(100, 100, 80, 19)));
  EXPECT_EQ(elements, (std::vector<uint32_t>{7, 8, 9}));
  EXPECT_EQ(genre, GF_Salles);
  EXPECT_EQ(vertes, (std::vector<uint32_t>{202}));
  EXPECT_EQ(grises, (std::vector<uint32_t>{101}));
}

TEST_F(ChoixFamille, DefilementParPairesEtFamilleAffichee) {
  PortsChoixFamille().FamilleAffichee = [](TypeGenreFamilles) { return 4u; };
  TFicheChoixFamille f(GF_Salles, {7}, "Familles");
  TKvdStringList* l = f.ListeFamille()->Liste();
  EXPECT_EQ(l->ColonneGauche(), 2);  // the fourth family in view, last of three
  // An odd column is carried on to the next even one in the direction of the move: from 2, asking
  // for 3 gives 4; from 4, asking for 1 gives 0.
  l->SetColonneGauche(3);            // would show a name without its tick
  EXPECT_EQ(l->ColonneGauche(), 4);
  l->SetColonneGauche(1);
  EXPECT_EQ(l->ColonneGauche(), 0);
}

TEST_F(ChoixFamille, SansFamille) {
  nombreFamilles = 0;
  TFicheChoixFamille f(GF_Cursus, {3}, "Cursus");
  // The form is never shown, so isVisible() would be false for both widgets; isVisibleTo tells
  // what would appear with it.
  EXPECT_TRUE(f.PanelAucuneFamille()->isVisibleTo(&f));
  EXPECT_FALSE(f.ListeFamille()->isVisibleTo(&f));
  EXPECT_FALSE(f.BtnValider()->isEnabled());
  EXPECT_EQ(f.PanelAucuneFamille()->text(), QString::fromStdString(EcrChFamAucuneFamillePourCursus.Texte()));
}

// The caption names the tab's item when it is alone, the kind when several
// are selected; no title given takes it.
TEST_F(ChoixFamille, TitreParOnglet) {
  PortsChoixFamille().LibelleElement = [](uint32_t e, TypeGenreFamilles) { return "N" + std::to_string(e); };
  auto T = [](const TChaineRessource& t) { return QString::fromStdString(t.Texte()); };
  struct Cas {
    TypeGenreFamilles genre;
    std::vector<uint32_t> elements;
    QString titre;
  } cas[] = {
      {GF_Professeurs, {7}, T(EcrChFamFamilleDeLEnseignant) + " N7"},
      {GF_Professeurs, {7, 8}, T(EcrChFamFamilleEnseignants) + " "},
      {GF_Classes, {2}, T(EcrChFamFamilleDuDiplome) + " N2"},
      {GF_Salles, {1, 2, 3}, T(EcrChFamFamilleSalles) + " "},
      {GF_Matieres, {5}, T(EcrChFamFamilleDeLaMatiere) + " N5"},
      {GF_Matieres, {5, 6}, T(EcrChFamFamilleMatieres)},
      {GF_Eleves, {4}, T(EcrChFamFamilleEleve) + " N4"},
      {GF_Modules, {4, 9}, T(EcrChFamFamilleModules) + " "},
      {GF_Cursus, {4}, T(EcrChFamFamilleCursus) + " N4"},
  };
  // The comparison is exact, down to the trailing space that several teachers, rooms or modules
  // leave in the title and several subjects do not.
  for (const Cas& c : cas) EXPECT_EQ(TitreChoixFamille(c.genre, c.elements), c.titre) << int(c.genre);
  TFicheChoixFamille f(GF_Salles, {7}, "");
  EXPECT_EQ(f.Caption(), T(EcrChFamFamilleDeLaSalle) + " N7");
  EXPECT_EQ(TexteAucuneFamille(GF_Professeurs), T(EcrChFamAucuneFamillePourEnseignants));
  EXPECT_EQ(TexteAucuneFamille(GF_Modules), T(EcrChFamAucuneFamillePourModule));
}

}  // namespace
}  // namespace vt
