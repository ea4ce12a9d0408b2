// The rooms' extraction dialog, driven with the mouse: a click on a site's
// row of the skinned site list ticks it and makes it a criterion, a second
// click lets it go; the week grid takes a stroke of the brush from the cell
// pressed to the cell released and paints it; a click on a sub-family's
// box of the skinned family tree makes it a criterion.

#include "screens/selection/affichages/FicheExtractionRessource.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "screens/courses/extraction/FicheExtractionCours.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "tests/ui/lists/multi/CliquerNoeud.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class FicheExtractionRessourceTest : public BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    ancien_ = PortsDialogueExtraction();
    TPortsDialogueExtraction& p = PortsDialogueExtraction();
    p.Sites = [] { return TPortsDialogueExtraction::TLignes{{5, "Nord"}, {9, "Sud"}}; };
    p.Jours = [](uint64_t, const std::string&) { return std::vector<std::string>{"Lundi", "Mardi", "Mercredi"}; };
    p.PlacesParJour = [] { return 4u; };
  }
  void TearDown() override {
    PortsDialogueExtraction() = ancien_;
    ViderInfosListes();
    BaseEleves::TearDown();
  }
  TPortsDialogueExtraction ancien_;
};

TEST_F(FicheExtractionRessourceTest, UnClicSurUnSiteLeChoisitUnSecondLeRelache) {
  TFicheExtractionRessource fiche(TypeGenreRessource::Salle, "SALLES");
  fiche.show();
  QApplication::processEvents();
  TQLSkinListe* sites = fiche.ListeSites();
  ASSERT_TRUE(sites->isVisible());
  TKvdStringList* l = sites->Liste();
  const int32_t ligne = fiche.LigneSite(9);
  ASSERT_EQ(ligne, 2);
  auto cliquer = [&] {
    const QRect cellule = l->RectangleCellule(1, l->FixedRows() + ligne - 1);
    QTest::mouseClick(fiche.windowHandle(), Qt::LeftButton, {}, l->viewport()->mapTo(&fiche, cellule.center()));
    QApplication::processEvents();
  };
  cliquer();
  EXPECT_EQ(fiche.SitesChoisis(), (std::set<uint32_t>{9}));
  EXPECT_EQ(fiche.Criteres().Sites, (std::set<uint32_t>{9}));
  // The tick is drawn in the chosen site's first cell only.
  const QImage image = l->viewport()->grab().toImage();
  auto coche = [&](int32_t rangee) {
    const QRect r = l->RectangleCellule(0, l->FixedRows() + rangee - 1);
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (QColor c(image.pixel(x, y)); c.green() > 120 && c.red() < 100 && c.blue() < 100) return true;
    return false;
  };
  EXPECT_TRUE(coche(2));
  EXPECT_FALSE(coche(1));
  cliquer();
  EXPECT_TRUE(fiche.SitesChoisis().empty());
  EXPECT_TRUE(fiche.Criteres().Sites.empty());
  fiche.close();
}

TEST_F(FicheExtractionRessourceTest, LeTraitDuPinceauVaDeLaCellulePresseeALaCelluleLachee) {
  TFicheExtractionRessource fiche(TypeGenreRessource::Salle, "SALLES");
  fiche.show();
  QApplication::processEvents();
  TQLCustomGrille* grille = fiche.Grille();
  ASSERT_EQ(grille->ColCount(), 3);
  ASSERT_EQ(grille->RowCount(), 4);
  auto centre = [&](int32_t jour, int32_t tranche) {
    const TRect r = grille->RectangleCellule({jour, tranche});
    return grille->GetScrollBox()->CellArea()->mapTo(&fiche, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  };
  QWindow* w = fiche.windowHandle();
  // Monday's second place to Tuesday's third: four places painted occupied.
  QTest::mousePress(w, Qt::LeftButton, {}, centre(0, 1));
  QTest::mouseMove(w, centre(1, 2));
  QTest::mouseRelease(w, Qt::LeftButton, {}, centre(1, 2));
  QApplication::processEvents();
  std::vector<size_t> peintes;
  const TCriteresRessources k = fiche.Criteres();
  for (size_t p = 0; p < k.Occupees.size(); ++p)
    if (k.Occupees[p]) peintes.push_back(p);
  EXPECT_EQ(peintes, (std::vector<size_t>{1, 2, 5, 6}));
  EXPECT_TRUE(fiche.ObjetDomaine()->isEnabled());
  const QImage image = fiche.grab().toImage();
  EXPECT_EQ(QColor(image.pixel(centre(1, 2))), QColor(0, 0, 255));
  EXPECT_NE(QColor(image.pixel(centre(2, 2))), QColor(0, 0, 255));
  // The free brush over a painted cell paints it aqua and clears its blue.
  fiche.ChoisirPinceau(false);
  QTest::mouseClick(w, Qt::LeftButton, {}, centre(0, 1));
  QApplication::processEvents();
  const TCriteresRessources apres = fiche.Criteres();
  EXPECT_FALSE(apres.Occupees[1]);
  EXPECT_TRUE(apres.Libres[1]);
  EXPECT_EQ(QColor(fiche.grab().toImage().pixel(centre(0, 1))), QColor(0, 255, 255));
  fiche.close();
}

TEST_F(FicheExtractionRessourceTest, UnClicSurUneRubriqueDeLArbreEnFaitUnCritere) {
  const uint32_t equipement = Famille("Equipement", TypeGenresFamilles{GF_Salles});
  const uint32_t projecteur = SousFamille(equipement, "Projecteur");
  const uint32_t tableau = SousFamille(equipement, "Tableau");
  Famille("Sans rubrique", TypeGenresFamilles{GF_Salles});
  Famille("Des enseignants", TypeGenresFamilles{GF_Professeurs});
  TFicheExtractionRessource fiche(TypeGenreRessource::Salle, "SALLES");
  fiche.show();
  QApplication::processEvents();
  // The rooms' family with sub-families alone, as a folder over its boxes.
  TQLSkinTreeControl* arbre = fiche.Familles();
  ASSERT_TRUE(arbre->isVisible());
  ASSERT_EQ(arbre->Arbre()->topLevelItemCount(), 1);
  EXPECT_EQ(arbre->Arbre()->topLevelItem(0)->text(0).toStdString(), "Equipement");
  EXPECT_TRUE(arbre->Arbre()->topLevelItem(0)->isExpanded());
  EXPECT_EQ(arbre->Valeurs(), (std::vector<int32_t>{int32_t(projecteur), int32_t(tableau)}));
  EXPECT_TRUE(fiche.Criteres().SousFamilles.empty());
  CliquerCocheNoeud(*arbre, int32_t(tableau));
  EXPECT_EQ(fiche.Criteres().SousFamilles, (std::set<uint32_t>{tableau}));
  EXPECT_FALSE(fiche.Criteres().Toutes);
  vt::essai::GarderCapture(fiche.grab(), "extraction-salles-rubriques.png");
  CliquerCocheNoeud(*arbre, int32_t(tableau));
  EXPECT_TRUE(fiche.Criteres().SousFamilles.empty());
  fiche.close();
}

}  // namespace
}  // namespace vt::essai
