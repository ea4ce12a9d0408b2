// The list tried as a user would: edit cells and Tab on, create elements from
// the creation row, drag a row out to delete it, close the screen while an
// entry is open. A picture of the list goes to the briefs folder.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <functional>

#include "ListeEssai.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// Plays one step into each editor that opens: the text typed, then the key.
class Scenario {
 public:
  struct Pas {
    QString texte;
    int touche;
    std::function<void()> avant = {};
  };
  explicit Scenario(std::deque<Pas> pas) : pas_(std::move(pas)) {
    QObject::connect(&minuterie_, &QTimer::timeout, [this] { Jouer(); });
    minuterie_.start(2);
  }
  bool Fini() const { return pas_.empty(); }

 private:
  void Jouer() {
    TChampsSaisieSimple* e = TChampsSaisieSimple::Ouvert();
    if (!e || e == dernier_ || pas_.empty()) return;
    dernier_ = e;
    Pas p = pas_.front();
    pas_.pop_front();
    if (p.avant) return p.avant();
    e->selectAll();
    QTest::keyClicks(e, p.texte);
    QTest::keyClick(e, Qt::Key(p.touche), p.touche == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  }
  std::deque<Pas> pas_;
  QTimer minuterie_;
  QPointer<TChampsSaisieSimple> dernier_;
};

// Three declared columns over a table of texts; the creation row collects
// what is typed in it.
struct Usage : ::testing::Test {
  QPointer<QWidget> cadre = new QWidget;
  QPointer<TListeEssai> l = new TListeEssai(cadre);
  TEcranEssai ecran;
  QStringList cree;
  std::vector<TListCoord> cellulesEditees;

  void SetUp() override {
    ecran.Brancher(*l);
    ecran.lignes = {{"a1", "b1", "c1"}, {"a2", "b2", "c2"}};
    l->SetColCount(3);
    l->SetFixedCols(0);
    l->SetKvdOptions({TKvdOption::AvecMultiSelec, TKvdOption::AvecModification, TKvdOption::AvecCreation,
                      TKvdOption::AvecSuppression});
    for (int i = 0; i < 3; ++i) {
      TypeChaineCourte30 id{};
      auto c = std::make_unique<TInfoColonneCallbacks>(id, 64, 0, QStringLiteral("Colonne %1").arg(i + 1));
      c->Liste = l;
      c->SurModifier = [this](TKvdCustomAbstractList* liste, int32_t col, int32_t row, TypeToucheDeValidation& touche,
                              bool& continuer) {
        cellulesEditees.push_back({col, row});
        const bool creation = row < liste->FixedRows();
        QString texte = creation ? QString() : ecran.lignes[size_t(row - liste->FixedRows())][col];
        if (!SaisirTexteDansListe(liste, liste->RectangleCellule(col, row), texte, touche, {}, 0, 0)) {
          continuer = false;
          return;
        }
        if (creation) {
          if (!texte.isEmpty()) cree << texte;
        } else {
          ecran.lignes[size_t(row - liste->FixedRows())][col] = texte;
        }
      };
      l->colonnes.push_back(std::move(c));
    }
    l->OnDrawCell = [this](TKvdDrawAbstractList* liste, int32_t col, int32_t row, QRect& r, TListKvdDrawState) {
      QString t;
      if (row == 0) return;
      t = ecran.lignes[size_t(ecran.curseur)][col];
      liste->Canvas()->drawText(r.adjusted(4, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft, t);
    };
    l->resize(260, 160);
    l->InitialiserNombreLignes(2, 0, 0);
    cadre->resize(280, 180);
    cadre->show();
  }
  void TearDown() override { delete cadre; }

  void DoubleClic(int32_t col, int32_t ligne) {
    const QPoint p = CentreCellule(*l, col, ligne);
    Souris(*l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    Souris(*l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    Souris(*l, QEvent::MouseButtonDblClick, p, Qt::LeftButton, Qt::LeftButton);
    if (l) Souris(*l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
};

TEST_F(Usage, ModifierUneCelluleEtPasserALaSuivante) {
  Scenario s({{"X", Qt::Key_Tab}, {"Y", Qt::Key_Return}, {"", Qt::Key_Escape}});
  DoubleClic(0, 1);
  EXPECT_TRUE(s.Fini());
  // Tab goes right, Return goes down; Escape ends the walk.
  EXPECT_EQ(cellulesEditees, (std::vector<TListCoord>{{0, 1}, {1, 1}, {1, 2}}));
  EXPECT_EQ(ecran.lignes[0], (QStringList{"X", "Y", "c1"}));
  EXPECT_EQ(ecran.lignes[1], (QStringList{"a2", "b2", "c2"}));
  EXPECT_EQ(ecran.finsEdition, 1);
  EXPECT_EQ(l->ModeInteraction(), TModeInteraction::Aucun);
  EXPECT_EQ(l->CelluleEditee(), (TListCoord{-1, -1}));

  // Tab on the last column ends the walk.
  cellulesEditees.clear();
  Scenario fin({{"Z", Qt::Key_Tab}});
  DoubleClic(2, 2);
  EXPECT_EQ(ecran.lignes[1][2], "Z");
  EXPECT_EQ(ecran.finsEdition, 2);
  // So does Return on the last row.
  Scenario bas({{"W", Qt::Key_Return}});
  DoubleClic(0, 2);
  EXPECT_EQ(ecran.lignes[1][0], "W");
  EXPECT_EQ(ecran.finsEdition, 3);

  // A column that may not change edits nothing and does not end an edit.
  l->colonnes[1]->Modifiable = false;
  cellulesEditees.clear();
  int modifications = 0;
  l->SurModification = [&](TKvdCustomAbstractList*) { ++modifications; };
  DoubleClic(1, 1);
  EXPECT_EQ(modifications, 1);
  EXPECT_TRUE(cellulesEditees.empty());
  EXPECT_EQ(ecran.finsEdition, 3);
}

TEST_F(Usage, CreerDesElementsJusquAUneSaisieLaisseeVide) {
  // Without an end handler the walk starts a new element after the last
  // column, and stops on an entry that comes back empty.
  Scenario s({{"N", Qt::Key_Return}, {"M", Qt::Key_Return}, {"O", Qt::Key_Return}, {"", Qt::Key_Return}});
  const QPoint p = l->RectangleCellule(1, 0).center();
  Souris(*l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(*l, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  EXPECT_TRUE(s.Fini());
  EXPECT_EQ(cree, (QStringList{"N", "M", "O"}));
  EXPECT_EQ(cellulesEditees, (std::vector<TListCoord>{{0, 0}, {1, 0}, {2, 0}, {0, 0}}));
  EXPECT_EQ(ecran.finsEdition, 1);
  EXPECT_FALSE(l->Options().Contient(TListOption::goEditing));
}

TEST_F(Usage, GlisserUneLigneHorsDeLaListe) {
  const QPoint p = CentreCellule(*l, 1, 2);
  const QPoint dehors = p + QPoint(0, 400);
  // Released outside: deleted once (no request handler: the list does not ask).
  Souris(*l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(*l, QEvent::MouseMove, dehors, Qt::NoButton, Qt::LeftButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_TRUE(Fantome()->isVisible());
  EXPECT_EQ(Fantome()->CouleurFond(), 0x0000FFu);  // red outside during a deletion
  Souris(*l, QEvent::MouseButtonRelease, dehors, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ecran.suppressions, 1);
  EXPECT_EQ(Fantome(), nullptr);
  // Released inside: nothing.
  Souris(*l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(*l, QEvent::MouseMove, p + QPoint(0, 20), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Fantome()->CouleurFond(), 0x800000u);  // navy over the list
  Souris(*l, QEvent::MouseButtonRelease, p + QPoint(0, 20), Qt::LeftButton, Qt::NoButton);
  // A quick click without a move shows no ghost and deletes nothing.
  Souris(*l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(*l, QEvent::MouseButtonRelease, dehors, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ecran.suppressions, 1);
  // The screen may refuse.
  l->SurRequeteSuppression = [](TKvdCustomAbstractList*, TListCoord) { return false; };
  Souris(*l, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
  Souris(*l, QEvent::MouseMove, dehors, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(Fantome(), nullptr);
  Souris(*l, QEvent::MouseButtonRelease, dehors, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(ecran.suppressions, 1);
}

TEST_F(Usage, BulleDuTitreAuClicDroit) {
  l->ShowKvdHint = true;
  const QPoint titre = l->RectangleCellule(1, 0).center();
  Souris(*l, QEvent::MouseButtonPress, titre, Qt::RightButton, Qt::RightButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_TRUE(l->BulleOuverte());
  EXPECT_EQ(Fantome()->Texte(), QStringLiteral("Colonne 2"));
  Souris(*l, QEvent::MouseButtonRelease, titre, Qt::RightButton, Qt::NoButton);
  EXPECT_FALSE(l->BulleOuverte());
  EXPECT_EQ(Fantome(), nullptr);
  // None over a data row, nor over a column whose title is a blank.
  Souris(*l, QEvent::MouseButtonPress, CentreCellule(*l, 1, 1), Qt::RightButton, Qt::RightButton);
  EXPECT_FALSE(l->BulleOuverte());
  Souris(*l, QEvent::MouseButtonRelease, CentreCellule(*l, 1, 1), Qt::RightButton, Qt::NoButton);
  l->colonnes[2]->Libelle = QStringLiteral(" ");
  Souris(*l, QEvent::MouseButtonPress, l->RectangleCellule(2, 0).center(), Qt::RightButton, Qt::RightButton);
  EXPECT_FALSE(l->BulleOuverte());
}

TEST_F(Usage, FermerLEcranPendantUneSaisie) {
  QPointer<QWidget> c = cadre;
  Scenario s({{"", 0, [c] {
                 if (c) c->deleteLater();
               }}});
  DoubleClic(0, 1);
  EXPECT_TRUE(s.Fini());
  EXPECT_TRUE(l.isNull());
  EXPECT_TRUE(cadre.isNull());
  EXPECT_EQ(ecran.finsEdition, 0);
}

TEST_F(Usage, ImageDeLaListe) {
  l->SetSkinnee(true);
  l->LibelleCreationLong = QStringLiteral("Cliquer ici pour créer un élément");
  l->LibelleCreationCourt = QStringLiteral("Créer");
  l->AjouterSelection(2);
  l->resize(260, 110);
  const QImage image = l->grab().toImage();
  EXPECT_TRUE(essai::GarderCapture(image, "liste_core.png"));
  // The selected row is highlighted and the creation caption drawn in bold on its colour.
  EXPECT_EQ(image.pixelColor(l->viewport()->mapTo(l, CentreCellule(*l, 2, 2) + QPoint(20, 0))),
            VersQColor(l->CouleurSelection()));
}

}  // namespace
}  // namespace vt
