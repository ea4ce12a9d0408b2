#include "ui/lists/tabs/BandeauOnglets.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "ui/lists/tabs/OngletsPrincipaux.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"

namespace vt {
namespace {

// A group of tabs whose captions are fixed strings of "M" (their width is
// what the tests measure against).
struct Bandeau {
  TGroupeDeTravail groupe{"G"};
  TQLControleCollectionAffichage controle;

  explicit Bandeau(std::vector<std::pair<std::string, std::string>> libelles) {
    int i = 0;
    for (auto& [long_, court] : libelles) {
      TOnglet* o = CreerDans<TOnglet>(groupe.Onglets(), "O" + std::to_string(i++));
      o->Libelle = long_;
      o->LibelleCourt = court;
      CreerDans<TAffichage>(o->Affichages(), "A")->Libelle = "Affichage";
    }
    controle.resize(2000, 23);
    controle.SetCollection(&groupe.Onglets());
  }
  TGraphicTab* Onglet(int i) { return controle.OngletDe(groupe.Onglets().Element(i)); }
};

TEST(BandeauOnglets, LargeursEtLibellesCourts) {
  Bandeau b({{std::string(30, 'M'), "C"}, {std::string(30, 'M'), ""}, {"i", ""}});
  b.controle.show();
  ASSERT_EQ(b.controle.OngletsGraphiques().size(), 3u);
  // A tiny caption still gives a 40-pixel tab.
  EXPECT_EQ(b.Onglet(2)->width(), 40);
  // With Chevauchement 5 the second tab starts 5 pixels before the first
  // ends, and lies under it.
  EXPECT_EQ(b.Onglet(0)->x(), 8);
  EXPECT_EQ(b.Onglet(1)->x(), b.Onglet(0)->x() + b.Onglet(0)->width() - 5);
  EXPECT_EQ(b.controle.ModeLibelle(), 0);

  const int large = b.Onglet(0)->width() + b.Onglet(1)->width() + 48;
  b.controle.resize(large - 20, 23);
  EXPECT_EQ(b.controle.ModeLibelle(), 1);
  EXPECT_EQ(b.Onglet(0)->Texte(), "C");
  EXPECT_EQ(b.Onglet(1)->Texte(), QString(30, 'M'));  // no short caption: the full one
  b.controle.resize(2000, 23);
  EXPECT_EQ(b.controle.ModeLibelle(), 0);
  EXPECT_EQ(b.Onglet(0)->Texte(), QString(30, 'M'));
}

TEST(BandeauOnglets, ClicActiveEtRefus) {
  Bandeau b({{"Un", ""}, {"Deux", ""}});
  b.controle.show();
  std::vector<std::string> actives;
  b.controle.OnPageActivate = [&](TQLControleCollectionAffichage*, TObjetAffichage* o) { actives.push_back(o->Nom()); };
  // The last visible element became current when the strip was given.
  EXPECT_EQ(b.groupe.Onglets().Courant()->Nom(), "O1");
  QTest::mouseClick(b.Onglet(0), Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(b.groupe.Onglets().Courant()->Nom(), "O0");
  EXPECT_EQ(actives, std::vector<std::string>{"O0"});

  // Refused by the strip's question, by the model, or while buttons are placed.
  b.controle.OnQueryPageActivate = [](auto*, auto*, bool& activer) { activer = false; };
  QTest::mouseClick(b.Onglet(1), Qt::LeftButton, {}, QPoint(5, 10));
  b.controle.OnQueryPageActivate = nullptr;
  PositionnementEnCours() = true;
  QTest::mouseClick(b.Onglet(1), Qt::LeftButton, {}, QPoint(5, 10));
  PositionnementEnCours() = false;
  InstallerTesterSaisieEnCours([] { return true; });
  b.groupe.Onglets().Element(1)->SurAvantActivation = AutoriserActivation;
  EtatSaisie() = 0;
  QTest::mouseClick(b.Onglet(1), Qt::LeftButton, {}, QPoint(5, 10));
  InstallerTesterSaisieEnCours(nullptr);
  // The open entry is asked to cancel; the user repeats the click.
  EXPECT_TRUE(EtatSaisie() & SaisieAnnulee);
  EXPECT_EQ(b.groupe.Onglets().Courant()->Nom(), "O0");
  EXPECT_EQ(actives.size(), 1u);
}

TEST(BandeauOnglets, MenuAuSurvolSurHorlogeInjectee) {
  Bandeau b({{"Un", ""}, {"Deux", ""}});
  b.controle.show();
  b.groupe.Onglets().Element(0)->Enfants()->Element(0)->Libelle.clear();
  TUTabTimer& t = TUTabTimer::Instance();
  std::chrono::milliseconds maintenant{100000};
  t.SetHorloge([&] { return maintenant; });
  QPoint curseur = b.Onglet(0)->mapToGlobal(QPoint(5, 10));
  t.PositionCurseur = [&] { return curseur; };
  t.ApplicationActive = [] { return true; };
  t.Minuterie().stop();

  // Another program active: the timer stops and nothing opens.
  t.ApplicationActive = [] { return false; };
  b.Onglet(0)->Entrer();
  ASSERT_TRUE(t.Minuterie().isActive());
  for (int i = 0; i <= TUTabTimer::Delai / TUTabTimer::Intervalle; ++i) t.Tic();
  EXPECT_FALSE(t.Minuterie().isActive());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  t.ApplicationActive = [] { return true; };

  b.Onglet(0)->Entrer();
  t.Minuterie().stop();
  for (int i = 0; i < TUTabTimer::Delai / TUTabTimer::Intervalle; ++i) t.Tic();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  t.Tic();
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  // A display without caption is named so that the omission shows.
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "A Oubli de la description !");
  menu->close();
  QApplication::processEvents();

  // Moving on to the neighbour soon after: its menu opens on the next tick.
  maintenant += std::chrono::milliseconds(500);
  curseur = b.Onglet(1)->mapToGlobal(QPoint(5, 10));
  b.Onglet(1)->Entrer();
  t.Minuterie().stop();
  t.Tic();
  ASSERT_NE(QApplication::activePopupWidget(), nullptr);
  QApplication::activePopupWidget()->close();
  QApplication::processEvents();
  t.PositionCurseur = [] { return QCursor::pos(); };
  t.ApplicationActive = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
}

TEST(BandeauOnglets, ClicDroitHorsDeLaFormeSansMenu) {
  Bandeau b({{"Un", ""}, {"Deux", ""}});
  b.controle.show();
  TGraphicTab* o = b.Onglet(0);
  // The top-right corner lies outside the curved edge.
  EXPECT_FALSE(o->AfficherMenu(QPoint(o->width() - 1, 0)));
  EXPECT_TRUE(o->AfficherMenu(QPoint(3, 3)));
  QApplication::activePopupWidget()->close();
  QApplication::processEvents();
}

TEST(BandeauOnglets, DesactiverVideLeCourant) {
  Bandeau b({{"Un", ""}, {"Deux", ""}});
  b.controle.setEnabled(false);
  EXPECT_EQ(b.groupe.Onglets().Courant(), nullptr);
  for (TGraphicTab* t : b.controle.OngletsGraphiques()) EXPECT_FALSE(t->isEnabled());
}

// The main window's variant: the current tab is widened for its buttons.
TEST(ControleOngletsEtAffichages, BoutonsDuCourantEtRefusDAffichage) {
  TGroupeDeTravail g("G");
  for (const char* n : {"A", "B"}) {
    TOnglet* o = CreerDans<TOnglet>(g.Onglets(), n);
    o->Libelle = n;
    for (const char* a : {"LISTE", "GRILLE", "PLANNING"}) CreerDans<TAffichage>(o->Affichages(), a)->Libelle = a;
    o->Affichages().SetCourant(o->Affichages().Element(0));
  }
  g.Onglets().SetCourant(g.Onglets().Element(0));
  TQLControleOngletsEtAffichages c;
  c.SansAnimation = true;
  c.resize(800, 39);
  std::vector<std::string> vus;
  c.OnAffichageActivate = [&](auto*, TAffichage* a) { vus.push_back(a->GetNomComplet()); };
  c.SetOnglets(&g.Onglets());
  c.show();
  EXPECT_EQ(vus, std::vector<std::string>{"G.A.LISTE"});
  ASSERT_EQ(c.Boutons().size(), 3u);
  TGraphicTab* a = c.OngletDe(g.Onglets().Element(0));
  TGraphicTab* b = c.OngletDe(g.Onglets().Element(1));
  const int texte = std::max(40, QFontMetrics(a->font()).horizontalAdvance("A") + 6 + 5);
  EXPECT_GE(a->width(), 94);
  EXPECT_EQ(c.BoutonEnfonce(), c.BoutonDe(g.Onglets().Element(0)->Affichages().Element(0)));
  EXPECT_FALSE(c.EnTransition());
  for (auto* bouton : c.Boutons()) EXPECT_GT(bouton->x(), a->x() + std::min(texte, a->width() - 94));

  // A refused display keeps the previous button down and fires nothing.
  g.Onglets().Element(0)->Affichages().Element(2)->SurAvantActivation = [](auto&, int32_t, bool& ok) { ok = false; };
  QTest::mouseClick(c.Boutons()[2], Qt::LeftButton);
  EXPECT_EQ(c.BoutonEnfonce(), c.Boutons()[0]);
  EXPECT_EQ(vus.size(), 1u);
  QTest::mouseClick(c.Boutons()[1], Qt::LeftButton);
  EXPECT_EQ(vus.back(), "G.A.GRILLE");
  EXPECT_EQ(c.BoutonEnfonce(), c.Boutons()[1]);

  // The other tab shows squares, no buttons; clicking it moves the buttons.
  EXPECT_LT(b->width(), a->width());
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(4, 8));
  EXPECT_EQ(vus.back(), "G.B.LISTE");
  EXPECT_EQ(c.Boutons().size(), 3u);
  EXPECT_GT(c.Boutons()[0]->x(), b->x());
}

// The dark band keeps its curved corner; the light one, drawn lower, ends
// with its own curve further right.
TEST(ControleOngletsEtAffichages, BandesSousLesOnglets) {
  TGroupeDeTravail g("G");
  TJeuxCouleurs jeu;
  jeu.teintes = {0x00FFFFFF, 0x00C0C0C0, 0x00A0A0A0, 0x00808080, 0x00606060, 0x00000080, 0x00202020};
  g.SetJeuxCouleurs(jeu);
  CreerDans<TAffichage>(CreerDans<TOnglet>(g.Onglets(), "A")->Affichages(), "LISTE");
  TQLControleOngletsEtAffichages c;
  c.SansAnimation = true;
  c.resize(400, 39);
  c.SetOnglets(&g.Onglets());
  const QImage image = c.grab().toImage();
  const int cw = c.width(), ch = c.height();
  struct Cas {
    int x, y, teinte;
  };
  // Inside the dark band's corner, in the light band's curve past it, and
  // in the middle of each band.
  const Cas cas[] = {{cw - 15, ch - 12, 6}, {cw - 4, ch - 3, 1}, {200, ch - 13, 6}, {200, ch - 4, 1}};
  for (const Cas& k : cas)
    EXPECT_EQ(image.pixelColor(k.x, k.y), VersQColor(jeu.Teinte(k.teinte))) << k.x << "," << k.y;
}

}  // namespace
}  // namespace vt
