#include "messaging/mail/ParametresCourrier.h"

#include <QCheckBox>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/text/Cryptage.h"
#include "messaging/mail/FicheParametresInternet.h"
#include "messaging/rules/ClientSmtp.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/messaging/rules/ServeurSmtpEssai.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// The user's settings in a folder of the test; every box shown is kept.
class ParametresCourrier : public ::testing::Test {
 protected:
  void SetUp() override {
    char modele[] = "/tmp/vt_parametres_XXXXXX";
    dossier_ = mkdtemp(modele);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dossier_.string()));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope,
                       QString::fromStdString((dossier_ / "machine").string()));
    ancienneBoite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t,
                                                     int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages_.push_back(texte);
      return 1;
    });
    const char* proxy = std::getenv("http_proxy");
    ancienProxy_ = proxy ? proxy : "";
    unsetenv("http_proxy");
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(ancienneBoite_);
    if (!ancienProxy_.empty()) setenv("http_proxy", ancienProxy_.c_str(), 1);
    std::error_code e;
    fs::remove_all(dossier_, e);
  }
  std::string Contenu() {
    std::ifstream f(TRegistre().FichierUtilisateur());
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path dossier_;
  std::vector<std::string> messages_;
  TBoiteDeDialogue ancienneBoite_;
  std::string ancienProxy_;
};

TypeParametresInternet Complets() {
  TypeParametresInternet p;
  p.parametresValides = true;
  p.serveurSmtp = "smtp.college.fr";
  p.portSmtp = 587;
  p.nomExpediteur = "Scolarité";
  p.adresseExpediteur = "scolarite@college.fr";
  p.adresseReponse = "secretariat@college.fr";
  p.authentificationRequise = true;
  p.compteSmtp = "planning";
  p.motDePasseSmtp = "Très secret 1";
  p.utiliserProxy = true;
  p.adresseProxy = "proxy.college.fr";
  p.portProxy = 3128;
  return p;
}

TEST_F(ParametresCourrier, SansRienLesValeursParDefaut) {
  TypeParametresInternet p;
  TDemandeParametresInternet::Lire(p);
  EXPECT_FALSE(p.parametresValides);
  EXPECT_EQ(p.portSmtp, 25);
  EXPECT_EQ(p.portProxy, 8080);
  EXPECT_TRUE(ParametresInternetIncomplets(p));
}

TEST_F(ParametresCourrier, EcritsPuisRelusSansMotDePasseEnClair) {
  const TypeParametresInternet ecrits = Complets();
  ASSERT_TRUE(TDemandeParametresInternet::Ecrire(ecrits));
  TypeParametresInternet lus;
  TDemandeParametresInternet::Lire(lus);
  EXPECT_TRUE(lus.parametresValides);
  EXPECT_EQ(lus.serveurSmtp, "smtp.college.fr");
  EXPECT_EQ(lus.portSmtp, 587);
  EXPECT_EQ(lus.nomExpediteur, "Scolarité");
  EXPECT_EQ(lus.adresseReponse, "secretariat@college.fr");
  EXPECT_TRUE(lus.authentificationRequise);
  EXPECT_EQ(lus.compteSmtp, "planning");
  EXPECT_EQ(lus.motDePasseSmtp, "Très secret 1");
  EXPECT_EQ(lus.adresseProxy, "proxy.college.fr");
  EXPECT_EQ(lus.portProxy, 3128);
  EXPECT_FALSE(ParametresInternetIncomplets(lus));
  const std::string contenu = Contenu();
  EXPECT_NE(contenu.find("[Software]"), std::string::npos);
  EXPECT_NE(contenu.find("Quarlo\\Parametres%20SMTP\\NomServeur=smtp.college.fr"), std::string::npos) << contenu;
  EXPECT_EQ(contenu.find("secret 1"), std::string::npos) << contenu;
  struct stat s {};
  ASSERT_EQ(stat(TRegistre().FichierUtilisateur().c_str(), &s), 0);
  EXPECT_EQ(s.st_mode & 0777, 0600u);
}

// Validating with an empty password still writes it: the key then counts
// as found, and the settings stay incomplete with authentication.
TEST_F(ParametresCourrier, MotDePasseVideEcrit) {
  TypeParametresInternet p = Complets();
  p.motDePasseSmtp.clear();
  TDemandeParametresInternet::Ecrire(p);
  TypeParametresInternet lus;
  TDemandeParametresInternet::Lire(lus);
  EXPECT_TRUE(lus.parametresValides);
  EXPECT_TRUE(lus.motDePasseSmtp.empty());
  EXPECT_TRUE(ParametresInternetIncomplets(lus));
}

TEST_F(ParametresCourrier, AncienneCle) {
  TRegistre r;
  const std::string cle = TDemandeParametresInternet::AncienneCle;
  r.EcrireChaine(cle, "SMTP", "relais.college.fr");
  r.EcrireChaine(cle, "PortSMTP", "2525");
  r.EcrireChaine(cle, "Name", "Vie scolaire");
  r.EcrireChaine(cle, "Email", "vs@college.fr");
  r.EcrireChaine(cle, "MotDePasseSMTP", "pas de l'hexa");
  TypeParametresInternet p;
  TDemandeParametresInternet::Lire(p);
  // Not hexadecimal: the older key does not count, and nothing is taken.
  EXPECT_FALSE(p.parametresValides);

  std::string octets(4 + 6, '\0');
  CrypterChaine("ancien", octets.data(), octets.size());
  r.EcrireChaine(cle, "MotDePasseSMTP", EnHexa(octets.data(), octets.size()));
  TDemandeParametresInternet::Lire(p);
  EXPECT_TRUE(p.parametresValides);
  EXPECT_EQ(p.serveurSmtp, "relais.college.fr");
  EXPECT_EQ(p.portSmtp, 2525);
  EXPECT_EQ(p.nomExpediteur, "Vie scolaire");
  EXPECT_EQ(p.motDePasseSmtp, "ancien");

  // The program's own key comes first once written.
  TDemandeParametresInternet::Ecrire(Complets());
  TDemandeParametresInternet::Lire(p);
  EXPECT_EQ(p.serveurSmtp, "smtp.college.fr");
}

TEST_F(ParametresCourrier, ProxyDeLaPlateforme) {
  struct Cas {
    const char* valeur;
    bool trouve;
    const char* nom;
    uint16_t port;
  } cas[] = {{"http://cache.college.fr:3128/", true, "cache.college.fr", 3128},
             {"cache.college.fr:3128", true, "cache.college.fr", 3128},
             {"cache.college.fr", true, "cache.college.fr", 80},
             {"http://moi:secret@cache:8000", true, "cache", 8000},
             {"", false, "", 0}};
  for (const Cas& c : cas) {
    std::string nom;
    uint16_t port = 0;
    EXPECT_EQ(TDemandeParametresInternet::LireProxyPlateforme(c.valeur, nom, port), c.trouve) << c.valeur;
    if (c.trouve) {
      EXPECT_EQ(nom, c.nom);
      EXPECT_EQ(port, c.port);
    }
  }
  setenv("http_proxy", "http://cache.college.fr:3128/", 1);
  TypeParametresInternet p;
  TDemandeParametresInternet::Lire(p);
  unsetenv("http_proxy");
  EXPECT_FALSE(p.parametresValides);
  EXPECT_TRUE(p.utiliserProxy);
  EXPECT_EQ(p.adresseProxy, "cache.college.fr");
  EXPECT_EQ(p.portProxy, 3128);
}

template <class T>
T* Controle(QWidget& fiche, const char* nom) {
  T* c = fiche.findChild<T*>(nom);
  EXPECT_NE(c, nullptr) << nom;
  return c;
}

TEST_F(ParametresCourrier, FicheVerifieDansLOrdre) {
  TFicheParametresInternet fiche;
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  auto* valider = Controle<TQLbsSkinButton>(fiche, "BtnValider");
  auto* smtp = Controle<TQLbsSkinEdit>(fiche, "EditSmtp");
  auto* nom = Controle<TQLbsSkinEdit>(fiche, "EditName");
  auto* email = Controle<TQLbsSkinEdit>(fiche, "EditEmail");
  auto* port = Controle<TQLbsSkinEdit>(fiche, "EditPortSmtp");
  auto* authentification = Controle<QCheckBox>(fiche, "CheckBoxRequiertAuthentification");
  auto* compte = Controle<TQLbsSkinEdit>(fiche, "EditNomCompteSMTP");
  auto* panneau = Controle<QWidget>(fiche, "PanelAuthentificationSMTP");
  EXPECT_FALSE(panneau->isEnabled());
  port->clear();
  QTest::mouseClick(valider, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_.back(), "Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie.");
  EXPECT_EQ(port->text(), "25");
  QTest::keyClicks(smtp, "smtp.college.fr");
  QTest::mouseClick(valider, Qt::LeftButton);
  EXPECT_EQ(messages_.back(), "Vous devez spécifier le nom de l'expéditeur.");
  EXPECT_TRUE(nom->hasFocus() || QApplication::focusWidget() == nullptr);
  QTest::keyClicks(nom, "Scolarite");
  QTest::mouseClick(valider, Qt::LeftButton);
  EXPECT_EQ(messages_.back(), "Vous devez spécifier l'adresse électronique de l'expéditeur.");
  QTest::keyClicks(email, "scolarite@college.fr");
  QTest::mouseClick(authentification, Qt::LeftButton);
  EXPECT_TRUE(panneau->isEnabled());
  QTest::mouseClick(valider, Qt::LeftButton);
  EXPECT_EQ(messages_.back(), "Vous devez spécifier un identifiant pour la connexion au serveur de messagerie.");
  QTest::keyClicks(compte, "planning");
  // Without a password the form validates; the settings stay incomplete.
  QTest::mouseClick(valider, Qt::LeftButton);
  EXPECT_EQ(fiche.result(), QDialog::Accepted);
  TypeParametresInternet p;
  fiche.Lire(p);
  EXPECT_TRUE(p.parametresValides);
  EXPECT_TRUE(ParametresInternetIncomplets(p));
  EXPECT_EQ(Controle<TQLbsSkinPasswordEdit>(fiche, "EditMotDePasseSMTP")->echoMode(), QLineEdit::Password);
  EXPECT_EQ(Controle<TQLbsSkinPasswordEdit>(fiche, "EditMotDePasseSMTP")->maxLength(), 255);
}

// The settings command's form: the SMS gateway's address and the check of
// the server's certificate turned off for the server named there, kept and
// shown again; the gateway's settings read what the form wrote.
TEST_F(ParametresCourrier, PasserelleSMSEtCertificatGardes) {
  ASSERT_TRUE(TDemandeParametresInternet::Ecrire(Complets()));
  EXPECT_EQ(LireParametresSMS().Adresse, "");
  bool vu = false;
  // The form, once shown modally, filled then validated.
  std::function<void(TFicheParametresInternet&)> agir;
  std::function<void()> attendre = [&] {
    auto* fiche = qobject_cast<TFicheParametresInternet*>(QApplication::activeModalWidget());
    if (!fiche) {
      QTimer::singleShot(10, attendre);
      return;
    }
    if (!QTest::qWaitForWindowExposed(fiche)) return fiche->reject();
    agir(*fiche);
    vu = true;
    QTest::mouseClick(Controle<TQLbsSkinButton>(*fiche, "BtnValider"), Qt::LeftButton);
  };
  auto remplir = [&](std::function<void(TFicheParametresInternet&)> a) {
    agir = std::move(a);
    QTimer::singleShot(0, attendre);
  };
  remplir([](TFicheParametresInternet& f) {
    auto* certificat = Controle<QCheckBox>(f, "CBNePasVerifierCertificat");
    EXPECT_FALSE(certificat->isChecked());
    QTest::mouseClick(certificat, Qt::LeftButton, {}, QPoint(6, certificat->height() / 2));
    auto* passerelle = Controle<TQLbsSkinEdit>(f, "EditPasserelleSMS");
    QTest::mouseClick(passerelle, Qt::LeftButton);
    QTest::keyClicks(passerelle, "sms.prestataire.fr:8080");
    vt::essai::GarderCapture(f.grab(), "vt_fiche_parametres_passerelle.png");
  });
  ASSERT_TRUE(SaisirParametresInternet());
  ASSERT_TRUE(vu);
  TypeParametresInternet lus;
  TDemandeParametresInternet::Lire(lus);
  EXPECT_EQ(lus.passerelleSMS, "sms.prestataire.fr:8080");
  EXPECT_EQ(lus.serveurNonVerifie, "smtp.college.fr");
  EXPECT_TRUE(ServeurSansVerification(lus));
  EXPECT_EQ(LireParametresSMS().Adresse, "sms.prestataire.fr:8080");
  // The gateway's other settings are not touched by the form.
  EXPECT_EQ(LireParametresSMS().CleDepart, TParametresPasserelleSMS{}.CleDepart);
  TClientSmtp client;
  client.Parametrer(lus);
  EXPECT_FALSE(client.VerifierCertificat);

  // Shown again as kept; another server typed in its place is verified.
  vu = false;
  remplir([](TFicheParametresInternet& f) {
    EXPECT_TRUE(Controle<QCheckBox>(f, "CBNePasVerifierCertificat")->isChecked());
    EXPECT_EQ(Controle<TQLbsSkinEdit>(f, "EditPasserelleSMS")->text(), "sms.prestataire.fr:8080");
  });
  ASSERT_TRUE(SaisirParametresInternet());
  ASSERT_TRUE(vu);
  TDemandeParametresInternet::Lire(lus);
  lus.serveurSmtp = "smtp.autre.fr";
  client.Parametrer(lus);
  EXPECT_TRUE(client.VerifierCertificat);
}

TEST_F(ParametresCourrier, TesterContreUnServeurLocal) {
  essai::TPairSmtp pair;
  pair.Demarrer();
  TypeParametresInternet p = Complets();
  p.serveurSmtp = "127.0.0.1";
  p.portSmtp = pair.Port();
  p.authentificationRequise = false;
  p.utiliserProxy = false;
  TFicheParametresInternet fiche;
  fiche.Charger(p);
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  QTest::mouseClick(Controle<TQLbsSkinButton>(fiche, "BtnTester"), Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_.back(), "La connexion avec le serveur SMTP a pu être établie correctement.");
  EXPECT_EQ(pair.Commandes().back(), "QUIT");

  essai::TPairSmtp refuse;
  refuse.Regles = {{"MAIL FROM", "550 Expéditeur inconnu"}};
  refuse.Demarrer();
  p.portSmtp = refuse.Port();
  fiche.Charger(p);
  QTest::mouseClick(Controle<TQLbsSkinButton>(fiche, "BtnTester"), Qt::LeftButton);
  EXPECT_EQ(messages_.back(),
            "La connexion avec le serveur SMTP a échoué (Le serveur a rejeté le nom d'utilisateur "
            "\"\"Scolarité\" <scolarite@college.fr>\".\r\nMessage du serveur :\r\n550 Expéditeur inconnu).");
  const QImage image = fiche.grab().toImage();
  vt::essai::GarderCapture(image, "vt_fiche_parametres_internet.png");
}

// The check of the certificate turned off for 127.0.0.1, then the server's
// name changed to localhost (the same server, whose certificate names both):
// the box unticks as the name is typed, and "Tester les paramètres" refuses
// the certificate the system does not know; the name typed back ticks it
// again, and the test passes.
TEST_F(ParametresCourrier, ExemptionDuCertificatPourSonSeulServeur) {
  if (!essai::ServeurSmtpPythonPret()) GTEST_SKIP() << "python3-aiosmtpd (tools/setup)";
  essai::ServeurSmtpPython serveur(false);
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  TypeParametresInternet p = Complets();
  p.serveurSmtp = "127.0.0.1";
  p.portSmtp = serveur.Port();
  p.authentificationRequise = false;
  p.utiliserProxy = false;
  p.serveurNonVerifie = "127.0.0.1";
  TFicheParametresInternet fiche;
  fiche.Charger(p);
  fiche.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  auto* certificat = Controle<QCheckBox>(fiche, "CBNePasVerifierCertificat");
  auto* serveurSmtp = Controle<TQLbsSkinEdit>(fiche, "EditSmtp");
  auto* tester = Controle<TQLbsSkinButton>(fiche, "BtnTester");
  auto taper = [&](const char* nom) {
    QTest::mouseClick(serveurSmtp, Qt::LeftButton);
    QTest::keyClick(serveurSmtp, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(serveurSmtp, nom);
  };
  EXPECT_TRUE(certificat->isChecked());
  QTest::mouseClick(tester, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_.back(), "La connexion avec le serveur SMTP a pu être établie correctement.");

  taper("localhost");
  EXPECT_FALSE(certificat->isChecked());
  vt::essai::GarderCapture(fiche.grab(), "vt_fiche_parametres_exemption.png");
  QTest::mouseClick(tester, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_.back().find(ClientSmtp_RS_CertificatRefuse.Texte()), std::string::npos) << messages_.back();
  TypeParametresInternet lus;
  fiche.Lire(lus);
  EXPECT_FALSE(ServeurSansVerification(lus));

  taper("127.0.0.1");
  EXPECT_TRUE(certificat->isChecked());
  QTest::mouseClick(tester, Qt::LeftButton);
  ASSERT_EQ(messages_.size(), 3u);
  EXPECT_EQ(messages_.back(), "La connexion avec le serveur SMTP a pu être établie correctement.");
}

}  // namespace
}  // namespace vt
