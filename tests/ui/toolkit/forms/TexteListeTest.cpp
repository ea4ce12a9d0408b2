#include "ui/toolkit/forms/TexteListe.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <gtest/gtest.h>

namespace vt {
namespace {

// Types keys into the in-place edit once its loop runs.
void Taper(QListWidget& liste, const QString& texte, int fin) {
  QTimer::singleShot(0, &liste, [&liste, texte, fin] {
    auto* edit = liste.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    for (QChar c : texte) {
      QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(edit, &e);
    }
    QKeyEvent e(QEvent::KeyPress, fin, Qt::NoModifier);
    QApplication::sendEvent(edit, &e);
  });
}

TEST(SaisirTexteDansListe, ValideeFiltreeEtBornee) {
  QListWidget liste;
  liste.addItem(QStringLiteral("ligne"));
  liste.show();
  QString texte = QStringLiteral("ancien");
  // Digits only, four at most; Return keeps the text.
  Taper(liste, QStringLiteral("12a345"), Qt::Key_Return);
  EXPECT_TRUE(SaisirTexteDansListe(&liste, liste.visualItemRect(liste.item(0)), texte, 4,
                                   [](QChar c) { return c.isDigit(); }));
  EXPECT_EQ(texte, QStringLiteral("1234"));
  // Escape gives the entry up and leaves the text as it was.
  Taper(liste, QStringLiteral("99"), Qt::Key_Escape);
  EXPECT_FALSE(SaisirTexteDansListe(&liste, liste.visualItemRect(liste.item(0)), texte, 0));
  EXPECT_EQ(texte, QStringLiteral("1234"));
}

}  // namespace
}  // namespace vt
