// The weekly hours per subject over two diplomas: placed, unplaced and
// extracted courses spread on the weeks with their remainder, a course of
// both diplomas counted once in their list, a subject without minutes in
// the weeks left out; the screen's boxes; a PDF whose weeks scroll over
// several pages, checked with pdfinfo and qpdf and rendered to a picture.
#include <QApplication>
#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/RapportListe.h"
#include "printing/product/PortsImpression.h"
#include "printing/screens/kinds/EcrImpOccupationMatiere.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Creates courses for two diplomas and checks how their minutes are shared out by subject and
// week, first on the computed volumes and then on the printed form. CoursDe builds the courses,
// CalculerVolumesMatieres adds up their minutes over a range of weeks, and the form prints such a
// table for the diplomas supplied by the EntreesListe port. Two user settings decide whether
// unplaced courses count and whether only extracted ones do. SetUp fixes both, since a test
// changes them along the way.
class ImpOccupationMatiere : public BaseImpressions {
 protected:
  void SetUp() override {
    BaseImpressions::SetUp();
    for (const char* nom : {"BTS1", "BTS2"}) diplomes.push_back(Afficher(Creer(G::Classe, nom)));
    TypeMatiereXi m;
    InitialiserMatiere(m);
    m.Libelle.Definir("ANGLAIS");
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, anglais));
    // The same record is reused, so it is reset before it takes the second subject's label.
    InitialiserMatiere(m);
    m.Libelle.Definir("ZOOLOGIE");
    EXPECT_FALSE(Table("MATIERE")->CreerArticle(&m, zoologie));
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) {
      TCardinalDynArray e;
      for (uint32_t d : diplomes) e.push_back(entree[d]);
      return e;
    };
    ParametresUtilisateur().DefinirCompterCoursNonPlaces(true);
    ParametresUtilisateur().DefinirComptabiliserCoursExtraits(false);
  }
  void TearDown() override {
    // The lambda captures the fixture, so the port is emptied before the fixture goes away.
    PortsImpression().EntreesListe = {};
    ViderInfosListes();
    BaseImpressions::TearDown();
  }
  // A course of one hour (two places) of the subject with the diplomas.
  uint32_t CoursDe(uint32_t matiere, std::vector<uint32_t> ressources, bool place, uint64_t potentiel,
                   uint32_t semainesDemandees = 0, bool extrait = true) {
    // A placed course occupies all its potential weeks. An unplaced one has no placed week, and
    // its hours come from the number of weeks asked for.
    const uint32_t n = Cours(place ? potentiel : 0, potentiel, place ? TypeEtatCours::Pose : TypeEtatCours::APoser,
                             false, place ? 22 : 0);
    // The course is read back and rewritten to add the subject, the weeks asked for and the
    // extraction mark, which Cours does not take as arguments.
    TypeCoursXi c;
    EXPECT_TRUE(TCours::Lire(n, c));
    c.matiere = matiere;
    c.nombreSemaines = semainesDemandees;
    c.extraction = extrait ? 1 : 0;
    EXPECT_FALSE(Cours()->ModifierArticle(n, &c));
    // One link for each diploma, over the same weeks, which is how a single course comes to belong
    // to both.
    for (uint32_t r : ressources) Relation(n, r, potentiel);
    return n;
  }
  std::vector<uint32_t> diplomes;
  uint32_t anglais = 0, zoologie = 0;
};

// Maths gives 60 minutes over 4 weeks, 240. The first English course asks for 3 hours over weeks
// 10 to 16: 180 is 7 times 25 with 5 left over, so weeks 10 to 14 get 26 and weeks 15 and 16 get
// 25. The second spreads 180 over 5 weeks, 36 each. English totals 360 and the whole 600.
TEST_F(ImpOccupationMatiere, MinutesParMatiereEtSemaine) {
  CoursDe(maths, {diplomes[0], diplomes[1]}, true, Sem(1, 4));  // one course for both: once
  CoursDe(anglais, {diplomes[0]}, false, Sem(10, 16), 3);        // 180 over 7 weeks
  CoursDe(anglais, {diplomes[1]}, false, Sem(20, 24), 3, false); // not extracted: counts unless asked
  CoursDe(zoologie, {diplomes[0]}, true, Sem(40, 45));           // outside the weeks printed
  const auto v = CalculerVolumesMatieres(diplomes, TypeDomaineHebdomadaire::Plage(1, 30));
  ASSERT_EQ(v.Valeurs().size(), 2u);
  // Name order: ANGLAIS, MATHEMATIQUES.
  EXPECT_EQ(v.Valeurs()[0].matiere, anglais);
  EXPECT_EQ(v.Chercher(maths)->valeurs[1], 60);
  EXPECT_EQ(v.Chercher(maths)->total, 4 * 60);
  const auto* a = v.Chercher(anglais);
  EXPECT_EQ(a->valeurs[10], 26);
  EXPECT_EQ(a->valeurs[14], 26);
  EXPECT_EQ(a->valeurs[15], 25);
  EXPECT_EQ(a->valeurs[20], 36);
  EXPECT_EQ(a->total, 360);
  EXPECT_EQ(v.Total(), 600);
  EXPECT_EQ(v.Chercher(zoologie), nullptr);
  // Only extracted courses; unplaced ones not counted.
  ParametresUtilisateur().DefinirComptabiliserCoursExtraits(true);
  // Only the first English course is extracted, which leaves its 180 minutes. Both English courses
  // are unplaced, so the next setting removes the subject altogether.
  EXPECT_EQ(CalculerVolumesMatieres(diplomes, TypeDomaineHebdomadaire::Plage(1, 30)).Chercher(anglais)->total, 180);
  ParametresUtilisateur().DefinirCompterCoursNonPlaces(false);
  EXPECT_EQ(CalculerVolumesMatieres(diplomes, TypeDomaineHebdomadaire::Plage(1, 30)).Chercher(anglais), nullptr);
  EXPECT_EQ(TexteMinutesOccupation(0), "");
  // Minutes below ten keep two digits, and a zero gives an empty text, not 0h00.
  EXPECT_EQ(TexteMinutesOccupation(125), "2h05");
}

// An invisible subject is counted unless the planner filters invisible
// data out of the lists.
TEST_F(ImpOccupationMatiere, MatiereInvisibleSelonLeFiltrage) {
  TypeMatiereXi m;
  ASSERT_TRUE(TMatiere::Lire(anglais, m));
  m.Visible = 0;
  ASSERT_FALSE(Table("MATIERE")->ModifierArticle(anglais, &m));
  // Without a course in the weeks the subject would be left out under either setting, and the test
  // would prove nothing.
  CoursDe(anglais, {diplomes[0]}, false, Sem(10, 16), 3);
  const uint8_t avant = ParametresUtilisateur().RessourcesVisualisables();
  for (uint8_t filtrage : {uint8_t(0), uint8_t(1)}) {
    ParametresUtilisateur().DefinirRessourcesVisualisables(filtrage);
    const auto v = CalculerVolumesMatieres(diplomes, TypeDomaineHebdomadaire::Plage(1, 30));
    EXPECT_EQ(v.Chercher(anglais) != nullptr, filtrage == 0) << int(filtrage);
  }
  ParametresUtilisateur().DefinirRessourcesVisualisables(avant);
}

TEST_F(ImpOccupationMatiere, PDFSurPlusieursPagesDeSemaines) {
  CoursDe(maths, {diplomes[0]}, true, Sem(1, 30));
  CoursDe(anglais, {diplomes[1]}, false, Sem(5, 40), 10);
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/volumes.pdf";
  // Answers the save dialog with the test's path, so that the run started by the click does not
  // wait for a user.
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  TProprietes proprietes;
  {
    TFicheImpOccupationMatiere f;
    f.ProprietesDefinition = &proprietes;
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.Construire();
    // With printing refused and PDF allowed, the run can only end in a file.
    f.Rapport()->DroitImpression = false;
    f.Rapport()->DroitPDF = true;
    f.Rapport()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
    f.resize(555, 500);
    f.Panneau()->BoutonDonnees(2)->click();
    EXPECT_FALSE(f.CaseParPage()->isEnabled());
    // Ticked and then unticked: the page box follows it, and the run prints one common list,
    // headed by both diplomas.
    f.CaseListeParDiplome()->click();
    EXPECT_TRUE(f.CaseParPage()->isEnabled());
    f.CaseListeParDiplome()->click();
    f.show();
    QApplication::processEvents();
    vt::essai::GarderCapture(f.grab(), "fiche_volumes.png");
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  // Put back before the checks on the file, since a failed ASSERT there leaves the test at once.
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ASSERT_TRUE(QFile::exists(fichier));
  // A negative result means no page count was obtained, and the check is then skipped. VerifierPDF
  // is treated the same way below.
  if (const int32_t pages = PagesPDF(fichier); pages >= 0) {
    EXPECT_GE(pages, 2);  // fifty-two week columns do not fit on one page
  }
  if (const int32_t verif = VerifierPDF(fichier); verif >= 0) {
    EXPECT_EQ(verif, 0);
  }
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
  // 30h00 is the maths total, one hour in each of weeks 1 to 30.
  for (const char* attendu : {"BTS1, BTS2", "MATHEMATIQUES", "ANGLAIS", "Septembre", "Total", "30h00"})
    EXPECT_TRUE(contenu.contains(QString::fromUtf8(attendu))) << attendu << "\n" << contenu.toStdString();
  // The default is true here, so only a false really written by the form passes.
  EXPECT_FALSE(proprietes.LireBoolean("Imprimable1.OptionsImprimable.UneListeParDiplome", true));
  if (const QString pages = vt::essai::CheminCapture("h4_volumes"); !pages.isEmpty())
    QProcess::execute("pdftoppm", {"-png", "-r", "60", fichier, pages});
}

// This fixture adds no diploma and sets no EntreesListe port, so the form has nothing to list and
// must say so in MessageRefus.
class ImpOccupationMatiereVide : public BaseImpressions {};
TEST_F(ImpOccupationMatiereVide, SansDiplomeAucuneFiche) {
  TFicheImpOccupationMatiere f;
  EXPECT_FALSE(f.MessageRefus.isEmpty());
}

}  // namespace
}  // namespace vt::essai
