/*
 * Checks the small input dialogs: a number, a memo, a short text and a password length. The
 * numeric parser is first tested alone on a table of texts, then through its window with simulated
 * keys and clicks. The functions that open a dialog return only once it closes, so each test
 * queues its steps with Pendant before the call, then checks the result and the variable passed
 * in. Message boxes are replaced by a recorder for the length of each test, so a refusal can be
 * read as text.
 */
#include "screens/selection/SaisiesSimples.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/rules/SaisieNumerique.h"
#include "ui/toolkit/forms/SkinMemo.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void CapturerSaisie(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

// Plays the steps on the dialog shown next, then closes it if they did not.
template <class F>
void Pendant(std::function<void(F&)> etapes) {
  // The zero timer fires only once an event loop runs, here the dialog's own, so Pendant must come
  // before the call that opens the dialog. The steps are captured by copy because Pendant has
  // returned by then.
  QTimer::singleShot(0, [etapes] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<F*>(w); f && f->isVisible()) {
        QApplication::setActiveWindow(f);
        etapes(*f);
        // Ends the dialog's loop so that the test cannot hang. The code 3 differs from the 1 and 2
        // that the numeric tests expect, so a window left open by its steps shows up as a wrong
        // result.
        if (f->isVisible()) f->done(3);
        return;
      }
  });
}

class SaisiesSimples : public ::testing::Test {
 protected:
  void SetUp() override {
    // The routine takes the place of the real box and answers OK at once, so no second modal
    // window blocks the steps. It captures this, so TearDown has to put the previous routine back
    // before the fixture goes away.
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
  }
  void TearDown() override { InstallerBoiteDeDialogue(ancienne_); }
  std::vector<std::string> messages;
  TBoiteDeDialogue ancienne_;
};

TEST_F(SaisiesSimples, TextesNumeriques) {
  struct Cas {
    const char* texte;
    bool bornes;
    bool accepte;
    int32_t valeur;
    const char* refus;
  };
  const std::string plage = "La valeur doit être comprise entre 1 et 52.";
  // Limits 1 to 52 are passed for every row but count only when bornes is true: INT32_MIN passes
  // without them, 0 and 60 fail with them. "XXX" reads as -1 when there are no bounds and is out
  // of range otherwise. 4294967296 does not fit in 32 bits and is refused as a format error, not
  // wrapped to 0.
  const Cas cas[] = {
      {"12", true, true, 12, ""},          {" 7 ", false, true, 7, ""},
      {"XXX", false, true, -1, ""},        {"XXX", true, false, 0, "plage"},
      {"60", true, false, 0, "plage"},     {"0", true, false, 0, "plage"},
      {"abc", true, false, 0, "format"},   {"", false, false, 0, "format"},
      {"4294967296", false, false, 0, "format"}, {"-2147483648", false, true, INT32_MIN, ""},
  };
  for (const auto& c : cas) {
    const TLectureNumerique l = LireSaisieNumerique(c.texte, c.bornes, 1, 52);
    EXPECT_EQ(l.Accepte, c.accepte) << c.texte;
    if (c.accepte) {
      EXPECT_EQ(l.Valeur, c.valeur) << c.texte;
    } else {
      // The refus column is a key, not the message: "plage" selects the range sentence, anything
      // else the format text.
      EXPECT_EQ(l.Refus, std::string(c.refus) == "plage" ? plage : EcrSaisieNumeriqueFormatNonValide.Texte())
          << c.texte;
    }
  }
  EXPECT_EQ(TexteSaisieNumerique(5, true), "XXX");
}

TEST_F(SaisiesSimples, SaisieNumeriqueAuClavier) {
  Pendant<TFicheFenetreSaisie>([](TFicheFenetreSaisie& f) {
    EXPECT_TRUE(f.PanelApport()->hasFocus());  // opened by itself
    EXPECT_EQ(f.PanelApport()->text(), "XXX");
    // 60 breaks the range and gives messages[0], abc gives the format refusal in messages[1], and
    // 12 is accepted silently, hence exactly two messages below. Selecting all first makes each
    // text replace the last.
    for (const char* t : {"60", "abc", "12"}) {
      f.PanelApport()->selectAll();
      QTest::keyClicks(f.PanelApport(), t);
      QTest::keyClick(f.PanelApport(), Qt::Key_Return);
    }
    CapturerSaisie(f, "saisie-numerique.png");
    f.BtnValider()->setFocus();
    f.BtnValider()->click();
  });
  int32_t valeur = 3;
  EXPECT_EQ(SaisirValeurNumerique("Semaines", "Nombre :", valeur, true, 4, 0, true, 1, 52), 1);
  EXPECT_EQ(valeur, 12);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], EcrSaisieNumeriqueFormatNonValide.Texte());

  // Cancelled: the value typed is still written back, with result 2.
  Pendant<TFicheFenetreSaisie>([](TFicheFenetreSaisie& f) {
    f.PanelApport()->selectAll();
    QTest::keyClicks(f.PanelApport(), "20");
    QTest::keyClick(f.PanelApport(), Qt::Key_Return);
    f.BtnAnnuler()->setFocus();
    f.BtnAnnuler()->click();
  });
  EXPECT_EQ(SaisirValeurNumerique("Semaines", "Nombre :", valeur, false, 4, 0, true, 1, 52), 2);
  EXPECT_EQ(valeur, 20);
}

// Valider clicked right after typing, without Enter: the typed value is the
// one validated; one out of bounds is refused in words and the window stays.
TEST_F(SaisiesSimples, ValiderSansEntreePrendLaValeurTapee) {
  Pendant<TFicheFenetreSaisie>([](TFicheFenetreSaisie& f) {
    f.PanelApport()->selectAll();
    QTest::keyClicks(f.PanelApport(), "25");
    QTest::mouseClick(f.BtnValider(), Qt::LeftButton);
  });
  int32_t valeur = 3;
  EXPECT_EQ(SaisirValeurNumerique("Semaines", "Nombre :", valeur, false, 4, 0, true, 1, 52), 1);
  EXPECT_EQ(valeur, 25);
  EXPECT_TRUE(messages.empty());

  // Copied out by the steps, since the window is closed by the time the call returns.
  bool resteOuverte = false;
  Pendant<TFicheFenetreSaisie>([&resteOuverte](TFicheFenetreSaisie& f) {
    f.PanelApport()->selectAll();
    QTest::keyClicks(f.PanelApport(), "60");
    QTest::mouseClick(f.BtnValider(), Qt::LeftButton);
    resteOuverte = f.isVisible();
    // The refused 60 is replaced by the value the window opened with, so the cancel below leaves
    // valeur at 25.
    EXPECT_EQ(f.PanelApport()->text(), "25");
    QTest::mouseClick(f.BtnAnnuler(), Qt::LeftButton);
  });
  EXPECT_EQ(SaisirValeurNumerique("Semaines", "Nombre :", valeur, false, 4, 0, true, 1, 52), 2);
  EXPECT_TRUE(resteOuverte);
  EXPECT_EQ(valeur, 25);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "La valeur doit être comprise entre 1 et 52.");
}

// The memo's smallest size comes from what it shows: Qt refused the negative
// width asked of a form without size hint of its own, and the help line and
// 40 pixels of memo then had no floor.
TEST_F(SaisiesSimples, MemoTailleMinimaleDeSonContenu) {
  // Static because a Qt message handler is a plain function pointer, so the lambda can capture
  // nothing. It is cleared because it outlives a run of the test.
  static std::vector<QString> avertissements;
  avertissements.clear();
  const QtMessageHandler ancien = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& m) {
    avertissements.push_back(m);
  });
  {
    TFicheMemo f;
    qInstallMessageHandler(ancien);
    // The first letter is left out so that both "Negative" and "negative" match.
    for (const QString& m : avertissements) EXPECT_FALSE(m.contains("egative")) << m.toStdString();
    const auto* aide = f.findChild<QLabel*>("LabelRetourALaLigne");
    ASSERT_NE(aide, nullptr);
    EXPECT_GE(f.minimumWidth(), aide->sizeHint().width() + f.BtnValider()->width());
    f.show();
    f.resize(1, 1);  // held at the minimum
    // Lets the pending resize and layout events run before the sizes are read.
    QApplication::processEvents();
    EXPECT_GE(f.MemoTexte()->height(), 40);
    EXPECT_GE(aide->width(), aide->sizeHint().width());
  }
  qInstallMessageHandler(ancien);
}

TEST_F(SaisiesSimples, MemoTexteMasqueEtLongueur) {
  // A memo that cannot be edited: Valider off, the focus on Annuler; it
  // reopens at the size it was closed with.
  Pendant<TFicheMemo>([](TFicheMemo& f) {
    EXPECT_FALSE(f.BtnValider()->isEnabled());
    EXPECT_TRUE(f.BtnAnnule()->hasFocus());
    // This size must come back in the next memo, which is a new window, so the order of the two
    // calls matters.
    f.SetClientSize(600, 200);
    f.BtnAnnule()->click();
  });
  std::string memo = "Salle fermée le lundi";
  EXPECT_FALSE(SaisirMemo("Mémo", "Mémo :", 0, 0, 100, memo, false));
  Pendant<TFicheMemo>([](TFicheMemo& f) {
    EXPECT_EQ(f.ClientWidth(), 600);
    QTest::keyClick(f.MemoTexte(), Qt::Key_End, Qt::ControlModifier);
    // Shift+Return breaks the line, while the plain Return further down validates.
    QTest::keyClick(f.MemoTexte(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(f.MemoTexte(), "et le mardi");
    CapturerSaisie(f, "saisie-memo.png");
    QTest::keyClick(f.MemoTexte(), Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirMemo("Mémo", "Mémo :", 0, 0, 100, memo, true));
  EXPECT_EQ(memo, "Salle fermée le lundi\net le mardi");

  Pendant<TFicheTexteSkin>([](TFicheTexteSkin& f) {
    EXPECT_EQ(f.EditTexte()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(f.EditTexte(), "secret");
    QTest::keyClick(f.EditTexte(), Qt::Key_Return);
  });
  std::string texte;
  EXPECT_TRUE(SaisirTexteSkin("Code", 4, "Code :", texte));
  // Six letters typed against a limit of 4 leave the first four.
  EXPECT_EQ(texte, "secr");

  TFicheChangerMotDePasse f;
  struct Cas {
    int32_t demandee, cochee;
  };
  // A length that has its own button is kept; 9 and 0 have none and fall back to 12.
  for (const Cas c : {Cas{8, 8}, Cas{10, 10}, Cas{9, 12}, Cas{0, 12}}) {
    InitialiserLongueurMotDePasse(f, c.demandee);
    EXPECT_EQ(LongueurMotDePasseChoisie(f), c.cochee) << c.demandee;
    EXPECT_TRUE(f.RadioButtonLongueur(c.cochee)->Checked());
    EXPECT_TRUE(f.ButtonValider()->isEnabled());
  }
  // The loop ended with 12 ticked, so choosing 8 must also untick it.
  f.RadioButtonLongueur(8)->Click();
  EXPECT_EQ(LongueurMotDePasseChoisie(f), 8);
  EXPECT_FALSE(f.RadioButtonLongueur(12)->Checked());
  f.show();
  CapturerSaisie(f, "longueur-mot-de-passe.png");
}

}  // namespace
}  // namespace vt
