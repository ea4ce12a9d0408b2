#include <gtest/gtest.h>

#include <QTextDocument>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "ui/lists/skin/BulleTitre.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/Hint.h"
#include "ui/toolkit/skin/SkinData.h"
#include "tests/Captures.h"

namespace vt {
namespace {

QRect GeometrieSkinnee(const QWidget* w) { return w->geometry(); }

// A screen's table behind a skinned list: rows of texts walked by a cursor.
struct Ecran {
  std::vector<QStringList> lignes;
  int32_t curseur = 0;
  void Brancher(TQLSkinListe& s) {
    s.SurAccederAuPremier = [this](TQLSkinListe* l, TListCoord c) {
      curseur = c.Y - l->Liste()->FixedRows();
      return curseur < int32_t(lignes.size());
    };
    s.SurAvancer = s.SurAccederAuPremier;
  }
};

struct CasDisposition {
  const char* nom;
  std::function<void(TQLSkinListe&)> reglage;
  QRect liste, ascV, ascH, bande;
  bool avecV, avecH, avecBande;
};

TEST(ListeSkinnee, DispositionSelonLesOptions) {
  const CasDisposition cas[] = {
      {"neuve", [](TQLSkinListe&) {}, {1, 1, 302, 102}, {303, 0, 17, 103}, {0, 103, 303, 17}, {}, true, true, false},
      {"un tri", [](TQLSkinListe& l) { l.SetNombreTris(1); }, {1, 15, 302, 88}, {303, 14, 17, 89}, {0, 103, 303, 17},
       {1, 1, 318, 13}, true, true, true},
      {"un tri puis aucun",
       [](TQLSkinListe& l) {
         l.SetNombreTris(1);
         l.SetNombreTris(0);
       },
       {1, 1, 302, 102}, {303, 0, 17, 103}, {0, 103, 303, 17}, {}, true, true, false},
      {"sans barres ni libelles",
       [](TQLSkinListe& l) {
         l.LibelleExtraction().SetVisible(false);
         l.LibelleSelection().SetVisible(false);
         l.SetScrollBars(TScrollStyle::ssNone);
       },
       {1, 1, 318, 118}, {}, {}, {}, false, false, false},
      {"sans barres, les libelles gardent le panneau du bas",
       [](TQLSkinListe& l) { l.SetScrollBars(TScrollStyle::ssNone); }, {1, 1, 318, 102}, {}, {0, 103, 320, 17}, {},
       false, true, false},
      {"sans barres, un bouton garde le panneau de droite",
       [](TQLSkinListe& l) {
         l.SetScrollBars(TScrollStyle::ssNone);
         l.SetAvecBouton(TBoutonListe::Cle, true);
       },
       {1, 1, 302, 102}, {303, 0, 17, 103}, {0, 103, 303, 17}, {}, true, true, false},
      {"plus grande", [](TQLSkinListe& l) { l.resize(500, 300); }, {1, 1, 482, 282}, {483, 0, 17, 283},
       {0, 283, 483, 17}, {}, true, true, false},
  };
  for (const CasDisposition& c : cas) {
    SCOPED_TRACE(c.nom);
    TQLSkinListe l;
    ASSERT_EQ(l.size(), QSize(320, 120));
    c.reglage(l);
    l.show();
    EXPECT_EQ(GeometrieSkinnee(l.Liste()), c.liste);
    EXPECT_EQ(!l.AscenseurV()->isHidden(), c.avecV);
    EXPECT_EQ(!l.AscenseurH()->isHidden(), c.avecH);
    EXPECT_EQ(!l.BandeTris()->isHidden(), c.avecBande);
    if (c.avecV) { EXPECT_EQ(GeometrieSkinnee(l.AscenseurV()), c.ascV); }
    if (c.avecH) { EXPECT_EQ(GeometrieSkinnee(l.AscenseurH()), c.ascH); }
    if (c.avecBande) { EXPECT_EQ(GeometrieSkinnee(l.BandeTris()), c.bande); }
    // The bottom-right corner is round only when both panels show.
    EXPECT_EQ(l.Arrondi().CoinsArrondis(), c.avecV && c.avecH ? akBasDroit : 0);
  }
  // A screen may keep the corner round without the panels, through their
  // later changes too.
  TQLSkinListe l;
  l.LibelleExtraction().SetVisible(false);
  l.LibelleSelection().SetVisible(false);
  l.SetScrollBars(TScrollStyle::ssNone);
  l.SetCoinArrondiFixe(true);
  l.show();
  EXPECT_EQ(l.Arrondi().CoinsArrondis(), akBasDroit);
  l.SetScrollBars(TScrollStyle::ssVertical);
  l.SetScrollBars(TScrollStyle::ssNone);
  EXPECT_TRUE(l.AscenseurV()->isHidden() && l.AscenseurH()->isHidden());
  EXPECT_EQ(l.Arrondi().CoinsArrondis(), akBasDroit);
  EXPECT_EQ(l.Arrondi().RayonCourbure(), 8);
  l.SetCoinArrondiFixe(false);
  EXPECT_EQ(l.Arrondi().CoinsArrondis(), 0);
}

TEST(ListeSkinnee, LibellesBoutonsEtBarresDesPanneaux) {
  TQLSkinListe l;
  l.show();
  TQLAscenseurHListe* h = l.AscenseurH();
  EXPECT_EQ(GeometrieSkinnee(h->Libelle2()), QRect(1, 1, 20, 15));   // the selection count
  EXPECT_EQ(GeometrieSkinnee(h->Libelle1()), QRect(22, 1, 50, 15));  // the extraction count
  EXPECT_EQ(GeometrieSkinnee(h->Barre()), QRect(72, 0, 303 - 73, 16));
  TQLFlatBoutonImage* ajoute = l.AjouterBoutonAscenseur(false, -1);
  EXPECT_EQ(GeometrieSkinnee(ajoute), QRect(73, 1, 15, 15));
  EXPECT_EQ(h->Barre()->x(), 88);
  l.RetirerBoutonAscenseur(false, ajoute);
  EXPECT_EQ(h->Barre()->x(), 72);

  l.SetAvecBouton(TBoutonListe::Cle, true);
  l.SetAvecBouton(TBoutonListe::Crayon, true);
  TQLAscenseurVListe* v = l.AscenseurV();
  EXPECT_EQ(GeometrieSkinnee(v->Bouton(TBoutonListe::Cle)), QRect(1, 1, 15, 15));
  EXPECT_EQ(GeometrieSkinnee(v->Bouton(TBoutonListe::Crayon)), QRect(1, 20, 15, 15));
  EXPECT_EQ(v->Barre()->y(), 38);
  l.SetAvecBouton(TBoutonListe::Cle, false);
  EXPECT_EQ(v->Bouton(TBoutonListe::Cle), nullptr);
  EXPECT_EQ(GeometrieSkinnee(v->Bouton(TBoutonListe::Crayon)), QRect(1, 1, 15, 15));

  int clics = 0;
  l.OnBoutonCrayonClick = [&](TQLSkinListe* s) { clics += s == &l; };
  v->Bouton(TBoutonListe::Crayon)->Click();
  EXPECT_EQ(clics, 1);

  // Counts follow the rows and the selection.
  l.InitialiserNombreLignes(7, 0, 0);
  l.Liste()->AjouterSelection(2);
  l.Liste()->NotifierSelection();
  EXPECT_EQ(h->Libelle1()->text(), "7");
  EXPECT_EQ(h->Libelle2()->text(), "1");
  l.LibelleExtraction().Automatique = false;
  l.InitialiserNombreLignes(9, 0, 0);
  l.Liste()->NotifierSelection();
  EXPECT_EQ(h->Libelle1()->text(), "7");
}

TEST(ListeSkinnee, Niveaux) {
  TQLSkinListe l;
  l.SetAvecBoutonSansCumul(true);  // refused without levels
  EXPECT_FALSE(l.AvecBoutonSansCumul());
  l.SetNombreNiveaux(3);
  EXPECT_EQ(l.NiveauCourant(), 1);
  TQLAscenseurVListe* v = l.AscenseurV();
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(v->Niveau(i)->Caption(), QString::number(3 - i));
  l.SetAvecBoutonSansCumul(true);
  // Top to bottom: without cumulation, then levels 1, 2, 3.
  EXPECT_LT(v->Niveau(5)->y(), v->Niveau(2)->y());
  EXPECT_LT(v->Niveau(2)->y(), v->Niveau(1)->y());
  EXPECT_LT(v->Niveau(1)->y(), v->Niveau(0)->y());
  for (int32_t n : {6, -1}) {
    l.SetNombreNiveaux(n);
    EXPECT_EQ(l.NombreNiveaux(), 3);
  }
  int clics = 0;
  l.OnBoutonNiveauClick = [&](TQLSkinListe*) { ++clics; };
  v->Niveau(0)->Click();
  EXPECT_EQ(l.NiveauCourant(), 3);
  v->Niveau(5)->Click();
  EXPECT_EQ(l.NiveauCourant(), 0);
  EXPECT_EQ(clics, 2);
  l.SetAvecBoutonSansCumul(false);
  l.SetNiveauCourant(2);
  l.SetNiveauCourant(0);  // refused: the button without cumulation is hidden
  EXPECT_EQ(l.NiveauCourant(), 2);
}

TEST(ListeSkinnee, BarresSuiventLaListe) {
  TQLSkinListe l;
  Ecran ecran;
  ecran.Brancher(l);
  l.Liste()->SetFixedCols(0);
  l.InitialiserNombreLignes(3, 0, 0);
  l.show();
  QScrollBar* barre = l.AscenseurV()->Barre();
  // Every row fits: a page as large as the range, and the bar is off.
  EXPECT_EQ(l.AscenseurV()->Page(), l.AscenseurV()->Maximum());
  EXPECT_FALSE(barre->isEnabled());

  l.InitialiserNombreLignes(40, 0, 0);
  EXPECT_TRUE(barre->isEnabled());
  l.AscenseurV()->Defiler(3);
  EXPECT_GT(l.Liste()->LigneHaut(), 1);
  EXPECT_EQ(barre->value(), 1 + (l.Liste()->LigneHaut() - 1) * (24 + 1));
  // At the end, forward requests do nothing and back ones still scroll.
  l.Liste()->SetLigneHaut(40);
  const int32_t fin = l.Liste()->LigneHaut();
  l.AscenseurV()->Defiler(1);
  l.AscenseurV()->Defiler(3);
  EXPECT_EQ(l.Liste()->LigneHaut(), fin);
  l.AscenseurV()->Defiler(2);
  EXPECT_LT(l.Liste()->LigneHaut(), fin);
}

TEST(ListeSkinnee, EvenementsRelayesAvecLaListePourEmetteur) {
  TQLSkinListe l;
  l.Liste()->SetKvdOptions({TKvdOption::AvecSuppression});
  l.InitialiserNombreLignes(3, 0, 0);
  // No request handler: the deletion goes ahead (as for the inner list).
  int suppressions = 0;
  TQLSkinListe* emetteur = nullptr;
  l.SurSuppression = [&](TQLSkinListe* s) {
    ++suppressions;
    emetteur = s;
  };
  l.Liste()->AjouterSelection(1);
  QTest::keyClick(l.Liste(), Qt::Key_Delete);
  EXPECT_EQ(suppressions, 1);
  EXPECT_EQ(emetteur, &l);
  l.SurRequeteSuppression = [](TQLSkinListe*, TListCoord) { return false; };
  QTest::keyClick(l.Liste(), Qt::Key_Delete);
  EXPECT_EQ(suppressions, 1);
  // The type-ahead answers "none" without a handler.
  EXPECT_EQ(l.Liste()->SurParseur(l.Liste(), "a"), -1);
}

TEST(ListeSkinnee, LargeurTotaleEtClicsSimules) {
  TQLSkinListe l;
  Ecran ecran;
  ecran.lignes = {{"a"}, {"b"}, {"c"}, {"d"}, {"e"}};
  ecran.Brancher(l);
  for (const char* id : {"A", "B", "C"}) l.AjouterColonne(id, 50, id);
  // 1 + three columns + two lines between them + the vertical panel.
  EXPECT_EQ(l.LargeurTotale(), 1 + 150 + 2 + 17);
  EXPECT_EQ(l.LargeurSansColonnes(), 1 + 2 + 17);
  l.Liste()->SetKvdOptions({TKvdOption::AvecMultiSelec});
  l.InitialiserNombreLignes(5, 0, 0);
  l.show();
  l.CliquerLigne(2);
  EXPECT_EQ(l.NombreSelections(), 1);
  EXPECT_EQ(l.LigneSelectionnee(1), 2u);
  l.CliquerLignes({1, 3});
  EXPECT_EQ(l.NombreSelections(), 3);
  l.CliquerLigne(5);  // below the last fully visible row: nothing
  EXPECT_EQ(l.NombreSelections(), 3);
}

// ---- Sort cursors -------------------------------------------------------------------

struct ListeTriee {
  TQLSkinListe l;
  Ecran ecran;
  std::vector<std::pair<char, uint8_t>> tris;  // 'T' sort, 'I' invert; the cursor bits
  ListeTriee() {
    ecran.lignes = {{"Durand", "Paul", "4A"}, {"Martin", "Léa", "3B"}, {"Bernard", "Hugo", "4A"}};
    ecran.Brancher(l);
    l.Liste()->SetFixedCols(0);
    l.SetColor(clBlanc);
    l.AjouterColonne("nom", 100, "Nom");
    l.AjouterColonne("prenom", 80, "Prénom");
    l.AjouterColonne("classe", 60, "Classe");
    // Cells and titles drawn as a screen would, for the pictures.
    for (int32_t n = 1; n <= 3; ++n) {
      auto* c = static_cast<TInfoColonneCallbacks*>(l.Liste()->Colonne(n));
      c->SurDessinerTitre = [c](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& r, TListKvdDrawState) {
        liste->Canvas()->drawText(r.adjusted(3, 0, 0, 0), Qt::AlignVCenter, c->Libelle);
      };
      c->SurDessinerCellule = [this, n](TKvdCustomAbstractList* liste, int32_t, int32_t, const QRect& r,
                                        TListKvdDrawState) {
        liste->Canvas()->drawText(r.adjusted(3, 0, 0, 0), Qt::AlignVCenter, ecran.lignes[size_t(ecran.curseur)][n - 1]);
      };
    }
    l.SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges t) { tris.push_back({'T', t.bits}); };
    l.SurInverserTri = [this](TQLSkinListe*, TypeTrisChanges t) { tris.push_back({'I', t.bits}); };
    l.resize(320, 160);
    l.InitialiserNombreLignes(3, 0, 0);
    l.show();
  }
  // Drags cursor i, as the user would, to the middle of the column shown at grid column col.
  void Glisser(int32_t i, int32_t col) {
    TCurseurTri* c = l.CurseurTri(i);
    const QPoint depart(c->Image().width() / 2, c->height() / 2);
    const QRect r = l.Liste()->RectangleCellule(col, 0);
    const QPoint arrivee = c->mapFrom(l.BandeTris(), QPoint(r.center().x() + 1, depart.y()));
    QTest::mousePress(c, Qt::LeftButton, {}, depart);
    QMouseEvent m(QEvent::MouseMove, QPointF(arrivee), QPointF(c->mapToGlobal(arrivee)), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(c, &m);
    QTest::mouseRelease(c, Qt::LeftButton, {}, c->mapFrom(l.BandeTris(), QPoint(r.center().x() + 1, depart.y())));
  }
};

TEST(ListeSkinnee, BullesDesCellules) {
  ListeTriee t;
  t.l.ShowHint = true;
  int appels = 0;
  QString autre = QStringLiteral("ok");
  t.l.SurAccederHint = [&](TQLSkinListe*, uint32_t colonne, uint32_t, QString& nomCol, int32_t& largeurSup) {
    ++appels;
    nomCol = t.l.IdentifiantColonneAffichee(int32_t(colonne));
    largeurSup = 0;
    return colonne == 1 ? QStringLiteral("Un texte bien trop long pour sa colonne") : autre;
  };
  auto survoler = [&](int32_t col, int32_t ligne, int dx = 0) {
    const QPoint p = t.l.Liste()->RectangleCellule(col, ligne).center() + QPoint(dx, 0);
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(t.l.Liste()->viewport()->mapToGlobal(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(t.l.Liste()->viewport(), &e);
  };
  survoler(0, 1);
  EXPECT_EQ(appels, 1);
  EXPECT_FALSE(t.l.Liste()->toolTip().isEmpty());  // too long: shown
  survoler(0, 1, 3);                               // the same cell: not asked again
  EXPECT_EQ(appels, 1);
  survoler(1, 1);
  EXPECT_EQ(appels, 2);
  EXPECT_TRUE(t.l.Liste()->toolTip().isEmpty());  // it fits: no hint
  // Unless the screen asks for it.
  t.l.SurAutoriserHint = [](TQLSkinListe*, uint32_t, const QString&) { return true; };
  survoler(1, 2);
  EXPECT_EQ(t.l.Liste()->toolTip(), "ok");
  // A name that looks like markup reads in the bubble as it was typed.
  autre = QStringLiteral("<script>alert(1)</script>");
  survoler(1, 3);
  QTextDocument lue;
  lue.setHtml(t.l.Liste()->toolTip());
  EXPECT_EQ((Qt::mightBeRichText(t.l.Liste()->toolTip()) ? lue.toPlainText() : t.l.Liste()->toolTip()).toStdString(),
            autre.toStdString());
}

// With the program's hint manager installed, a list's cell and title hints
// are its hint windows, in the class chosen for the list's class, and the
// platform's tooltip never shows; before, the list called the platform's
// tooltip itself.
TEST(ListeSkinnee, BullesParLeGestionnaire) {
  ListeTriee t;
  t.l.ShowHint = true;
  QString texte = QStringLiteral("Un texte bien trop long pour sa colonne");
  t.l.SurAccederHint = [&](TQLSkinListe*, uint32_t colonne, uint32_t, QString& nomCol, int32_t& largeurSup) {
    nomCol = t.l.IdentifiantColonneAffichee(int32_t(colonne));
    largeurSup = 0;
    return colonne == 1 ? texte : QStringLiteral("ok");
  };
  THintManager manager;
  manager.SetClasseDefaut(&TQLHintBulle::staticMetaObject);
  manager.DefinirClasseDeClasse(&TKvdStringList::staticMetaObject, &TQLHintArrondiBlanc::staticMetaObject);
  manager.Installer();
  QWidget* vue = t.l.Liste()->viewport();
  auto survoler = [&](int32_t col, int32_t ligne) {
    const QPoint p = t.l.Liste()->RectangleCellule(col, ligne).center();
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(vue->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(vue, &e);
    return p;
  };
  auto montree = [&]() -> TQLHint* {
    TQLHint* b = manager.BulleAffichee();
    return b && b->isVisible() ? b : nullptr;
  };
  const QPoint p = survoler(0, 1);
  ASSERT_NE(montree(), nullptr);
  EXPECT_NE(qobject_cast<TQLHintArrondiBlanc*>(montree()), nullptr) << montree()->metaObject()->className();
  EXPECT_EQ(montree()->Texte(), texte);
  // The platform's own hint of the list, when the mouse rests, shows nothing more.
  QHelpEvent aide(QEvent::ToolTip, p, vue->mapToGlobal(p));
  QApplication::sendEvent(vue, &aide);
  EXPECT_FALSE(QToolTip::isVisible()) << QToolTip::text().toStdString();
  EXPECT_NE(montree(), nullptr);
  // A cell whose text fits takes the hint away.
  survoler(1, 1);
  EXPECT_EQ(montree(), nullptr);
  // A hint styled on purpose shows its words, without its markup.
  texte = QStringLiteral("<qt><b>DURAND Paul, un nom bien long</b></qt>");
  survoler(0, 2);
  ASSERT_NE(montree(), nullptr);
  EXPECT_EQ(montree()->Texte(), "DURAND Paul, un nom bien long");
  // A column title's hint, given by the screen, in the same window class.
  const QPoint titre = t.l.Liste()->RectangleCellule(1, 0).center();
  QHelpEvent surTitre(QEvent::ToolTip, titre, vue->mapToGlobal(titre));
  EXPECT_TRUE(MontrerBulleTitre(t.l.Liste(), &surTitre, [](const std::string& id) {
    return id == "prenom" ? QStringLiteral("Prénom de l'élève") : QString();
  }));
  ASSERT_NE(montree(), nullptr);
  EXPECT_NE(qobject_cast<TQLHintArrondiBlanc*>(montree()), nullptr);
  EXPECT_EQ(montree()->Texte(), QString::fromUtf8("Prénom de l'élève"));
  EXPECT_FALSE(QToolTip::isVisible());
}

TEST(CurseursTri, PlacesSurLeursColonnes) {
  ListeTriee t;
  t.l.SetNombreTris(2);
  t.l.SetColonneTri(1, "nom");
  t.l.SetColonneTri(2, "classe");
  // Both cursors now placed: the screen hears of both.
  EXPECT_EQ(t.tris, (std::vector<std::pair<char, uint8_t>>{{'T', (1u << 1) | (1u << 2)}}));
  t.tris.clear();
  t.l.SetColonneTri(2, "classe");  // unchanged: nothing to report
  EXPECT_TRUE(t.tris.empty());
  const int32_t p = t.l.CurseurTri(1)->Image().width();
  for (auto [i, id] : {std::pair{1, "nom"}, std::pair{2, "classe"}}) {
    const int32_t gauche = t.l.AbscisseColonne(id);
    EXPECT_EQ(t.l.CurseurTri(i)->x(), gauche + (t.l.LargeurColonneNommee(id) - p) / 2) << id;
    EXPECT_EQ(t.l.GetColonneTri(i), id);
  }
  // A hidden column sends its cursor to the nearest shown one before it, and says so.
  t.l.SetColonneVisible("classe", false);
  EXPECT_EQ(t.l.GetColonneTri(2), "prenom");
  ASSERT_EQ(t.tris.size(), 1u);
  EXPECT_TRUE(TypeTrisChanges{t.tris[0].second}.Contient(2));
  // With the strip's menu, two entries "Trier" while the captions are empty.
  ASSERT_NE(t.l.MenuTris(), nullptr);
  ASSERT_EQ(t.l.MenuTris()->actions().size(), 2);
  EXPECT_EQ(t.l.MenuTris()->actions()[0]->text(), "Trier");
  t.l.SetLibelleTri(2, "ensuite");
  EXPECT_EQ(t.l.MenuTris()->actions()[1]->text(), "ensuite");
}

TEST(CurseursTri, GlisserDeposerCommeUnUtilisateur) {
  ListeTriee t;
  t.l.SetNombreTris(2);
  t.l.SetColonneTri(1, "nom");
  t.l.SetColonneTri(2, "classe");
  t.l.SetLibelleTri(2, "2");
  t.tris.clear();

  // Dropped on a free column: a new sort of that cursor.
  t.Glisser(1, 1);
  EXPECT_EQ(t.l.GetColonneTri(1), "prenom");
  EXPECT_EQ(t.tris, (std::vector<std::pair<char, uint8_t>>{{'T', 1u << 1}}));
  // Dropped back on its own column: an inversion.
  t.tris.clear();
  t.Glisser(1, 1);
  EXPECT_EQ(t.tris, (std::vector<std::pair<char, uint8_t>>{{'I', 1u << 1}}));
  // Cursor 2 dropped on cursor 1's column: they swap, reported once with both.
  t.tris.clear();
  t.Glisser(2, 1);
  EXPECT_EQ(t.l.GetColonneTri(2), "prenom");
  EXPECT_EQ(t.l.GetColonneTri(1), "classe");
  EXPECT_EQ(t.tris, (std::vector<std::pair<char, uint8_t>>{{'T', (1u << 1) | (1u << 2)}}));
  EXPECT_FALSE(t.l.CurseurTri(2)->EnGlissement());

  // A double click sorts again with that cursor alone.
  t.tris.clear();
  TCurseurTri* c = t.l.CurseurTri(1);
  QTest::mouseDClick(c, Qt::LeftButton, {}, QPoint(2, c->height() / 2));
  ASSERT_FALSE(t.tris.empty());
  EXPECT_EQ(t.tris.back(), (std::pair<char, uint8_t>{'T', 1u << 1}));

  t.l.SetAvecBouton(TBoutonListe::Cle, true);
  t.l.SetAvecBouton(TBoutonListe::Crayon, true);
  t.l.SetNombreNiveaux(3);
  t.l.Liste()->AjouterSelection(2);
  t.l.Liste()->NotifierSelection();
  EXPECT_TRUE(essai::GarderCapture(t.l.grab(), "w56_liste_skinnee_tris.png"));
}

TEST(CurseursTri, UnSeulCurseurEtCurseurNonPlace) {
  ListeTriee t;
  t.l.SetNombreTris(5);
  EXPECT_EQ(t.l.NombreTris(), 2);
  t.l.SetNombreTris(-1);
  EXPECT_EQ(t.l.NombreTris(), 0);
  // Two cursors, the second never placed: moving the first reports nothing.
  t.l.SetNombreTris(2);
  t.l.SetColonneTri(1, "nom");
  t.Glisser(1, 2);
  EXPECT_EQ(t.l.GetColonneTri(1), "classe");
  EXPECT_TRUE(t.tris.empty());
  // One cursor: a click on the strip sends it there, as a drop.
  t.l.SetNombreTris(1);
  QTest::mouseClick(t.l.BandeTris(), Qt::LeftButton, {}, QPoint(t.l.Liste()->RectangleCellule(0, 0).center().x(), 5));
  EXPECT_EQ(t.l.GetColonneTri(1), "nom");
  EXPECT_EQ(t.tris, (std::vector<std::pair<char, uint8_t>>{{'T', 1u << 1}}));
  // Its column hidden and the only one left held by the other cursor: it keeps its column.
  t.l.SetNombreTris(2);
  t.l.SetColonneTri(2, "prenom");
  t.l.SetColonneVisible("classe", false);
  t.l.SetColonneVisible("nom", false);
  EXPECT_EQ(t.l.GetColonneTri(1), "nom");
  EXPECT_EQ(t.l.GetColonneTri(2), "prenom");
}

TEST(ListeSkinnee, SkinAppliqueAuxCouleursEtAuxImages) {
  ListeTriee t;
  t.l.SetAvecBouton(TBoutonListe::Cle, true);
  t.l.SetNombreNiveaux(2);
  // Unskinned: grey background and white levels.
  EXPECT_EQ(TQLSkinListe::CouleurFond(t.l.Liste()), TCouleur(0x808080));
  EXPECT_EQ(TQLSkinListe::CouleurNiveau(t.l.Liste(), 1), clBlanc);
  EXPECT_EQ(TQLSkinListe::ListeSkinneeDe(t.l.Liste()), &t.l);
  const QImage avant = t.l.AscenseurV()->Bouton(TBoutonListe::Cle)->Bande()->Image();

  TQLbsSkinData skin;
  const TJeuxCouleurs iris = JeuCouleurs(5);
  skin.SetSkinJeuxCouleurs(iris);
  t.l.SetQLSkinData(&skin);
  EXPECT_EQ(t.l.Color(), iris.Teinte(4));
  EXPECT_EQ(t.l.Liste()->FixedColor(), iris.Teinte(1));
  EXPECT_EQ(TQLSkinListe::CouleurFond(t.l.Liste()), iris.Teinte(2));
  // Level d = count - level: 0 gives shade 1, 1 shade 3, others white.
  EXPECT_EQ(TQLSkinListe::CouleurNiveau(t.l.Liste(), 2), iris.Teinte(1));
  EXPECT_EQ(TQLSkinListe::CouleurNiveau(t.l.Liste(), 1), iris.Teinte(3));
  EXPECT_EQ(TQLSkinListe::CouleurNiveau(t.l.Liste(), 1, 9), clBlanc);
  EXPECT_NE(t.l.AscenseurV()->Bouton(TBoutonListe::Cle)->Bande()->Image(), avant);
  t.l.SetNombreTris(2);
  t.l.SetColonneTri(1, "nom");
  t.l.SetColonneTri(2, "classe");
  EXPECT_TRUE(essai::GarderCapture(t.l.grab(), "w56_liste_skinnee_iris.png"));
  t.l.SetQLSkinData(nullptr);
}

// ---- Context menu -------------------------------------------------------------------

TEST(MenuContextuel, GroupesSeparateursOrdreEtEtats) {
  QMenu principal;
  QMenu* fichier = principal.addMenu("Fichier");
  QAction* ouvrir = fichier->addAction("ouvrir");
  QAction* Copier = fichier->addAction("Copier");
  QAction* coller = fichier->addAction("coller");
  QMenu* outils = principal.addMenu("Outils");
  QAction* cache = outils->addAction("Caché");
  QAction* banni = fichier->addAction("Banni");
  std::vector<QIcon> images(3);
  TListeMenuContextuelItem catalogue;
  catalogue.Images = &images;
  catalogue.Ajouter(coller, 9, -1, -1, "", 1);
  catalogue.Ajouter(Copier, 3, -1, -1, "", 1);
  catalogue.Ajouter(ouvrir, 3, -1, -1, "", 1);
  catalogue.Ajouter(cache, 9, 2, 1, "Propre", 2);
  catalogue.Ajouter(banni, 5, -1, -1, "", 1);

  TQLPopupMenu popup;
  TMenuContextuel menu(&popup);
  menu.AjouterElements({3, 9}, catalogue);
  outils->setEnabled(false);
  menu.Preparer();
  QStringList vus;
  for (QAction* a : popup.actions()) vus << (a->isSeparator() ? "-" : a->text() + (a->isVisible() ? "" : "(cachée)"));
  // Group 3, a separator, group 9; same group and order: captions, case ignored.
  EXPECT_EQ(vus, (QStringList{"Copier", "ouvrir", "-", "coller", "Propre(cachée)"}));

  // A command disabled at opening shows its disabled picture; once enabled again, its own.
  outils->setEnabled(true);
  cache->setEnabled(false);
  menu.Preparer();
  QAction* propre = popup.actions().back();
  EXPECT_TRUE(propre->isVisible());
  EXPECT_FALSE(propre->isEnabled());
  EXPECT_EQ(propre->property("vt_image").toInt(), 2);
  cache->setEnabled(true);
  menu.Preparer();
  EXPECT_EQ(popup.actions().back()->property("vt_image").toInt(), 1);

  // The copy runs the main menu's command.
  int ouvert = 0;
  QObject::connect(ouvrir, &QAction::triggered, [&] { ++ouvert; });
  popup.actions()[1]->trigger();
  EXPECT_EQ(ouvert, 1);
}

}  // namespace
}  // namespace vt
