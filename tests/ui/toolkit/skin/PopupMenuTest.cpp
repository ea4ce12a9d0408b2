#include "ui/toolkit/skin/PopupMenu.h"

#include <QApplication>
#include <QClipboard>
#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

// A toolkit control that carries a skin, for the skinned menu to find.
class Porteur : public QWidget, public ISkinnable {
 public:
  TQLbsSkinData* GetQLSkinData() const override { return s_.GetQLSkinData(); }
  void SetQLSkinData(TQLbsSkinData* v) override { s_.SetQLSkinData(v); }
  bool EstSkinne() const override { return s_.EstSkinne(); }
  TSurChangementSkin GetSurChangementSkin() const override { return s_.GetSurChangementSkin(); }
  void SetSurChangementSkin(TSurChangementSkin g) override { s_.SetSurChangementSkin(std::move(g)); }
  bool GetUseSkinFont() const override { return s_.GetUseSkinFont(); }
  void SetUseSkinFont(bool v) override { s_.SetUseSkinFont(v); }
  void RetirerSkinData(bool a) override { s_.RetirerSkinData(a); }

 private:
  TQLCustomSkinnable s_{this};
};

TEST(PopupMenu, MesureDesEntrees) {
  TQLPopupMenu menu;
  menu.UseSystemFont = false;
  menu.FontName = QStringLiteral("Liberation Sans");
  menu.FontSize = 12;
  QAction* premier = menu.Entree(QStringLiteral("Ouvrir"), [] {});
  premier->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  QAction* separateur = menu.Separateur();
  QAction* second = menu.Entree(QStringLiteral("Fermer la fenêtre"), [] {});
  const QFontMetrics fm(menu.PoliceEntrees());
  EXPECT_EQ(menu.PoliceEntrees(), PoliceQt("Liberation Sans", 12));
  // The first entry is 4 pixels taller; widths follow the items' font.
  EXPECT_EQ(menu.TailleEntree(premier).height(), 21 + 4);
  EXPECT_EQ(menu.TailleEntree(second).height(), 21);
  EXPECT_EQ(menu.TailleEntree(separateur).height(), 21);
  EXPECT_EQ(menu.TailleEntree(second).width(), fm.horizontalAdvance(QStringLiteral("Fermer la fenêtre")) + 20 + 20);
  EXPECT_EQ(menu.TailleEntree(premier).width(),
            fm.horizontalAdvance(QStringLiteral("Ouvrir")) +
                fm.horizontalAdvance(premier->shortcut().toString(QKeySequence::NativeText)) + 40);
  // Qt lays the menu out with the same heights.
  menu.popup({0, 0});
  EXPECT_EQ(menu.actionGeometry(second).height(), 21);
  EXPECT_EQ(menu.actionGeometry(premier).top(), 4);
  menu.close();
}

TEST(PopupMenu, DessinDesEntrees) {
  TQLPopupMenu menu;
  menu.Degrade = false;
  menu.Color = 0xEEEEEE;
  menu.BarColor = 0x00AA00;  // stored colours: red in the low byte
  menu.Entree(QStringLiteral("Titre"));  // no handler: a title
  QAction* actif = menu.Entree(QStringLiteral("Actif"), [] {});
  QAction* inactif = menu.Entree(QStringLiteral("Inactif"), [] {});
  inactif->setEnabled(false);
  EXPECT_TRUE(TQLPopupMenu::EstTitre(menu.actions()[0]));
  EXPECT_FALSE(TQLPopupMenu::EstTitre(actif));

  QImage image(120, 25, QImage::Format_RGB32);
  const auto dessiner = [&](QAction* a, bool surligne) {
    image.fill(Qt::black);
    QPainter p(&image);
    menu.DessinerEntree(p, a, QRect(0, 0, 120, 25), surligne);
  };
  // Highlighted: the fill in the selected colour, framed, the bar elsewhere.
  dessiner(actif, true);
  EXPECT_EQ(DeQColor(image.pixelColor(60, 12)), CouleurRGB(menu.SelectedColor));
  EXPECT_EQ(DeQColor(image.pixelColor(0, 0)), CouleurRGB(menu.SelectedBorderColor));
  dessiner(actif, false);
  EXPECT_EQ(DeQColor(image.pixelColor(5, 12)), CouleurRGB(menu.BarColor));
  EXPECT_EQ(DeQColor(image.pixelColor(110, 12)), CouleurRGB(menu.Color));
  // A disabled entry and a title are never highlighted.
  for (QAction* a : {inactif, menu.actions()[0]}) {
    dessiner(a, true);
    EXPECT_EQ(DeQColor(image.pixelColor(110, 12)), CouleurRGB(menu.Color));
  }
  // The disabled text is grey: some pixel of it.
  dessiner(inactif, false);
  bool gris = false;
  for (int x = 20; x < 100 && !gris; ++x)
    for (int y = 0; y < 25 && !gris; ++y) gris = DeQColor(image.pixelColor(x, y)) == clGris;
  EXPECT_TRUE(gris);
  // The gradient runs across each entry where it lies, not only the first.
  menu.Degrade = true;
  menu.EndGradientColor = clNoir;
  QImage deux(120, 50, QImage::Format_RGB32);
  deux.fill(Qt::white);
  {
    QPainter p(&deux);
    menu.DessinerEntree(p, actif, QRect(0, 25, 120, 25), false);
  }
  // A gradient's end pixels are within a step of its colours.
  const auto proche = [](QColor a, TCouleur b) {
    const QColor c = VersQColor(b);
    return std::abs(a.red() - c.red()) <= 3 && std::abs(a.green() - c.green()) <= 3 && std::abs(a.blue() - c.blue()) <= 3;
  };
  EXPECT_TRUE(proche(deux.pixelColor(0, 37), menu.Color));
  EXPECT_TRUE(proche(deux.pixelColor(119, 37), clNoir));
  EXPECT_EQ(DeQColor(deux.pixelColor(60, 10)), clBlanc);  // nothing above the entry
  // Only "no animation" is accepted.
  menu.SetMenuAnimation(TQLPopupMenu::maLeftToRight);
  EXPECT_EQ(menu.MenuAnimation(), TQLPopupMenu::maNone);
}

TEST(SkinPopupMenu, CouleursDuSkin) {
  TQLbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(4));
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  Porteur porteur;
  porteur.SetQLSkinData(&skin);
  TQLSkinPopupMenu menu(&porteur);
  menu.Degrade = false;
  menu.PrendreCouleursSkin();
  EXPECT_EQ(menu.Color, jeu.Teinte(4));
  EXPECT_EQ(menu.SelectedColor, jeu.Teinte(6));
  EXPECT_EQ(menu.SelectedBorderColor, jeu.Teinte(4));
  EXPECT_EQ(menu.BarWidth, 10);
  // On a control without skin the menu keeps its colours.
  QWidget nu;
  TQLSkinPopupMenu sansSkin(&nu);
  sansSkin.PrendreCouleursSkin();
  EXPECT_EQ(sansSkin.Color, clVert);
  EXPECT_EQ(sansSkin.BarWidth, 20);
}

TEST(SkinPopupMenu, FermetureSignaleeApresPopup) {
  TQLPopupMenu menu;
  menu.Entree(QStringLiteral("Un"), [] {});
  int avant = 0, apres = 0;
  menu.OnInitBeforePopup = [&avant](QObject*) { ++avant; };
  menu.OnPopupClosed = [&apres](QObject*) { ++apres; };
  QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
  menu.Popup({10, 10});
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(apres, 1);
}

// Opened without waiting: back at once, in the skin's colours, its close
// signalled once when it hides.
TEST(SkinPopupMenu, OuvertSansAttendre) {
  TQLbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(4));
  Porteur porteur;
  porteur.SetQLSkinData(&skin);
  TQLSkinPopupMenu menu(&porteur);
  menu.Entree(QStringLiteral("Un"), [] {});
  int avant = 0, apres = 0;
  menu.OnInitBeforePopup = [&avant](QObject*) { ++avant; };
  menu.OnPopupClosed = [&apres](QObject*) { ++apres; };
  menu.Ouvrir({10, 10});
  EXPECT_TRUE(menu.isVisible());
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(apres, 0);
  EXPECT_EQ(menu.SelectedColor, skin.SkinJeuxCouleurs().Teinte(6));
  menu.close();
  EXPECT_EQ(apres, 1);
  // The waiting popup is not told twice.
  QTimer::singleShot(0, &menu, [&menu] { menu.close(); });
  menu.Popup({10, 10});
  EXPECT_EQ(apres, 2);
}

TEST(SkinEdit, MenuContextuel) {
  QApplication::clipboard()->setText(QStringLiteral("presse-papiers"));
  TQLbsSkinEdit edit;
  edit.setText(QStringLiteral("abc"));
  edit.setReadOnly(true);
  TQLSkinPopupMenu* menu = edit.ConstruireMenuContextuel();
  const QList<QAction*> a = menu->actions();
  ASSERT_EQ(a.size(), 8);
  EXPECT_EQ(a[4]->text(), QStringLiteral("Coller"));
  EXPECT_FALSE(a[4]->isEnabled());  // read-only, though the clipboard holds text
  EXPECT_TRUE(a[7]->isEnabled());   // nothing selected yet
  edit.setReadOnly(false);
  edit.selectAll();
  menu = edit.ConstruireMenuContextuel();
  EXPECT_TRUE(menu->actions()[4]->isEnabled());
  EXPECT_TRUE(menu->actions()[2]->isEnabled());   // cut: a selection
  EXPECT_FALSE(menu->actions()[7]->isEnabled());  // all selected already
}

}  // namespace
}  // namespace vt
