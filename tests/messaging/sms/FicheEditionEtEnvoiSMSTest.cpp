// The SMS edit-and-send form over a base of teachers and students, sending
// to the gateway stand-in on loopback; offscreen.

#include "messaging/sms/FicheEditionEtEnvoiSMS.h"

#include <QComboBox>

#include "data/ressources/AccesRessources.h"
#include "messaging/sms/FichesSMSType.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "data/eleves/SupEleve.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/sms/SupSMS.h"
#include "messaging/rules/EnvoiSMS.h"
#include "messaging/rules/Publipostage.h"
#include "services/impl/ImplServiceVT_SMS.h"
#include "services/impl/ImplServiceVT_SMSType.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/messaging/rules/PasserelleEssai.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt {
namespace {

using essai::PasserelleEssai;
using G = TypeGenreRessource;

class FicheSMS : public essai::BaseFamilles {
 protected:
  void EnregistrerAutresTables() override {
    BaseFamilles::EnregistrerAutresTables();
    EnregistrerTablesEtablissements();
    EnregistrerTablesSMS();
  }
  void SetUp() override {
    BaseFamilles::SetUp();
    essai::ConnecterSuperviseurEssai();
    auto* proxies = base_->ListeProxiesServices();
    gardes[0] = IPtr<IInterface>(static_cast<IServiceSMSType*>(Nouveau<TServiceSMSType>(proxies, base_.get())));
    gardes[1] = IPtr<IInterface>(static_cast<IServiceSMS*>(Nouveau<TServiceSMS>(proxies, base_.get())));
  }
  void TearDown() override {
    gardes = {};
    TerminerUtilisateurs();
    BaseFamilles::TearDown();
  }
  // The base's main establishment gets its number.
  void Etablissement(const std::string& rne) {
    uint32_t n = 0;
    ASSERT_TRUE(TEtablissement::ChercherPrincipal(n));
    TypeEtablissementXi e{};
    ASSERT_TRUE(TEtablissement::Lire(n, e));
    e.NumeroRNE.Definir(rne);
    ASSERT_FALSE(Table("ETABLISSEMENT")->ModifierArticle(n, &e));
  }
  uint32_t Professeur(const std::string& nom, const std::string& numero) {
    const uint32_t n = Creer(G::Professeur, nom);
    TypeRessourceXi r{};
    TRessource::Lire(n, r);
    r.telephonePortableIndicatif.Definir("+33");
    r.telephonePortableNumero.Definir(numero);
    r.avecReceptionSMS = 1;
    EXPECT_FALSE(Ressources()->ModifierArticle(n, &r));
    return n;
  }
  uint32_t Modele(int32_t genre, const std::string& libelle, const std::string& texte, bool defaut) {
    uint32_t n = 0;
    EXPECT_TRUE(TSMSType::Creer(genre, 0, libelle, n));
    EXPECT_TRUE(TSMSType::ModifierTexte(n, texte));
    if (defaut) EXPECT_TRUE(TSMSType::ModifierEstDefaut(n, true));
    return n;
  }
  static std::vector<std::string> Lignes(const QTableWidget* t) {
    std::vector<std::string> r;
    for (int i = 0; i < t->rowCount(); ++i) r.push_back(t->item(i, 0)->text().toStdString());
    return r;
  }
  std::array<IPtr<IInterface>, 2> gardes;
};

TEST_F(FicheSMS, ComptesEtEnvoiAuxEnseignants) {
  PasserelleEssai passerelle(R"([{}, {"statut": 500}])");
  Etablissement("0750001A");
  const uint32_t rappel = Modele(0, "Rappel", "Bonjour " + TexteBalise("CivNomEns"), true);
  Modele(0, "Annulation", "Cours annulé", false);
  Modele(1, "Absence", "Absent", true);
  TDonneesPublipostage donnees;
  donnees.GenreListe = GenreListeProfesseurs;
  for (int i = 0; i < 20; ++i)
    donnees.Personnes[0].push_back(Professeur("P" + std::to_string(i), i % 2 ? "0612345678" : ""));
  donnees.Personnes[2] = donnees.Personnes[0];
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_GT(infos.Preparer(), 0);
  TFicheEditionEtEnvoiSMS fiche;
  fiche.DefinirPublipostage(&infos);
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  fiche.grab().save("/tmp/vt_fiche_sms.png");

  // Teachers only; the default model is selected; the creation row last.
  EXPECT_EQ(Lignes(fiche.ListeSMS()),
            (std::vector<std::string>{"SMS pour les enseignants", "Annulation", "Rappel", "Nouveau"}));
  EXPECT_EQ(fiche.ListeSMS()->currentRow(), 2);
  EXPECT_EQ(fiche.MemoTexte()->toPlainText().toStdString(), "Bonjour " + TexteBalise("CivNomEns"));
  EXPECT_EQ(fiche.BtnAjoutNom()->text().toStdString(), "Insérer le nom de l'enseignant");
  EXPECT_EQ(fiche.LabelNbDestinataires()->text().toStdString(), "Enseignants concernés : 20");
  EXPECT_NE(fiche.LabelNbDestinatairesSansSMS()->text().toStdString().find(": 10"), std::string::npos);
  EXPECT_EQ(fiche.LabelNbSMS()->text().toStdString(), "Nombre de SMS à envoyer : 10");
  EXPECT_TRUE(fiche.BtnEnvoyer()->isEnabled());

  // An empty text keeps both send buttons off; the name button puts the tag back.
  fiche.MemoTexte()->clear();
  EXPECT_FALSE(fiche.BtnEnvoyer()->isEnabled());
  EXPECT_FALSE(fiche.BtnEnregistrerEtEnvoyer()->isEnabled());
  QTest::mouseClick(fiche.BtnAjoutNom(), Qt::LeftButton);
  EXPECT_EQ(fiche.MemoTexte()->toPlainText().toStdString(), TexteBalise("CivNomEns"));
  EXPECT_TRUE(fiche.BtnEnvoyer()->isEnabled());
  EXPECT_EQ(fiche.PanelInfosSMS()->text().toStdString(), "Un SMS est limité à 160 caractères.");

  // Sent: one question, ten SMS stored as sent, the form closes.
  fiche.MemoTexte()->setPlainText("Réunion demain");
  EXPECT_NE(fiche.PanelInfosSMS()->text().toStdString().find("Il reste 146"), std::string::npos);
  QTest::mouseClick(fiche.BtnEnvoyer(), Qt::LeftButton);
  ASSERT_EQ(passerelle.Messages.size(), 2u);
  EXPECT_NE(passerelle.Messages[0].find("Confirmez-vous l'envoi de 10 SMS"), std::string::npos);
  EXPECT_NE(passerelle.Messages[1].find("10 SMS ont été envoyés"), std::string::npos);
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  EXPECT_EQ(TSMSEnvoye::NumerosDuGenre(0).size(), 10u);
  ASSERT_EQ(passerelle.Requetes().size(), 1u);
  EXPECT_NE(passerelle.Requetes()[0].document.find("ETABLISSEMENT=\"0750001A\""), std::string::npos);
  EXPECT_EQ(PasserelleEssai::Compter(passerelle.Requetes()[0].document, ">Réunion demain</SMS>"), 10);

  // Save-and-send refused by the gateway: the model keeps the new text,
  // nothing more is archived, the form stays open.
  TFicheEditionEtEnvoiSMS autre;
  autre.DefinirPublipostage(&infos);
  autre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
  autre.MemoTexte()->setPlainText("Nouveau texte");
  ASSERT_TRUE(autre.BtnEnregistrerEtEnvoyer()->isEnabled());
  QTest::mouseClick(autre.BtnEnregistrerEtEnvoyer(), Qt::LeftButton);
  EXPECT_EQ(TSMSType::Texte(rappel), "Nouveau texte");
  EXPECT_EQ(TSMSEnvoye::NumerosDuGenre(0).size(), 10u);
  EXPECT_TRUE(autre.isVisible());
  EXPECT_NE(passerelle.Messages.back().find("HTTP 500"), std::string::npos) << passerelle.Messages.back();
}

TEST_F(FicheSMS, EtudiantsSeulsEtSansRNE) {
  PasserelleEssai passerelle;
  Modele(0, "Rappel", "Bonjour", true);
  Modele(1, "Absence", "Absent", true);
  TypeEleveXi e;
  InitialiserEleve(e);
  e.Nom.Definir("MARTIN");
  uint32_t eleve = 0;
  ASSERT_FALSE(Table("ELEVE")->CreerArticle(&e, eleve));
  TDonneesPublipostage donnees;
  donnees.GenreListe = GenreListeEleves;
  donnees.Personnes[0] = donnees.Personnes[2] = {eleve};
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_GT(infos.Preparer(), 0);
  TFicheEditionEtEnvoiSMS fiche;
  fiche.DefinirPublipostage(&infos);
  EXPECT_EQ(Lignes(fiche.ListeSMS()), (std::vector<std::string>{"SMS pour les étudiants", "Absence", "Nouveau"}));
  EXPECT_EQ(fiche.BtnAjoutNom()->text().toStdString(), "Insérer le nom de l'étudiant");
  // Nobody can receive an SMS: nothing to send.
  EXPECT_FALSE(fiche.BtnEnvoyer()->isEnabled());
  // Without the establishment's number, nothing is asked nor sent.
  EXPECT_FALSE(fiche.Envoyer());
  ASSERT_EQ(passerelle.Messages.size(), 1u);
  EXPECT_NE(passerelle.Messages[0].find("RNE"), std::string::npos);
  EXPECT_TRUE(passerelle.Requetes().empty());
}

TEST_F(FicheSMS, ListeEtEditeurDesModeles) {
  const uint32_t rappel = Modele(0, "Rappel", "Bonjour", true);
  const uint32_t annulation = Modele(0, "Annulation", "Cours annulé", false);
  Modele(1, "Absence", "Absent", true);
  QWidget fenetre;
  auto* liste = new TFicheListeSMS(&fenetre);
  auto* editeur = new TFicheAffichageSMS(&fenetre);
  liste->setGeometry(0, 0, 260, 300);
  editeur->setGeometry(270, 0, 400, 300);
  fenetre.resize(680, 300);
  fenetre.show();
  liste->Activer();
  // Students are not managed one by one: two filter items, no student model.
  EXPECT_EQ(liste->Filtre()->count(), 2);
  EXPECT_EQ(Lignes(liste->Table()),
            (std::vector<std::string>{"SMS pour les enseignants", "Annulation", "Rappel", "Nouveau"}));
  EXPECT_EQ(liste->Compteur()->text().toStdString(), "2 / 3");
  EXPECT_TRUE(editeur->MessageAucuneSelection()->isVisible());

  // Selecting a model shows it; typing then selecting another stores the
  // text in the first.
  liste->SelectionnerElements({annulation});
  ASSERT_EQ(editeur->ModeleCharge(), annulation);
  EXPECT_EQ(editeur->MemoTexte()->toPlainText().toStdString(), "Cours annulé");
  EXPECT_EQ(editeur->Titre()->text().toStdString(), "Rédaction du SMS « Annulation »");
  editeur->MemoTexte()->setPlainText(std::string(165, 'x').c_str());
  EXPECT_NE(editeur->PanelInfosSMS()->text().toStdString().find("5 caractères en trop"), std::string::npos);
  liste->SelectionnerElements({rappel});
  EXPECT_EQ(TSMSType::Texte(annulation), std::string(160, 'x'));  // stored cut to 160
  EXPECT_EQ(editeur->MemoTexte()->toPlainText().toStdString(), "Bonjour");
  fenetre.grab().save("/tmp/vt_liste_sms.png");

  // A label typed on the creation row makes a teachers' model.
  liste->Table()->item(3, 0)->setText("Convocation");
  QApplication::processEvents();
  EXPECT_EQ(Lignes(liste->Table()),
            (std::vector<std::string>{"SMS pour les enseignants", "Annulation", "Convocation", "Rappel", "Nouveau"}));
  EXPECT_EQ(TSMSType::NumerosDuGroupe(0, 0).size(), 3u);

  // Students managed: three items, and the students' filter shows theirs.
  TypePortRessources port = PortRessources();
  port.GestionParEleves = [] { return true; };
  InstallerPortRessources(port);
  liste->Activer();
  ASSERT_EQ(liste->Filtre()->count(), 3);
  liste->Filtrer(2);
  EXPECT_EQ(Lignes(liste->Table()), (std::vector<std::string>{"SMS pour les étudiants", "Absence", "Nouveau"}));
}

}  // namespace
}  // namespace vt
