#include "ui/toolkit/skin/SkinBouton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace vt {
namespace {

void Souris(QWidget* w, QEvent::Type type, QPoint point) {
  QMouseEvent e(type, point, w->mapToGlobal(point), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void ClicSkinBouton(QWidget* w, QPoint relache = {5, 5}) {
  Souris(w, QEvent::MouseButtonPress, {5, 5});
  Souris(w, QEvent::MouseButtonRelease, relache);
}

TEST(SkinButton, LargeurSelonLeLibelle) {
  TQLbsSkinButton bouton;
  const QFontMetrics fm(bouton.font());
  const struct {
    QString libelle;
    int supplement;
  } cas[] = {
      {QString(), 30},
      {QStringLiteral("Ok"), 30},
      {QString(25, u'm'), 30},   // 25 characters: + 30
      {QString(26, u'm'), 60},   // 26 characters: + 60
      {QStringLiteral("Enregistrer la sélection courante sous"), 60},
  };
  for (const auto& c : cas) {
    bouton.SetCaption(c.libelle);
    const int attendue = std::max(75, fm.horizontalAdvance(c.libelle) + c.supplement);
    EXPECT_EQ(bouton.width(), attendue) << c.libelle.toStdString();
    EXPECT_EQ(LargeurBoutonCharte(bouton.font(), c.libelle), attendue);
  }
  // Without the charter the width stays.
  bouton.SetCharteGraphique(false);
  const int avant = bouton.width();
  bouton.SetCaption(QStringLiteral("Ok"));
  EXPECT_EQ(bouton.width(), avant);
}

TEST(SkinButton, GroupeDAlignementACoteACote) {
  QWidget forme;
  forme.resize(600, 100);
  TQLbsSkinButton* boutons[3];
  for (int i = 0; i < 3; ++i) {
    boutons[i] = new TQLbsSkinButton(&forme);
    boutons[i]->setGeometry(300 + i * 75, 10, 75, 26);
  }
  for (auto* b : boutons) b->SetGroupeAlignementIndex(1);
  // The last one, aligned right, grows: its right edge stays and the others
  // move left, still touching.
  // It grows by more than a neighbour's width: the group keeps its order.
  boutons[2]->SetCaption(QString(40, u'x'));
  EXPECT_EQ(boutons[2]->geometry().right(), 300 + 3 * 75 - 1);
  EXPECT_EQ(boutons[1]->geometry().right() + 1, boutons[2]->x());
  EXPECT_EQ(boutons[0]->geometry().right() + 1, boutons[1]->x());

  // Aligned left, the left edge stays and the buttons to its right follow.
  std::vector<TBoutonAligne> gauche{{0, 75}, {75, 75}, {150, 75}};
  gauche[0].largeur = 120;
  AlignerGroupeBoutons(gauche, 0, TLeftRight::taLeftJustify);
  EXPECT_EQ(gauche[1].left, 120);
  EXPECT_EQ(gauche[2].left, 195);
  // The alignment is copied to the whole group.
  boutons[0]->SetGroupeAlignement(TLeftRight::taLeftJustify);
  EXPECT_EQ(boutons[2]->GroupeAlignement(), TLeftRight::taLeftJustify);
}

TEST(SkinButton, BoutonsGroupes) {
  QWidget forme;
  auto* a = new TQLbsSkinButton(&forme);
  auto* b = new TQLbsSkinButton(&forme);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  EXPECT_FALSE(a->CanFocused());  // a toggle of a group takes no focus
  int clics = 0;
  b->OnClick = [&clics](QObject*) { ++clics; };
  ClicSkinBouton(a);
  EXPECT_TRUE(a->Down());
  ClicSkinBouton(b);
  EXPECT_TRUE(b->Down());
  EXPECT_FALSE(a->Down());
  EXPECT_EQ(clics, 1);
  // Clicking a down button again does not release it...
  ClicSkinBouton(b);
  EXPECT_TRUE(b->Down());
  // ...unless all may be up.
  b->SetAllowAllUp(true);
  ClicSkinBouton(b);
  EXPECT_FALSE(b->Down());
  EXPECT_EQ(clics, 2);
}

TEST(SkinButton, ClicsEtActions) {
  QWidget forme;
  auto* bouton = new TQLbsSkinButton(&forme);
  forme.show();
  QApplication::setActiveWindow(&forme);
  QAction action;
  int parAction = 0, parClic = 0;
  QObject::connect(&action, &QAction::triggered, [&parAction] { ++parAction; });
  bouton->SetAction(&action);
  ClicSkinBouton(bouton);
  EXPECT_EQ(parAction, 1);
  // With its own handler the button runs only that.
  bouton->OnClick = [&parClic](QObject*) { ++parClic; };
  ClicSkinBouton(bouton);
  EXPECT_EQ(parAction, 1);
  EXPECT_EQ(parClic, 1);
  // Released outside: no click, and the button is up again.
  ClicSkinBouton(bouton, {200, 200});
  EXPECT_EQ(parClic, 1);
  EXPECT_FALSE(bouton->Down());
}

TEST(SkinButton, ToucheEntreeEtEchap) {
  QDialog dialogue;
  auto* edit = new QLineEdit(&dialogue);
  auto* ok = new TQLbsSkinButton(&dialogue);
  auto* annuler = new TQLbsSkinButton(&dialogue);
  ok->SetDefault(true);
  annuler->SetCancel(true);
  int oks = 0, annulations = 0;
  ok->OnClick = [&oks](QObject*) { ++oks; };
  annuler->OnClick = [&annulations](QObject*) { ++annulations; };
  dialogue.show();
  QApplication::setActiveWindow(&dialogue);
  edit->setFocus();
  const auto touche = [](QWidget* w, int cle, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent e(QEvent::KeyPress, cle, m);
    QApplication::sendEvent(w, &e);
  };
  // The focus on another kind of control: Return goes to the default button.
  touche(edit, Qt::Key_Return);
  EXPECT_EQ(oks, 1);
  // The focus on a skinned button: that one answers Return.
  annuler->setFocus();
  QApplication::processEvents();
  EXPECT_TRUE(annuler->DefautActif());
  EXPECT_FALSE(ok->DefautActif());
  touche(annuler, Qt::Key_Return);
  EXPECT_EQ(annulations, 1);
  EXPECT_EQ(oks, 1);
  // Escape clicks the cancel button, but not with shift held.
  edit->setFocus();
  QApplication::processEvents();
  touche(edit, Qt::Key_Escape, Qt::ShiftModifier);
  EXPECT_EQ(annulations, 1);
  touche(edit, Qt::Key_Escape);
  EXPECT_EQ(annulations, 2);
}

}  // namespace
}  // namespace vt
