#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include "ui/lists/multi/ArbreSkinne.h"
#include "ui/toolkit/skin/SkinCtrls.h"
#include "ui/toolkit/skin/SkinData.h"
#include "tests/Captures.h"

namespace vt {
namespace {

TEST(OrdresNoeuds, Deplacements) {
  struct Cas {
    int32_t a, b;
    bool avant, change;
    std::vector<int32_t> apres;
  };
  const Cas cas[] = {
      {9, 7, true, true, {9, 7, 3}},
      {7, 9, false, true, {3, 9, 7}},
      {7, 3, true, false, {7, 3, 9}},   // already just before
      {3, 7, false, false, {7, 3, 9}},  // already just after
      {3, 5, true, false, {7, 3, 9}},   // a key without a place
      {7, 7, true, false, {7, 3, 9}},
  };
  for (const Cas& c : cas) {
    TOrdresNodeTreeControl o(3);
    o.Ordres = {7, 3, 9};
    EXPECT_EQ(o.Deplacer(c.a, c.b, c.avant), c.change) << c.a << " " << c.b;
    EXPECT_EQ(o.Ordres, c.apres) << c.a << " " << c.b;
  }
}

class ArbreDeChoix : public ::testing::Test {
 protected:
  TQLSkinTreeControl arbre;
  void SetUp() override { arbre.resize(220, 200); }
  std::vector<QString> Textes(QTreeWidgetItem* parent) {
    std::vector<QString> v;
    for (int i = 0; i < parent->childCount(); ++i) v.push_back(parent->child(i)->text(0));
    return v;
  }
};

TEST_F(ArbreDeChoix, CochesRadiosEtBranchesGrisees) {
  QTreeWidgetItem* dossier = arbre.AjouterNoeudDossier(nullptr, "Rubriques");
  QTreeWidgetItem* groupe = arbre.AjouterNoeud(dossier, GN_Coche, true, "Groupe", 1);
  QTreeWidgetItem* seule = arbre.AjouterNoeud(groupe, GN_CocheGroupe, true, "Seule", 2);
  QTreeWidgetItem* radioA = arbre.AjouterNoeud(dossier, GN_Radio, true, "A", 3);
  QTreeWidgetItem* radioB = arbre.AjouterNoeud(dossier, GN_Radio, false, "B", 4);
  QTreeWidgetItem* sousA = arbre.AjouterNoeud(radioA, GN_Coche, false, "Sous A", 5);
  QTreeWidgetItem* g1 = arbre.AjouterNoeud(radioB, GN_CocheGroupe, true, "G1", 6);
  QTreeWidgetItem* g2 = arbre.AjouterNoeud(radioB, GN_CocheGroupe, false, "G2", 7);

  // A group box alone stays checked; the only checked one of two passes
  // its check to the other.
  arbre.Basculer(seule);
  EXPECT_TRUE(arbre.ValeurNoeud(2));
  arbre.ModifierValeurNoeud(6, false);
  EXPECT_FALSE(arbre.ValeurNoeud(6));
  EXPECT_TRUE(arbre.ValeurNoeud(7));

  // A radio unchecks its radio siblings and greys their branches.
  EXPECT_TRUE(arbre.NoeudActif(5));
  EXPECT_FALSE(arbre.NoeudActif(6));
  arbre.Basculer(radioB);
  EXPECT_FALSE(arbre.ValeurNoeud(3));
  EXPECT_FALSE(arbre.NoeudActif(5));
  EXPECT_TRUE(arbre.NoeudActif(7));
  // A disabled node does not toggle.
  arbre.Basculer(sousA);
  EXPECT_FALSE(arbre.ValeurNoeud(5));

  // Unchecking greys the branch; checking again enables it.
  arbre.Basculer(groupe);
  EXPECT_FALSE(arbre.NoeudActif(2));
  arbre.Basculer(groupe);
  EXPECT_TRUE(arbre.NoeudActif(2));

  // Values leave folders out but keep unchecked and disabled nodes.
  EXPECT_EQ(arbre.Valeurs(), (std::vector<int32_t>{1, 2, 3, 5, 4, 6, 7}));
  EXPECT_EQ(arbre.IndexImageNoeud(dossier), 12);
  EXPECT_EQ(arbre.IndexImageNoeud(radioB), 1);
  EXPECT_EQ(arbre.IndexImageNoeud(sousA), 8);
  (void)g1;
  (void)g2;
  arbre.show();
  vt::essai::GarderCapture(arbre.grab(), "w63_arbre.png");
}

TEST_F(ArbreDeChoix, ReordonnerParGlisserEtBoutons) {
  TOrdresNodeTreeControl ordres(3);
  ordres.Ordres = {10, 20, 30};
  arbre.SetAvecGlisserDeplacer(true);
  QTreeWidgetItem* racine = arbre.AjouterNoeudDossier(nullptr, "Impression");
  QTreeWidgetItem* a = arbre.AjouterNoeud(racine, GN_Coche, true, "A", 1, &ordres, 10);
  QTreeWidgetItem* b = arbre.AjouterNoeud(racine, GN_Coche, true, "B", 2, &ordres, 20);
  QTreeWidgetItem* c = arbre.AjouterNoeud(racine, GN_Coche, true, "C", 3, &ordres, 30);
  QTreeWidgetItem* sousB = arbre.AjouterNoeud(b, GN_Coche, true, "B1", 4);
  arbre.show();
  TQLSkinTreeControlFixe* t = arbre.Arbre();
  const auto point = [&](QTreeWidgetItem* n, bool hautDeLaLigne) {
    const QRect r = t->visualItemRect(n);
    return QPoint(r.left() + 40, hautDeLaLigne ? r.top() + 2 : r.bottom() - 2);
  };
  using V = std::vector<QString>;
  // A on the lower half of C: after it. C on the upper half of A... before it.
  EXPECT_TRUE(t->Deposer(a, point(c, false)));
  EXPECT_EQ(Textes(racine), (V{"B", "C", "A"}));
  EXPECT_TRUE(t->Deposer(c, point(b, true)));
  EXPECT_EQ(Textes(racine), (V{"C", "B", "A"}));
  // On a child of a sibling: that sibling is the target, after it since the
  // point lies below its row's middle.
  EXPECT_TRUE(t->Deposer(c, point(sousB, true)));
  EXPECT_EQ(Textes(racine), (V{"B", "C", "A"}));
  // Onto its own place, or into its own branch: nothing changes.
  EXPECT_FALSE(t->Deposer(a, point(c, false)));
  EXPECT_FALSE(t->Deposer(b, point(sousB, true)));
  EXPECT_EQ(Textes(racine), (V{"B", "C", "A"}));
  // Buttons.
  arbre.Selectionner(c);
  EXPECT_TRUE(arbre.Monter());
  EXPECT_EQ(Textes(racine), (V{"C", "B", "A"}));
  arbre.Selectionner(a);
  EXPECT_FALSE(arbre.Descendre());

  // The press zones: beyond x0 + 20 drags, before it toggles.
  const QRect r = t->visualItemRect(a);
  const int32_t x0 = t->indentation();
  EXPECT_EQ(t->Zone(QPoint(x0 + 25, r.center().y())), TZoneNoeud::Glisser);
  EXPECT_EQ(t->Zone(QPoint(x0 + 5, r.center().y())), TZoneNoeud::Coche);
  EXPECT_EQ(t->Zone(QPoint(x0 - 3, r.center().y())), TZoneNoeud::Avant);
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(x0 + 25, r.center().y()));
  EXPECT_TRUE(arbre.ValeurNoeud(1));
  QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, QPoint(x0 + 5, r.center().y()));
  EXPECT_FALSE(arbre.ValeurNoeud(1));
}

TEST_F(ArbreDeChoix, ChangementsDeSkinSansAccumulerLesImages) {
  QTreeWidgetItem* n = arbre.AjouterNoeud(nullptr, GN_Coche, true, "A", 1);
  TQLbsSkinData skin;
  TJeuxCouleurs jeu;
  jeu.teintes = {0x101010, 0x202020, 0x303030, 0x0000FF, 0x505050, 0x606060, 0x707070};
  skin.SetSkinJeuxCouleurs(jeu);
  const QImage avant = arbre.ImagesNoeuds()[7];
  arbre.ChangementSkin(&skin);
  arbre.ChangementSkin(&skin);
  EXPECT_EQ(arbre.ImagesNoeuds().size(), 13u);
  EXPECT_NE(arbre.ImagesNoeuds()[7], avant);
  EXPECT_EQ(arbre.IndexImageNoeud(n), 7);
}

// While a node is dragged, a line shows where it would go: above the
// target's row before it, below the last shown row of the target's branch
// after it; nothing where the drop is refused. The expand button under the
// pointer turns hot.
TEST_F(ArbreDeChoix, TraitDInsertionEtBoutonChaud) {
  TOrdresNodeTreeControl ordres(3);
  ordres.Ordres = {10, 20, 30};
  arbre.SetAvecGlisserDeplacer(true);
  arbre.SetAvecChoixReduction(true);
  QTreeWidgetItem* racine = arbre.AjouterNoeudDossier(nullptr, "Impression");
  QTreeWidgetItem* a = arbre.AjouterNoeud(racine, GN_Coche, true, "Emploi du temps", 1, &ordres, 10);
  QTreeWidgetItem* b = arbre.AjouterNoeud(racine, GN_Coche, true, "Liste des cours", 2, &ordres, 20);
  QTreeWidgetItem* c = arbre.AjouterNoeud(racine, GN_Radio, true, "Occupation", 3, &ordres, 30);
  QTreeWidgetItem* b1 = arbre.AjouterNoeud(b, GN_Coche, true, "Avec les salles", 4);
  QTreeWidgetItem* b2 = arbre.AjouterNoeud(b, GN_Coche, false, "Avec les durées", 5);
  arbre.ToutDeployer();
  arbre.show();
  TQLSkinTreeControlFixe* t = arbre.Arbre();
  const auto ligne = [&](QTreeWidgetItem* n, bool haut) {
    const QRect r = t->visualItemRect(n);
    return QPoint(r.left() + 40, haut ? r.top() + 2 : r.bottom() - 2);
  };
  struct Cas {
    QTreeWidgetItem* glisse;
    QTreeWidgetItem* pointe;
    bool haut;
    QTreeWidgetItem* cible;
    int32_t y;  // the line's lower pixel
  } cas[] = {
      {a, c, true, c, t->visualItemRect(c).top()},
      {c, b, false, b, t->visualItemRect(b2).bottom() + 1},  // after b's children
      {c, b1, true, b, t->visualItemRect(b2).bottom() + 1},  // a child stands for its parent, after it
      {a, a, true, nullptr, 0},                              // onto itself
      {b, b1, true, nullptr, 0},                             // into its own branch
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.pointe->text(0).toStdString());
    EXPECT_EQ(t->MontrerTraitInsertion(k.glisse, ligne(k.pointe, k.haut)), k.cible != nullptr);
    EXPECT_EQ(t->CibleTrait(), k.cible);
    if (k.cible) {
      EXPECT_EQ(t->RectangleTrait().bottom(), k.y);
      EXPECT_EQ(t->RectangleTrait().height(), 2);
      EXPECT_EQ(t->RectangleTrait().left(), t->indentation() / 2);
    }
  }
  // The skin's seventh colour draws the line.
  TQLbsSkinData skin;
  TJeuxCouleurs jeu;
  jeu.teintes = {0xF8F0E8, 0xE8D8C8, 0xD0B8A0, 0xB09070, 0x907050, 0x705030, 0x2020C0};
  skin.SetSkinJeuxCouleurs(jeu);
  arbre.ChangementSkin(&skin);
  EXPECT_EQ(arbre.CouleurTraitInsertion(), 0x2020C0u);
  t->MontrerTraitInsertion(c, ligne(a, true));
  QImage image = arbre.grab().toImage();
  const QPoint surLeTrait = t->viewport()->mapTo(&arbre, QPoint(60, t->RectangleTrait().bottom()));
  EXPECT_EQ(image.pixelColor(surLeTrait), VersQColor(0x2020C0));

  // Hot: the pointer over the folder's expand button, then away.
  const QRect r = t->visualItemRect(b);
  const int32_t x0 = t->indentation();  // b is one level down
  EXPECT_EQ(arbre.IndexImageEtat(b), 3);
  EXPECT_EQ(arbre.IndexImageEtat(b1), 1);
  QTest::mouseMove(t->viewport(), QPoint(x0 + 4, r.center().y()));
  EXPECT_EQ(t->NoeudChaud(), b);
  EXPECT_EQ(arbre.IndexImageEtat(b), 4);
  image = arbre.grab().toImage();
  vt::essai::GarderCapture(image, "arbre_trait_chaud.png");
  vt::essai::GarderCapture(image.scaled(image.size() * 3), "arbre_trait_chaud_x3.png");
  QTest::mouseMove(t->viewport(), QPoint(x0 + 60, r.center().y()));
  EXPECT_EQ(t->NoeudChaud(), nullptr);
  b->setExpanded(false);
  EXPECT_EQ(arbre.IndexImageEtat(b), 2);
  QTest::mouseMove(t->viewport(), QPoint(x0 + 4, r.center().y()));
  EXPECT_EQ(arbre.IndexImageEtat(b), 5);
  EXPECT_NE(arbre.ImagesEtats()[5], arbre.ImagesEtats()[2]);
  // Pictures drawn again in place by a skin change; the line goes on a drop.
  t->EffacerTraitInsertion();
  EXPECT_EQ(t->CibleTrait(), nullptr);
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The skin's bars: shown when the nodes do not fit, the vertical one always
// with reordering (greyed while nothing scrolls), the horizontal one only
// when wanted.
TEST(ArbreDeChoixBarres, BarresSkinneesSelonLeContenu) {
  struct Cas {
    bool glisser, horizontale;
    int noeuds;
    bool large;
    bool verticaleVisible, verticaleActive, horizontaleVisible;
    TCoinsArrondis coins;  // the frame's rounded corners follow the bars
  } cas[] = {
      {false, false, 3, false, false, false, false, 0},
      {false, false, 40, true, true, true, false, akHautDroit | akBasDroit},
      {true, false, 3, false, true, false, false, akBasDroit},
      {true, false, 40, false, true, true, false, akBasDroit},
      {false, true, 3, true, false, false, true, akBasGauche | akBasDroit},
      {false, true, 3, false, false, false, false, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.glisser << c.horizontale << c.noeuds << c.large);
    TQLSkinTreeControl arbre;
    arbre.resize(160, 150);
    arbre.SetAvecGlisserDeplacer(c.glisser);
    arbre.SetAvecScrollBarHorizontal(c.horizontale);
    for (int i = 0; i < c.noeuds; ++i)
      arbre.AjouterNoeud(nullptr, GN_Coche, false,
                         c.large ? QString("Un libellé bien plus large que l'arbre %1").arg(i) : QString::number(i), i);
    arbre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&arbre));
    QApplication::processEvents();
    TQLSkinTreeControlFixe* t = arbre.Arbre();
    ASSERT_NE(dynamic_cast<TQLbsSkinScrollBar*>(t->verticalScrollBar()), nullptr);
    ASSERT_NE(dynamic_cast<TQLbsSkinScrollBar*>(t->horizontalScrollBar()), nullptr);
    EXPECT_EQ(t->verticalScrollBar()->isVisible(), c.verticaleVisible);
    if (c.verticaleVisible) {
      EXPECT_EQ(t->verticalScrollBar()->isEnabled(), c.verticaleActive);
    }
    EXPECT_EQ(t->horizontalScrollBar()->isVisible(), c.horizontaleVisible);
    EXPECT_EQ(t->verticalScrollBar()->focusPolicy(), Qt::NoFocus);
    arbre.grab();
    EXPECT_EQ(int(arbre.Arrondi().CoinsArrondis()), int(c.coins));
    if (c.glisser && c.noeuds > 10) vt::essai::GarderCapture(arbre.grab(), "w62_arbre_barres.png");
  }
}

}  // namespace
}  // namespace vt
