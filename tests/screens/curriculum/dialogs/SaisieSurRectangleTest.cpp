#include "screens/curriculum/programmes/SaisieSurRectangle.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include "tests/AttenteQt.h"
#include "ui/lists/core/InfoColonne.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt {
namespace {

// A one-column list whose cells are typed in the multi-line entry; what each
// entry kept, in order.
struct TListeDescriptions {
  TListeDescriptions() {
    liste.resize(300, 200);
    TKvdStringList* l = liste.Liste();
    l->SetFixedRows(1);
    l->SetDefaultRowHeight(17);
    l->Editable = true;
    l->SetKvdOptions({TKvdOption::AvecModification});
    auto* colonne = new TInfoColonneCallbacks(TypeChaineCourte30::De("Description"), 200, 0, QStringLiteral("D"));
    colonne->SurModifier = [this](TKvdCustomAbstractList* l, int32_t aCol, int32_t aRow, TypeToucheDeValidation&,
                                  bool& continuer) {
      continuer = false;
      QString texte = QStringLiteral("avant");
      gardes.push_back(SaisirTexteSurRectangle(liste.Liste(), l->RectangleCellule(aCol, aRow), texte, 20) ? texte
                                                                                                         : QString("-"));
    };
    liste.AjouterInfoColonne(colonne);
    liste.SetOrdreEdition(1, 1);
    liste.InitialiserNombreLignes(3, 2, 1);
    liste.show();
    QApplication::setActiveWindow(&liste);
    QApplication::processEvents();
  }
  // A double click on row 1, the keys typed where the focus is once the
  // entry shows.
  void Saisir(const std::function<void(QWidget*)>& taper) {
    QTimer::singleShot(50, &liste, [taper] {
      QWidget* focus = QApplication::focusWidget();
      if (qobject_cast<QPlainTextEdit*>(focus)) taper(focus);
      else if (auto* e = QApplication::activeWindow()->findChild<QPlainTextEdit*>()) e->close();
    });
    TKvdStringList* l = liste.Liste();
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, l->RectangleCellule(0, 1).center());
    QApplication::processEvents();
  }
  TQLSkinListe liste{nullptr};
  std::vector<QString> gardes;
};

// The entry takes the keyboard over the cell, keys it leaves included;
// Return keeps the text cut to its length, Escape gives it up.
TEST(SaisieSurRectangle, RetourGardeEchapAbandonne) {
  TListeDescriptions d;
  d.Saisir([](QWidget* e) {
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    // Shift alone, as before a capital: the list beneath must not take it.
    QTest::keyClick(e, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClicks(e, "Fractions et puissances de dix");
    QTest::keyClick(e, Qt::Key_Return);
  });
  d.Saisir([](QWidget* e) {
    QTest::keyClicks(e, "x");
    QTest::keyClick(e, Qt::Key_Escape);
  });
  ASSERT_EQ(d.gardes.size(), 2u);
  EXPECT_EQ(d.gardes[0], QStringLiteral("Fractions et puissan"));
  EXPECT_EQ(d.gardes[1], QStringLiteral("-"));
}

// A shortcut of the window typed in the entry: the entry keeps its text and
// ends, and the command runs once the entry is gone. Before, it ran inside
// the entry's loop, before the text was kept.
TEST(SaisieSurRectangle, UnRaccourciTermineLaSaisieAvantSaCommande) {
  TListeDescriptions d;
  QAction commande(&d.liste);
  commande.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
  d.liste.addAction(&commande);
  int fois = 0;
  size_t gardesALaCommande = 0;
  QObject::connect(&commande, &QAction::triggered, [&] {
    ++fois;
    gardesALaCommande = d.gardes.size();
  });
  d.Saisir([&d](QWidget* e) {
    QTest::keyClicks(e, "Vecteurs");
    QTest::keyClick(d.liste.windowHandle(), Qt::Key_J, Qt::ControlModifier);
    // An entry the key left open is given up, so that the test ends.
    QTimer::singleShot(500, e, [e] { QTest::keyClick(e, Qt::Key_Escape); });
  });
  VT_ATTENDRE_EGAL(fois, 1, 3000);
  ASSERT_EQ(d.gardes.size(), 1u);
  EXPECT_EQ(d.gardes[0], QStringLiteral("Vecteurs"));
  EXPECT_EQ(gardesALaCommande, 1u) << "the command ran once the entry had ended";
}

}  // namespace
}  // namespace vt
