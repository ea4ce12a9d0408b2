// The typologies as the installed port lists them from the table: in the
// order of their names, the fixed ones marked predefined.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "data/typologies/SupTypologieCours.h"
#include "screens/courses/typologies/InstallationTypologies.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/selection/FicheSelection.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "tests/data/tables/BaseTables.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Checks what InstallerTypologies puts behind the global ports, using the tables of the base
// fixture. A test creates its rows first, installs the ports, then calls them as a screen would:
// Lister for the list, or DessinerTypologie for the line painted in a course block. The row number
// that CreerArticle writes back ties the stored row to the answer.
class TypologiesDeLaTable : public BaseTables {
 protected:
  void TearDown() override {
    // The ports are global, so they are emptied before the base fixture tears down, and no hook
    // outlives the tables it was installed over.
    PortTypologies() = {};
    PortsDialogues().Nouveau = {};
    InstallerPortsGrilleCours({});
    BaseTables::TearDown();
  }
};

TEST_F(TypologiesDeLaTable, ListedInNameOrderWithThePredefinedOnes) {
  CreerTypologiesParDefautSiAbsentes();
  TypeTypologieCoursXi t;
  InitialiserTypologieCours(t);
  t.Nom.Definir("Atelier");
  t.Duree = 3;
  uint32_t atelier = 0;
  ASSERT_FALSE(Table("TYPOLOGIECOURS")->CreerArticle(&t, atelier));
  InstallerTypologies();
  const std::vector<TypeTypologieListee> liste = PortTypologies().Lister();
  std::vector<std::string> noms;
  // The star folds the predefined flag into the name, so a single comparison checks both order and
  // flag.
  for (const auto& x : liste) noms.push_back(x.nom + (x.predefinie ? "*" : ""));
  EXPECT_EQ(noms, (std::vector<std::string>{"Atelier", "Aucun*", "Cours*", "Option*", "TD*", "TP*"}));
  EXPECT_EQ(liste[0].numero, atelier);
  EXPECT_EQ(liste[0].duree, 3);
}

// A course block's typology line: the typology's colour marker and name
// over the block's background; a block without typology keeps its text.
TEST_F(TypologiesDeLaTable, TypologyLineOfACourseBlock) {
  TypeTypologieCoursXi t;
  InitialiserTypologieCours(t);
  t.Nom.Definir("Atelier");
  // The low byte holds red here, while QColor takes red first; the marker is therefore counted
  // below as Qt::red.
  t.Couleur = 0x0000FF;  // red
  uint32_t atelier = 0;
  ASSERT_FALSE(Table("TYPOLOGIECOURS")->CreerArticle(&t, atelier));
  InstallerTypologies();
  const auto& dessiner = PortsGrilleCours().DessinerTypologie;
  ASSERT_TRUE(dessiner);

  const QColor fond(0xC0, 0xE0, 0xFF);
  QImage image(120, 18, QImage::Format_RGB32);
  image.fill(fond);
  QPainter p(&image);
  p.setBrush(Qt::yellow);
  EXPECT_FALSE(dessiner(p, image.rect(), 0));
  EXPECT_FALSE(dessiner(p, image.rect(), 999));
  EXPECT_TRUE(dessiner(p, image.rect(), atelier));
  EXPECT_EQ(p.brush().color(), QColor(Qt::yellow)) << "the block's brush is given back";
  p.end();
  vt::essai::GarderCapture(image, "x69_typologie_bloc.png");
  // Of the 120 x 18 = 2160 pixels, more than 1080 must keep the exact background colour. Blended
  // glyph edges fall under autres.
  int rouges = 0, fonds = 0, autres = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c == QColor(Qt::red)) ++rouges;
      else if (c == fond) ++fonds;
      else ++autres;
    }
  EXPECT_GT(rouges, 4) << "the colour marker";
  EXPECT_GT(fonds, image.width() * image.height() / 2) << "the background is not painted over";
  EXPECT_GT(autres, 0) << "the name";
}

}  // namespace
}  // namespace vt::essai
