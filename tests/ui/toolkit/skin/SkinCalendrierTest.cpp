#include "ui/toolkit/skin/SkinCalendrier.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <iostream>
#include <gtest/gtest.h>

#include <QTest>

#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

void ClicSur(QWidget* w, QPoint point) {
  QMouseEvent appui(QEvent::MouseButtonPress, point, w->mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &appui);
  QMouseEvent relache(QEvent::MouseButtonRelease, point, w->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &relache);
}

// The centre of the cell that shows a day of the calendar's month.
QPoint CentreDuJour(const TQLbsSkinMonthCalendar& c, int jour) {
  const TGeometrieCalendrier g = c.Geometrie();
  const int n = jour - PremierNumeroGrille(c.Date().year(), c.Date().month(), c.PremierJour());
  const TRect cellule = g.Cellule(n / 7, n % 7);
  return {(cellule.left + cellule.right) / 2, (cellule.top + cellule.bottom) / 2};
}

TEST(SkinMonthCalendar, BorneBasseEtJoursGris) {
  TQLbsSkinMonthCalendar calendrier;
  calendrier.resize(220, 170);
  calendrier.show();
  calendrier.SetDate(QDate(2024, 3, 1));
  calendrier.SetDateMin(QDate(2024, 3, 15));
  EXPECT_EQ(calendrier.Date(), QDate(2024, 3, 15));
  EXPECT_EQ(calendrier.MoisListe()[0], 3);
  EXPECT_EQ(calendrier.ListeMois()->count(), 10);
  EXPECT_EQ(calendrier.ListeMois()->currentIndex(), 0);
  int clics = 0;
  calendrier.OnNumberClick = [&clics](QObject*) { ++clics; };
  // A day before the bound cannot be picked.
  ClicSur(&calendrier, CentreDuJour(calendrier, 10));
  EXPECT_EQ(calendrier.Date(), QDate(2024, 3, 15));
  EXPECT_EQ(clics, 0);
  ClicSur(&calendrier, CentreDuJour(calendrier, 20));
  EXPECT_EQ(calendrier.Date(), QDate(2024, 3, 20));
  EXPECT_EQ(clics, 1);
  // An empty cell: nothing.
  const TGeometrieCalendrier g = calendrier.Geometrie();
  const TRect vide = g.Cellule(5, 6);
  ClicSur(&calendrier, {(vide.left + vide.right) / 2, (vide.top + vide.bottom) / 2});
  EXPECT_EQ(clics, 1);
}

TEST(SkinMonthCalendar, WeekEndInterditEtMoisChoisi) {
  TQLbsSkinMonthCalendar calendrier;
  calendrier.resize(220, 170);
  calendrier.show();
  calendrier.SetDate(QDate(2024, 6, 3));
  calendrier.SetJoursInterdits(jsSam | jsDim);
  ClicSur(&calendrier, CentreDuJour(calendrier, 8));  // a Saturday
  ClicSur(&calendrier, CentreDuJour(calendrier, 9));  // a Sunday
  EXPECT_EQ(calendrier.Date(), QDate(2024, 6, 3));
  // Choosing a month in the drop-down keeps the day where it can.
  calendrier.SetDate(QDate(2024, 1, 31));
  int clics = 0;
  QObject::connect(&calendrier, &TQLbsSkinMonthCalendar::Click, [&clics] { ++clics; });
  calendrier.ListeMois()->setCurrentIndex(1);
  emit calendrier.ListeMois()->activated(1);
  EXPECT_EQ(calendrier.Date(), QDate(2024, 2, 29));
  EXPECT_EQ(clics, 1);
  // The year edit moves the year; 29 February becomes the 28th.
  calendrier.EditAnnee()->setValue(2025);
  EXPECT_EQ(calendrier.Date(), QDate(2025, 2, 28));
}

TEST(SkinDateEdit, BornesEtDateSansEvenement) {
  TQLbsSkinDateEdit edit;
  edit.SetJoursInterdits(jsDim);
  edit.SetMinDate(QDate(2024, 1, 10));
  // Copied to the pop-up calendar.
  EXPECT_EQ(edit.Calendrier()->JoursInterdits(), jsDim);
  EXPECT_EQ(edit.Calendrier()->DateMin(), QDate(2024, 1, 10));
  EXPECT_TRUE(edit.EstDateInterdite(QDate(2024, 1, 9)));
  EXPECT_TRUE(edit.EstDateInterdite(QDate(2024, 6, 16)));   // a Sunday
  EXPECT_FALSE(edit.EstDateInterdite(QDate(2024, 6, 17)));
  EXPECT_FALSE(edit.EstTexteValide(QStringLiteral("16/06/2024")));
  EXPECT_TRUE(edit.EstTexteValide(QStringLiteral("17/06/2024")));

  int changements = 0;
  QObject::connect(&edit, &QDateEdit::dateChanged, [&changements] { ++changements; });
  edit.AffecterDateSansEvenement(QDate(2024, 6, 17));
  EXPECT_EQ(edit.date(), QDate(2024, 6, 17));
  EXPECT_EQ(changements, 0);
  edit.setDate(QDate(2024, 6, 18));
  EXPECT_EQ(changements, 1);
}

// The calendar drops down from the edit; a day picked there sets the date and
// fires the change, a forbidden one does neither.
TEST(SkinDateEdit, CalendrierDeroulant) {
  TQLbsSkinDateEdit edit;
  edit.SetJoursInterdits(jsDim);
  edit.AffecterDateSansEvenement(QDate(2024, 6, 12));
  edit.show();
  int changements = 0;
  QObject::connect(&edit, &QDateEdit::dateChanged, [&changements] { ++changements; });
  edit.resize(120, 17);
  // A press on the arrow drops the calendar down.
  const QPoint fleche(edit.width() - 6, edit.height() / 2);
  QMouseEvent appui(QEvent::MouseButtonPress, fleche, edit.mapToGlobal(fleche), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(&edit, &appui);
  TQLbsSkinPopupMonthCalendar* calendrier = edit.Calendrier();
  ASSERT_TRUE(calendrier->isVisible());
  EXPECT_EQ(calendrier->Date(), QDate(2024, 6, 12));
  calendrier->resize(220, 170);
  ClicSur(calendrier, CentreDuJour(*calendrier, 16));  // a Sunday
  EXPECT_EQ(edit.date(), QDate(2024, 6, 12));
  EXPECT_EQ(changements, 0);
  ClicSur(calendrier, CentreDuJour(*calendrier, 18));
  EXPECT_EQ(edit.date(), QDate(2024, 6, 18));
  EXPECT_EQ(changements, 1);
  EXPECT_FALSE(calendrier->isVisible());
}

// Keys go through the keystroke check: over a selected day, 4 cannot start
// a day, 2 can.
TEST(SkinDateEdit, FrappesRefusees) {
  TQLbsSkinDateEdit edit;
  edit.setDate(QDate(2024, 6, 17));
  const auto taper = [&edit](const QString& touche) {
    edit.findChild<QLineEdit*>()->setSelection(0, 2);
    QKeyEvent e(QEvent::KeyPress, touche[0].unicode(), Qt::NoModifier, touche);
    QApplication::sendEvent(&edit, &e);
  };
  taper(QStringLiteral("4"));
  EXPECT_EQ(edit.text(), QStringLiteral("17/06/2024"));
  taper(QStringLiteral("2"));
  EXPECT_NE(edit.text(), QStringLiteral("17/06/2024"));
}

// A date typed whole, separators included, with the day selected as the
// entry opens: a field filled by its last digit goes on to the next by
// itself, and the separator typed after it must not skip one more; the day
// being typed is shown without its missing digit.
TEST(SkinDateEdit, DateTapeeAvecSeparateurs) {
  struct Cas {
    const char* frappes;
    QDate attendue;
  };
  const Cas cas[] = {
      {"12/03/2005", QDate(2005, 3, 12)},
      {"01122004", QDate(2004, 12, 1)},
      {"31/01/1999", QDate(1999, 1, 31)},
      {"3/10/2001", QDate(2001, 10, 3)},  // a day of one digit ended by its separator
  };
  for (const Cas& c : cas) {
    QWidget hote;
    TQLbsSkinDateEdit edit(&hote);
    edit.setDate(QDate(2026, 12, 16));
    hote.show();
    edit.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(&edit, QString::fromLatin1(c.frappes));
    EXPECT_EQ(edit.date(), c.attendue) << c.frappes << " gave " << edit.text().toStdString();
  }
}

TEST(SkinDateEdit, TexteEnMasque) {
  int position = 1;
  EXPECT_EQ(TexteDateEnMasque("1/12/2026", "dd/MM/yyyy", u'/', &position), QStringLiteral("1 /12/2026"));
  EXPECT_EQ(position, 1);
  position = 5;  // the start of the year in "1/12/2026"
  TexteDateEnMasque("1/12/2026", "dd/MM/yyyy", u'/', &position);
  EXPECT_EQ(position, 6);
  // A format not made of three numeric fields is left as it is.
  EXPECT_EQ(TexteDateEnMasque("mardi 10 décembre 2024", "dddd d MMMM yyyy", u'/'),
            QStringLiteral("mardi 10 décembre 2024"));
}

// The names a calendar and a date edit show, French whatever the machine's
// language: the program starts itself again under LANG=C and an English
// LANG, and the child, told by VT_NOMS_DATES, prints them on one line (one
// test both ways, so that neither is left to skip).
TEST(DatesEnFrancais, QuelQueSoitLANG) {
  if (!qEnvironmentVariableIsEmpty("VT_NOMS_DATES")) {
    TQLbsSkinMonthCalendar calendrier;
    calendrier.SetDate(QDate(2024, 12, 10));
    QStringList noms;
    for (int i = 0; i < calendrier.ListeMois()->count(); ++i) noms << calendrier.ListeMois()->itemText(i);
    for (int k = 0; k < 7; ++k) noms << calendrier.NomJourColonne(k);
    TQLbsSkinDateEdit edition;
    edition.setDisplayFormat("dddd d MMMM yyyy");
    edition.setDate(QDate(2024, 12, 10));
    noms << edition.text() << QLocale::system().name();
    std::cout << "NOMS=" << noms.join(u'|').toStdString() << std::endl;
    return;
  }
  const QString attendu =
      "janvier|février|mars|avril|mai|juin|juillet|août|septembre|octobre|novembre|décembre|"
      "lun.|mar.|mer.|jeu.|ven.|sam.|dim.|mardi 10 décembre 2024|";
  for (const char* lang : {"C", "en_US.UTF-8"}) {
    SCOPED_TRACE(lang);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"LC_ALL", "LC_TIME", "LC_MESSAGES", "LANGUAGE"}) env.remove(v);
    env.insert("LANG", lang);
    env.insert("VT_NOMS_DATES", "1");
    QProcess enfant;
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=DatesEnFrancais.QuelQueSoitLANG"});
    ASSERT_TRUE(enfant.waitForFinished(30000));
    const QString sortie = QString::fromUtf8(enfant.readAllStandardOutput());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString() << enfant.readAllStandardError().toStdString();
    const qsizetype debut = sortie.indexOf("NOMS=");
    ASSERT_GE(debut, 0) << sortie.toStdString();
    const QString noms = sortie.mid(debut + 5, sortie.indexOf(u'\n', debut) - debut - 5);
    EXPECT_TRUE(noms.startsWith(attendu)) << noms.toStdString();
    // The machine does speak another language there.
    EXPECT_FALSE(noms.endsWith("fr_FR")) << noms.toStdString();
  }
}

}  // namespace
}  // namespace vt
