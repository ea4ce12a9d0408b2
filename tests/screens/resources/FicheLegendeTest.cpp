// The course sheet's legend: its texts and their placement rules, and the
// window shown beside the sheet through the sheet's port.

#include "screens/resources/sheets/FicheLegende.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/resources/InstallationSallesGroupes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

TEST(FicheLegende, TextesEtPlacementDesLignes) {
  TFicheLegende f;
  const auto texte = [&f](const char* nom) { return f.Libelle(nom)->text().toStdString(); };
  EXPECT_EQ(f.Caption().toStdString(), EcrFicheCoursLegendeTitre.Texte());
  EXPECT_EQ(texte("LabelLegendeMatiere"), SupConstMatiere7.Texte());
  EXPECT_EQ(texte("LabelRessourceVerrouilleeRougeInfo"), " " + EcrFicheCoursRessourceVerrouilleeRougeInfo.Texte());
  EXPECT_EQ(texte("LabelLegendePlus2"), "+");
  // No base: the configuration's default, entered headcounts.
  EXPECT_EQ(texte("LabelEffectif"), EcrParametrePreferencesGeneralesAffichageDetailsEffectifs2.Texte());
  // A text after a swatch starts 2 pixels on, after a picture 7.
  EXPECT_EQ(f.Libelle("LabelVoeuCoursInfo")->x(), f.Libelle("LabelVoeuCours")->geometry().right() + 3);
  EXPECT_EQ(f.Libelle("LabelIntercoursInfo")->x(), f.Libelle("ImageIntercours")->geometry().right() + 8);
  // The "+" rows: red text, "+", picture and text, each 2 pixels apart.
  EXPECT_EQ(f.Libelle("LabelLegendePlus1")->x(), f.Libelle("LabelRessourceVerrouilleeRouge")->geometry().right() + 3);
  EXPECT_EQ(f.Libelle("ImageRessourceVerrouillee")->x(), f.Libelle("LabelLegendePlus1")->geometry().right() + 3);
  EXPECT_EQ(f.Libelle("ImageRessourceVerrouillee")->size(), QSize(10, 10));
  // The "<" and "G" texts line up with the subject incompatibility's.
  EXPECT_EQ(f.Libelle("LabelLegendeGroupeDeSalle")->x(), f.Libelle("LabelIncompatibiliteMatiereInfo")->x());
  EXPECT_EQ(f.Libelle("LabelLegendeCapaciteSalleInsuffisanteInfo")->x(),
            f.Libelle("LabelIncompatibiliteMatiereInfo")->x());
  EXPECT_FALSE(f.Libelle("ImagePauses")->pixmap().isNull());
  vt::essai::GarderCapture(f.grab(), "legende.png");
}

TEST(FicheLegende, MontreeBesideLaFicheEtRelacheeParSaCroix) {
  InstallerEcransSallesEtGroupes();
  const QRect ecran = QGuiApplication::primaryScreen()->geometry();
  const QRect fiche(ecran.left() + 500, ecran.top() + 50, 300, 400);
  PortLegendeFicheCours().Afficher(fiche);
  TFicheLegende* legende = LegendeFicheCours();
  ASSERT_NE(legende, nullptr);
  EXPECT_TRUE(legende->isVisible());
  EXPECT_EQ(legende->frameGeometry().right() + 1, fiche.left()) << "left of the sheet";
  EXPECT_EQ(legende->frameGeometry().top(), fiche.top());
  EXPECT_TRUE(legende->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_TRUE(legende->windowFlags() & Qt::WindowStaysOnTopHint);
  // Moved away by the planner: a later show leaves it there.
  legende->move(ecran.left(), ecran.bottom() - legende->height());
  const QPoint ailleurs = legende->pos();
  PortLegendeFicheCours().Afficher(fiche);
  EXPECT_EQ(legende->pos(), ailleurs);
  PortLegendeFicheCours().Masquer();
  EXPECT_FALSE(legende->isVisible());

  // The sheet's button shows it; its own close box releases the button.
  TFicheCours* sheet = TFicheCours::Instance(true);
  ASSERT_NE(sheet, nullptr);
  sheet->BasculerLegende();
  EXPECT_TRUE(legende->isVisible());
  EXPECT_TRUE(sheet->BoutonLegende()->isChecked());
  legende->close();
  EXPECT_FALSE(sheet->LegendeAffichee());
  EXPECT_FALSE(sheet->BoutonLegende()->isChecked());
  EXPECT_EQ(sheet->BoutonLegende()->toolTip().toStdString(), EcrFicheCoursHintMontrerLegende.Texte());
  LibererFicheCours();
  delete legende;
}

}  // namespace
}  // namespace vt::essai
