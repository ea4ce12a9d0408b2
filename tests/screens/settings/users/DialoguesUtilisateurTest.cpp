#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "screens/settings/rules/ReglesConnexion.h"
#include "screens/settings/users/DialogueConnexion.h"
#include "screens/settings/users/EcranMotDePasse.h"
#include "tests/screens/settings/UtilisateursEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void CapturerDialogue(QWidget& w, const char* nom) {
  vt::essai::GarderCapture(w.grab(), nom);
}

class DialoguesUtilisateur : public essai::UtilisateursEnMemoire {
 protected:
  void SetUp() override {
    essai::UtilisateursEnMemoire::SetUp();
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                                int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienne_);
    essai::UtilisateursEnMemoire::TearDown();
  }
  std::vector<std::string> messages;
  TBoiteDeDialogue ancienne_;
};

// One step per showing of the login dialog, played as a user types.
using Etape = std::function<void(TPasswordDlgSkinee&)>;
void Jouer(TPasswordDlgSkinee& d, std::vector<Etape> etapes) {
  auto reste = std::make_shared<std::vector<Etape>>(std::move(etapes));
  d.ApresAffichage = [reste](TPasswordDlgSkinee& dlg) {
    if (reste->empty()) return dlg.CancelBtn()->click();
    Etape e = reste->front();
    reste->erase(reste->begin());
    // A skinned button takes a click only with the focus, which needs an active window.
    QApplication::setActiveWindow(&dlg);
    e(dlg);
  };
}

TEST_F(DialoguesUtilisateur, ConnexionAuClavier) {
  TPasswordDlgSkinee d;
  std::vector<std::string> vus;
  Jouer(d, {[&](TPasswordDlgSkinee& dlg) {
              // The first dialog of a run proposes the supervisor's code.
              vus.push_back(dlg.EditLogin()->text().toStdString());
              EXPECT_EQ(dlg.Caption(), "Connexion essai");
              dlg.EditLogin()->clear();
              QTest::keyClicks(dlg.EditLogin(), "abc");
              QTest::keyClick(dlg.EditLogin(), Qt::Key_Return);
              QTest::keyClicks(dlg.EditMotDePasse(), "faux");
              CapturerDialogue(dlg, "vt-connexion.png");
              QTest::mouseClick(dlg.OKBtn(), Qt::LeftButton);
            },
            [&](TPasswordDlgSkinee& dlg) {
              // Shown again: the code kept upper-cased, the password emptied.
              vus.push_back(dlg.EditLogin()->text().toStdString());
              EXPECT_TRUE(dlg.EditMotDePasse()->text().isEmpty());
              QTest::keyClicks(dlg.EditMotDePasse(), "secretsecret");
              // Enter in the password validates: no second Enter on "Valider".
              QTest::keyClick(dlg.EditMotDePasse(), Qt::Key_Return);
              if (dlg.isVisible()) {
                ADD_FAILURE() << "still open after Enter in the password";
                dlg.CancelBtn()->click();
              }
            }});
  EXPECT_TRUE(ConnecterUtilisateur(d, "Connexion essai"));
  EXPECT_EQ(vus, (std::vector<std::string>{"SPR", "ABC"}));
  EXPECT_EQ(messages, std::vector<std::string>{NetUserLoginIncorrect.Texte()});
  EXPECT_TRUE(UtilisateurConnecte());
  EXPECT_EQ(ModeConnexion(), MC_Modification);
  EXPECT_EQ(NumeroUtilisateurCourant(), modification);
  EXPECT_EQ(LoginPropose(), "ABC");
}

TEST_F(DialoguesUtilisateur, ConnexionRefuseeOuAnnulee) {
  {
    // Three wrong passwords, then nothing more is asked.
    TPasswordDlgSkinee d;
    auto faux = [](TPasswordDlgSkinee& dlg) {
      QTest::keyClicks(dlg.EditMotDePasse(), "faux");
      dlg.OKBtn()->click();
    };
    Jouer(d, {faux, faux, faux, [](TPasswordDlgSkinee&) { ADD_FAILURE() << "a fourth try"; }});
    EXPECT_FALSE(ConnecterUtilisateur(d, "x"));
    EXPECT_EQ(messages.size(), 3u);
  }
  messages.clear();
  {
    // Escape cancels at once, without a message.
    TPasswordDlgSkinee d;
    Jouer(d, {[](TPasswordDlgSkinee& dlg) { QTest::keyClick(&dlg, Qt::Key_Escape); }});
    EXPECT_FALSE(ConnecterUtilisateur(d, "x"));
    EXPECT_TRUE(messages.empty());
  }
  {
    // A consultation profile connects in consultation.
    TPasswordDlgSkinee d;
    Jouer(d, {[](TPasswordDlgSkinee& dlg) {
      dlg.EditLogin()->setText("con");
      QTest::keyClicks(dlg.EditMotDePasse(), "VUE");
      dlg.OKBtn()->click();
    }});
    EXPECT_TRUE(ConnecterUtilisateur(d, "x"));
    EXPECT_EQ(ModeConnexion(), MC_Consultation);
  }
}

// The current user types his password again: his code is locked, a missing
// group does not matter and nobody else becomes current.
TEST_F(DialoguesUtilisateur, ConfirmationDuMotDePasse) {
  DefinirLoginCourant("SAN");
  bool fige = false;
  EXPECT_TRUE(ConfirmerMotDePasseCourant(nullptr, [&](TPasswordDlgSkinee& d) {
    Jouer(d, {[&](TPasswordDlgSkinee& dlg) {
      fige = !dlg.EditLogin()->isEnabled() && dlg.EditLogin()->text() == "SAN";
      QTest::keyClicks(dlg.EditMotDePasse(), "seul");
      dlg.OKBtn()->click();
    }});
  }));
  EXPECT_TRUE(fige);
  EXPECT_EQ(LoginPropose(), "SPR");
  EXPECT_FALSE(ConfirmerMotDePasseCourant(nullptr, [](TPasswordDlgSkinee& d) {
    Jouer(d, {[](TPasswordDlgSkinee& dlg) {
      QTest::keyClicks(dlg.EditMotDePasse(), "faux");
      dlg.OKBtn()->click();
    }});
  }));
}

TEST_F(DialoguesUtilisateur, ChangementDeSonMotDePasse) {
  DefinirLoginCourant("ABC");
  TEcranMotDePasse e;
  e.show();
  QApplication::processEvents();
  EXPECT_EQ(e.PUserName()->text(), "ABC");
  EXPECT_FALSE(e.PUserName()->isEnabled());
  EXPECT_TRUE(e.POldPassword()->isEnabled());
  EXPECT_FALSE(e.PNewPassword()->isEnabled());
  EXPECT_FALSE(e.BValider()->isEnabled());
  QTest::keyClicks(e.POldPassword(), "SecretSecret");
  // An empty new password confirmed by an empty one may be validated.
  EXPECT_EQ(e.Etat(), 3);
  EXPECT_TRUE(e.BValider()->isEnabled());
  QTest::keyClicks(e.PNewPassword(), "Neuf");
  QTest::keyClicks(e.PConfirmation(), "neuf");
  // Only the case differs: not confirmed.
  EXPECT_FALSE(e.BValider()->isEnabled());
  QTest::keyClick(e.PConfirmation(), Qt::Key_Return);
  EXPECT_EQ(messages, std::vector<std::string>{EcrMotDePasseConfirmationIncorrecte.Texte()});
  // A wrong current password closes the fields after it again, emptied.
  QTest::keyClick(e.POldPassword(), Qt::Key_Backspace);
  EXPECT_EQ(e.Etat(), 1);
  EXPECT_TRUE(e.PNewPassword()->text().isEmpty());
  EXPECT_FALSE(e.PConfirmation()->isEnabled());
  QTest::keyClicks(e.POldPassword(), "t");
  QTest::keyClicks(e.PNewPassword(), "Neuf");
  QTest::keyClicks(e.PConfirmation(), "Neuf");
  ASSERT_TRUE(e.BValider()->isEnabled());
  CapturerDialogue(e, "vt-mot-de-passe.png");
  e.BValider()->click();
  EXPECT_EQ(e.result(), QDialog::Accepted);
  int32_t code = 0;
  EXPECT_TRUE(VerifierLoginMotDePasse("ABC", "neuf", code));
}

TEST_F(DialoguesUtilisateur, TroisMauvaisMotsDePasseActuelsFerment) {
  DefinirLoginCourant("ABC");
  TEcranMotDePasse e;
  e.show();
  QApplication::processEvents();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(e.isVisible()) << i;
    QTest::keyClicks(e.POldPassword(), "x");
    QTest::keyClick(e.POldPassword(), Qt::Key_Return);
  }
  EXPECT_EQ(messages.size(), 3u);
  EXPECT_FALSE(e.isVisible());
  EXPECT_EQ(e.result(), QDialog::Rejected);
  int32_t code = 0;
  EXPECT_TRUE(VerifierLoginMotDePasse("ABC", "secretsecret", code));
}

// Nobody connected: the code is typed, and a user who may not change his
// password is told so as soon as his code is complete.
TEST_F(DialoguesUtilisateur, CodeSaisiSansConnexion) {
  EffacerUtilisateurCourant();
  TEcranMotDePasse e;
  e.show();
  QApplication::processEvents();
  EXPECT_TRUE(e.PUserName()->isEnabled());
  EXPECT_FALSE(e.POldPassword()->isEnabled());
  QTest::keyClicks(e.PUserName(), "AB");
  EXPECT_EQ(e.Etat(), 0);
  QTest::keyClicks(e.PUserName(), "C");
  EXPECT_EQ(e.Etat(), 1);
  EXPECT_TRUE(e.POldPassword()->isEnabled());
  e.PUserName()->clear();
  QTest::keyClicks(e.PUserName(), "fig");
  EXPECT_EQ(messages, std::vector<std::string>{EcrMotDePasseNonModifiable.Texte()});
  EXPECT_FALSE(e.isVisible());
}

}  // namespace
}  // namespace vt
