#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/toolkit/skin/Hint.h"
#include "ui/toolkit/skin/PanelArrondi.h"

namespace vt {
namespace {

// A class derived from a class that has its own hint class.
class BoutonDerive : public QPushButton {
 public:
  using QPushButton::QPushButton;
};

TEST(HintManager, ChoixDeLaClasse) {
  THintManager manager;
  QWidget fenetre;
  auto* bouton = new QPushButton(&fenetre);
  auto* particulier = new QPushButton(&fenetre);
  auto* label = new QLabel(&fenetre);
  auto* derive = new BoutonDerive(&fenetre);
  manager.SetClasseDefaut(&TQLHintBulle::staticMetaObject);
  manager.DefinirClasseDeClasse(&QPushButton::staticMetaObject, &TQLHintArrondiBlanc::staticMetaObject);
  manager.DefinirClasseControle(particulier, &TQLHintArrondiBlancAvecTitre::staticMetaObject);

  struct Cas {
    QWidget* controle;
    const QMetaObject* attendue;
  };
  // BoutonDerive has no meta-object of its own: it is a QPushButton to Qt.
  for (Cas c : {Cas{bouton, &TQLHintArrondiBlanc::staticMetaObject},
                Cas{particulier, &TQLHintArrondiBlancAvecTitre::staticMetaObject},
                Cas{label, &TQLHintBulle::staticMetaObject}, Cas{derive, &TQLHintArrondiBlanc::staticMetaObject}}) {
    TInfoBulle info;
    info.controle = c.controle;
    bool peut = true;
    manager.SurAffichageBulle("Aide", peut, info);
    EXPECT_EQ(info.classe, c.attendue) << c.controle->metaObject()->className();
    ASSERT_TRUE(info.donnees);
    EXPECT_EQ(info.donnees->controle, c.controle);
    EXPECT_EQ(info.donnees->proprietes, &manager.Proprietes());
  }
  // A derived class with its own meta-object does not inherit its parent's choice.
  TQLPanelArrondi panel;
  manager.DefinirClasseDeClasse(&TQLCustomPanelArrondi::staticMetaObject, &TQLHintArrondi::staticMetaObject);
  TInfoBulle info;
  info.controle = &panel;
  bool peut = true;
  manager.SurAffichageBulle("Aide", peut, info);
  EXPECT_EQ(info.classe, &TQLHintBulle::staticMetaObject);
  // An empty text changes nothing.
  TInfoBulle vide;
  vide.controle = bouton;
  manager.SurAffichageBulle("", peut, vide);
  EXPECT_EQ(vide.classe, nullptr);
  EXPECT_FALSE(vide.donnees);
  // A control that goes takes its choice with it.
  delete particulier;
  TInfoBulle apres;
  apres.controle = bouton;
  manager.SurAffichageBulle("Aide", peut, apres);
  EXPECT_EQ(apres.classe, &TQLHintArrondiBlanc::staticMetaObject);
}

TEST(HintManager, LaBulleMontreeEtLesTouches) {
  THintManager manager;
  manager.SetClasseDefaut(&TQLHintArrondiBlanc::staticMetaObject);
  manager.Proprietes().cacherSurTouches = false;
  QWidget fenetre;
  fenetre.resize(200, 100);
  auto* bouton = new QPushButton("B", &fenetre);
  bouton->setToolTip("Une aide");
  fenetre.show();
  ASSERT_TRUE(manager.AfficherBulle(bouton, QPoint(10, 10)));
  TQLHint* bulle = manager.BulleAffichee();
  ASSERT_TRUE(bulle);
  EXPECT_STREQ(bulle->metaObject()->className(), "vt::TQLHintArrondiBlanc");
  EXPECT_TRUE(bulle->isVisible());
  EXPECT_EQ(bulle->Texte(), "Une aide");
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_FALSE(bulle->IsHintMsg(&touche));
  QApplication::sendEvent(&fenetre, &touche);
  EXPECT_TRUE(bulle->isVisible());
  QMouseEvent clic(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&fenetre, &clic);
  EXPECT_FALSE(bulle->isVisible());
  manager.Proprietes().cacherSurTouches = true;
  ASSERT_TRUE(manager.AfficherBulle(bouton, QPoint(10, 10)));
  EXPECT_TRUE(manager.BulleAffichee()->IsHintMsg(&touche));
  // No class: the platform's tooltip shows it.
  manager.SetClasseDefaut(nullptr);
  EXPECT_FALSE(manager.AfficherBulle(bouton, QPoint(10, 10)));
  bouton->setToolTip("");
  manager.SetClasseDefaut(&TQLHintBulle::staticMetaObject);
  EXPECT_FALSE(manager.AfficherBulle(bouton, QPoint(10, 10)));
}

// A control that works out its own hint text (a list's cell) shows it in the
// window class given to its class, through the manager installed; without
// one, in the platform's tooltip.
TEST(HintManager, TexteCalculeParLeControle) {
  QWidget fenetre;
  fenetre.resize(200, 100);
  auto* liste = new BoutonDerive("L", &fenetre);
  fenetre.show();
  {
    THintManager manager;
    manager.SetClasseDefaut(&TQLHintBulle::staticMetaObject);
    manager.DefinirClasseDeClasse(liste->metaObject(), &TQLHintArrondiBlanc::staticMetaObject);
    manager.Installer();
    ASSERT_EQ(GestionnaireBullesInstalle(), &manager);
    AfficherBulleControle(liste, QPoint(10, 10), "Texte entier de la cellule");
    TQLHint* bulle = manager.BulleAffichee();
    ASSERT_TRUE(bulle);
    EXPECT_TRUE(bulle->isVisible());
    EXPECT_STREQ(bulle->metaObject()->className(), "vt::TQLHintArrondiBlanc");
    EXPECT_EQ(bulle->Texte(), "Texte entier de la cellule");
    AfficherBulleControle(liste, QPoint(10, 10), QString());
    EXPECT_FALSE(bulle->isVisible());
  }
  EXPECT_EQ(GestionnaireBullesInstalle(), nullptr);
  AfficherBulleControle(liste, QPoint(10, 10), QString());
}

TEST(HintBulle, TailleEtRayon) {
  TQLHintBulle bulle;
  const QRect r = bulle.CalcHintRect(1000, "Fermer", nullptr);
  const QRect mesure = QFontMetrics(bulle.font()).boundingRect(QRect(0, 0, 200, 1000), Qt::TextWordWrap, "Fermer");
  const int w = mesure.width() + 6, h = mesure.height() + 2;
  EXPECT_EQ(bulle.Rayon(), std::min({w / 2, h / 2, 8}));
  EXPECT_LT(bulle.Rayon(), 8);  // one line: half its height
  EXPECT_EQ(r.width(), w + 2 * bulle.Rayon() + 10);
  EXPECT_EQ(r.height(), h + 10);
  // Balloons keep to 200 pixels whatever they are allowed.
  const QString long_ = QString("mot ").repeated(80);
  EXPECT_LE(bulle.CalcHintRect(1000, long_, nullptr).width(), 200 + 6 + 2 * 8 + 10);
  TQLHintArrondi arrondi;
  const QRect a = arrondi.CalcHintRect(1000, "Fermer", nullptr);
  EXPECT_EQ(a.width(), w + 2 * arrondi.Rayon());
  EXPECT_EQ(a.height(), h);
}

TEST(HintBulle, PlacementContreLeControle) {
  const TRect bureau{0, 0, 1024, 768};
  struct Cas {
    TRect bulle, controle;
    TRect attendu;
    int queue;
  };
  const Cas cas[] = {
      // Below the cursor, under the control: against its bottom, tail top-left.
      {{100, 140, 200, 180}, {90, 100, 150, 120}, {100, 120, 200, 160}, 0},
      // Above the control: against its top, tail at the bottom.
      {{100, 20, 200, 60}, {90, 100, 150, 120}, {100, 60, 200, 100}, 2},
      // A button in the lower right corner: moved inside the desktop, ends up
      // above and to the left, tail bottom-right.
      {{1000, 780, 1100, 820}, {990, 740, 1010, 760}, {900, 710, 1000, 750}, 3},
      // Left of the control but within it horizontally: tail on the right only.
      {{50, 130, 120, 160}, {90, 100, 150, 120}, {50, 120, 120, 150}, 1},
  };
  for (const Cas& c : cas) {
    int queue = -1;
    EXPECT_EQ(PlacerBulle(c.bulle, c.controle, bureau, queue), c.attendu);
    EXPECT_EQ(queue, c.queue);
  }
  // The shape keeps the tail's corner and leaves the opposite one out.
  for (int q = 0; q < 4; ++q) {
    const QRegion region = RegionBulle(100, 40, 7, q);
    const QPoint pointe((q & 1) ? 96 : 3, (q & 2) ? 36 : 3);
    const QPoint oppose((q & 1) ? 1 : 98, (q & 2) ? 1 : 38);
    EXPECT_TRUE(region.contains(pointe)) << q;
    EXPECT_FALSE(region.contains(oppose)) << q;
    EXPECT_TRUE(region.contains(QPoint(50, 20))) << q;
  }
}

TEST(HintAvecTitre, TitreEtTexte) {
  QString titre, reste;
  TQLHintArrondiBlancAvecTitre::Decouper("Titre\r\nLa suite\r\nEncore", titre, reste);
  EXPECT_EQ(titre, "Titre\r");
  EXPECT_EQ(reste, "La suite\r\nEncore");
  TQLHintArrondiBlancAvecTitre::Decouper("Sans saut", titre, reste);
  EXPECT_EQ(titre, "Sans saut");
  EXPECT_TRUE(reste.isEmpty());
  // A bold title wider than the text under it widens the window by 50.
  TQLHintArrondiBlancAvecTitre avec;
  TQLHintArrondi simple;
  const QString texte = "Un titre assez long\r\nCourt";
  EXPECT_EQ(avec.CalcHintRect(300, texte, nullptr).width(), simple.CalcHintRect(300, texte, nullptr).width() + 50);
  const QString large = "Titre\r\nUn texte bien plus long que le titre";
  EXPECT_EQ(avec.CalcHintRect(300, large, nullptr).width(), simple.CalcHintRect(300, large, nullptr).width());
}

}  // namespace
}  // namespace vt
