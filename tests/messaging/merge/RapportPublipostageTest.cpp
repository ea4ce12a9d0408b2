// The letter merge run: letters laid out in one PDF, mailed to a loopback
// peer by mail mode, and every letter that left archived as a sent letter.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "data/courrier/SupCourrier.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "messaging/letters/Courrier.h"
#include "messaging/merge/FichePublipostage.h"
#include "messaging/rules/CourrierStructure.h"
#include "messaging/rules/EnvoiCourriers.h"
#include "messaging/rules/LettresTypes.h"
#include "messaging/rules/RubriquesCourrier.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/EmailEmploi.h"
#include "services/impl/ImplServiceVT_CourrierEnvoye.h"
#include "tests/base/BaseDisque.h"
#include "services/impl/ImplServiceVT_LettreType.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/messaging/letters/BaseCourriers.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/messaging/merge/PdfEssai.h"
#include "tests/messaging/rules/PairSmtp.h"
#include "tests/Captures.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using G = TypeGenreRessource;

class RapportPublipostageTest : public essai::BaseCourriers {
 protected:
  void SetUp() override {
    BaseCourriers::SetUp();
    // A teachers' model: a greeting with the teacher's name, two pages.
    TCourrierVT lettre(nullptr, true);
    lettre.Entete().Destinataire = GenreDestinataireEnseignant;
    lettre.Editeur()->setPlainText(QString::fromStdString("Bonjour " + TexteBalise("NomEns")));
    QTextCursor fin(lettre.Document());
    fin.movePosition(QTextCursor::End);
    QTextBlockFormat saut;
    saut.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    fin.insertBlock(saut);
    fin.insertText("Seconde page");
    ASSERT_TRUE(TLettreType::Creer("Accueil.COU", lettre.EcrireFlux(), "Accueil", 0, 0, 45000, true, true, modele));
    durand = Creer(G::Professeur, "DURAND");
    martin = Creer(G::Professeur, "MARTIN");
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(durand, r));
    r.email.Definir("durand@college.fr");
    ASSERT_FALSE(Ressources()->ModifierArticle(durand, &r));
    donnees.GenreListe = GenreListeProfesseurs;
    donnees.Personnes[0] = {durand, martin};
    donnees.Personnes[2] = {durand, martin};
    dossier = fs::temp_directory_path() / ("vt_publipostage_" + std::to_string(getpid()));
    fs::create_directories(dossier);
  }
  void TearDown() override {
    InstallerPortsEnvoiCourriers({});
    fs::remove_all(dossier);
    BaseCourriers::TearDown();
  }
  static uint32_t Archives() { return XiCourrierEnvoye ? XiNombre(XiCourrierEnvoye) : 0; }

  uint32_t modele = 0, durand = 0, martin = 0;
  TDonneesPublipostage donnees;
  fs::path dossier;
};

TEST_F(RapportPublipostageTest, LettersPrintedInOnePdfAndArchived) {
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_EQ(infos.Preparer(), 1);
  TFichePublipostage fiche;
  fiche.Initialiser(&infos);
  // The default model is offered and chosen; two models rows: heading, model.
  ASSERT_EQ(fiche.NombreLignesModeles(), 2);
  EXPECT_EQ(fiche.ListeModeles()->LibelleExtraction().Caption(), "1");
  EXPECT_EQ(fiche.ModelesChoisis(), std::vector<uint32_t>{modele});
  EXPECT_TRUE(fiche.BoutonImprimer()->isEnabled());
  if (!vt::essai::DossierCaptures().isEmpty()) {
    fiche.show();
    vt::essai::GarderCapture(fiche.grab(), "fiche_publipostage.png");
  }
  {
    // A device that cannot start: nothing printed, nothing left to archive
    // by a later run.
    QPdfWriter impossible(QString::fromStdString((dossier / "absent" / "lettres.pdf").string()));
    EXPECT_FALSE(fiche.ExecuterSur(&impossible));
    EXPECT_EQ(fiche.Rapport().FluxDestinataire(0), nullptr);
    EXPECT_EQ(fiche.Rapport().Archiver(), 0);
    EXPECT_EQ(Archives(), 0u);
  }
  const fs::path pdf = dossier / "lettres.pdf";
  {
    // A device another print left in landscape: the upright letters stay upright.
    QPdfWriter ecrivain(QString::fromStdString(pdf.string()));
    ecrivain.setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(fiche.ExecuterSur(&ecrivain));
  }
  // Two letters of two pages, no empty page after the last.
  if (const int pages = essai::PagesPdf(pdf); pages >= 0) {
    EXPECT_EQ(pages, 4);
  }
  EXPECT_LE(essai::LargeurMoinsHauteurPdf(pdf), 0);
  if (const QString pages = vt::essai::CheminCapture("publipostage"); !pages.isEmpty())
    std::system(("pdftoppm -r 40 -png '" + pdf.string() + "' '" + pages.toStdString() + "'").c_str());
  ASSERT_NE(fiche.Rapport().FluxDestinataire(1), nullptr);
  TCourrierVT relue(nullptr, true);
  ASSERT_TRUE(relue.LireFlux(*fiche.Rapport().FluxDestinataire(1)));
  EXPECT_NE(relue.Document()->toPlainText().indexOf("MARTIN"), -1);
  EXPECT_EQ(Archives(), 2u);
}

// A wait screen that asks to stop once it has seen that many letters.
class TProgressionArretee : public essai::TProgressionEssai {
 public:
  explicit TProgressionArretee(uint32_t apres) : apres_(apres) {}
  bool Interrompu() override { return Valeur >= apres_; }

 private:
  uint32_t apres_;
};

TEST_F(RapportPublipostageTest, RunFollowedOnItsWaitScreenAndStoppedThere) {
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_EQ(infos.Preparer(), 1);
  TRapportPublipostage rapport;
  rapport.ModifierInfos(&infos);
  infos.ModifierModele(GenreDestinataireEnseignant, int32_t(modele));
  ASSERT_EQ(infos.CalculerDestinataires(0, 0), 2);
  {
    // Followed to the end: one step a letter, the run's text.
    // Not counted: the objects live on the stack.
    TProgressionArretee tenue(100);
    rapport.Progression = &tenue;
    QPdfWriter ecrivain(QString::fromStdString((dossier / "suivi.pdf").string()));
    int32_t lettres = 0;
    EXPECT_EQ(rapport.Construire(&ecrivain, lettres), nullptr);
    EXPECT_EQ(lettres, 2);
    auto& p = tenue;
    EXPECT_EQ(p.Messages, std::vector<std::string>{EcrPublipostageEnCours.Texte()});
    EXPECT_EQ(p.Maximum, 2u);
  }
  {
    // Stopped after the first letter: a cancellation, no letter kept.
    TProgressionArretee arret(1);
    rapport.Progression = &arret;
    QPdfWriter ecrivain(QString::fromStdString((dossier / "arret.pdf").string()));
    int32_t lettres = 0;
    IPtr<IResultat> r = rapport.Construire(&ecrivain, lettres);
    ASSERT_NE(r, nullptr);
    EXPECT_NE(dynamic_cast<TErreurAnnulation*>(r.get()), nullptr);
    EXPECT_EQ(rapport.FluxDestinataire(0), nullptr);
    EXPECT_EQ(rapport.Archiver(), 0);
    // Stopped before any mail: nothing sent.
    essai::TPairSmtp pair;
    pair.Demarrer();
    pair.InstallerParametres();
    TProgressionArretee avant(0);
    rapport.Progression = &avant;
    r = rapport.EnvoyerCourriers();
    EXPECT_NE(dynamic_cast<TErreurAnnulation*>(r.get()), nullptr);
    EXPECT_TRUE(pair.Messages().empty());
    rapport.Progression = nullptr;
  }
  EXPECT_EQ(Archives(), 0u);
}

TEST_F(RapportPublipostageTest, MailModesAndWhatIsArchived) {
  struct Cas {
    int mode;
    bool refuse;     // the peer refuses the address
    bool annule;     // the mail screen is cancelled
    int mails;       // received by the peer
    int imprimees;   // letters laid out
    uint32_t archives;
  } cas[] = {
      {0, false, false, 1, 0, 1},  // mail only
      {1, false, false, 1, 1, 2},  // and the letter of MARTIN, who has no address
      {2, false, false, 1, 2, 3},  // and every letter
      {0, true, false, 0, 0, 0},   // nothing left: nothing archived
      {2, false, true, 0, 0, 0},   // no run at all
  };
  uint32_t avant = Archives();
  for (const Cas& c : cas) {
    essai::TPairSmtp pair;
    if (c.refuse) pair.Regles = {{"RCPT TO:<durand@", "550 5.1.1 Inconnu"}};
    pair.Demarrer();
    pair.InstallerParametres();
    TInfosPublipostageVTListe infos(donnees);
    ASSERT_EQ(infos.Preparer(), 1);
    TFichePublipostage fiche;
    fiche.Initialiser(&infos);
    fiche.FrameCible()->BoutonGenre(kCibleMail)->click();
    EXPECT_EQ(fiche.BoutonImprimer()->text(), QString::fromStdString(SupImpressionImprimerMailer.Texte()));
    // The mail screen offers the teachers alone, every letter printed at first.
    fiche.AvantEmail = [&](TFicheEmailEmploi& dialogue) {
      EXPECT_TRUE(dialogue.CBDest(kDestinataireProfesseur)->isChecked());
      EXPECT_TRUE(dialogue.RBMode(kModeEmailEtImpression)->isChecked());
      dialogue.RBMode(uint8_t(c.mode))->click();
      QTimer::singleShot(0, &dialogue, [&dialogue, annule = c.annule] {
        if (annule)
          dialogue.reject();
        else
          dialogue.ButtonOK()->click();
      });
    };
    const fs::path pdf = dossier / ("mode" + std::to_string(c.mode) + ".pdf");
    QPdfWriter ecrivain(QString::fromStdString(pdf.string()));
    EXPECT_EQ(fiche.ExecuterSur(&ecrivain), c.archives > 0) << c.mode;
    const auto messages = pair.Messages();
    EXPECT_EQ(int(messages.size()), c.mails) << c.mode;
    if (!messages.empty()) {
      EXPECT_NE(messages[0].find("\"DURAND\" <durand@college.fr>"), std::string::npos);
      // The merged letter is the mail's body.
      EXPECT_NE(messages[0].find("Bonjour DURAND"), std::string::npos) << messages[0];
      EXPECT_NE(messages[0].find("Seconde page"), std::string::npos) << messages[0];
    }
    int imprimees = 0;
    for (int i = 0; i < 2; ++i) imprimees += fiche.Rapport().FluxDestinataire(i) != nullptr;
    EXPECT_EQ(imprimees, c.imprimees) << c.mode;
    EXPECT_EQ(fiche.Rapport().FluxDestinataire(0) != nullptr, c.mode == 2 && !c.annule) << c.mode;
    EXPECT_EQ(Archives() - avant, c.archives) << c.mode << c.refuse;
    avant = Archives();
  }
}

}  // namespace
}  // namespace vt
