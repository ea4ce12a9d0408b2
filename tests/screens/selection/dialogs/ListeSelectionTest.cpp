#include "screens/selection/ListeSelection.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SkinMemo.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void CapturerListe(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

// Plays the user's steps once the picker is shown.
void Pendant(std::function<void(TFicheListeSelection&)> etapes) {
  QTimer::singleShot(0, [etapes] {
    auto* f = qobject_cast<TFicheListeSelection*>(QApplication::activeModalWidget());
    ASSERT_NE(f, nullptr);
    QApplication::setActiveWindow(f);
    etapes(*f);
    if (f->isVisible()) f->done(3);
  });
}

class ListeSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    AvecElevesSansClasse() = false;
    PortsSelectionEleves().Candidats = [] {
      std::vector<TEleveCandidat> c(4);
      c[0] = {10, "Martin", "Zoe", "BTS 1", true, false, true, false, true};
      c[1] = {11, "Bernard", "Anne", "BTS 2", true, false, true, false, true};
      c[2] = {12, "Abel", "Paul", "", false, false, true, false, true};
      c[3] = {13, "Claude", "Ines", "BTS 1", true, false, true, true, true};
      return c;
    };
  }
  void TearDown() override {
    PortsSelectionEleves() = {};
    AvecElevesSansClasse() = false;
  }
};

TEST_F(ListeSelection, ElevesCommeUnNouvelUtilisateur) {
  Pendant([](TFicheListeSelection& f) {
    TKvdStringList* l = f.ListeSelection()->Liste();
    EXPECT_EQ(f.NombreLignes, 2);  // Claude is in the diploma already, Abel in none
    EXPECT_FALSE(f.BtnValider()->isEnabled());
    EXPECT_GE(f.height(), 300);
    QTest::keyClick(l, Qt::Key_Down);  // nothing selected: the last row
    EXPECT_EQ(f.LireSelection(), std::vector<uint32_t>{10});
    QTest::keyClick(l, Qt::Key_Up);
    EXPECT_EQ(f.LireSelection(), std::vector<uint32_t>{11});
    EXPECT_TRUE(f.BtnValider()->isEnabled());
    // The students in no diploma too: Abel comes first, Bernard stays selected.
    auto* filtre = f.PanelFiltre()->findChild<TQLSkinCheckBox*>();
    ASSERT_NE(filtre, nullptr);
    EXPECT_TRUE(f.PanelFiltre()->isVisibleTo(&f));
    QTest::mouseClick(filtre, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(AvecElevesSansClasse());
    EXPECT_EQ(f.NombreLignes, 3);
    EXPECT_EQ(f.LireSelection(), std::vector<uint32_t>{11});
    // Sorted by diploma: Abel (none), Martin (BTS 1), Bernard (BTS 2).
    f.ListeSelection()->SetColonneTri(1, ColonneEleveDiplome);
    f.ListeSelection()->SurTrierColonnes(f.ListeSelection(), {});
    EXPECT_EQ(f.LireSelection(), std::vector<uint32_t>{11});
    EXPECT_EQ(f.ListeSelection()->LigneSelectionnee(1), 3u);
    f.ListeSelection()->AjouterSelection(1);
    CapturerListe(f, "liste-selection-eleves.png");
    QTest::keyClick(l, Qt::Key_Return);
    EXPECT_TRUE(f.BtnValider()->hasFocus());
    f.BtnValider()->click();
  });
  std::vector<uint32_t> eleves;
  ASSERT_TRUE(ChoisirElevesPourDiplome(QPoint(40, 30), eleves));
  std::sort(eleves.begin(), eleves.end());
  EXPECT_EQ(eleves, (std::vector<uint32_t>{11, 12}));
}

// Opened at a point near the bottom right of the screen, as from a cell at
// the right of the main window, the picker stands whole on the screen.
TEST_F(ListeSelection, OuverteAuBordDeLEcranYResteEntiere) {
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  QRect place;
  Pendant([&place](TFicheListeSelection& f) { place = f.frameGeometry(); });
  std::vector<uint32_t> eleves;
  ChoisirElevesPourDiplome(ecran.bottomRight() - QPoint(20, 20), eleves);
  ASSERT_FALSE(place.isEmpty());
  EXPECT_TRUE(ecran.contains(place)) << place.left() << "," << place.top() << " " << place.width() << "x"
                                     << place.height() << " on a screen of " << ecran.width() << "x" << ecran.height();
}

TEST_F(ListeSelection, SansConfigurationSansLigneEtAnnulation) {
  int replis = 0;
  // No configuration: nothing shows.
  EXPECT_EQ(AfficherListeSelection(nullptr, {}, "T", [&](void*) { ++replis; }, false, {}, {}, {}), 2);
  // No row and not forced: the fallback runs instead.
  PortsSelectionEleves().Candidats = nullptr;
  EXPECT_EQ(AfficherListeSelection(nullptr, {}, "T", [&](void*) { ++replis; }, false, {}, ConfigurerSelectionEleves, {}),
            2);
  EXPECT_EQ(replis, 1);
  // Forced, with a comment; the close routine hears the cancel.
  int fermeture = 0;
  Pendant([](TFicheListeSelection& f) {
    EXPECT_TRUE(f.MemoCommentaire()->isVisibleTo(&f));
    EXPECT_EQ(f.NombreLignes, 0);
    f.BtnAnnuler()->click();
  });
  EXPECT_EQ(AfficherListeSelection(nullptr, {}, "T", nullptr, true, [&](int32_t r) { fermeture = r; },
                                   ConfigurerSelectionEleves, "Une ligne\nDeux lignes"),
            2);
  EXPECT_EQ(fermeture, 2);
  EXPECT_EQ(replis, 1);
}

}  // namespace
}  // namespace vt
