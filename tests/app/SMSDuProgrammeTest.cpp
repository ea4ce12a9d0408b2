// The SMS screens in the running program: the File menu's "SMS..." on the
// teachers list opens the edit-and-send form on its teachers, the models
// tab shows the model SMS list beside its editor, and both archives of sent
// SMS are there.

#include <algorithm>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "app/ApplicationVT.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/sms/ArchiveSMSEnvoyes.h"
#include "messaging/sms/FicheEditionEtEnvoiSMS.h"
#include "messaging/sms/FichesSMSType.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/CompositionAffichage.h"

namespace vt {
namespace {

using essai::Programme;

class SMSDuProgramme : public essai::ListeProfesseurs {};

TEST_F(SMSDuProgramme, FormulaireModelesEtArchives) {
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ecran_->resize(1280, 900);
  uint32_t modele = 0;
  ASSERT_TRUE(TSMSType::Creer(0, 0, "Rappel", modele));
  ASSERT_TRUE(TSMSType::ModifierTexte(modele, "Bonjour"));
  ASSERT_TRUE(TSMSType::ModifierEstDefaut(modele, true));

  // File > SMS... on the teachers list: the form on the list's teachers.
  QAction* sms = Commande("CmdPublipostageSMS");
  ASSERT_NE(sms, nullptr);
  ActualiserMenusPrincipaux();
  ASSERT_TRUE(sms->isEnabled());
  bool vu = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheEditionEtEnvoiSMS*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    vu = true;
    // The base's example model may be listed beside it.
    const std::vector<std::string> libelles = fiche->ListeSMS().Textes();
    EXPECT_NE(std::find(libelles.begin(), libelles.end(), "Rappel"), libelles.end());
    EXPECT_EQ(fiche->MemoTexte()->toPlainText().toStdString(), "Bonjour");
    EXPECT_NE(fiche->LabelNbDestinataires()->text().toStdString().find("Enseignants concernés"), std::string::npos);
    fiche->grab().save(QString(std::getenv("VT_CAPTURES") ? std::getenv("VT_CAPTURES") : "/tmp") +
                       "/vt-sms-formulaire.png");
    QTest::mouseClick(fiche->BtnAnnuler(), Qt::LeftButton, {}, fiche->BtnAnnuler()->rect().center());
  }});
  sms->trigger();
  Attendre();
  EXPECT_TRUE(vu);
  EXPECT_TRUE(repondeur.Fini());

  // The models tab's SMS display: the list and the editor of the model.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.COURRIERS.SMSTYPE"));
  Attendre();
  ASSERT_NE(TFicheListeSMS::Courante(), nullptr);
  ASSERT_NE(TFicheAffichageSMS::Courante(), nullptr);
  TFicheListeSMS::Courante()->SelectionnerElements({modele});
  Attendre();
  EXPECT_EQ(TFicheAffichageSMS::Courante()->ModeleCharge(), modele);
  Capturer("vt-sms-modeles.png");

  // The archives of both tabs.
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.ARCHIVESMSTYPE"));
  Attendre();
  EXPECT_NE(ecran_->findChild<TFicheListeArchiveSMS*>(), nullptr);
  Capturer("vt-sms-archive.png");
}

}  // namespace
}  // namespace vt
