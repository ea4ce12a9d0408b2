// The SMS screens in the running program: the File menu's "SMS..." on the
// teachers list opens the edit-and-send form on its teachers, the models
// tab shows the model SMS list beside its editor, and both archives of sent
// SMS are there.

#include <algorithm>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "app/ApplicationVT.h"
#include "data/etablissements/SupEtablissement.h"
#include "messaging/mail/ParametresCourrier.h"
#include "messaging/rules/PasserelleSMS.h"
#include "services/contrats/ServiceVT_Etablissement.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/AttenteQt.h"
#include "tests/messaging/rules/PasserelleEssai.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/sms/ArchiveSMSEnvoyes.h"
#include "messaging/sms/FicheEditionEtEnvoiSMS.h"
#include "messaging/sms/FichesSMSType.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "tests/Captures.h"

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
    vt::essai::GarderCapture(fiche->grab(), "vt-sms-formulaire.png");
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

// The gateway's address typed by the planner in "Fichier > Paramètres de
// connexion...", kept; then "SMS..." of the same menu on the teachers list,
// a text typed and "Envoyer" clicked: the SMS reach the gateway stand-in at
// that address, and the planner is told they went. Nothing else points the
// program at the gateway: without the address typed, every send failed with
// "L'adresse de la passerelle SMS n'est pas renseignée.".
TEST_F(SMSDuProgramme, AdresseDeLaPasserelleSaisieDansLesParametresPuisSMSEnvoyes) {
  essai::PasserelleEssai passerelle("[]", /*diriger*/ false);
  ASSERT_NE(passerelle.Port(), 0);
  Programme programme;
  TFicheListeProfesseur* liste = Ouvrir(programme);
  ASSERT_NE(liste, nullptr);
  ecran_->resize(1280, 900);
  ASSERT_FALSE(ServiceEtablissement()->ModifierNumeroRNE(TEtablissement::NumeroPrincipal(), "0750001A"));
  TCardinalDynArray professeurs;
  ListeRessourcesDuGenreHorsDefaut(TypeGenreRessource::Professeur, professeurs);
  ASSERT_FALSE(professeurs.empty());
  std::vector<uint32_t> liens;
  for (uint32_t p : professeurs) {
    ASSERT_FALSE(ServiceProfesseur()->ModifierTelephonePortableIndicatif(p, "+33"));
    ASSERT_FALSE(ServiceProfesseur()->ModifierTelephonePortable(p, "0612345678"));
    ASSERT_FALSE(ServiceProfesseur()->ModifierReceptionSMS(p, true));
    liens.push_back(essai::LienDe(p));
  }
  liste->SelectionnerElements(liens);
  NoterSelectionListe(uint8_t(liste->GenreListe()), liste->LireSelection());
  Attendre();

  // The settings form, filled as a planner does (the mail server it asks
  // for as well), then validated.
  const std::string adresse = "127.0.0.1:" + std::to_string(passerelle.Port());
  auto taper = [](QWidget* fiche, const char* nom, const QString& texte) {
    auto* e = fiche->findChild<QLineEdit*>(nom);
    ASSERT_NE(e, nullptr) << nom;
    QTest::mouseClick(e, Qt::LeftButton);
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    essai::FrapperTexte(e, texte);
  };
  bool parametres = false;
  {
    TRepondeur reglages({[&](QWidget* w) {
      ASSERT_EQ(std::string(w->metaObject()->className()), "vt::TFicheParametresInternet");
      taper(w, "EditSmtp", "smtp.college.fr");
      taper(w, "EditName", QString::fromUtf8("Scolarité"));
      taper(w, "EditEmail", "scolarite@college.fr");
      taper(w, "EditPasserelleSMS", QString::fromStdString(adresse));
      parametres = true;
      auto* valider = w->findChild<QAbstractButton*>("BtnValider");
      ASSERT_NE(valider, nullptr);
      QTest::mouseClick(valider, Qt::LeftButton);
    }});
    Choisir(ecran_, "CmdParametresConnexion");
    VT_ATTENDRE_VRAI(reglages.Fini() && !QApplication::activeModalWidget(), 20000);
  }
  ASSERT_TRUE(parametres);
  EXPECT_EQ(LireParametresSMS().Adresse, adresse);

  // File > SMS... on the teachers' default model: its text typed over,
  // then "Envoyer"; the confirmation and the report answered by their first
  // button.
  uint32_t modele = 0;
  ASSERT_TRUE(TSMSType::Creer(0, 0, "Rappel", modele));
  ASSERT_TRUE(TSMSType::ModifierTexte(modele, "Bonjour"));
  ASSERT_TRUE(TSMSType::ModifierEstDefaut(modele, true));
  messages.clear();
  std::string destinataires;
  TRepondeur envoi({[&](QWidget* w) {
    auto* fiche = qobject_cast<TFicheEditionEtEnvoiSMS*>(w);
    ASSERT_NE(fiche, nullptr) << w->metaObject()->className();
    destinataires = fiche->LabelNbSMS()->text().toStdString();
    QPlainTextEdit* memo = fiche->MemoTexte();
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    essai::FrapperTexte(memo, QString::fromUtf8("Réunion demain 8h"));
    QTest::mouseClick(fiche->BtnEnvoyer(), Qt::LeftButton);
  }});
  Choisir(ecran_, "CmdPublipostageSMS");
  VT_ATTENDRE_VRAI(envoi.Fini() && !QApplication::activeModalWidget(), 30000);
  Attendre();
  const std::string nombre = std::to_string(professeurs.size());
  EXPECT_EQ(destinataires, "Nombre de SMS à envoyer : " + nombre);
  std::string vus;
  for (const std::string& m : messages) vus += m + "\n---\n";
  const auto dit = [&](const std::string& texte) {
    return std::any_of(messages.begin(), messages.end(), [&](const std::string& m) { return m.find(texte) != std::string::npos; });
  };
  EXPECT_TRUE(dit("Confirmez-vous l'envoi de " + nombre + " SMS")) << vus;
  EXPECT_TRUE(dit(nombre + " SMS ont été envoyés.")) << vus;
  EXPECT_FALSE(dit(GestionSMSAdresseAbsente.Texte())) << vus;
  const auto requetes = passerelle.Requetes();
  ASSERT_EQ(requetes.size(), 1u) << vus;
  EXPECT_EQ(requetes[0].ligne, "POST /4DACTION/QSMS_REQUETE_SMS HTTP/1.0");
  EXPECT_NE(requetes[0].document.find("ETABLISSEMENT=\"0750001A\""), std::string::npos) << requetes[0].document;
  EXPECT_EQ(essai::PasserelleEssai::Compter(requetes[0].document, ">Réunion demain 8h</SMS>"), int(professeurs.size()))
      << requetes[0].document;
  EXPECT_EQ(TSMSEnvoye::NumerosDuGenre(0).size(), professeurs.size());
}

}  // namespace
}  // namespace vt
