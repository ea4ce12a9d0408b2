// The label sheet screen, offscreen: values held within their bounds with
// the planner told why, set-up cancelled or validated, and the labels of a
// teachers list printed to a PDF checked by pdfinfo; the labels that follow
// a letter merge, by label mode.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QPrinter>
#include <unistd.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdlib>
#include <filesystem>

#include "foundation/services/BoiteDeDialogue.h"
#include "messaging/merge/ChoixDestinataires.h"
#include "messaging/merge/FicheImpressionEtiquette.h"
#include "tests/messaging/merge/PdfEssai.h"
#include "messaging/merge/FichePublipostage.h"
#include "printing/Cibles.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/CibleImprimante.h"
#include "printing/product/ImprimableEtiquette.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/data/familles/BaseFamilles.h"
#include "tests/Captures.h"
#include "ui/toolkit/forms/MerePatience.h"

namespace vt {
namespace {

namespace fs = std::filesystem;
using G = TypeGenreRessource;

class FicheEtiquetteTest : public essai::BaseFamilles {
 protected:
  void SetUp() override {
    BaseFamilles::SetUp();
    essai::ConnecterSuperviseurEssai();
    InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t, int32_t,
                                    int32_t, TObject*, uint32_t, uint8_t) {
      boites.push_back(titre + " | " + texte);
      return reponse;
    });
    durand = Creer(G::Professeur, "DURAND");
    martin = Creer(G::Professeur, "MARTIN");
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(durand, r));
    r.email.Definir("durand@college.fr");
    ASSERT_FALSE(Ressources()->ModifierArticle(durand, &r));
    donnees.GenreListe = GenreListeProfesseurs;
    donnees.Personnes[0] = {durand};
    donnees.Personnes[2] = {durand, martin};
    dossier = fs::temp_directory_path() / ("vt_etiquettes_" + std::to_string(getpid()));
    fs::create_directories(dossier);
  }
  void TearDown() override {
    InstallerBoiteDeDialogue({});
    fs::remove_all(dossier);
    BaseFamilles::TearDown();
  }
  static void Capturer(QWidget& w, const char* nom) {
    if (!vt::essai::DossierCaptures().isEmpty()) {
      w.show();
      vt::essai::GarderCapture(w.grab(), QString(nom) + ".png");
    }
  }

  std::vector<std::string> boites;
  int32_t reponse = BD_ReponseOK;
  uint32_t durand = 0, martin = 0;
  TDonneesPublipostage donnees;
  fs::path dossier;
};

TEST_F(FicheEtiquetteTest, SetUpHoldsValuesAndCancelKeepsTheStoredOptions) {
  TProprietes proprietes;
  const std::string police = "Police absente";
  {
    TImpressionEtiquettes stockees;
    stockees.Imprimable().OptionsEtiquette().Police.Nom = police;
    stockees.Sauver(proprietes);
  }
  {
    TFicheImpressionEtiquette fiche;
    fiche.FixerDefinition({"SPECIAL", "ETIQUETTE"}, &proprietes, nullptr);
    fiche.Preparer();
    EXPECT_FALSE(fiche.EnPublipostage());
    EXPECT_FALSE(fiche.PanelContainer()->isVisibleTo(&fiche));
    EXPECT_FALSE(fiche.BoutonApercu()->isVisibleTo(&fiche));
    // Opening the screen keeps the labels' font, one this machine lacks too.
    EXPECT_EQ(fiche.Etiquettes().Imprimable().OptionsEtiquette().Police.Nom, police);
    EXPECT_NE(fiche.findChild<QComboBox*>("ComboBoxNomPolice")->currentIndex(), -1);
    // A label 8 mm wide becomes 10 mm, with the width message.
    fiche.SaisirTaille(true, "8");
    EXPECT_EQ(fiche.Axe(true).Taille, etiquettes::TailleMinimale);
    EXPECT_EQ(fiche.EditTaille(true)->text(), "10,0");
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_NE(boites[0].find("Valeur impossible"), std::string::npos);
    // A count typed as 0 counts as 1; one label is said in the singular.
    fiche.SaisirNombre(true, "0");
    fiche.SaisirNombre(false, "1");
    EXPECT_EQ(fiche.Axe(true).Nombre, 1);
    EXPECT_EQ(fiche.LabelTotal()->text().toStdString(), "soit une seule étiquette");
    // A left margin that with the right one passes two thirds of the page's
    // shorter side is cut to fit.
    fiche.SaisirMarge(2, "10");
    fiche.SaisirMarge(0, "150");
    const etiquettes::TypeAxe axe = fiche.Axe(true);
    EXPECT_EQ(axe.Marge1 + axe.Marge2, std::min(axe.Page, fiche.Axe(false).Page) * 2 / 3);
    // Ten labels down do not fit with a height of 60 mm: the height follows.
    fiche.SaisirTaille(false, "60");
    fiche.SaisirNombre(false, "10");
    EXPECT_TRUE(etiquettes::Tiennent(fiche.Axe(false)));
    EXPECT_EQ(fiche.Axe(false).Nombre, 10);
    EXPECT_EQ(fiche.Visualisation()->NombreY, 10);
    Capturer(fiche, "etiquettes_configuration");
    EXPECT_EQ(fiche.Etiquettes().Imprimable().OptionsEtiquette().Police.Nom, police);
    fiche.Annuler();
    fiche.Fermer();
  }
  {
    // Cancelled: the stored set is as it was before the screen opened.
    TImpressionEtiquettes relues, defaut;
    relues.Charger(proprietes);
    EXPECT_EQ(relues.Imprimable().OptionsEtiquette().Police.Nom, police);
    ASSERT_NE(defaut.Axe(false).Nombre, 10);
    EXPECT_EQ(relues.Axe(false).Nombre, defaut.Axe(false).Nombre);
  }
  {
    TFicheImpressionEtiquette fiche;
    fiche.FixerDefinition({"SPECIAL", "ETIQUETTE"}, &proprietes, nullptr);
    fiche.Preparer();
    fiche.SaisirNombre(true, "3");
    fiche.ChoisirOrientation(true);
    EXPECT_TRUE(fiche.Valider(false));
    fiche.Fermer();
  }
  TFicheImpressionEtiquette relue;
  relue.FixerDefinition({"SPECIAL", "ETIQUETTE"}, &proprietes, nullptr);
  relue.Preparer();
  EXPECT_EQ(relue.Axe(true).Nombre, 3);
  EXPECT_GT(relue.Axe(true).Page, relue.Axe(false).Page);  // landscape kept
}

TEST_F(FicheEtiquetteTest, LabelsOfATeachersListPrintedToPdf) {
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_EQ(infos.Preparer(), 1);
  TProprietes proprietes;
  TFicheImpressionEtiquette fiche;
  fiche.FixerDefinition({"SPECIAL", "ETIQUETTE"}, &proprietes, static_cast<TInfosPublipostage*>(&infos));
  fiche.Preparer();
  ASSERT_TRUE(fiche.EnPublipostage());
  ASSERT_NE(fiche.FrameChoix(), nullptr);
  EXPECT_NE(fiche.FrameChoix()->Groupe()->title().indexOf("Etiquettes des enseignants"), -1);
  EXPECT_EQ(fiche.BoutonValider()->text(), "Imprimer");
  Capturer(fiche, "etiquettes_publipostage");
  fiche.FrameChoix()->BoutonTout()->click();
  const std::unique_ptr<TTableRessourcesImp> table = fiche.TableDestinataires();
  ASSERT_EQ(table->Nombre(), 2);
  EXPECT_EQ(table->Numero(0), durand);
  EXPECT_EQ(table->Genre(0), 0);
  {
    // A printer that cannot start (its file cannot be written): the planner
    // is told why, and nothing reaches the window system.
    auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(fiche.Etiquettes().Cibles().Cible(kCibleImprimante));
    ASSERT_NE(imprimante, nullptr);
    imprimante->Imprimante().setOutputFormat(QPrinter::PdfFormat);
    imprimante->Imprimante().setOutputFileName(QString::fromStdString((dossier / "absent" / "e.pdf").string()));
    fiche.Etiquettes().Rapport().FixerCible(imprimante, kCibleImprimante);
    reponse = BD_ReponseOui;
    boites.clear();
    bool imprime = true;
    EXPECT_NO_THROW(imprime = fiche.Valider(false));
    EXPECT_FALSE(imprime);
    ASSERT_FALSE(boites.empty());
    EXPECT_NE(boites.back().find(ImpressionCible_RS_ImpressionNonCommencee.Texte()), std::string::npos)
        << boites.back();
  }
  {
    // On the printer too, a landscape sheet comes out on landscape pages.
    auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(fiche.Etiquettes().Cibles().Cible(kCibleImprimante));
    const fs::path sortie = dossier / "imprimante.pdf";
    imprimante->Imprimante().setOutputFileName(QString::fromStdString(sortie.string()));
    fiche.ChoisirOrientation(true);
    ASSERT_TRUE(fiche.Valider(false));
    EXPECT_GT(essai::LargeurMoinsHauteurPdf(sortie), 0);
    fiche.ChoisirOrientation(false);
  }
  TCibleRapportPDF pdf(fiche.Etiquettes().Rapport(), 150, 150);
  pdf.OptionsPDF().DemanderFichier = false;
  pdf.OptionsPDF().RenduImage.Format = 1;
  pdf.OptionsPDF().Dossier = dossier.string();
  fiche.Etiquettes().Rapport().FixerCible(&pdf, kCiblePDF);
  // The planner declines to load the sheets: nothing printed.
  reponse = 7;
  EXPECT_FALSE(fiche.Valider(false));
  reponse = BD_ReponseOui;
  {
    // The run's wait screen is up while the labels are made (the engine
    // writes its own steps on it), and gone after.
    auto patienceVisible = [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<TQLMerePatience*>(w)) return true;
      return false;
    };
    bool vue = false;
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&] { vue = vue || patienceVisible(); });
    guet.start(0);
    ASSERT_TRUE(fiche.Valider(false));
    guet.stop();
    EXPECT_TRUE(vue);
    EXPECT_FALSE(patienceVisible());
  }
  const fs::path fichier = dossier / "Etiquettes.pdf";
  ASSERT_TRUE(fs::exists(fichier));
  if (const int pages = essai::PagesPdf(fichier); pages >= 0) {
    EXPECT_EQ(pages, 1);
  }
  if (const QString pages = vt::essai::CheminCapture("etiquettes"); !pages.isEmpty())
    std::system(("pdftoppm -r 40 -png '" + fichier.string() + "' '" + pages.toStdString() + "'").c_str());
  // A sheet turned to landscape is printed on landscape pages.
  EXPECT_LT(essai::LargeurMoinsHauteurPdf(fichier), 0);
  fiche.ChoisirOrientation(true);
  ASSERT_TRUE(fiche.Valider(false));
  EXPECT_GT(essai::LargeurMoinsHauteurPdf(fichier), 0);
  if (const QString pages = vt::essai::CheminCapture("etiquettes_paysage"); !pages.isEmpty())
    std::system(("pdftoppm -r 40 -png '" + fichier.string() + "' '" + pages.toStdString() + "'").c_str());
  fiche.Etiquettes().Rapport().FixerCible(nullptr, kCibleAucune);
}

TEST_F(FicheEtiquetteTest, LabelsAfterLettersByLabelMode) {
  std::vector<uint32_t> imprimes;
  const auto avant = ImprimerEtiquettesPublipostage();
  ImprimerEtiquettesPublipostage() = [&](const TTableRessourcesImp& table) {
    for (int32_t i = 0; i < table.Nombre(); ++i) imprimes.push_back(table.Numero(i));
    return true;
  };
  TInfosPublipostageVTListe infos(donnees);
  ASSERT_EQ(infos.Preparer(), 1);
  TFichePublipostage fiche;
  fiche.Initialiser(&infos);
  fiche.FrameChoix()->BoutonTout()->click();
  infos.ModifierModele(GenreDestinataireEnseignant, 0);
  ASSERT_EQ(infos.CalculerDestinataires(0, 2), 2);
  struct Cas {
    bool coche;
    int32_t mode, reponse;
    std::vector<uint32_t> imprimes;
  } cas[] = {
      {false, 2, BD_ReponseOui, {}},
      {true, 0, BD_ReponseOui, {}},
      {true, 2, 7, {}},  // not confirmed
      {true, 1, BD_ReponseOui, {martin}},  // only who has no address
      {true, 2, BD_ReponseOui, {durand, martin}},
  };
  for (const Cas& c : cas) {
    imprimes.clear();
    fiche.CaseEtiquettes()->setChecked(c.coche);
    EXPECT_EQ(fiche.BoutonConfigurerEtiquettes()->isEnabled(), c.coche);
    reponse = c.reponse;
    EXPECT_EQ(fiche.ImprimerEtiquettes(c.mode), int32_t(c.imprimes.size())) << c.mode;
    EXPECT_EQ(imprimes, c.imprimes) << c.mode;
  }
  ImprimerEtiquettesPublipostage() = avant;
}

}  // namespace
}  // namespace vt
