/*
 * Checks the rounded window (border, title band, hit zones, Escape), the wait window built on a
 * gauge and a trace, and the edit menu of the skinned memo. The geometry is tested both through
 * free functions given plain numbers and through a real window. AttendreFermeture blocks in an
 * event loop, so whatever ends the wait has to be queued on a timer before it is called.
 */
#include "ui/toolkit/forms/FormeArrondie.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QClipboard>
#include <QTimer>

#include "ui/toolkit/forms/EcranPatience.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinCtrls.h"

namespace vt {
namespace {

TEST(FormeArrondie, BordureMinimaleEtTitre) {
  TQLSkinFormArrondie f(nullptr, "Essai", nullptr);
  EXPECT_EQ(LargeurBordureMinimale(2, 8), 4);
  f.SetBorderWidth(0);
  EXPECT_EQ(f.BorderWidth(), 4);
  EXPECT_EQ(f.Caption(), "Essai");
  f.SetClientSize(300, 150);
  const int hauteur = f.height(), bandeau = f.HauteurBandeau();
  EXPECT_GT(bandeau, 0);
  // Removing the title keeps the client height at 150 and shortens the window by the band; putting
  // it back restores the full height.
  f.SetAvecTitre(false);
  EXPECT_EQ(f.ClientHeight(), 150);
  EXPECT_EQ(f.height(), hauteur - bandeau);
  f.SetAvecTitre(true);
  EXPECT_EQ(f.height(), hauteur);
}

TEST(FormeArrondie, ZonesDeRedimensionnement) {
  // The grip covers x 280 to 296 and y 130 to 146, so the point (285, 135) falls in it and gives
  // the corner.
  const QRect grip(280, 130, 17, 17);
  struct Cas {
    int x, y;
    int32_t attendu;
  };
  // A 300 x 180 window with a 20-pixel title.
  const Cas cas[] = {{285, 135, ZF_CoinBasDroit}, {100, 180 - 24, ZF_BordBas}, {300 - 7, 50, ZF_BordDroit},
                     {300 - 8, 50, ZF_Client},     {100, -28 + 7, ZF_BordHaut}, {7, 50, ZF_BordGauche},
                     {8, 50, ZF_Client}};
  for (const Cas& c : cas)
    EXPECT_EQ(ZoneRedimensionnement(c.x, c.y, 300, 180, true, 20, grip, ZF_Client), c.attendu) << c.x << "," << c.y;

  TQLSkinFormArrondie f(nullptr, "Essai", nullptr);
  f.resize(300, 200);
  // The last column of pixels at mid-height, clear of the corners.
  const QPoint bordDroit(f.width() - 1, f.height() / 2);
  EXPECT_EQ(f.TesterZone(bordDroit), ZF_Client);  // not resizeable: no edge
  f.SetResizeable(true);
  EXPECT_NE(f.TesterZone(bordDroit), ZF_Client);
  const QPoint titre = f.PanelTitre()->geometry().topLeft() + QPoint(10, 5);
  // The title zone does not depend on the window being resizeable.
  f.SetResizeable(false);
  EXPECT_EQ(f.TesterZone(titre), ZF_Titre);
}

TEST(FormeArrondie, EchappeFerme) {
  TQLSkinFormArrondie f(nullptr, "Essai", nullptr);
  f.show();
  QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&f, &echap);
  EXPECT_FALSE(f.isVisible());
}

TEST(EcranPatience, ValeursEtTaille) {
  std::unique_ptr<TFichePatience> f(CreerFichePatience(nullptr, "Titre", "Texte", true, false, true, false));
  // Values are held between 0 and 100: 150 is shown as 100 and -3 as 0.
  f->SetValeur(150);
  EXPECT_EQ(f->Jauge()->value(), 100);
  f->SetValeur(-3);
  EXPECT_EQ(f->Jauge()->value(), 0);
  const int pompages = f->NombrePompages();
  f->SetPourcentage(40);
  // Repeating the same percentage pumps no events, so the two calls add one to the count.
  f->SetPourcentage(40);
  EXPECT_EQ(f->NombrePompages(), pompages + 1);
  f->show();
  // The button stays disabled without interruption: trace and gauge only.
  EXPECT_GE(f->ClientWidth(), 590);
  EXPECT_EQ(f->ClientHeight(), 51 + 300 + 44);
  f->AjouterTrace("ligne 1\n");
  f->hide();
}

TEST(EcranPatience, TraceEnTeteEtAttenteDeFermeture) {
  std::unique_ptr<TFichePatience> f(CreerFichePatience(nullptr, "Titre", "Texte", false, true, true, true));
  EXPECT_FALSE(f->Fini());
  f->AjouterTrace("a\n");
  f->AjouterTrace("b\n");
  // The newest trace goes on top, which is also why the closing message is found at the start of
  // the text further down.
  EXPECT_EQ(f->Memo()->toPlainText(), "b\na\n");
  f->show();
  // The wait ends when the button is pressed, through the event loop.
  QTimer::singleShot(0, f.get(), [&] { f->Bouton()->click(); });
  f->AttendreFermeture();
  EXPECT_TRUE(f->Interrompu());
  EXPECT_TRUE(f->Fini());
  EXPECT_TRUE(f->Memo()->toPlainText().startsWith("Fin de traitement"));
  EXPECT_EQ(f->Bouton()->text(), "&Fermer");
  // Hiding the window also ends it.
  QTimer::singleShot(0, f.get(), [&] { f->hide(); });
  f->show();
  f->AttendreFermeture();
  EXPECT_TRUE(f->Interrompu());
}

}  // namespace
}  // namespace vt

#include "ui/toolkit/forms/SkinMemo.h"
#include "ui/toolkit/skin/PopupMenu.h"

namespace vt {
namespace {

TEST(SkinMemo, MenuDEdition) {
  TQLSkinMemo memo;
  // Builds a new menu at each call, so the flags reflect the memo as it is at that moment;
  // separators are left out, which leaves six entries.
  auto actifs = [&] {
    std::vector<bool> r;
    for (QAction* a : memo.ConstruireMenu()->actions())
      if (!a->isSeparator()) r.push_back(a->isEnabled());
    return r;
  };
  // Empty: select-all stays off, since the empty selection is the whole text.
  QGuiApplication::clipboard()->setText("x");
  EXPECT_EQ(actifs(), (std::vector<bool>{false, false, false, true, false, false}));
  memo.setPlainText("abc");
  memo.selectAll();
  EXPECT_EQ(actifs(), (std::vector<bool>{false, true, true, true, true, false}));
  memo.setReadOnly(true);
  // Read-only with a selection, the third entry alone remains enabled.
  EXPECT_EQ(actifs(), (std::vector<bool>{false, false, true, false, false, false}));
}

}  // namespace
}  // namespace vt
