#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <functional>

#include "foundation/services/BoiteDeDialogue.h"
#include "ui/lists/skin/ListeColonnes.h"
#include "ui/lists/skin/ObjetAssocie.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/SkinFrame.h"

namespace vt {
namespace {

// "A B C | A C": the full order, then the display order, by identifier.
std::string Ordres(const TKvdStringList& l) {
  std::string s;
  for (int32_t r = 1; l.ColonneRang(r) > 0; ++r) s += (r > 1 ? " " : "") + l.IdentifiantColonne(l.ColonneRang(r)).toStdString();
  s += " |";
  for (int32_t p = 1; l.ColonneAffichee(p) > 0; ++p) s += " " + l.IdentifiantColonneAffichee(p).toStdString();
  return s;
}

// The grid must always show the display order, each column at its own width.
void VerifierGrille(const TKvdStringList& l) {
  int32_t p = 0;
  while (l.ColonneAffichee(p + 1) > 0) ++p;
  ASSERT_EQ(l.ColCount(), p);
  EXPECT_EQ(l.RightFixedCols(), 0);
  for (int32_t i = 0; i < p; ++i) {
    EXPECT_EQ(l.LargeurColonneAffichee(i),
              std::max(l.LargeurColonne(l.ColonneAffichee(i + 1)), l.DefaultMinColWidth()));
    EXPECT_EQ(l.ColonneALaPosition(i), l.Colonne(l.ColonneAffichee(i + 1)));
    EXPECT_EQ(l.PositionDeLaColonne(l.ColonneALaPosition(i)), i);
  }
}

void Souris(TKvdStringList& l, QEvent::Type type, QPoint p, Qt::MouseButton bouton, Qt::MouseButtons boutons) {
  QMouseEvent e(type, QPointF(p), QPointF(l.viewport()->mapToGlobal(p)), bouton, boutons, Qt::NoModifier);
  QApplication::sendEvent(l.viewport(), &e);
}

void Tirer(TKvdStringList& l, QPoint de, QPoint a) {
  Souris(l, QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
  Souris(l, QEvent::MouseMove, a, Qt::NoButton, Qt::LeftButton);
  Souris(l, QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
}

// The user drags the title of grid column de onto grid column vers.
void DeplacerALaSouris(TKvdStringList& l, int32_t de, int32_t vers) {
  l.SetFixedCols(0);
  l.SetOptions(l.Options() + TListOptions{TListOption::goColMoving});
  l.resize(400, 200);
  l.InitialiserNombreLignes(3, 0, 0);
  l.show();
  Tirer(l, l.RectangleCellule(de, 0).center(), l.RectangleCellule(vers, 0).center());
}

struct ListeABC {
  TKvdStringList l;
  ListeABC() {
    l.AjouterColonne("A", 40, "Alpha");
    l.AjouterColonne("B", 50, "Beta");
    l.AjouterColonne("C", 60, "  ");
  }
};

struct CasOrdre {
  const char* nom;
  std::function<void(TKvdStringList&)> action;
  const char* attendu;
};

TEST(ColonnesDeclarees, CacherMontrerDeplacerGardentLesDeuxOrdresEnAccord) {
  const CasOrdre cas[] = {
      {"declarees", [](TKvdStringList&) {}, "A B C | A B C"},
      {"B cachee", [](TKvdStringList& l) { l.SetColonneVisible("B", false); }, "A B C | A C"},
      {"B cachee puis montree",
       [](TKvdStringList& l) {
         l.SetColonneVisible("B", false);
         l.SetColonneVisible("B", true);
       },
       "A B C | A B C"},
      {"A et B cachees, B montree",
       [](TKvdStringList& l) {
         l.SetColonneVisibleNumero(1, false);
         l.SetColonneVisibleNumero(2, false);
         l.SetColonneVisibleNumero(2, true);
       },
       "A B C | B C"},
      {"C au rang 1, B cachee",
       [](TKvdStringList& l) {
         l.SetColonneVisible("B", false);
         l.DeplacerColonne("C", 1);
       },
       "C A B | C A"},
      {"C au rang 1, B cachee puis montree",
       [](TKvdStringList& l) {
         l.SetColonneVisible("B", false);
         l.DeplacerColonne("C", 1);
         l.SetColonneVisible("B", true);
       },
       "C A B | C A B"},
      {"A au rang 3, C cachee",
       [](TKvdStringList& l) {
         l.SetColonneVisible("C", false);
         l.DeplacerColonneAuRang(1, 3);
       },
       "B C A | B A"},
      {"A au-dela de la fin", [](TKvdStringList& l) { l.DeplacerColonneAuRang(1, 9); }, "B C A | B C A"},
      {"rang 0 et identifiant inconnu",
       [](TKvdStringList& l) {
         l.DeplacerColonneAuRang(1, 0);
         l.DeplacerColonne("Z", 1);
         l.SetColonneVisible("Z", false);
       },
       "A B C | A B C"},
      {"deplacement par l'utilisateur de 1 vers 0", [](TKvdStringList& l) { DeplacerALaSouris(l, 1, 0); },
       "B A C | B A C"},
      {"deplacement par l'utilisateur de 0 vers 1, B cachee",
       [](TKvdStringList& l) {
         l.SetColonneVisible("B", false);
         DeplacerALaSouris(l, 0, 1);
       },
       "B C A | C A"},
      {"non affichable: cachee et ne se montre plus",
       [](TKvdStringList& l) {
         l.SetColonneAffichable("B", false);
         l.SetColonneVisible("B", true);
       },
       "A B C | A C"},
      {"de nouveau affichable",
       [](TKvdStringList& l) {
         l.SetColonneAffichable("B", false);
         l.SetColonneAffichable("B", true);
         l.SetColonneVisible("B", true);
       },
       "A B C | A B C"},
      {"toutes cachees",
       [](TKvdStringList& l) {
         for (int32_t n = 1; n <= 3; ++n) l.SetColonneVisibleNumero(n, false);
       },
       "A B C |"},
  };
  for (const CasOrdre& c : cas) {
    SCOPED_TRACE(c.nom);
    ListeABC a;
    c.action(a.l);
    EXPECT_EQ(Ordres(a.l), c.attendu);
    VerifierGrille(a.l);
    // The shown columns in the full order, asked in one call, are those the
    // two orders give rank by rank.
    std::vector<int32_t> parRang;
    for (int32_t r = 1; a.l.ColonneRang(r) > 0; ++r)
      if (a.l.EstColonneVisibleNumero(a.l.ColonneRang(r))) parRang.push_back(a.l.ColonneRang(r));
    EXPECT_EQ(a.l.NumerosAffichesParRang(), parRang);
  }
}

TEST(ColonnesDeclarees, RecherchesParNumeroEtParPosition) {
  ListeABC a;
  TKvdStringList& l = a.l;
  l.SetColonneVisible("B", false);
  EXPECT_EQ(l.ColCount(), 2);
  EXPECT_EQ(l.ColonneAffichee(2), 3);
  EXPECT_EQ(l.PositionAffichage(2), 0);
  EXPECT_FALSE(l.EstColonneVisibleNumero(2));
  EXPECT_EQ(l.Rang(2), 2);
  EXPECT_EQ(l.IndiceColonne("C"), 3);
  EXPECT_EQ(l.RangColonne("C"), 3);
  EXPECT_TRUE(l.ColonneATitre(1));
  EXPECT_FALSE(l.ColonneATitre(2));  // a blank title
  EXPECT_FALSE(l.ColonneATitre(3));
  l.SetLibelleAffiche(2, "  Gamma ");
  EXPECT_EQ(l.Colonne(3)->Libelle, "Gamma");

  // Out of range.
  EXPECT_EQ(l.ColonneAffichee(0), -1);
  EXPECT_EQ(l.ColonneAffichee(3), -1);
  EXPECT_EQ(l.ColonneRang(4), -1);
  EXPECT_EQ(l.IndiceColonne("Z"), -1);
  EXPECT_EQ(l.IdentifiantColonne(0), "");
  EXPECT_EQ(l.PositionAffichage(7), 0);
  EXPECT_EQ(l.ValeurColonne(7), 0);
  EXPECT_FALSE(l.EstColonneVisible("Z"));

  l.SupprimerColonnes();
  EXPECT_EQ(l.NombreColonnes(), 0);
  EXPECT_EQ(l.IndiceColonne("A"), -1);
  EXPECT_EQ(l.ColonneAffichee(1), -1);
  EXPECT_EQ(l.ColonneRang(1), -1);
  EXPECT_EQ(l.IdentifiantColonneAffichee(1), "");
  EXPECT_EQ(l.ColonneALaPosition(0), nullptr);
  // Declaring again starts the numbers afresh.
  EXPECT_EQ(l.AjouterColonne("D", 30, "Delta"), 1);
  EXPECT_EQ(Ordres(l), "D | D");
  VerifierGrille(l);
}

// A column without a name, or of a name already declared, is told to the
// one who builds the list; it is declared all the same, and a lookup by the
// name finds the first.
TEST(ColonnesDeclarees, UnNomVideOuDejaDeclareEstSignale) {
  std::vector<std::string> messages;
  const TBoiteDeDialogue avant = InstallerBoiteDeDialogue(
      [&messages](const std::string& texte, const std::string&, bool, int32_t, int32_t, int32_t, TObject*, uint32_t,
                  uint8_t) {
        messages.push_back(texte);
        return BD_ReponseOK;
      });
  ListeABC a;
  TKvdStringList& l = a.l;
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(l.AjouterColonne("", 20, "Vide"), 4);
  EXPECT_EQ(l.AjouterColonneValeur("B", 30, "Beta bis", nullptr, nullptr, nullptr, nullptr, 7), 5);
  // Names differing past their 30th character are one name.
  const QString long30 = QString(30, 'x');
  l.AjouterColonne(long30 + "1", 20, "Long");
  l.AjouterColonne(long30 + "2", 20, "Long bis");
  EXPECT_EQ(messages, (std::vector<std::string>{"ATTENTION : impossible de gérer une colonne nommée '' ",
                                                "ATTENTION : la colonne nommée 'B' existe déjà ",
                                                "ATTENTION : la colonne nommée '" + long30.toStdString() +
                                                    "' existe déjà "}));
  EXPECT_EQ(l.NombreColonnes(), 7);
  EXPECT_EQ(l.IndiceColonne("B"), 2);
  EXPECT_EQ(l.Colonne(l.IndiceColonne("B"))->Libelle, "Beta");
  InstallerBoiteDeDialogue(avant);
}

TEST(ColonnesDeclarees, OrdreEdition) {
  ListeABC a;
  TKvdStringList& l = a.l;
  EXPECT_EQ(l.ColonneOrdreEdition(2), l.Colonne(2));
  l.SetOrdreEdition(3, 1);
  l.SetOrdreEdition(1, 99);  // past the end: the last position
  l.SetOrdreEdition(2, 0);   // below 1: ignored
  l.SetOrdreEdition(2, -4);
  EXPECT_EQ(l.OrdreEdition(1), 3);
  EXPECT_EQ(l.OrdreEdition(2), 2);
  EXPECT_EQ(l.OrdreEdition(3), 1);
  EXPECT_EQ(l.ColonneOrdreEdition(4), nullptr);
}

TEST(ColonnesDeclarees, LargeursEntreColonnesEtGrille) {
  ListeABC a;
  TKvdStringList& l = a.l;
  std::vector<int32_t> changees;
  l.SurTailleColonneChangee = [&](TKvdCustomAbstractList*, int32_t n) { changees.push_back(n); };
  l.SetValeurColonne(2, 7);

  // Below the minimum: stored as given, the grid gets the minimum, and no
  // change is reported while the grid is rebuilt.
  l.SetLargeurColonne(2, 2);
  EXPECT_EQ(l.LargeurColonne(2), 2);
  EXPECT_EQ(l.LargeurColonneAffichee(1), l.DefaultMinColWidth());
  EXPECT_TRUE(changees.empty());
  // The next width news from the grid brings the column in line.
  l.SetLargeurColonneAffichee(0, 40);
  EXPECT_EQ(l.LargeurColonne(2), l.DefaultMinColWidth());
  EXPECT_EQ(l.ValeurColonne(2), 0);
  EXPECT_EQ(changees, std::vector<int32_t>{2});

  // By identifier; an unknown identifier gives grid column 0 and is not set.
  l.SetLargeurColonneNommee("C", 90);
  EXPECT_EQ(l.LargeurColonneNommee("C"), 90);
  EXPECT_EQ(l.LargeurColonneAffichee(2), 90);
  l.SetLargeurColonneNommee("Z", 10);
  EXPECT_EQ(l.LargeurColonneNommee("Z"), 40);
}

TEST(ColonnesDeclarees, RedimensionnementALaSourisSignaleUneFois) {
  ListeABC a;
  TKvdStringList& l = a.l;
  l.SetFixedCols(0);
  l.SetOptions(l.Options() + TListOptions{TListOption::goColSizing});
  l.resize(400, 200);
  l.InitialiserNombreLignes(3, 0, 0);
  l.show();
  std::vector<int32_t> changees;
  l.SurTailleColonneChangee = [&](TKvdCustomAbstractList*, int32_t n) { changees.push_back(n); };
  l.SetValeurColonne(2, 5);
  const QRect b = l.RectangleCellule(1, 0);
  const QPoint bord(b.right() + 1, b.center().y());
  Tirer(l, bord, bord + QPoint(20, 0));
  EXPECT_EQ(changees, std::vector<int32_t>{2});
  EXPECT_EQ(l.LargeurColonne(2), 70);
  EXPECT_EQ(l.ValeurColonne(2), 0);
  VerifierGrille(l);
}

TEST(ColonnesDeclarees, ColonneSousXEtPositionColonne) {
  ListeABC a;
  TKvdStringList& l = a.l;
  l.SetBorderStyle(TBorderStyle::bsSingle);
  const int32_t t = l.CalculerInfosDessin().LargeurTraitV;
  EXPECT_EQ(l.ColonneSousX(-1), "");
  EXPECT_EQ(l.ColonneSousX(0), "A");
  EXPECT_EQ(l.ColonneSousX(2 + 40 + t), "A");
  EXPECT_EQ(l.ColonneSousX(2 + 40 + t + 1), "B");
  EXPECT_EQ(l.ColonneSousX(5000), "C");
  EXPECT_EQ(l.PositionColonne("A"), 3);
  EXPECT_EQ(l.PositionColonne("C"), 3 + 40 + 50 + 2 * t);
  l.SetColonneVisible("B", false);
  EXPECT_EQ(l.PositionColonne("B"), 3 + 40 + 60 + 2 * t);  // not shown: past the end
  l.SetBorderStyle(TBorderStyle::bsNone);
  EXPECT_EQ(l.PositionColonne("A"), 1);
  for (int32_t n = 1; n <= 3; ++n) l.SetColonneVisibleNumero(n, false);
  EXPECT_EQ(l.ColonneSousX(10), "");
}

// Columns declared while a parent holds its painting (a frame being
// composed): once the parent lets go, the list paints again; only a hold of
// the list's own is kept.
TEST(ColonnesDeclarees, PeintureRendueApresUneTenueDuParent) {
  QWidget parent;
  auto* l = new TKvdStringList(&parent);
  parent.setUpdatesEnabled(false);
  l->AjouterColonne("A", 40, "A", nullptr, nullptr, nullptr, nullptr);
  parent.setUpdatesEnabled(true);
  EXPECT_TRUE(l->updatesEnabled());
  l->setUpdatesEnabled(false);
  l->AjouterColonne("B", 40, "B", nullptr, nullptr, nullptr, nullptr);
  EXPECT_FALSE(l->updatesEnabled()) << "the list's own hold stays";
  EXPECT_EQ(l->ColCount(), 2);
}

// A column routine reaches its screen through the inner list it is given:
// the nearest parent that is a display's frame, the toolkit's frame or a
// window; nothing for another control or a list not yet placed.
struct CadreDeListeEssai : QWidget, IAffichageListe {};

TEST(ObjetAssocie, LeCadreOuLaFenetreLaPlusProche) {
  QWidget fenetre;
  auto* cadre = new CadreDeListeEssai;
  cadre->setParent(&fenetre);
  auto* panneau = new QWidget(cadre);
  auto* liste = new TKvdStringList(panneau);
  EXPECT_EQ(ObjetAssocie(liste), cadre);
  auto* skin = new TQLSkinFrame(&fenetre);
  auto* autre = new TKvdStringList(new QWidget(skin));
  EXPECT_EQ(ObjetAssocie(autre), skin);
  auto* seule = new TKvdStringList(new QWidget(&fenetre));
  EXPECT_EQ(ObjetAssocie(seule), &fenetre);
  EXPECT_EQ(ObjetAssocie(panneau), nullptr);  // not a string list
  TKvdStringList horsEcran;
  EXPECT_EQ(ObjetAssocie(&horsEcran), nullptr);
  EXPECT_EQ(ObjetAssocie(nullptr), nullptr);
  // Placed afterwards, as Qt screens often are: found then.
  horsEcran.setParent(cadre);
  EXPECT_EQ(ObjetAssocie(&horsEcran), cadre);
  horsEcran.setParent(nullptr);
}

}  // namespace
}  // namespace vt
