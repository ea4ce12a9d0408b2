// Printing to a printer from the program, and the sent letters printed
// again from their archive: whatever stops a print is told to the planner
// in words of the language module, and a reprint that leaves letters out
// says how many.
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>

#include "data/courrier/SupCourrier.h"
#include "data/fichiers/TableFichiersExternes.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/Format.h"
#include "messaging/letters/ArchiveCourriers.h"
#include "messaging/letters/Courrier.h"
#include "messaging/rules/CourrierStructure.h"
#include "printing/CibleImprimante.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/DefinitionImpression.h"
#include "services/contrats/Accesseurs.h"
#include "services/contrats/ServiceVT_Courrier.h"
#include "tests/AttenteQt.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/lists/skin/ListeSkinnee.h"

namespace vt::essai {
namespace {

class ImprimanteEtReimpressionALaSourisDuProgramme : public ListeProfesseurs {
 protected:
  void TearDown() override {
    InstallerRechercheTraduction(nullptr);
    ListeProfesseurs::TearDown();
  }
};

// A grid sent to a printer that cannot start (here Qt's file output in a
// folder that does not exist, as when no printer is installed): the planner
// is told in the words the language module gives the message's key, and the
// screen stays open. Before, the text was written in the code and could
// not be translated.
TEST_F(ImprimanteEtReimpressionALaSourisDuProgramme, UneImprimanteQuiNeDemarrePasLeDitDansLaLangue) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  const std::string cle = ImpressionCible_RS_ImpressionNonCommencee.Cle();
  InstallerRechercheTraduction([cle](std::string_view c, std::string& texte) {
    if (c != cle) return false;
    texte = "Traduit : l'impression n'a pas commencé";
    return true;
  });
  ASSERT_TRUE(ecran_->AfficherParNom("PRINCIPAL.PROFESSEURS.GRILLEINDISPO"));
  Attendre();
  CliquerProfesseur(Professeurs().front());
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/absent/occupation.pdf";
  bool ouvertApres = false;
  std::vector<std::string> vus;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = dynamic_cast<TQLSkinFormImpression*>(w);
    ASSERT_NE(f, nullptr) << w->metaObject()->className();
    auto* cible = f->findChild<TFrameImpGrilleCible*>();
    ASSERT_NE(cible, nullptr);
    cible->BoutonGenre(kCibleImprimante)->click();
    ASSERT_NE(cible->CibleImprimante(), nullptr);
    cible->CibleImprimante()->Imprimante().setOutputFileName(fichier);
    auto* imprimer = f->findChild<QAbstractButton*>("ButtonImprimer");
    ASSERT_NE(imprimer, nullptr);
    messages.clear();
    QTest::mouseClick(imprimer, Qt::LeftButton);
    Attendre();
    vus = messages;
    ouvertApres = f->isVisible();
    if (auto* fermer = f->findChild<QAbstractButton*>("ButtonFermer")) fermer->click();
  }});
  Choisir(ecran_, "CmdImprimer");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 60000);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_NE(vus[0].find("Traduit : l'impression n'a pas commencé"), std::string::npos) << vus[0];
  EXPECT_TRUE(ouvertApres);
  EXPECT_FALSE(QFile::exists(fichier));
  ecran_->close();
}

class ReimpressionDesCourriers : public ImprimanteEtReimpressionALaSourisDuProgramme {
 protected:
  // The sent-letter list of the teachers' tab, clicked on the tab strip, with
  // that many letters sent to the first teacher on its first day.
  TFicheListeArchiveCourriers* ListeAvecCourriers(int nombre) {
    if (!CliquerAffichage("ARCHIVELETTRETYPE")) return nullptr;
    TFicheListeArchiveCourriers* liste = TFicheListeArchiveCourriers::Courante();
    if (!liste) return nullptr;
    const uint32_t professeur = Professeurs().front();
    for (int i = 0; i < nombre; ++i) {
      TCourrierVT lettre(nullptr, true);
      lettre.Entete().Destinataire = 0;
      lettre.Editeur()->setPlainText(QString("Lettre %1").arg(i + 1));
      const std::string flux = lettre.EcrireFlux();
      uint32_t cree = 0;
      EXPECT_TRUE(AppelerService<IServiceCourrierEnvoye>([&](IServiceCourrierEnvoye& s) {
        TFluxSerialisable contenu(flux);
        return s.Creer(NomFichierArchiveCourrier(0), &contenu, professeur, 0, 0, liste->PremierJour(), "", 0, cree);
      }));
      courriers.push_back(cree);
    }
    liste->Actualiser(false);
    Attendre();
    return liste->NombreLignesDonnees() == nombre ? liste : nullptr;
  }
  // The file of a sent letter taken away, as by another workstation.
  static void OterFichier(uint32_t courrier) {
    TypeCourrierEnvoyeXi c{};
    ASSERT_TRUE(LireCourrierEnvoye(courrier, c));
    const std::string chemin = TableFichiersExternes(NetBaseApplication(0))->CheminPhysique(c.FichierExterne);
    ASSERT_TRUE(std::filesystem::remove(chemin)) << chemin;
  }
  // Every row of the list selected with the mouse, then "Réimprimer la
  // sélection" clicked and its question answered Oui; the printer dialog,
  // when it opens, is set to write that file and accepted. The messages
  // shown after the question.
  std::vector<std::string> Reimprimer(TFicheListeArchiveCourriers* liste, const QString& fichier) {
    TKvdStringList* grille = liste->Liste()->Liste();
    for (int ligne = 0; ligne < liste->NombreLignesDonnees(); ++ligne)
      Cliquer(grille->viewport(), grille->RectangleCellule(1, grille->FixedRows() + ligne).center(),
              ligne ? Qt::ControlModifier : Qt::NoModifier);
    dialogues = 0;
    QTimer imprimante;
    imprimante.setInterval(20);
    QObject::connect(&imprimante, &QTimer::timeout, [&] {
      auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isVisible()) return;
      imprimante.stop();
      ++dialogues;
      // Qt's own dialog: its file output chosen and named.
      if (auto* imprimantes = d->findChild<QComboBox*>("printers"))
        imprimantes->setCurrentIndex(imprimantes->findText("PDF", Qt::MatchContains));
      if (auto* nom = d->findChild<QLineEdit*>("filename")) nom->setText(fichier);
      d->accept();
    });
    imprimante.start();
    messages.clear();
    EXPECT_TRUE(liste->BoutonReimprimer()->isEnabled());
    Cliquer(liste->BoutonReimprimer(), liste->BoutonReimprimer()->rect().center());
    Attendre(500);
    if (messages.empty()) return {};
    return {messages.begin() + 1, messages.end()};
  }
  static int32_t PagesDuPDF(const QString& fichier) {
    QProcess texte;
    texte.start("pdftotext", {fichier, "-"});
    if (!texte.waitForFinished(20000) || texte.exitCode() != 0) return -1;
    return int32_t(QString::fromUtf8(texte.readAllStandardOutput()).count('\f'));
  }
  std::vector<uint32_t> courriers;
  int dialogues = 0;
};

// Letters none of which can be read: told at once, no printer asked for.
// Before, the printer dialog opened and nothing followed it.
TEST_F(ReimpressionDesCourriers, AucunCourrierLisibleLeDitSansDemanderDImprimante) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheListeArchiveCourriers* liste = ListeAvecCourriers(2);
  ASSERT_NE(liste, nullptr);
  for (uint32_t c : courriers) OterFichier(c);
  QTemporaryDir dossier;
  const std::vector<std::string> vus = Reimprimer(liste, dossier.path() + "/lettres.pdf");
  EXPECT_EQ(dialogues, 0);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0], EcrListeArchiveCourrierAucunCourrierLisible.Texte());
  ecran_->close();
}

// One letter of two gone: the other is printed, and the planner is told
// that one of the two was left out. Before, the print looked whole.
TEST_F(ReimpressionDesCourriers, UnCourrierIllisibleEstCompteAPart) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheListeArchiveCourriers* liste = ListeAvecCourriers(2);
  ASSERT_NE(liste, nullptr);
  OterFichier(courriers[0]);
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/lettres.pdf";
  const std::vector<std::string> vus = Reimprimer(liste, fichier);
  EXPECT_EQ(dialogues, 1);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0], Format(EcrListeArchiveCourrierCourriersIllisibles_DD.Texte(), {1, 2}));
  EXPECT_EQ(PagesDuPDF(fichier), 1);
  ecran_->close();
}

// An output that cannot be made (a file in a folder that does not exist):
// told, instead of a reprint that ends in silence.
TEST_F(ReimpressionDesCourriers, UneSortieImpossibleLeDit) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  TFicheListeArchiveCourriers* liste = ListeAvecCourriers(1);
  ASSERT_NE(liste, nullptr);
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/absent/lettres.pdf";
  const std::vector<std::string> vus = Reimprimer(liste, fichier);
  EXPECT_EQ(dialogues, 1);
  ASSERT_EQ(vus.size(), 1u);
  EXPECT_EQ(vus[0], ImpressionCible_RS_ImpressionNonCommencee.Texte());
  EXPECT_FALSE(QFile::exists(fichier));
  ecran_->close();
}

}  // namespace
}  // namespace vt::essai
