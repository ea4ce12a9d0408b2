// The export screen of the Fichier menu keeps its format in a file: a
// format that cannot be written (its folder gone) is said, whether it was
// saved with the format's button or on closing, and the screen keeps it as
// still to save: the former name shown, the button still offered.
#include "tests/AttenteQt.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <filesystem>

#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/export/FicheExport.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"

namespace vt::essai {
namespace {

class FormatsExportALaSouris : public ListeProfesseurs {};

TEST_F(FormatsExportALaSouris, UnFormatQuiNePeutEtreEcritEstDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  // The format last used lay in a folder since removed.
  const std::string ancien = dossier / "parti/Ancien.FEX";
  const std::string nouveau = dossier / "parti/Nouveau.FEX";
  TRegistre().EcrireChaine("Session", "Format Export", ancien);
  std::string libelle;
  bool enregistrerOffert = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExport*>(w);
    ASSERT_NE(f, nullptr);
    // The file dialogue answered with the name the planner types.
    f->DemanderFichierFormat = [&](bool, const std::string&) { return nouveau; };
    for (const char* nom : {"RBExportTexteAvecSeparateur", "RBSeparateurPointVirgule", "BtnSaveFormat"}) {
      auto* b = f->findChild<QAbstractButton*>(nom);
      ASSERT_NE(b, nullptr) << nom;
      ASSERT_TRUE(b->isEnabled()) << nom;
      // A button that opens a message is pressed with the space bar: a
      // mouse click's release would still be under way while it waits.
      if (b->objectName() == "BtnSaveFormat") QTest::keyClick(b, Qt::Key_Space);
      else QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    }
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    libelle = f->findChild<QLabel*>("LabelNomFichierFormat")->text().toStdString();
    enregistrerOffert = f->findChild<QAbstractButton*>("BtnSaveFormat")->isEnabled();
    // Closing asks to save the format still modified; the fixture says yes.
    auto* fermer = f->findChild<QAbstractButton*>("ButtonFermer");
    QTest::keyClick(fermer, Qt::Key_Space);
  }});
  Choisir(ecran_, "CmdExportASCII");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  Attendre();
  std::string tout;
  for (const std::string& m : messages) tout += m + "\n";
  auto echec = [](const std::string& nom) {
    std::string texte = TraduireCle("EcrExportFormatNonEnregistre");
    return texte.replace(texte.find("%s"), 2, nom);
  };
  ASSERT_EQ(messages.size(), 3u) << tout;
  EXPECT_EQ(messages[0], echec(nouveau));
  EXPECT_EQ(messages[1], TexteEcranExportEnregistrerFormat.Texte());
  EXPECT_EQ(messages[2], echec(ancien));
  EXPECT_EQ(libelle, "Ancien");
  EXPECT_TRUE(enregistrerOffert);
  EXPECT_EQ(TRegistre().LireChaine("Session", "Format Export"), ancien);
  EXPECT_FALSE(std::filesystem::exists(nouveau));
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
