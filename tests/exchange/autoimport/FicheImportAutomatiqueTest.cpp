// The automatic import window driven by QTest: the file chosen (".TXT"
// added), the activation refused without a file, Valider with and without
// automation, the column menu under a header, the 30-line preview and the
// whole-file box, the cells' colours and hints, the masked password, the
// format saved and read back through the registry value.

#include "exchange/autoimport/FicheImportAutomatique.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/temps/Grille.h"
#include "base/temps/Jours.h"
#include "exchange/import/ApercuImport.h"
#include "exchange/importchecks/ControlesImport.h"
#include "exchange/windows/DeclenchementEchange.h"
#include "foundation/calendar/Dates.h"
#include "tests/AttenteQt.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/curriculum/BaseCurriculum.h"
#include "tests/exchange/OutilsEssai.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt {
namespace {

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(std::min(8, w->width() / 2), w->height() / 2)); }

class FenetreImportAuto : public essai::BaseCurriculum {
 protected:
  void SetUp() override {
    BaseCurriculum::SetUp();
    essai::ConnecterSuperviseurEssai();
    InitialiserGrille();
    TTempsVT::InstallerContexte(&jours_, EncoderDate(2024, 9, 2), EncoderDate(2025, 8, 31), 0);
    CalculerGrille();
    ASSERT_TRUE(registre_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, registre_.filePath("utilisateur"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, registre_.filePath("machine"));
    PortsImportAutomatique() = {};
    InstallerImportAutomatiqueFenetre();
    TListeDonneesImportExportVT& c = ListeDonneesImportAuto();
    c.Reinitialiser();
    c.AvecEntete = false;
    c.ChercherDonnee(DIE_ProfesseursAuto)->ReinitialiserPositions(true);
    fichier_ = dossier_.chemin + "/profs.txt";
    auto& d = TFicheImportAutomatique::Dialogues();
    sauves_ = d;
    d.Signaler = [this](const std::string& message, const std::string& titre) { messages_.push_back(titre + ": " + message); };
    d.Confirmer = [](const std::string&) { return false; };
  }
  void TearDown() override {
    TFicheImportAutomatique::Dialogues() = sauves_;
    PortsImportAutomatique() = {};
    ListeDonneesImportAuto().ChercherDonnee(DIE_ProfesseursAuto)->ReinitialiserPositions(true);
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    TerminerUtilisateurs();
    BaseCurriculum::TearDown();
  }
  void Ecrire(const std::string& texte) { std::ofstream(fichier_, std::ios::binary) << texte; }
  std::unique_ptr<TFicheImportAutomatique> Ouvrir(const TParametresImportAutoASCII& p) {
    auto f = std::make_unique<TFicheImportAutomatique>();
    f->ChargerParametresImport(p);
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    return f;
  }
  TParametresImportAutoASCII Parametres(bool actif) {
    TParametresImportAutoASCII p;
    p.Repertoire = fichier_;
    p.Actif = actif;
    p.Frequence = FE_Enregistrement;
    return p;
  }
  // Civility, code, name, maiden name, first name, family, contribution,
  // maxima, e-mail, ... the password at 22.
  static std::string Ligne(const std::string& nom, const std::string& email, const std::string& mdp = "") {
    std::vector<std::string> c(22);
    c[1] = nom.substr(0, 3);
    c[2] = nom;
    c[4] = "Jean";
    c[9] = email;
    c[21] = mdp;
    std::string l;
    for (size_t i = 0; i < c.size(); ++i) l += (i ? "\t" : "") + c[i];
    return l + "\n";
  }

  TJoursOuvres jours_{62};
  QTemporaryDir registre_;
  essai::DossierTemporaire dossier_;
  std::string fichier_;
  std::vector<std::string> messages_;
  TFicheImportAutomatique::TDialogues sauves_;
};

TEST_F(FenetreImportAuto, FichierActivationEtValider) {
  auto f = Ouvrir(Parametres(false));
  // A file chosen with another extension is named with ".TXT".
  TFicheImportAutomatique::Dialogues().ChoisirFichier = [this](const std::string&, std::string& choisi) {
    choisi = dossier_.chemin + "/profs.csv";
    return true;
  };
  Cliquer(f->findChild<TQLFlatBoutonImage*>("ParcourirChemin"));
  EXPECT_EQ(f->EditCheminImport->text().toStdString(), dossier_.chemin + "/profs.csv.TXT");
  // Activation refused: the file does not exist.
  Cliquer(f->Declenchement->CheckBoxActiver);
  EXPECT_FALSE(f->Declenchement->CheckBoxActiver->isChecked());
  EXPECT_TRUE(f->EditCheminImport->text().isEmpty());
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], EcrImportAutoActivationImpossible.Texte() + ": " + EcrImportAutoFichierInexistant.Texte());
  // Without automation and without a file, Valider closes and keeps the settings.
  Cliquer(f->BtnValider);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->Parametres().Repertoire, "");

  // With automation and a file gone, Valider says so and stays open.
  Ecrire(Ligne("Durand", ""));
  f = Ouvrir(Parametres(true));
  std::filesystem::remove(fichier_);
  Cliquer(f->BtnValider);
  EXPECT_TRUE(f->isVisible());
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_[1].find(fichier_), std::string::npos);
  // The file back, on saving: the record handed back.
  Ecrire(Ligne("Durand", ""));
  Cliquer(f->Declenchement->RadioFermeture);
  Cliquer(f->BtnValider);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(f->Parametres().Actif);
  EXPECT_EQ(f->Parametres().Frequence, FE_Fermeture);
  EXPECT_EQ(f->Parametres().Repertoire, fichier_);
}

// The window opens on the file's first field, the civility: the preview
// keeps the place it was scrolled to only once it has shown something.
TEST_F(FenetreImportAuto, LApercuSOuvreSurLaPremiereColonne) {
  Ecrire(Ligne("Durand", "jean@ecole.fr") + Ligne("Martin", "") + Ligne("Petit", ""));
  auto f = Ouvrir(Parametres(false));
  TKvdStringList* liste = f->AffListe->Liste();
  EXPECT_EQ(liste->ColonneGauche(), liste->FixedCols());
  // Scrolled, then previewed again: the place stays.
  f->AffListe->SetHautGauche({3, liste->FixedRows()});
  Cliquer(f->ChampsPremiereLigne);
  EXPECT_EQ(liste->ColonneGauche(), 3);
}

TEST_F(FenetreImportAuto, MenuDesColonnes) {
  Ecrire(Ligne("Durand", "jean@ecole.fr"));
  auto f = Ouvrir(Parametres(false));
  TDonneeImportExport* profs = ListeDonneesImportAuto().ChercherDonnee(DIE_ProfesseursAuto);
  TMenuChoixColonne* menu = f->PopupChoixColonne;
  // One item per teacher column, numbered by kind and column.
  ASSERT_NE(menu->Action(DIE_ProfesseursAuto * 256 + 3), nullptr);
  EXPECT_TRUE(menu->Action(DIE_ProfesseursAuto * 256 + 3)->isVisible());
  EXPECT_EQ(menu->Action(DIE_ProfesseursAuto * 256 + 3)->text().toStdString(),
            Libelle(profs->ChercherChampParIdentifiant(3), 2, GIE_Import));
  EXPECT_EQ(menu->Action(0)->text().toStdString(), SupImportExportChampIgnore.Texte());

  // A click on the third title opens the menu under it.
  QWidget* vue = f->AffListe->Liste()->viewport();
  const QRect titre = f->AffListe->RectangleCellule(-1, 2);
  QTest::mouseClick(vue, Qt::LeftButton, {}, titre.center());
  VT_ATTENDRE_VRAI(menu->isVisible(), 3000);
  // Just under the title, unless the screen's edge moved it up.
  const QPoint sous = vue->mapToGlobal(QPoint(titre.left(), titre.bottom() + 1));
  EXPECT_EQ(menu->x(), sous.x());
  if (sous.y() + menu->height() <= menu->screen()->availableGeometry().bottom()) {
    EXPECT_EQ(menu->y(), sous.y());
  }
  // The name is there already: choosing it again changes nothing.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->Action(DIE_ProfesseursAuto * 256 + 3)).center());
  VT_ATTENDRE_VRAI(!menu->isVisible(), 3000);
  EXPECT_EQ(profs->ChercherChampParIdentifiant(3)->Position(GIE_Import, 0), 3);
  EXPECT_FALSE(f->BtnSaveFormat->isEnabled());
  // "Not imported" leaves the column empty; another field takes it.
  f->ChoisirChamp(3, 0);
  EXPECT_EQ(profs->ChercherChampParIdentifiant(3)->Position(GIE_Import, 0), 0);
  EXPECT_EQ(f->AffListe->Contenu().Titre(2).toStdString(), VclImportExportChampIgnore.Texte());
  EXPECT_TRUE(f->BtnSaveFormat->isEnabled());
  f->ChoisirChamp(3, DIE_ProfesseursAuto * 256 + 16);
  EXPECT_EQ(profs->ChercherChampParIdentifiant(16)->Position(GIE_Import, 0), 3);
}

TEST_F(FenetreImportAuto, ApercuCellulesEtFormat) {
  std::string texte = Ligne("Durand", "jean.ecole") + Ligne("Martin", "luc@ecole.fr", std::string(35, 's'));
  for (int i = 0; i < 40; ++i) texte += Ligne("Prof" + std::to_string(i), "");
  texte += "\t\t\t\t\n";  // neither name nor identifier
  Ecrire(texte);
  auto f = Ouvrir(Parametres(false));
  const TContenuApercuImport& contenu = f->AffListe->Contenu();
  EXPECT_EQ(contenu.NombreLignes(), 30);
  EXPECT_TRUE(f->CBToutVisualiser->isEnabled());
  Cliquer(f->CBToutVisualiser);
  EXPECT_EQ(contenu.NombreLignes(), 43);
  EXPECT_EQ(f->AffListe->Liste()->RowCount(), 44) << "the title row and every line";

  // A refused e-mail: red italic, the reason as the hint.
  EXPECT_EQ(contenu.Encre(0, 9), QColor(Qt::red));
  EXPECT_TRUE(contenu.Police(0, 9).italic());
  EXPECT_EQ(contenu.Bulle(0, 9).toStdString(),
            SupImportErreurChampIgnore.Texte() + "\r\n" + SupImportErreurEMailMalForme.Texte());
  EXPECT_EQ(contenu.Encre(1, 9), QColor(Qt::black));
  // The supervisor imports passwords: shown masked, its cut said.
  ASSERT_TRUE(contenu.ColonneMasquee(21));
  EXPECT_EQ(contenu.Texte(1, 21), QString(35, '*'));
  EXPECT_EQ(contenu.Bulle(1, 21).toStdString(), SupImportErreurChampCorrige.Texte());
  // The line with neither name nor identifier: bold red, its reason.
  EXPECT_TRUE(contenu.Police(42, 2).bold());
  EXPECT_NE(contenu.Bulle(42, 2).toStdString().find(EcrImportNomRessourceIdentVide.Texte()), std::string::npos);
  // Hovering the e-mail, brought into view, asks for its hint.
  f->AffListe->Liste()->AmenerEnVue({9, f->AffListe->Liste()->FixedRows()});
  QWidget* vue = f->AffListe->Liste()->viewport();
  const QPoint email = f->AffListe->RectangleCellule(0, 9).center();
  QHelpEvent aide(QEvent::ToolTip, email, vue->mapToGlobal(email));
  QApplication::sendEvent(vue, &aide);
  EXPECT_TRUE(f->AffListe->BulleErreur()->isVisible());
  vt::essai::GarderCapture(f->grab(), "shots-E/fenetre_import_auto.png");

  // A format saved becomes the registry's, and the next window's.
  const std::string format = dossier_.chemin + "/Nom.FIM";
  TFicheImportAutomatique::Dialogues().ChoisirFormat = [&](bool, const std::string&, std::string& choisi) {
    choisi = format;
    return true;
  };
  f->ChoisirChamp(1, DIE_ProfesseursAuto * 256 + 3);
  Cliquer(f->BtnSaveFormat);
  EXPECT_FALSE(f->BtnSaveFormat->isEnabled());
  EXPECT_EQ(f->LabelNomFormat->text(), "Nom");
  f.reset();
  ListeDonneesImportAuto().ChercherDonnee(DIE_ProfesseursAuto)->ReinitialiserPositions(true);
  f = Ouvrir(Parametres(false));
  EXPECT_EQ(f->LabelNomFormat->text(), "Nom");
  EXPECT_EQ(ListeDonneesImportAuto().ChercherDonnee(DIE_ProfesseursAuto)->ChercherChampParIdentifiant(3)->Position(GIE_Import, 0), 1);
}

}  // namespace
}  // namespace vt
