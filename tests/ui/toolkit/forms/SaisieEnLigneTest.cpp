#include "ui/toolkit/forms/SaisieEnLigne.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include "ui/toolkit/forms/Curseurs.h"
#include "ui/toolkit/forms/Fantome.h"
#include "ui/toolkit/forms/TexteListe.h"

namespace vt {
namespace {

// Types into the open editor once its loop runs, then presses the key.
void Taper(QWidget& hote, const QString& texte, int touche, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTimer::singleShot(0, &hote, [texte, touche, mods] {
    TChampsSaisieSimple* edit = TChampsSaisieSimple::Ouvert();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(TesterSaisieEnCours());
    for (QChar c : texte) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &e);
    }
    QKeyEvent e(QEvent::KeyPress, touche, mods);
    QApplication::sendEvent(edit, &e);
  });
}

TEST(SaisieEnLigne, ToucheFinaleEtatEtValidation) {
  QListWidget liste;
  liste.show();
  const QRect rect(0, 0, 80, 20);
  using T = TypeToucheDeValidation;
  struct Cas {
    int touche;
    Qt::KeyboardModifiers mods;
    bool garde;
    T finale;
    uint8_t etat;
  };
  const Cas cas[] = {
      {Qt::Key_Return, Qt::NoModifier, true, T::tvRetour, SaisieValidee},
      {Qt::Key_Tab, Qt::NoModifier, true, T::tvTabulationAvant, SaisieValidee},
      {Qt::Key_Backtab, Qt::ShiftModifier, true, T::tvTabulationArriere, SaisieValidee},
      {Qt::Key_Down, Qt::NoModifier, true, T::tvFlecheBas, SaisieValidee},
      {Qt::Key_PageUp, Qt::NoModifier, true, T::tvPageHaut, SaisieValidee},
      {Qt::Key_Escape, Qt::NoModifier, false, T::tvAucune, SaisieAnnulee},
  };
  for (const Cas& k : cas) {
    QString texte = QStringLiteral("a");
    T finale = T::tvAucune;
    Taper(liste, QStringLiteral("b"), k.touche, k.mods);
    EXPECT_EQ(SaisirTexteDansListe(&liste, rect, texte, finale, {}, 0, 0), k.garde) << k.touche;
    EXPECT_EQ(finale, k.finale) << k.touche;
    EXPECT_EQ(EtatSaisie(), k.etat) << k.touche;
    EXPECT_EQ(texte, k.garde ? QStringLiteral("b") : QStringLiteral("a"));  // typing replaces the selected text
    EXPECT_FALSE(TesterSaisieEnCours());
  }

  // A refused text keeps the entry open until an accepted one.
  QString texte;
  T finale = T::tvAucune;
  int appels = 0;
  auto chiffres = [&](const QString& t) {
    ++appels;
    return !t.isEmpty() && t.at(0).isDigit();
  };
  Taper(liste, QStringLiteral("x"), Qt::Key_Return);
  QTimer::singleShot(5, &liste, [] {
    TChampsSaisieSimple* edit = TChampsSaisieSimple::Ouvert();
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("7"));
    edit->TerminerSaisie(true);
  });
  EXPECT_TRUE(SaisirTexteDansListe(&liste, rect, texte, finale, chiffres, 0, 0));
  EXPECT_EQ(texte, QStringLiteral("7"));
  EXPECT_EQ(appels, 2);

  // A required value left empty counts as cancelled; an empty text coming
  // back empty is reported.
  texte.clear();
  Taper(liste, QString(), Qt::Key_Return);
  EXPECT_FALSE(SaisirTexteDansListe(&liste, rect, texte, finale, {}, SaisieObligatoire, 0));
  EXPECT_EQ(EtatSaisie(), SaisieAnnulee);
  EXPECT_TRUE(SaisieVideInchangee());
}

// A character the base cannot keep, typed or pasted, is refused where it is
// typed and named beside the entry; what is typed around it stays.
TEST(SaisieEnLigne, CaractereHorsDeLaBaseRefuse) {
  QListWidget liste;
  liste.show();
  QString texte = QStringLiteral("T1"), bulle;
  TypeToucheDeValidation finale = TypeToucheDeValidation::tvAucune;
  QTimer::singleShot(0, &liste, [&] {
    TChampsSaisieSimple* edit = TChampsSaisieSimple::Ouvert();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    for (QChar c : QString::fromUtf8("łód")) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &e);
    }
    bulle = QToolTip::isVisible() ? QToolTip::text() : QString();
    edit->insert(QString::fromUtf8("ź!"));
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &e);
  });
  EXPECT_TRUE(SaisirTexteDansListe(&liste, QRect(0, 0, 80, 20), texte, finale, {}, 0, 0));
  EXPECT_EQ(texte.toStdString(), "ód");
  EXPECT_TRUE(bulle.startsWith(QString::fromUtf8("Le caractère « ł » (U+0142) n'est pas pris"))) << bulle.toStdString();
}

TEST(Fantome, PlacementDansLEcran) {
  const QRect ecran(0, 0, 1000, 800);
  struct Cas {
    QPoint point;
    bool bulle;
    QPoint attendu;
  };
  const Cas cas[] = {
      {{100, 100}, false, {100, 100}},
      {{950, 100}, false, {897, 100}},  // kept 3 pixels inside the right edge
      {{950, 100}, true, {850, 100}},   // a bubble flips to the left of the point
      {{100, 790}, false, {100, 777}},
      {{-20, -5}, false, {3, 3}},
  };
  for (const Cas& k : cas) EXPECT_EQ(PositionFantome(k.point, QSize(100, 20), ecran, k.bulle), k.attendu) << k.point.x();

  // One ghost for the whole application; a drag ghost is red for a deletion.
  TFantome* f = CreerFantomeGlissement(QFont(), QSize(64, 24), true, true);
  EXPECT_EQ(f->CouleurFond(), 0x0000FFu);
  EXPECT_EQ(f->width(), 80);
  EXPECT_FALSE(f->focusPolicy() != Qt::NoFocus);
  EXPECT_TRUE(f->testAttribute(Qt::WA_TransparentForMouseEvents));
  TFantome* b = CreerFantomeBulle(QFont(), QSize(64, 24), false);
  EXPECT_EQ(Fantome(), b);
  EXPECT_EQ(b->CouleurFond(), 0xE1FFFFu);
  PlacerFantomeColore(QPoint(10, 10), QPoint(500, 5), 300, 200);
  EXPECT_EQ(b->CouleurFond(), 0x0000FFu);  // outside the list: red
  LibererFantome();
  EXPECT_EQ(Fantome(), nullptr);
}

TEST(Curseurs, ChargesUneFoisEtComptes) {
  const int32_t avant = NombreChargementsCurseurs();
  ChargerCurseursApplication();
  ChargerCurseursApplication();
  EXPECT_EQ(NombreChargementsCurseurs(), avant + 2);
  EXPECT_EQ(CurseurApplication(CurseurSensInterdit).shape(), Qt::BitmapCursor);
  EXPECT_EQ(CurseurApplication(99).shape(), Qt::ArrowCursor);
  // The extraction's two brushes have pictures of their own.
  const QCursor occupe = CurseurApplication(CurseurPinceauOccupe), libre = CurseurApplication(CurseurPinceauLibre);
  ASSERT_EQ(occupe.shape(), Qt::BitmapCursor);
  ASSERT_EQ(libre.shape(), Qt::BitmapCursor);
  EXPECT_NE(occupe.pixmap().toImage(), libre.pixmap().toImage());
  LibererCurseursApplication();
  LibererCurseursApplication();
  EXPECT_EQ(NombreChargementsCurseurs(), avant);
  EXPECT_EQ(CurseurApplication(CurseurDoubleClic).shape(), Qt::BitmapCursor);  // they stay loaded
}

}  // namespace
}  // namespace vt
