// The automatic export window driven by QTest: the file name's filter, the
// kind of file and its extension, the columns moved and ordered, the Cap
// Valley layout both ways, the records Valider and Annuler hand back, the
// format file saved and loaded through the registry value, the preview.

#include "exchange/autoexport/FicheExportAutomatique.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "exchange/export/ListeChamps.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "tests/AttenteQt.h"
#include "tests/domain/relations/BaseRelations.h"
#include "tests/exchange/OutilsEssai.h"
#include "tests/exchange/export/ClicListeChamps.h"
#include "ui/toolkit/legacy/Registre.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

// Near the left edge: a box or a choice takes clicks on its mark and text
// only, and the layouts stretch it wider.
void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2)); }

// Gives the column numbers row by row, from row 0 down, so the tests compare the order of a list
// as well as its content.
std::vector<int32_t> Numeros(const TListeChamps* liste) {
  std::vector<int32_t> n;
  for (int32_t i = 0; i < liste->Nombre(); ++i) n.push_back(liste->Numero(i));
  return n;
}

// The export list, the ports, the dialogues and the message box handler are shared by the whole
// process, so SetUp puts each test on known values and TearDown takes the handlers out again. The
// messages shown through the box gather in messages_ over the whole test.
class FenetreExportAuto : public essai::BaseRelations {
 protected:
  void SetUp() override {
    BaseRelations::SetUp();
    ASSERT_TRUE(registre_.isValid());
    // Both scopes point into a folder of the test's own, so the settings of the account running
    // the tests are neither read nor changed. QSettings applies a new path only to objects made
    // afterwards, hence before any window opens.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, registre_.filePath("utilisateur"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, registre_.filePath("machine"));
    // Emptied first and installed next: the other way round would wipe whatever the installer had
    // put in the ports.
    PortsExportAutomatique() = {};
    InstallerExportAutomatiqueFenetre();
    TListeDonneesImportExportVT& c = ListeDonneesImportExportAuto();
    c.Reinitialiser();
    c.ExportCapValley = c.CoursDeployes = c.CoursParSeance = false;
    // Format 2 is text with a separator; 1 is fixed widths and 0 a dBase table.
    c.TypeFormat = 2;
    c.Separateur = ';';
    ListeDonneesImportExportAuto().ChercherDonnee(DIE_CoursAuto)->ReinitialiserPositions(true);
    parametres_.Repertoire = dossier_.chemin + "/";
    parametres_.NomFichier = "COURS";
    parametres_.Extension = ".TXT";
    parametres_.Actif = true;
    parametres_.Frequence = FE_Enregistrement;
    // A real box would wait for a click that never comes; this one notes its first text and
    // answers OK at once. It holds the fixture's address, so TearDown must put the former handler
    // back before the fixture goes.
    precedente_ = InstallerBoiteDeDialogue([this](const std::string& t, const std::string&, bool, int32_t, int32_t,
                                                  int32_t, TObject*, uint32_t, uint8_t) {
      messages_.push_back(t);
      return BD_ReponseOK;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(precedente_);
    TFicheExportAutomatique::Dialogues().Confirmer = {};
    PortsExportAutomatique() = {};
    BaseRelations::TearDown();
  }
  // Loads the parameters, prepares the export, then shows the window, in that order. It reads
  // parametres_ at the call, so a test changes that record beforehand. Waiting for exposure
  // matters because isVisible() and the mouse clicks need a window really on screen.
  std::unique_ptr<TFicheExportAutomatique> Ouvrir() {
    auto f = std::make_unique<TFicheExportAutomatique>();
    f->ChargerParametres(parametres_);
    f->InitialiserExport();
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }

  QTemporaryDir registre_;
  essai::DossierTemporaire dossier_;
  TParametresExportAutoASCII parametres_;
  std::vector<std::string> messages_;
  TBoiteDeDialogue precedente_;
};

TEST_F(FenetreExportAuto, NomDuFichierEtGenreDeFichier) {
  auto f = Ouvrir();
  EXPECT_EQ(f->EditNomFichierExport->text(), "COURS");
  f->EditNomFichierExport->clear();
  // Typed as the keyboard does (QTest types ASCII only).
  f->EditNomFichierExport->insert("Ré.s,u~");
  EXPECT_EQ(f->EditNomFichierExport->text(), "Rsu") << "US-ASCII, the reserved characters gone";
  f->EditNomFichierExport->selectAll();
  // clear() above leaves the field blank without the default, or "Rsu" would have followed it. The
  // Delete key goes through the user's way of editing, and that is what brings the default in.
  QTest::keyClick(f->EditNomFichierExport, Qt::Key_Delete);
  EXPECT_EQ(f->EditNomFichierExport->text(), "EXPAUTO_CRS") << "blank gives the default at once";

  Cliquer(f->RBExportDBase);
  EXPECT_EQ(f->Parametres().Extension, ".DBF");
  EXPECT_FALSE(f->CBChampsPremiereLigne->isVisible()) << "a table always names its fields";
  EXPECT_FALSE(f->RBSeparateurVirgule->isEnabled());
  Cliquer(f->RBExportTexteFixe);
  EXPECT_EQ(f->Parametres().Extension, ".TXT");
  EXPECT_TRUE(f->CBChampsPremiereLigne->isVisible());
  Cliquer(f->RBExportTexteAvecSeparateur);
  EXPECT_TRUE(f->RBSeparateurVirgule->isEnabled());
  Cliquer(f->RBSeparateurVirgule);
  EXPECT_EQ(ListeDonneesImportExportAuto().Separateur, ',');
  Cliquer(f->RBSeparateurAutre);
  // Zero means no separator chosen yet; the character typed into the field next replaces it.
  EXPECT_EQ(ListeDonneesImportExportAuto().Separateur, 0) << "the other separator with an empty field";
  QTest::keyClicks(f->EditAutre, "|");
  EXPECT_EQ(ListeDonneesImportExportAuto().Separateur, '|');
}

TEST_F(FenetreExportAuto, ColonnesDeplaceesEtOrdonnees) {
  auto f = Ouvrir();
  Cliquer(f->BtnAucun);
  EXPECT_EQ(f->ListChampsAExporter->Nombre(), 0);
  EXPECT_FALSE(f->BtnValider->isEnabled()) << "nothing to export";
  // Looks the row up by column number each time, since the rows shift as columns leave the offered
  // list. It must return right after the click, which changes the very list the loop is walking.
  auto ajouter = [&](int32_t numero) {
    for (int32_t i = 0; i < f->ListChampsDisponibles->Nombre(); ++i)
      if (f->ListChampsDisponibles->Numero(i) == numero) {
        ASSERT_TRUE(CliquerRangee(f->ListChampsDisponibles, i));
        Cliquer(f->BtnAjouterChamps);
        return;
      }
    ADD_FAILURE() << numero << " not offered";
  };
  ajouter(5);
  ajouter(1);
  ajouter(9);
  // Columns are appended in the order they were added, not sorted by number.
  EXPECT_EQ(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{5, 1, 9}));
  EXPECT_EQ(f->ListChampsAExporter->Courante(), 2) << "the selection follows the column added";
  (void)vt::essai::GarderCapture(f->grab(), "export_automatique.png");
  EXPECT_EQ(f->ListChampsDisponibles->Courante(), -1) << "one list holds the selection";
  EXPECT_TRUE(f->BtnValider->isEnabled());
  // The last column added, 9 on row 2, is still selected, so it is the one that rises above 1.
  Cliquer(f->BtnMonter);
  EXPECT_EQ(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{5, 9, 1}));
  // Row 0 holds 5, which cannot rise further; moving it down gives 9, 5, 1, and removing it from
  // row 1 then leaves 9, 1.
  ASSERT_TRUE(CliquerRangee(f->ListChampsAExporter, 0));
  EXPECT_FALSE(f->BtnMonter->isEnabled());
  Cliquer(f->BtnDescendre);
  EXPECT_EQ(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{9, 5, 1}));
  ASSERT_TRUE(CliquerRangee(f->ListChampsAExporter, 1));
  Cliquer(f->BtnSupprimerChamps);
  EXPECT_EQ(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{9, 1}));
  TDonneeImportExport* cours = ListeDonneesImportExportAuto().ChercherDonnee(DIE_CoursAuto);
  // Positions count from 1 while rows count from 0: once 5 is gone, column 1 must go from position
  // 3 to 2, leaving no gap.
  EXPECT_EQ(cours->ChercherChampParPosition(GIE_Export, 0, 2)->Identifiant, 1) << "those after move up";
  // A double click takes a column back; Return on an offered one adds it.
  CliquerRangee(f->ListChampsAExporter, 0, true);
  VT_ATTENDRE_EGAL(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{1}), 3000);
  ASSERT_TRUE(CliquerRangee(f->ListChampsDisponibles, 0));
  // Read before Return is pressed, because the column then leaves this list and row 0 would name
  // another one.
  const int32_t offert = f->ListChampsDisponibles->Numero(0);
  QTest::keyClick(f->ListChampsDisponibles->Liste(), Qt::Key_Return);
  VT_ATTENDRE_EGAL(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{1, offert}), 3000);
  Cliquer(f->BtnTous);
  EXPECT_EQ(f->ListChampsDisponibles->Nombre(), 0);
  EXPECT_TRUE(f->BtnSaveFormat->isEnabled()) << "the format is modified";
}

TEST_F(FenetreExportAuto, CapValleyDansLesDeuxSens) {
  auto f = Ouvrir();
  const std::vector<int32_t> avant = Numeros(f->ListChampsAExporter);
  EXPECT_EQ(std::count(avant.begin(), avant.end(), 20), 0) << "offered only with the layout";
  Cliquer(f->CheckBoxExportCapValley);
  EXPECT_EQ(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{5, 7, 11, 12, 13, 15, 20, 22}));
  EXPECT_TRUE(f->RBSeparateurTabulation->isChecked());
  EXPECT_TRUE(f->CBCoursDeployes->isChecked() && f->CBDetaillerParSeances->isChecked());
  EXPECT_TRUE(f->CBNomsProfsAvecPrenom->isChecked());
  EXPECT_FALSE(f->CBNomsProfsAvecCivilite->isChecked());
  Cliquer(f->CheckBoxExportCapValley);
  // The expected list is the layout's eight columns less 20 and 22: unticking does not bring back
  // the list held in avant.
  EXPECT_EQ(Numeros(f->ListChampsAExporter), (std::vector<int32_t>{5, 7, 11, 12, 13, 15}))
      << "the two Cap Valley columns leave, the others stay";
  EXPECT_TRUE(f->CBCoursDeployes->isChecked()) << "the options stay as they were";
}

TEST_F(FenetreExportAuto, ValiderEtAnnuler) {
  // Any confirmation asked during this test gets "no" at once, so neither closing can wait on a
  // question.
  TFicheExportAutomatique::Dialogues().Confirmer = [](const std::string&) { return false; };
  {
    auto f = Ouvrir();
    Cliquer(f->Declenchement->RadioFermeture);
    Cliquer(f->RBExportDBase);
    Cliquer(f->BtnFermer);
    // The window is closed but its object lives until the end of the block, so its record and
    // result can still be read.
    EXPECT_EQ(f->Parametres().Frequence, FE_Enregistrement) << "Annuler hands back the record as loaded";
    EXPECT_EQ(f->result(), QDialog::Rejected);
  }
  {
    auto f = Ouvrir();
    Cliquer(f->Declenchement->RadioFermeture);
    Cliquer(f->RBExportDBase);
    Cliquer(f->BtnValider);
    EXPECT_EQ(f->result(), QDialog::Accepted);
    EXPECT_EQ(f->Parametres().Frequence, FE_Fermeture);
    EXPECT_EQ(f->Parametres().Extension, ".DBF");
    EXPECT_EQ(f->Parametres().NomFichier, "COURS");
    EXPECT_TRUE(f->Parametres().Actif);
  }
  {
    // A folder gone while the export is on: said, and the window stays.
    parametres_.Repertoire = dossier_ / "absent/";
    auto f = Ouvrir();
    // The field is set directly as well, so that Valider judges the missing folder whatever the
    // loading left there.
    f->EditCheminExport->setText(QString::fromStdString(parametres_.Repertoire));
    Cliquer(f->BtnValider);
    EXPECT_NE(f->result(), QDialog::Accepted);
    // The count runs over the whole test, so it also shows that the two earlier closings raised no
    // box.
    EXPECT_EQ(messages_.size(), 1u);
  }
}

TEST_F(FenetreExportAuto, FormatParLeRegistre) {
  const std::string format = dossier_ / "Mien.FEX";
  // Stands in for the file chooser, for saving and loading alike: it hands back the same path and
  // returns true, as if the user had chosen it.
  TFicheExportAutomatique::Dialogues().ChoisirFormat = [&](bool, const std::string&, std::string& choisi) {
    choisi = format;
    return true;
  };
  {
    auto f = Ouvrir();
    EXPECT_EQ(f->LabelNomFichierFormat->text(), "DefautAuto") << "no registry value: the folder's default";
    Cliquer(f->CBDureeEnDecimales);
    Cliquer(f->BtnSaveFormat);
    EXPECT_FALSE(f->BtnSaveFormat->isEnabled());
    EXPECT_EQ(f->LabelNomFichierFormat->text(), "Mien");
  }
  // The registry keeps the full path, while the label shows only the name without folder or
  // extension.
  EXPECT_EQ(TRegistre().LireChaine("Session", "Format Export Automatique"), format);
  // Switched off in the shared list, so that a ticked box in the next window can only come from
  // the saved file.
  ListeDonneesImportExportAuto().DureesEnDecimal = false;
  {
    auto f = Ouvrir();
    EXPECT_EQ(f->LabelNomFichierFormat->text(), "Mien") << "named by the registry";
    EXPECT_TRUE(f->CBDureeEnDecimales->isChecked());
    // Unticked first, otherwise the load would have nothing visible to restore.
    Cliquer(f->CBDureeEnDecimales);
    Cliquer(f->BtnLoadFormat);
    EXPECT_TRUE(f->CBDureeEnDecimales->isChecked()) << "loaded back";
  }
  // The handler refers to the local format, and TearDown resets only Confirmer, so it has to be
  // removed before the test returns.
  TFicheExportAutomatique::Dialogues().ChoisirFormat = {};
}

// The preview shows the first lines, a tab as "->", and nothing is built
// for a window never shown; the full preview runs under the wait screen,
// which follows the courses and is gone afterwards.
TEST_F(FenetreExportAuto, Apercu) {
  // Forty courses, more than the 30 lines of the short preview, so that the short and full
  // previews differ. With sessions and deployed lines off, each course makes one line.
  for (int i = 0; i < 40; ++i) Cours(essai::Sem(2, 3), essai::Sem(1, 52), TypeEtatCours::Pose);
  ListeDonneesImportExportAuto().Separateur = '\t';
  TFicheExportAutomatique cache;
  cache.ChargerParametres(parametres_);
  cache.InitialiserExport();
  cache.Previsualiser();
  EXPECT_EQ(cache.AffListe->Lignes().size(), 0);

  auto f = Ouvrir();
  EXPECT_EQ(f->AffListe->Lignes().size(), 30);
  EXPECT_TRUE(f->AffListe->Lignes().front().contains("->"));
  // The wait screen seen while the courses are read.
  auto visibles = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("vt::TQLCustomPatienceSkinnable") && w->isVisible()) ++n;
    return n;
  };
  TPortsExportAutomatique& ports = PortsExportAutomatique();
  std::vector<std::pair<int32_t, int32_t>> progres;
  int montrees = 0;
  // The capture copies the installed callback before the assignment replaces it; calling the port
  // from inside would recurse without end. Set after Ouvrir, the wrapper records nothing of the
  // first, short preview.
  ports.Attente.Progresser = [progresser = ports.Attente.Progresser, &progres, &montrees, &visibles](int32_t fait,
                                                                                                   int32_t total) {
    progres.emplace_back(fait, total);
    // Keeps the highest number seen at any step, so a final value of 1 means the screen did show
    // and that no step saw two at once.
    montrees = std::max(montrees, visibles());
    progresser(fait, total);
  };
  Cliquer(f->CBToutVisualiser);
  // Read straight after the click, so the full preview has to be finished by the time the click
  // returns.
  EXPECT_EQ(f->AffListe->Lignes().size(), 40);
  EXPECT_EQ(montrees, 1) << "one wait screen, shown";
  ASSERT_FALSE(progres.empty());
  EXPECT_EQ(progres.back(), std::make_pair(40, 40)) << "one step per course, not per line";
  // Forty courses leave room for one extra call beyond one per course.
  EXPECT_LE(progres.size(), 41u);
  EXPECT_EQ(visibles(), 0) << "closed after the preview";
  f->grab().save(QString::fromStdString(dossier_ / "fenetre.png"));
}

}  // namespace
}  // namespace vt
