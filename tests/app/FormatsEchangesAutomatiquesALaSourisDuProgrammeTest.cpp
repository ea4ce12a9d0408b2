// The format files of the automatic teacher import and course export
// windows of the Fichier menu: a format that cannot be written (its folder
// gone) is said, by its button and on validation, and the window stays with
// it still to save; a file that is no format (a note, a picture) is refused
// with a word and the columns and options shown stay; replacing another
// format file is asked with the refusal as the default. The course export's
// "Autre" separator is the character typed, "€" as any other. The unattended
// teacher import whose reading stops at a line too long for any exchange
// file is a failure on the status bar, not a success of the lines before.
#include "tests/AttenteQt.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>

#include <QPushButton>
#include <QStatusBar>

#include "app/EchecsEchanges.h"
#include "base/product/SupNetBase.h"
#include "data/ressources/AccesRessources.h"
#include "exchange/autoexport/FicheExportAutomatique.h"
#include "exchange/autoimport/FicheImportAutomatique.h"
#include "exchange/catalogue/CatalogueImportExport.h"
#include "exchange/catalogue/TextesEcransExport.h"
#include "exchange/export/ListeChamps.h"
#include "foundation/text/Format.h"
#include "tests/app/ImportAutomatiqueEssai.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/ui/toolkit/legacy/Reponses.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::essai {
namespace {

class FormatsEchangesAutomatiquesALaSouris : public ListeProfesseurs {
 protected:
  static void Ecrire(const std::string& nom, std::string_view octets) {
    std::ofstream(nom, std::ios::binary).write(octets.data(), std::streamsize(octets.size()));
  }
  static std::string Lire(const std::string& nom) {
    std::ifstream f(nom, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static std::string AvecNom(const char* cle, const std::string& nom) {
    std::string texte = TraduireCle(cle);
    const size_t place = texte.find("%s");
    return place == std::string::npos ? texte : texte.replace(place, 2, nom);
  }
  // A control clicked near its left edge, where its text starts (a skinned
  // button takes its click there).
  static void ClicAGauche(QWidget* w) {
    ASSERT_NE(w, nullptr);
    // A planner's click brings the window back to the front after a message
    // closed; a skinned button takes the click only in the active window.
    w->window()->activateWindow();
    VT_ATTENDRE_VRAI(QApplication::activeWindow() == w->window(), 3000);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2));
  }

  // One window of the Fichier menu: its format's separator changed to ";",
  // saved into a folder that is gone, a note and a picture loaded, then
  // validated (the fixture says yes to saving the format, into that gone
  // folder again). Every refusal is said, the window stays open on the
  // format it had, nothing is written, the registry still names the former
  // format.
  template <class Fiche>
  void FormatsRefuses(const char* commande, const char* pointVirgule, const char* libelleFormat,
                      const char* valeurRegistre, const char* question,
                      const std::function<char(Fiche&)>& separateur) {
    Programme programme;
    ASSERT_NE(Ouvrir(programme), nullptr);
    DossierTemporaire dossier;
    const std::string parti = dossier / "parti/Nouveau.FMT";
    const std::string note = dossier / "note.FMT";
    const std::string image = dossier / "photo.FMT";
    Ecrire(note, "Des notes de réunion, pas un format.\r\n");
    static constexpr char png[] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x02\0\0\0";
    Ecrire(image, std::string_view(png, sizeof png - 1));
    const std::string registre = TRegistre().LireChaine("Session", valeurRegistre);

    auto& dialogues = Fiche::Dialogues();
    const auto choisirAvant = dialogues.ChoisirFormat;
    std::vector<std::string> reponses{parti, note, image, parti};
    size_t rang = 0;
    dialogues.ChoisirFormat = [&](bool, const std::string&, std::string& choisi) {
      if (rang >= reponses.size()) return false;
      choisi = reponses[rang++];
      return true;
    };
    std::string libelleAvant, libelleApres;
    bool sauverOffert = false, separateurGarde = false, resteOuverte = false;
    TRepondeur repondeur({[&](QWidget* w) {
      auto* f = qobject_cast<Fiche*>(w);
      ASSERT_NE(f, nullptr);
      auto* libelle = f->template findChild<QLabel*>(libelleFormat);
      ASSERT_NE(libelle, nullptr);
      libelleAvant = libelle->text().toStdString();
      ClicAGauche(f->template findChild<QAbstractButton*>(pointVirgule));
      // A button that opens a message is pressed with the space bar: a
      // mouse click's release would still be under way while it waits.
      for (const char* bouton : {"BtnSaveFormat", "BtnLoadFormat", "BtnLoadFormat"}) {
        auto* b = f->template findChild<QAbstractButton*>(bouton);
        ASSERT_NE(b, nullptr) << bouton;
        ASSERT_TRUE(b->isEnabled()) << bouton;
        QTest::keyClick(b, Qt::Key_Space);
        VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
      }
      libelleApres = libelle->text().toStdString();
      sauverOffert = f->template findChild<QAbstractButton*>("BtnSaveFormat")->isEnabled();
      separateurGarde = f->template findChild<QAbstractButton*>(pointVirgule)->isChecked() && separateur(*f) == ';';
      ClicAGauche(f->BtnValider);
      Attendre(300);
      resteOuverte = QApplication::activeModalWidget() == f;
      ClicAGauche(f->BtnFermer);
    }});
    Choisir(ecran_, commande);
    VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
    dialogues.ChoisirFormat = choisirAvant;
    Attendre();

    std::string tout;
    for (const std::string& m : messages) tout += m + "\n";
    const std::string sauver = AvecNom("EcrExportFormatNonEnregistre", parti);
    const std::vector<std::string> attendus{sauver, AvecNom("EcrFormatEchangeIllisible", note),
                                            AvecNom("EcrFormatEchangeIllisible", image), TraduireCle(question),
                                            sauver};
    EXPECT_EQ(messages, attendus) << tout;
    EXPECT_EQ(libelleApres, libelleAvant);
    EXPECT_TRUE(sauverOffert);
    EXPECT_TRUE(separateurGarde);
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(TRegistre().LireChaine("Session", valeurRegistre), registre);
    EXPECT_FALSE(std::filesystem::exists(dossier / "parti"));
    ecran_->close();
  }
};

TEST_F(FormatsEchangesAutomatiquesALaSouris, ImportDesEnseignantsRefuseUnFormatQuIlNePeutEcrireOuLire) {
  FormatsRefuses<TFicheImportAutomatique>("CmdImportASCIIAuto", "SelPointVirgule", "LabelNomFormat",
                                          "Format Import Automatique", "EcrImportConfirmerEnregistrementFormatImport",
                                          [](TFicheImportAutomatique& f) { return f.Import.Catalogue.Separateur; });
}

TEST_F(FormatsEchangesAutomatiquesALaSouris, ExportDesCoursRefuseUnFormatQuIlNePeutEcrireOuLire) {
  FormatsRefuses<TFicheExportAutomatique>("CmdExportASCIIAuto", "RBSeparateurPointVirgule", "LabelNomFichierFormat",
                                          "Format Export Automatique", "EcrExporConfirmerEnregistrementFormatExport",
                                          [](TFicheExportAutomatique& f) { return f.Export.Catalogue.Separateur; });
}

// Another format file chosen to save into is replaced only on a yes: the
// planner who presses Return keeps it.
TEST_F(FormatsEchangesAutomatiquesALaSouris, RemplacerUnAutreFormatSeRefuseParDefaut) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  const std::string autre = dossier / "Autre.FIM";
  const std::string contenu = "[General]\r\nType=1\r\n";
  Ecrire(autre, contenu);
  auto& dialogues = TFicheImportAutomatique::Dialogues();
  const auto choisirAvant = dialogues.ChoisirFormat;
  dialogues.ChoisirFormat = [&](bool, const std::string&, std::string& choisi) {
    choisi = autre;
    return true;
  };
  std::string libelleAvant, libelleApres;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheImportAutomatique*>(w);
    ASSERT_NE(f, nullptr);
    libelleAvant = f->LabelNomFormat->text().toStdString();
    ClicAGauche(f->findChild<QAbstractButton*>("SelPointVirgule"));
    RepondreParTouche(Qt::Key_Return);
    QTest::keyClick(f->BtnSaveFormat, Qt::Key_Space);
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    libelleApres = f->LabelNomFormat->text().toStdString();
    RepondreParTouche(0);
    ClicAGauche(f->BtnFermer);
  }});
  Choisir(ecran_, "CmdImportASCIIAuto");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  dialogues.ChoisirFormat = choisirAvant;
  Attendre();
  ASSERT_EQ(messages, std::vector<std::string>{TexteEcranExportRemplacerFormat.Texte()});
  EXPECT_EQ(Lire(autre), contenu);
  EXPECT_EQ(libelleApres, libelleAvant);
  ecran_->close();
}

// "€" typed in the course export's "Autre" box separates the preview's
// columns and goes into the format as Windows-1252 writes it; a format
// holding that byte shows "€" there again.
TEST_F(FormatsEchangesAutomatiquesALaSouris, ExportDesCoursSepareParLeCaractereTape) {
  Programme programme;
  ASSERT_NE(Ouvrir(programme), nullptr);
  DossierTemporaire dossier;
  const std::string euro = dossier / "Euro.FEX";
  Ecrire(euro, "[General]\r\nType=2\r\nSeparateur=128\r\n");
  // Loading a format changes the automatic export's columns for the whole
  // program and is remembered: both are put back for the tests after this.
  const auto& ports = PortsExportAutomatique();
  const std::string formatAvant = ports.LireFormat ? ports.LireFormat() : std::string();
  const std::string colonnesAvant = dossier / "Avant.FEX";
  ASSERT_TRUE(ListeDonneesImportExportAuto().SauverFormat(GIE_Export, colonnesAvant));
  auto& dialogues = TFicheExportAutomatique::Dialogues();
  const auto choisirAvant = dialogues.ChoisirFormat;
  dialogues.ChoisirFormat = [&](bool, const std::string&, std::string& choisi) {
    choisi = euro;
    return true;
  };
  char separateur = 0;
  QString premiere, relu;
  TRepondeur repondeur({[&](QWidget* w) {
    auto* f = qobject_cast<TFicheExportAutomatique*>(w);
    ASSERT_NE(f, nullptr);
    ClicAGauche(f->findChild<QAbstractButton*>("RBSeparateurPointVirgule"));
    ClicAGauche(f->findChild<QAbstractButton*>("RBSeparateurAutre"));
    auto* autre = f->findChild<QLineEdit*>("EditAutre");
    ASSERT_NE(autre, nullptr);
    ClicAGauche(autre);
    for (QTest::KeyAction a : {QTest::Press, QTest::Release})
      QTest::sendKeyEvent(a, autre, Qt::Key_unknown, QString::fromUtf8("\u20AC"), Qt::NoModifier);
    separateur = f->Export.Catalogue.Separateur;
    auto* apercu = f->findChild<TListeApercuExport*>();
    ASSERT_NE(apercu, nullptr);
    if (!apercu->Lignes().isEmpty()) premiere = apercu->Lignes().front();
    // The same character read back from a format file.
    ClicAGauche(f->findChild<QAbstractButton*>("RBSeparateurVirgule"));
    QTest::keyClick(f->BtnLoadFormat, Qt::Key_Space);
    VT_ATTENDRE_VRAI(QApplication::activeModalWidget() == f, 5000);
    relu = autre->text();
    ClicAGauche(f->BtnFermer);
  }});
  Choisir(ecran_, "CmdExportASCIIAuto");
  VT_ATTENDRE_VRAI(repondeur.Fini() && !QApplication::activeModalWidget(), 20000);
  dialogues.ChoisirFormat = choisirAvant;
  ListeDonneesImportExportAuto().ChargerFormat(GIE_Export, colonnesAvant);
  if (ports.EcrireFormat) ports.EcrireFormat(formatAvant);
  EXPECT_EQ(separateur, '\x80');
  EXPECT_TRUE(premiere.contains(QString::fromUtf8("\u20AC"))) << premiere.toStdString();
  EXPECT_EQ(relu, QString::fromUtf8("\u20AC"));
  EXPECT_TRUE(messages.empty()) << messages.front();
  ecran_->close();
}

class ImportAutomatiqueALaSouris : public SessionImportAutomatique {};

// Line 2 is over the reader's limit: line 1 is imported, line 3 is not, and
// both the window's preview and the run at the save say where it stopped.
TEST_F(ImportAutomatiqueALaSouris, UneLectureArreteeNEstPasUnSucces) {
  Programme programme;
  TEcranPrincipal* ecran = OuvrirSession(programme);
  ASSERT_NE(ecran, nullptr);
  const std::string fichier = Chemin("enseignants-ligne-longue.txt");
  std::ofstream(fichier, std::ios::binary) << "M.\tDUR\tDurand\t\tJean\n"
                                           << "M.\tLON\t" << std::string(TKvdFichierImportExport::LongueurLigneMax, 'x')
                                           << "\nM.\tBER\tBernard\t\tPaul\n";
  const std::string arret = Format(ImportAuto_RS_LectureArretee_SD.Texte(), {fichier, 2});
  ReglerImportAutomatique(ecran, fichier);
  ASSERT_FALSE(messages.empty());
  for (const std::string& m : messages) EXPECT_EQ(m, arret);
  SupBaseCourante()->MarquerModifie();
  Choisir(ecran, "CmdEnregistrer");
  QStatusBar* barre = ecran->findChild<QStatusBar*>();
  VT_ATTENDRE_VRAI(barre && barre->isVisible(), 10000);
  auto* ligne = barre ? barre->findChild<QPushButton*>("EchecsEchanges") : nullptr;
  ASSERT_NE(ligne, nullptr);
  EXPECT_EQ(ligne->text().toStdString(), ImportAuto_RS_Echange.Texte() + " : " + arret);
  EXPECT_TRUE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, "Durand", "Jean"));
  EXPECT_FALSE(ChercherRessourceParNomPrenom(TypeGenreRessource::Professeur, "Bernard", "Paul"));
  ecran->close();
}

}  // namespace
}  // namespace vt::essai
