// The programme print over the three teachers of the print fixture: no
// screen without teachers; the programmes of the data choice or only the
// selected ones; the page breaks after each teacher and programme; a PDF
// from the run button with a programme without content and a description
// that wraps, checked with pdfinfo and qpdf and rendered to a picture.
#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "data/programmes/SupDocumentJoint.h"
#include "data/programmes/SupProgramme.h"
#include "data/programmes/SupProgrammeContenu.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpProgramme.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Fixture for the programme print: it adds the programme tables to the base fixture, offers its
// teachers to the print's data choice, and has helpers that create rows and ready a screen for PDF
// output.
class ImpProgramme : public ImpressionEmplois {
 protected:
  // The base's tables are registered first, then each extra table name is tied to its row class
  // and to the global pointer that TearDown resets.
  void EnregistrerAutresTables() override {
    ImpressionEmplois::EnregistrerAutresTables();
    EnregistrerClasseTable("PRO", TNetProgramme::ReferenceClasse(), &XiProgramme);
    EnregistrerClasseTable("CTN", TNetProgrammeContenu::ReferenceClasse(), &XiProgrammeContenu);
    EnregistrerClasseTable("RELATIONPROGRAMMERESSOURCE", TNetRelationProgrammeRessource::ReferenceClasse(),
                           &XiRelationProgrammeRessource);
    EnregistrerClasseTable("DOJ", TNetDocumentJoint::ReferenceClasse(), &XiDocumentJoint);
    EnregistrerClasseTable("RDJ", TNetRelationDocumentJoint::ReferenceClasse(), &XiRelationDocumentJoint);
  }
  void SetUp() override {
    ImpressionEmplois::SetUp();
    // Both arguments are ignored, so every data choice that asks this port gets the entries of all
    // the fixture's teachers, in the order of profs.
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
  }
  // The ports are global and their lambdas capture the fixture or a test's locals, so they are
  // emptied here before they can be called from another test. The Xi pointers are nulled last,
  // after the base has torn down.
  void TearDown() override {
    PortsImpression().EntreesListe = {};
    PortsImpression().SelectionListe = {};
    PortsImpressionProgramme().ProgrammesSelectionnes = {};
    ViderInfosListes();
    ImpressionEmplois::TearDown();
    XiProgramme = nullptr;
    XiProgrammeContenu = nullptr;
    XiRelationProgrammeRessource = nullptr;
    XiDocumentJoint = nullptr;
    XiRelationDocumentJoint = nullptr;
  }
  // Creates a programme for a teacher and returns its number. CreerArticle gives a false value on
  // success; a failure is only reported, and the test goes on with whatever n holds, 0 if it was
  // not written.
  uint32_t Programme(uint32_t professeur, const std::string& nom) {
    TypeProgrammeXi p;
    InitialiserProgramme(p);
    p.Nom.Definir(nom);
    p.Ressource = professeur;
    uint32_t n = 0;
    EXPECT_FALSE(Table("PRO")->CreerArticle(&p, n));
    return n;
  }
  // Adds a content row to a programme: ordre is its place there, seances the number of sessions it
  // takes. The description is empty unless given.
  uint32_t Contenu(uint32_t programme, int32_t ordre, const std::string& nom, int32_t seances,
                   const std::string& description = {}) {
    TypeProgrammeContenuXi c;
    InitialiserProgrammeContenu(c);
    c.Programme = programme;
    c.NoOrdre = ordre;
    c.NbSeance = seances;
    c.Nom.Definir(nom);
    c.Description.Definir(description);
    uint32_t n = 0;
    EXPECT_FALSE(Table("CTN")->CreerArticle(&c, n));
    return n;
  }
  // Construire comes first because the rest works on the report and the panel. The rights are set
  // before the report is bound to the panel, leaving PDF as the one output allowed, and the
  // options are read last.
  static void VersPDF(TFicheImpProgramme& f) {
    f.Construire();
    f.Rapport()->DroitImpression = false;
    f.Rapport()->DroitPDF = true;
    f.Rapport()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
  }
};

TEST_F(ImpProgramme, ProgrammesDuChoixEtSautsDePage) {
  const uint32_t a1 = Programme(profs[0], "Algèbre"), a2 = Programme(profs[0], "Analyse");
  const uint32_t b1 = Programme(profs[1], "Biologie");
  PortsImpressionProgramme().ProgrammesSelectionnes = [=] { return std::vector<uint32_t>{a2}; };
  // Only the first teacher is selected, so finding b1 later shows that the list follows the
  // all-data button and not this selection.
  PortsImpression().SelectionListe = [this](uint8_t) { return TCardinalDynArray{entree[profs[0]]}; };
  // Declared before the screen so that it outlives it, since the screen keeps a pointer to it.
  TProprietes proprietes;
  TFicheImpProgramme f;
  f.ProprietesDefinition = &proprietes;
  ASSERT_TRUE(f.MessageRefus.isEmpty());
  VersPDF(f);
  f.Panneau()->BoutonDonnees(2)->click();
  EXPECT_TRUE(f.BoutonEnseignants()->isChecked());
  EXPECT_TRUE(f.BoutonLeProgramme()->isEnabled());
  // The first teacher's two programmes, then the second's one; a teacher without programmes adds
  // nothing. The selected a2 does not narrow the list while the teachers' button is checked.
  EXPECT_EQ(f.ProgrammesAImprimer(), (std::vector<uint32_t>{a1, a2, b1}));
  // After each programme waits for after each teacher.
  EXPECT_FALSE(f.CaseApresProgramme()->isEnabled());
  f.CaseApresEnseignant()->click();
  EXPECT_TRUE(f.CaseApresProgramme()->isEnabled());
  f.CaseApresProgramme()->click();
  EXPECT_TRUE(f.Imprimable()->OptionsProgramme().SdpApresProgramme);
  // Only the selected programme: the teachers' choice and breaks are off.
  f.BoutonLeProgramme()->click();
  EXPECT_FALSE(f.CaseApresEnseignant()->isEnabled());
  EXPECT_FALSE(f.Panneau()->BoutonDonnees(2)->isEnabled());
  EXPECT_EQ(f.ProgrammesAImprimer(), (std::vector<uint32_t>{a2}));
  f.done(QDialog::Rejected);
  // The options are stored even though the dialog was rejected. Both breaks read back true
  // although their boxes were disabled: disabling does not uncheck them. The false defaults make a
  // missing key fail.
  EXPECT_TRUE(proprietes.LireBoolean("Imprimable1.OptionsImprimable.PrgSelectionne", false));
  EXPECT_TRUE(proprietes.LireBoolean("Imprimable1.OptionsImprimable.SdpApresEnseignant", false));
  EXPECT_TRUE(proprietes.LireBoolean("Imprimable1.OptionsImprimable.SdpApresProgramme", false));
}

TEST_F(ImpProgramme, SansSelectionLeProgrammeNEstPasOffert) {
  Programme(profs[0], "Algèbre");
  TFicheImpProgramme f;
  // No ProgrammesSelectionnes port is installed here, so the screen has no selected programme to
  // offer and stays on the teachers' choice.
  VersPDF(f);
  EXPECT_FALSE(f.BoutonLeProgramme()->isEnabled());
  EXPECT_TRUE(f.BoutonEnseignants()->isChecked());
}

TEST_F(ImpProgramme, PDFAvecSeancesEtTexteQuiSeReplie) {
  const uint32_t a = Programme(profs[0], "Algèbre");
  Contenu(a, 1, "Ensembles", 1, "Les ensembles et les applications");
  // Ensembles takes session 1, so these two sessions are the "2, 3" looked for in the text below.
  Contenu(a, 2, "Groupes", 2,
          "Groupes, sous-groupes, morphismes, groupes quotients, actions de groupes sur un ensemble, "
          "théorèmes de Sylow et applications aux groupes finis d'ordre donné");
  Contenu(a, 3, "Anneaux", 3, "Anneaux et corps");
  // A programme without content still prints its title, followed by the line saying that no
  // session is defined.
  Programme(profs[1], "Vide");
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/programmes.pdf";
  // Stands in for the save dialog: it gives the file name and accepts. It refers to the local
  // fichier, so the previous one is put back before the first ASSERT that could leave the test.
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  {
    TFicheImpProgramme f;
    VersPDF(f);
    f.resize(555, 535);
    f.Panneau()->BoutonDonnees(2)->click();
    f.show();
    QApplication::processEvents();
    vt::essai::GarderCapture(f.grab(), "fiche_programme.png");
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ASSERT_TRUE(QFile::exists(fichier));
  // A negative result skips the check instead of failing it, here and for VerifierPDF; pdftotext
  // below is required.
  if (const int32_t pages = PagesPDF(fichier); pages >= 0) {
    EXPECT_EQ(pages, 1);
  }
  if (const int32_t verif = VerifierPDF(fichier); verif >= 0) {
    EXPECT_EQ(verif, 0);
  }
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
  // "quotients, actions" is found only if both words stand on the same printed line, so it also
  // pins where the description wraps.
  for (const char* attendu : {"DUPONT - Algèbre", "2, 3", "Anneaux", "quotients, actions", "MARTIN - Vide", "Aucune séance définie pour ce programme",
                              "Programmes des cours"})
    EXPECT_TRUE(contenu.contains(QString::fromUtf8(attendu))) << attendu << "\n" << contenu.toStdString();
  // An empty path means no picture is wanted. Only the first page is rendered, and the outcome
  // does not affect the test.
  if (const QString pages = vt::essai::CheminCapture("h4_programme"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", fichier, pages});
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {
// Built on BaseImpressions, without the teachers or the EntreesListe port of the fixture above.
class ImpProgrammeVide : public BaseImpressions {};
TEST_F(ImpProgrammeVide, SansEnseignantAucuneFiche) {
  // Construction alone must set the refusal message; Construire is not called.
  TFicheImpProgramme f;
  EXPECT_FALSE(f.MessageRefus.isEmpty());
}
}  // namespace
}  // namespace vt::essai
