// Column sets and their dialog: adding, saving and loading (damaged values
// ignored), moving columns, cancelling, the default-widths request, and a
// window that keeps its columns and size from one opening to the next.

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <cstdlib>

#include "base/parametres/ParametresUtilisateur.h"
#include "foundation/serialisation/Proprietes.h"
#include "screens/courses/detail/ChoixColonnes.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "tests/AttenteQt.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

TColonnes Trois() {
  TColonnes c;
  c.Ajouter("A", "Alpha", "a", 0, true, 40);
  c.Ajouter("B", "Beta", "b", 1, true, 50);
  c.Ajouter("C", "Gamma", "c", 2, false, 60);
  return c;
}

// The titles a list's rows stand for, top to bottom.
QStringList Textes(const TFicheChoixColonne& f, const TQLSkinListe* l) {
  QStringList t;
  TQLSkinTransfert* tr = f.Transfert();
  for (uint32_t p : l == tr->Origine() ? tr->ElementsOrigine() : tr->ElementsDestination())
    t << QString::fromStdString(f.Colonnes().Colonne(p).titre);
  return t;
}

// A click on data row n (1-based) of a list, with the given keys held.
void CliquerLigne(TQLSkinListe* s, int32_t n, Qt::KeyboardModifiers touches = {}) {
  TKvdStringList* l = s->Liste();
  QTest::mouseClick(l->viewport(), Qt::LeftButton, touches, l->RectangleCellule(0, l->FixedRows() + n - 1).center());
}

// The transfer panel's button of that caption.
TQLbsSkinButton* Bouton(const TFicheChoixColonne& f, const QString& texte) {
  for (auto* b : f.Transfert()->findChildren<TQLbsSkinButton*>())
    if (b->text() == texte) return b;
  return nullptr;
}

// A skinned button takes the focus on the press and acts only then: its
// window has to be the active one.
void Cliquer(QWidget* w) {
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(w->window()));
  QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

TEST(Colonnes, AjouterSauverCharger) {
  TColonnes c = Trois();
  EXPECT_FALSE(c.Ajouter("A", "Autre", "", 9, false, 1));
  EXPECT_EQ(c.Colonne(1).titre, "Alpha");
  EXPECT_EQ(c.Position("C"), 3u);
  EXPECT_EQ(c.Position("c"), 0u);  // exact comparison

  TPossede<TProprietes> p(Nouveau<TProprietes>());
  p->AjouterValeur("Autre", ValeurPropDepuisInteger(1));
  c.Colonne(2).visible = false;
  c.Colonne(2).largeur = 77;
  c.Sauver(*p);
  EXPECT_FALSE(p->Existe("Autre"));  // the target is emptied first
  EXPECT_EQ(p->NombreProprietes(), 3);

  // Loaded onto a window that declares one column more: only the saved ones change.
  TColonnes d = Trois();
  d.Ajouter("D", "Delta", "", 3, true, 30);
  d.Charger(*p);
  EXPECT_FALSE(d.Colonne(2).visible);
  EXPECT_EQ(d.Colonne(2).largeur, 77u);
  EXPECT_EQ(d.Colonne(4).largeur, 30u);

  // Values of the wrong kind leave the column as declared.
  TPossede<TProprietes> abime(Nouveau<TProprietes>());
  abime->AjouterValeur("A.Rang", ValeurPropDepuisString("x"));
  abime->AjouterValeur("A.Largeur", ValeurPropDepuisCardinal(99));
  abime->AjouterValeur("B", ValeurPropDepuisInteger(3));
  TColonnes e = Trois();
  e.Charger(*abime);
  EXPECT_EQ(e.Colonne(1).rang, 0u);
  EXPECT_EQ(e.Colonne(1).largeur, 99u);
  EXPECT_EQ(e.Colonne(2).largeur, 50u);

  // Equal order numbers: both columns stay listed, the first declared first.
  e.Colonne(3).visible = true;
  e.Colonne(3).rang = 0;
  EXPECT_EQ(e.PositionsAffichees(), (std::vector<size_t>{1, 3, 2}));
}

TEST(Colonnes, DialogueAnnulerDeplacerValider) {
  for (bool deux : {false, true}) {
    SCOPED_TRACE(deux ? "two columns" : "one column");
    TFicheChoixColonne f(Trois(), deux);
    f.show();
    TQLSkinTransfert* t = f.Transfert();
    ASSERT_EQ(t->objectName(), "KvdSelectionColonnes");
    TQLSkinListe *gauche = t->Origine(), *droite = t->Destination();
    EXPECT_EQ(droite->NombreColonnes(), deux ? 2 : 1);
    EXPECT_EQ(droite->LargeurColonneNommee("2"), deux ? 137 : 182);
    EXPECT_EQ(Textes(f, gauche), QStringList{"Gamma"});
    EXPECT_EQ(Textes(f, droite), (QStringList{"Alpha", "Beta"}));
    // Shown again, Gamma takes its place by its order number.
    CliquerLigne(gauche, 1);
    VT_ATTENDRE_EGAL(gauche->NombreSelections(), 1, 3000);
    Cliquer(Bouton(f, ">>"));
    EXPECT_EQ(Textes(f, droite), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_TRUE(f.Colonnes().Colonne(3).visible);
    CliquerLigne(droite, 3);
    VT_ATTENDRE_EGAL(droite->NombreSelections(), 1, 3000);
    Cliquer(Bouton(f, QString::fromUtf8("\u25B2")));
    EXPECT_EQ(Textes(f, droite), (QStringList{"Alpha", "Gamma", "Beta"}));
    EXPECT_EQ(f.Colonnes().PositionsAffichees(), (std::vector<size_t>{1, 3, 2})) << "the order numbers follow";
    EXPECT_EQ(droite->LigneSelectionnee(1), 2u) << "the moved row stays selected";
    // Two rows picked with Ctrl go back together.
    CliquerLigne(droite, 1);
    CliquerLigne(droite, 3, Qt::ControlModifier);
    VT_ATTENDRE_EGAL(droite->NombreSelections(), 2, 3000);
    Cliquer(Bouton(f, "<<"));
    EXPECT_EQ(Textes(f, droite), QStringList{"Gamma"});
    EXPECT_EQ(Textes(f, gauche), (QStringList{"Alpha", "Beta"})) << "the hidden ones by declaration";
    (void)vt::essai::GarderCapture(f.grab(), (deux ? "choix_colonnes_deux.png" : "choix_colonnes.png"));
    Cliquer(f.Transfert()->BoutonAucun());
    EXPECT_EQ(Textes(f, droite), QStringList{});  // every column hidden is allowed
    EXPECT_TRUE(f.Colonnes().PositionsAffichees().empty());
    Cliquer(f.Transfert()->BoutonTous());
    EXPECT_EQ(Textes(f, droite), (QStringList{"Alpha", "Gamma", "Beta"}));
    Cliquer(f.BoutonLargeurs());
    EXPECT_TRUE(f.LargeursParDefautDemandees());
  }

  // Through ChoisirColonnes: Cancel leaves the caller's set and asks for nothing.
  TColonnes c = Trois();
  bool largeurs = true;
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TFicheChoixColonne*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Cliquer(d->Transfert()->BoutonTous());
    Cliquer(d->BoutonLargeurs());
    Cliquer(d->BoutonAnnuler());
  });
  EXPECT_FALSE(ChoisirColonnes(c, false, largeurs));
  EXPECT_FALSE(largeurs);
  EXPECT_FALSE(c.Colonne(3).visible);
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<TFicheChoixColonne*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Cliquer(d->Transfert()->BoutonTous());
    Cliquer(d->BoutonValider());
  });
  EXPECT_TRUE(ChoisirColonnes(c, false, largeurs));
  EXPECT_FALSE(largeurs);
  EXPECT_TRUE(c.Colonne(3).visible);
}

TEST(Colonnes, LaFenetreDesSeancesGardeSesColonnesEtSaTaille) {
  ReinitialiserParametresUtilisateur();
  int32_t largeur = 0;
  {
    TFicheDetailPlaceCours f({}, {});
    f.resize(1100, 300);
    f.show();
    // The teachers' column narrowed by its title's right edge, the memo's
    // title dragged onto the first column, with the mouse.
    TKvdStringList* l = f.Liste()->Liste();
    QWidget* v = l->viewport();
    const QRect enseignant = l->RectangleCellule(l->PositionAffichage(4) - 1, 0);
    const QPoint bord(enseignant.right(), enseignant.center().y());
    QTest::mousePress(v, Qt::LeftButton, {}, bord);
    QTest::mouseMove(v, bord - QPoint(35, 0));
    QTest::mouseRelease(v, Qt::LeftButton, {}, bord - QPoint(35, 0));
    largeur = f.Liste()->LargeurColonneNommee("Enseignant");
    EXPECT_LT(largeur, 125);
    const QPoint memo = l->RectangleCellule(l->PositionAffichage(7) - 1, 0).center();
    const QPoint premiere = l->RectangleCellule(0, 0).center();
    QTest::mousePress(v, Qt::LeftButton, {}, memo);
    QTest::mouseMove(v, memo - QPoint(40, 0));
    QTest::mouseMove(v, premiere);
    QTest::mouseRelease(v, Qt::LeftButton, {}, premiere);
    EXPECT_EQ(f.Liste()->RangColonneNommee("Memo"), 1);
    f.resize(700, 300);
    f.reject();
  }
  TFicheDetailPlaceCours g({}, {});
  g.show();
  EXPECT_EQ(g.Liste()->LargeurColonneNommee("Enseignant"), largeur);
  EXPECT_EQ(g.Liste()->RangColonneNommee("Memo"), 1) << "memo first";
  // The list's key button opens the columns' choice.
  bool choix = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TFicheChoixColonne*>(QApplication::activeModalWidget());
    choix = d != nullptr;
    if (d) Cliquer(d->BoutonAnnuler());
  });
  QWidget* cle = g.Liste()->AscenseurV()->Bouton(TBoutonListe::Cle);
  ASSERT_NE(cle, nullptr);
  QTest::mouseClick(cle, Qt::LeftButton, {}, cle->rect().center());
  EXPECT_TRUE(choix);
  EXPECT_EQ(g.size(), QSize(700, 300));
  // A damaged size in the user's file keeps the window's default.
  ParametresUtilisateur().ProprietesSupplementaires().DefinirValeur(std::string(ProprietesDetailPlaceCours) +
                                                                        ".HauteurFenetre",
                                                                    ValeurPropDepuisString("haut"));
  TFicheDetailPlaceCours h({}, {});
  EXPECT_EQ(h.size().height(), 360);
  ReinitialiserParametresUtilisateur();
}

}  // namespace
}  // namespace vt::essai
