// The letters of the mail merge from the program: teachers selected in the
// teachers list, "Publipostage" clicked in the "Fichier" menu, a letter
// model with the teacher's name field chosen, and the letters printed by the
// printer that writes a PDF file, or mailed to the mail tests' SMTP server
// on loopback.
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include "data/courrier/SupCourrier.h"
#include "database/xi/Xi.h"
#include "messaging/letters/Courrier.h"
#include "messaging/mail/ParametresCourrier.h"
#include "messaging/merge/FichePublipostage.h"
#include "messaging/rules/ClientSmtp.h"
#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "messaging/rules/LettresTypes.h"
#include "messaging/rules/RubriquesCourrier.h"
#include "printing/Cibles.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "tests/AttenteQt.h"
#include "tests/app/CourrielEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/messaging/rules/ServeurSmtpEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"

namespace vt::essai {
namespace {

class PublipostageALaSourisDuProgramme : public ListeProfesseurs {
 protected:
  void TearDown() override {
    InstallerPortsEnvoiCourriers({});
    ListeProfesseurs::TearDown();
  }
  // A teachers' model that greets the teacher by name, then the first and
  // third teachers selected in the list with the mouse.
  void PreparerLettresDeuxProfesseurs() {
    TCourrierVT lettre(nullptr, true);
    lettre.Entete().Destinataire = GenreDestinataireEnseignant;
    lettre.Editeur()->setPlainText(QString::fromStdString("Bonjour " + TexteBalise("NomEns")));
    uint32_t modele = 0;
    ASSERT_TRUE(TLettreType::Creer("Accueil.COU", lettre.EcrireFlux(), "Accueil", 0, 0, 45000, true, true, modele));
    professeurs = Professeurs();
    ASSERT_GE(professeurs.size(), 3u);
    CliquerProfesseur(professeurs[0]);
    Attendre();
    CliquerProfesseur(professeurs[2], Qt::ControlModifier);
    Attendre();
  }
  static uint32_t Archives() { return XiCourrierEnvoye ? XiNombre(XiCourrierEnvoye) : 0; }
  TCardinalDynArray professeurs;
};

QString TexteDuPDF(const QString& fichier) {
  QProcess texte;
  texte.start("pdftotext", {fichier, "-"});
  if (!texte.waitForFinished(20000) || texte.exitCode() != 0) return {};
  return QString::fromUtf8(texte.readAllStandardOutput());
}

// A file that cannot be written is told, and the next click asks for the
// file again instead of failing on the same one without end.
TEST_F(PublipostageALaSourisDuProgramme, UnFichierImpossibleEstRedemandeAuClicSuivant) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  PreparerLettresDeuxProfesseurs();
  QTemporaryDir dossier;
  const QString impossible = dossier.path() + "/absent/lettres.pdf", bon = dossier.path() + "/lettres.pdf";
  std::vector<QString> reponses = {impossible, bon};
  size_t demandes = 0;
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        if (demandes >= reponses.size()) return false;
        f = reponses[demandes++].toStdString();
        return true;
      });
  std::vector<std::string> premiers, seconds;
  bool ouverteApresEchec = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFichePublipostage*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    ASSERT_TRUE(f->BoutonImprimer()->isEnabled());
    messages.clear();
    QTest::mouseClick(f->BoutonImprimer(), Qt::LeftButton);
    Attendre();
    premiers = messages;
    ouverteApresEchec = f->isVisible();
    messages.clear();
    QTest::mouseClick(f->BoutonImprimer(), Qt::LeftButton);
    Attendre();
    seconds = messages;
  }});
  Choisir(ecran_, "CmdPublipostageLettres");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 60000);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);

  ASSERT_EQ(premiers.size(), 1u);
  EXPECT_EQ(premiers.front(), EcrPublipostageImprimanteIndisponible.Texte());
  EXPECT_TRUE(ouverteApresEchec);
  EXPECT_EQ(demandes, 2u);
  EXPECT_TRUE(seconds.empty()) << seconds.front();
  // Each letter merged with its own teacher's name, one page each.
  const QString texte = TexteDuPDF(bon);
  EXPECT_TRUE(texte.contains("Bonjour T1")) << texte.toStdString();
  EXPECT_TRUE(texte.contains("Bonjour T3")) << texte.toStdString();
  EXPECT_FALSE(texte.contains("Bonjour T2")) << texte.toStdString();
  EXPECT_EQ(texte.count('\f'), 2) << texte.toStdString();
  EXPECT_EQ(Archives(), 2u);
  ecran_->close();
}

// The labels of the same teachers, from "Publipostage étiquettes": the same
// way, a file that could not be written is asked again at the next click.
TEST_F(PublipostageALaSourisDuProgramme, LesEtiquettesRedemandentUnFichierImpossible) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  PreparerLettresDeuxProfesseurs();
  QTemporaryDir dossier;
  const QString bon = dossier.path() + "/etiquettes.pdf";
  const std::vector<QString> reponses = {dossier.path() + "/absent/etiquettes.pdf", bon};
  size_t demandes = 0;
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        if (demandes >= reponses.size()) return false;
        f = reponses[demandes++].toStdString();
        return true;
      });
  bool ouverteApresEchec = false;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* valider = w->findChild<QPushButton*>("ButtonValider");
    ASSERT_NE(valider, nullptr) << w->metaObject()->className();
    QTest::mouseClick(valider, Qt::LeftButton);
    Attendre();
    ouverteApresEchec = w->isVisible();
    if (ouverteApresEchec) QTest::mouseClick(valider, Qt::LeftButton);
  }});
  messages.clear();
  Choisir(ecran_, "CmdPublipostageEtiquettes");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 60000);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  EXPECT_TRUE(ouverteApresEchec);
  EXPECT_EQ(demandes, 2u);
  EXPECT_TRUE(QFile::exists(bon));
  ecran_->close();
}

// The PDF file the labels propose keeps the letters of its title: before,
// "Impression des étiquettes" lost its "é" ("Impression des tiquettes").
TEST_F(PublipostageALaSourisDuProgramme, LeFichierDesEtiquettesGardeLesLettresDeSonTitre) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  PreparerLettresDeuxProfesseurs();
  std::vector<std::string> proposes;
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        proposes.push_back(f);
        return false;
      });
  TRepondeur repondeur({[&](QWidget* w) {
    auto* valider = w->findChild<QPushButton*>("ButtonValider");
    ASSERT_NE(valider, nullptr) << w->metaObject()->className();
    QTest::mouseClick(valider, Qt::LeftButton);
    Attendre();
    if (w->isVisible()) QTest::keyClick(w, Qt::Key_Escape);
  }});
  Choisir(ecran_, "CmdPublipostageEtiquettes");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 60000);
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ASSERT_EQ(proposes.size(), 1u);
  EXPECT_EQ(proposes.front(), "Impression des étiquettes");
  ecran_->close();
}

// Mailed only, to a server that refuses one address which holds the other
// one: the planner is told that one of the two left, and the letter that
// did leave is the one archived.
TEST_F(PublipostageALaSourisDuProgramme, UnEnvoiPartielArchiveLaLettrePartie) {
  ServeurSmtpPython serveur(false, "IP:127.0.0.1,DNS:localhost", {"jean-paul@college.fr"});
  ASSERT_NE(serveur.Port(), 0) << serveur.Journal();
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  ASSERT_NO_FATAL_FAILURE(EnvoyerVersLeServeur(serveur));
  PreparerLettresDeuxProfesseurs();
  ASSERT_FALSE(ServiceProfesseur()->ModifierEmail(professeurs[0], "paul@college.fr"));
  ASSERT_FALSE(ServiceProfesseur()->ModifierEmail(professeurs[2], "jean-paul@college.fr"));
  bool fichierDemande = false;
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string&, const std::string&, const std::string&, const std::string&, bool) {
        fichierDemande = true;
        return false;
      });
  TRepondeur repondeur({[&](QWidget* w) {
                          auto* f = qobject_cast<TFichePublipostage*>(w);
                          ASSERT_NE(f, nullptr) << w->metaObject()->className();
                          QTest::mouseClick(f->FrameCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
                          // Clicked once this answer is over: the mail screen it opens is the
                          // next window answered.
                          QTimer::singleShot(0, f, [f] { QTest::mouseClick(f->BoutonImprimer(), Qt::LeftButton); });
                        },
                        [&](QWidget* w) {
                          auto* d = qobject_cast<TFicheEmailEmploi*>(w);
                          ASSERT_NE(d, nullptr) << w->metaObject()->className();
                          QTest::mouseClick(d->RBMode(kModeEmailSeul), Qt::LeftButton);
                          QTest::mouseClick(d->ButtonOK(), Qt::LeftButton);
                        }});
  messages.clear();
  Choisir(ecran_, "CmdPublipostageLettres");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 60000);
  Attendre();
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);

  // Mail only: nothing printed.
  EXPECT_FALSE(fichierDemande);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages.front().find("Un courrier électronique sur 2 a été envoyé avec succès."), std::string::npos)
      << messages.front();
  EXPECT_NE(messages.front().find("jean-paul@college.fr"), std::string::npos) << messages.front();
  ASSERT_EQ(serveur.Recus().size(), 1u) << serveur.Journal();
  ASSERT_EQ(Archives(), 1u);
  TypeCourrierEnvoyeXi archive{};
  ASSERT_TRUE(XiLireDans(XiCourrierEnvoye, 1, &archive));
  const uint32_t destinataire = archive.Destinataire;  // packed field: copied before it is compared
  EXPECT_EQ(destinataire, professeurs[0]);
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
