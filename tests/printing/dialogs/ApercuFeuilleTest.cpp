// The sketch of a printed sheet: its scale and margins, the grids and
// sample courses, label sheets, and the properties' edge cases.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "printing/dialogs/ApercuFeuille.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using P = TQLSkinImpressionPrevi;

void Peindre(P& panneau, const QString& png = {}) {
  QImage image(panneau.size(), QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter p(&image);
  panneau.Dessiner(p);
  p.end();
  if (!png.isEmpty()) vt::essai::GarderCapture(image, png);
}

TEST(ApercuFeuille, SheetGridsAndLabels) {
  P panneau;
  panneau.resize(216, 303);
  panneau.Items1 = {"Lun", "Mar", "Mer", "Jeu", "Ven"};
  panneau.Items2 = {"8h", "9h", "10h", "11h", "12h", "13h", "14h", "15h"};
  panneau.MargeGauche = panneau.MargeDroite = panneau.MargeHaut = panneau.MargeBas = 10;
  panneau.AfficheLaDate = panneau.AfficheDemiPension = true;
  panneau.CouleurCoursTemoin = P::PreviCouleurFondMatiere;
  Peindre(panneau, "veltaro-apercu-feuille.png");
  // A portrait A4 sheet fills the height less 6 pixels, centred.
  EXPECT_EQ(panneau.Feuille(), QRect(3, 3, 210, 297));
  EXPECT_DOUBLE_EQ(panneau.Echelle(), 1.0);
  ASSERT_EQ(panneau.Grilles.size(), 1u);
  EXPECT_EQ(panneau.CoursTemoins.size(), 4u);

  panneau.FixerNombreX(2);
  panneau.FixerNombreX(0);  // ignored
  panneau.FixerNombreY(2);
  Peindre(panneau);
  EXPECT_EQ(panneau.NombreX, 2);
  EXPECT_EQ(panneau.Grilles.size(), 4u);

  // Without items no cells, so no sample course.
  panneau.Items1.clear();
  Peindre(panneau);
  EXPECT_TRUE(panneau.CoursTemoins.empty());

  // A long foot is cut to the inner width, and stays cut.
  panneau.PiedDePage = true;
  panneau.LibellePiedDePage = QString(300, 'x');
  Peindre(panneau);
  const int32_t coupe = int32_t(panneau.LibellePiedDePage.size());
  EXPECT_LT(coupe, 300);
  EXPECT_GT(coupe, 0);

  panneau.TypeDessin = P::PlancheEtiquettes;
  panneau.NombreX = 3;
  panneau.NombreY = 8;
  panneau.LargeurEtiquette = 63;
  panneau.HauteurEtiquette = 33;
  Peindre(panneau);
  ASSERT_EQ(panneau.Etiquettes.size(), 24u);
  // Three labels of 63 mm do not fit the 190 mm within the margins less 4:
  // each gets a third of 186; eight of 33 mm fit the height.
  EXPECT_EQ(panneau.Etiquettes[8].left() - panneau.Etiquettes[0].left(), 62);
  EXPECT_EQ(panneau.Etiquettes[1].top() - panneau.Etiquettes[0].top(), 33);

  // A sheet of no width draws nothing but the panel.
  panneau.LargeurPage = 0;
  Peindre(panneau);
  EXPECT_TRUE(panneau.Etiquettes.empty());
}

TEST(ApercuFeuille, ReversedReadingOfTheCurrentAxis) {
  P panneau;
  panneau.Items1 = {"a", "b", "c"};
  panneau.Items2 = {"1", "2"};
  panneau.FixerSensLectureInverse(true);
  EXPECT_EQ(panneau.Items1, (QStringList{"c", "b", "a"}));
  EXPECT_EQ(panneau.Items2, (QStringList{"1", "2"}));
  panneau.Orientation = P::Ordonnee;
  panneau.FixerSensLectureInverse(false);
  EXPECT_EQ(panneau.Items2, (QStringList{"2", "1"}));
}

}  // namespace
}  // namespace vt::essai
