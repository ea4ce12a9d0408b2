// The subject-extraction dialog over a fake subject table: its colour rows,
// its family tree ticked with the mouse, and the marks written by its three
// buttons.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <map>

#include "screens/courses/extractionressources/FicheExtractionMatiere.h"
#include "tests/ui/lists/multi/CliquerNoeud.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

constexpr uint32_t Rouge = 0x0000FF, Vert = 0x00FF00, Gris = 0x808080;

struct Matieres {
  // 1 the default subject; 2 and 3 red, 3 in sub-family 11; 4 green in 11
  // and 12; 5 grey without family.
  std::vector<TypeMatiereListee> matieres{
      {1, {true, {}, false, Gris, true}},   {2, {false, {}, false, Rouge, false}},
      {3, {false, {11}, true, Rouge, true}}, {4, {false, {11, 12}, true, Vert, false}},
      {5, {false, {}, false, Gris, false}}};
  bool avecFamilles = true;
  std::map<uint32_t, bool> ecrites;
  int apres = 0;
  std::vector<uint32_t> selection;
  int vidages = 0;

  void Installer() {
    TypePortExtractionMatieres p;
    p.Matieres = [this] { return matieres; };
    p.Familles = [this] {
      return avecFamilles ? std::vector<TypeFamilleExtraction>{{"Pôles", {{11, "Sciences"}, {12, "Langues"}}}}
                          : std::vector<TypeFamilleExtraction>{};
    };
    p.Cocher = [this](uint32_t m, bool marque) { ecrites[m] = marque; };
    p.ApresExtraction = [this] { ++apres; };
    p.Selection = [this] { return selection; };
    p.ViderSelection = [this] { ++vidages; };
    PortExtractionMatieres() = std::move(p);
  }
};

class FicheExtractionMatiereTest : public ::testing::Test {
 protected:
  void TearDown() override { PortExtractionMatieres() = {}; }
  Matieres table;
};

TEST_F(FicheExtractionMatiereTest, OneRowPerColourInHueOrderWithItsCount) {
  table.Installer();
  TFicheExtractionMatiere fiche;
  // Red (hue 0), green (80), grey (160 without saturation) then counts.
  const std::vector<std::pair<uint32_t, uint32_t>> attendues{{Rouge, 2}, {Vert, 1}, {Gris, 2}};
  EXPECT_EQ(fiche.Couleurs(), attendues);
  EXPECT_EQ(fiche.ListeCouleurs()->Liste()->RowCount(), 1 + 3) << "a title row, then a colour a row";
  EXPECT_FALSE(fiche.PanelFenetreFamille()->isHidden());
  EXPECT_TRUE(fiche.RbAuMoinsUne()->isChecked());
  EXPECT_FALSE(fiche.BtnDepuisListeMatieres()->isChecked());
  fiche.ListeCouleursSurSelection(0);
  fiche.ListeCouleursSurSelection(2);
  fiche.ListeCouleursSurSelection(2);  // a second click gives it up
  EXPECT_EQ(fiche.Criteres(0).couleurs, std::set<uint32_t>{Rouge});
  // The skinned tree: the family's folder, its sub-families under it, none ticked.
  TQLSkinTreeControl* arbre = fiche.ChoixRubriquesTreeControl();
  ASSERT_EQ(arbre->Arbre()->topLevelItemCount(), 1);
  EXPECT_EQ(arbre->Arbre()->topLevelItem(0)->text(0).toStdString(), "Pôles");
  EXPECT_EQ(arbre->Valeurs(), (std::vector<int32_t>{11, 12}));
  EXPECT_TRUE(fiche.Criteres(0).sousFamilles.empty());
  fiche.show();
  QApplication::processEvents();
  CliquerCocheNoeud(*arbre, 11);
  EXPECT_EQ(fiche.Criteres(0).sousFamilles, std::set<uint32_t>{11});
  vt::essai::GarderCapture(fiche.grab(), "fiche_extraction_matieres.png");
  // A second click gives it up.
  CliquerCocheNoeud(*arbre, 11);
  EXPECT_TRUE(fiche.Criteres(0).sousFamilles.empty());
}

TEST_F(FicheExtractionMatiereTest, ButtonsWriteOnlyTheMarksThatChange) {
  struct Cas {
    const char* nom;
    uint8_t mode;
    bool rouge, sciences, toutes;
    std::map<uint32_t, bool> ecrites;
  };
  const Cas cas[] = {
      // Red only: 2 joins, 3 stays, the default subject stays.
      {"replace by a colour", 0, true, false, false, {{2, true}}},
      // Sciences: 3 and 4 match; 2 and 5 have no link and go.
      {"replace by a sub-family", 0, false, true, false, {{4, true}}},
      {"add a sub-family", 1, false, true, false, {{4, true}}},
      // The default subject matches every criterion, so removing takes it
      // out of the extraction too.
      {"remove red", 2, true, false, false, {{1, false}, {3, false}}},
      // Nothing chosen: every subject matches.
      {"replace with no criterion", 0, false, false, false, {{2, true}, {4, true}, {5, true}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    table.ecrites.clear();
    table.Installer();
    TFicheExtractionMatiere fiche;
    if (c.rouge) fiche.ListeCouleursSurSelection(0);
    if (c.sciences) {
      fiche.show();
      QApplication::processEvents();
      CliquerCocheNoeud(*fiche.ChoixRubriquesTreeControl(), 11);
    }
    fiche.BtnExtraireClick(c.mode);
    EXPECT_EQ(table.ecrites, c.ecrites);
  }
  EXPECT_EQ(table.apres, 5);
}

TEST_F(FicheExtractionMatiereTest, AllSubFamiliesAndTheRestriction) {
  table.Installer();
  TFicheExtractionMatiere fiche;
  fiche.show();
  QApplication::processEvents();
  CliquerCocheNoeud(*fiche.ChoixRubriquesTreeControl(), 11);
  CliquerCocheNoeud(*fiche.ChoixRubriquesTreeControl(), 12);
  fiche.RbToutesLesRubriques()->setChecked(true);
  EXPECT_FALSE(fiche.RbAuMoinsUne()->isChecked());
  // Only 4 is in both; with the restriction, the unmarked 4 is left alone
  // and 3 loses its mark.
  fiche.BtnDepuisListeMatieres()->setChecked(true);
  fiche.BtnExtraireClick(0);
  EXPECT_EQ(table.ecrites, (std::map<uint32_t, bool>{{3, false}}));
}

TEST_F(FicheExtractionMatiereTest, ListCommandsByTag) {
  struct Cas {
    const char* nom;
    uint8_t tag;
    std::map<uint32_t, bool> ecrites;
    int vidages;
  };
  // Subjects 2 and 3 selected; 1 (default) and 3 marked before.
  const Cas cas[] = {
      {"all", TagToutExtraire, {{2, true}, {4, true}, {5, true}}, 0},
      // The default subject stays extracted though not selected.
      {"the selection", TagExtraireSelection, {{2, true}}, 0},
      {"remove the selection", TagEnleverSelection, {{3, false}}, 1},
      {"another tag changes nothing", TagRessourcesPresentes, {}, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    table.ecrites.clear();
    table.vidages = 0;
    table.selection = {3, 2};
    table.Installer();
    ExtraireMatieresDeLaListe(c.tag);
    EXPECT_EQ(table.ecrites, c.ecrites);
    EXPECT_EQ(table.vidages, c.vidages);
  }
}

TEST_F(FicheExtractionMatiereTest, WithoutFamiliesOnlyTheColoursShow) {
  table.avecFamilles = false;
  table.Installer();
  TFicheExtractionMatiere fiche;
  EXPECT_TRUE(fiche.PanelFenetreFamille()->isHidden());
  EXPECT_TRUE(fiche.Criteres(0).sousFamilles.empty());
}

}  // namespace
}  // namespace vt::essai
