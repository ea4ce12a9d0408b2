// The group name dialog: the name it starts on, its 30-character limit, the
// name typed and trimmed on Valider, nothing on Fermer.

#include "screens/selection/SaisieGroupe.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>

#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

// Plays the steps on the dialog once it shows; closes it if they did not.
void PendantSaisieGroupe(std::function<void(TFicheSaisieGroupe&)> etapes) {
  QTimer::singleShot(0, [etapes] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<TFicheSaisieGroupe*>(w); f && f->isVisible()) {
        QApplication::setActiveWindow(f);
        etapes(*f);
        if (f->isVisible()) f->done(3);
        return;
      }
  });
}

TEST(SaisieGroupe, NomTapeValideOuFerme) {
  bool vue = false;
  PendantSaisieGroupe([&vue](TFicheSaisieGroupe& f) {
    vue = true;
    EXPECT_EQ(f.SaisieNomGroupe()->text(), "Ancien");
    EXPECT_EQ(f.SaisieNomGroupe()->maxLength(), 30);
    EXPECT_TRUE(f.SaisieNomGroupe()->hasFocus());
    f.SaisieNomGroupe()->selectAll();
    QTest::keyClicks(f.SaisieNomGroupe(), "  Groupe des sciences  ");
    vt::essai::GarderCapture(f.grab(), "SaisieGroupe.png");
    QTest::mouseClick(f.OKBtn(), Qt::LeftButton);
  });
  EXPECT_EQ(SaisirNomGroupe("Ancien"), "Groupe des sciences");
  EXPECT_TRUE(vue);
  // Enter validates too; a name past 30 characters is cut by the entry.
  PendantSaisieGroupe([](TFicheSaisieGroupe& f) {
    QTest::keyClicks(f.SaisieNomGroupe(), std::string(40, 'x').c_str());
    QTest::keyClick(f.SaisieNomGroupe(), Qt::Key_Return);
  });
  EXPECT_EQ(SaisirNomGroupe(""), std::string(30, 'x'));
  // Fermer keeps nothing, whatever was typed.
  PendantSaisieGroupe([](TFicheSaisieGroupe& f) {
    QTest::keyClicks(f.SaisieNomGroupe(), "G2");
    QTest::mouseClick(f.CancelBtn(), Qt::LeftButton);
  });
  EXPECT_EQ(SaisirNomGroupe("G1"), "");
}

}  // namespace
}  // namespace vt
