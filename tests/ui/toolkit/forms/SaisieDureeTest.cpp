#include "ui/toolkit/forms/SaisieDuree.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(LireDureeSaisie, EcrituresAdmisesEtRefusees) {
  struct Cas {
    const char* texte;
    std::optional<int32_t> minutes;
  };
  const Cas cas[] = {
      {"7h30", 450}, {"7:30", 450}, {"7", 420},  {"h45", 45},     {"0h05", 5},      {" 1 000h", 60000},
      {"7H", 420},   {"", {}},      {"h", {}},   {"7h60", {}},    {"7h300", {}},    {"abc", {}},
      {"-1h", {}},   {"1h-5", {}},  {"9999999", {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(LireDureeSaisie(QString::fromUtf8(c.texte), 500000), c.minutes) << c.texte;
  // The bound counts: exactly the maximum passes, one minute more does not.
  EXPECT_EQ(LireDureeSaisie("2h00", 120), 120);
  EXPECT_EQ(LireDureeSaisie("2h01", 120), std::nullopt);
  EXPECT_EQ(TexteDureeSaisie(450), "7h30");
  EXPECT_EQ(TexteDureeSaisie(5), "0h05");
  EXPECT_EQ(TexteDureeSaisie(-3), "0h00");
}

// Types into the in-place edit once its loop runs; a second text when the
// first is refused and the entry stays.
void Taper(QListWidget& liste, QStringList textes) {
  QTimer::singleShot(0, &liste, [&liste, textes] {
    QPointer<QLineEdit> edit = liste.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    for (const QString& texte : textes) {
      if (!edit) return;
      edit->selectAll();
      for (QChar c : texte) {
        QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &e);
      }
      QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(edit, &e);
    }
  });
}

TEST(SaisirDuree, UneDureeRefuseeResteEnSaisie) {
  QListWidget liste;
  liste.addItem(QStringLiteral("ligne"));
  liste.show();
  const QRect cellule = liste.visualItemRect(liste.item(0));
  int32_t minutes = 90;
  TypeToucheDeValidation touche{};
  // Minutes of 75 are no duration: refused, the entry stays; then 2h15.
  Taper(liste, {"1h75", "2h15"});
  EXPECT_TRUE(SaisirDuree(&liste, cellule, minutes, 600, touche));
  EXPECT_EQ(minutes, 135);
  EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);
  // Letters never reach the entry.
  Taper(liste, {"x3"});
  EXPECT_TRUE(SaisirDuree(&liste, cellule, minutes, 600, touche));
  EXPECT_EQ(minutes, 180);
}

}  // namespace
}  // namespace vt
