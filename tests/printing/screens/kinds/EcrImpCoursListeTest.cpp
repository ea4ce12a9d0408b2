// The course list print over a small base: a course read with its classes
// and TD groups and the weeks each attends; the settings kept and read back;
// the two details excluding each other; a PDF of the columns placed in the
// editor, checked with pdfinfo, qpdf and its text.
#include <QCheckBox>
#include <QPushButton>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <bit>
#include <stdexcept>
#include <string>

#include "data/relations/RelationsCours.h"
#include "domain/acces/SurCours.h"
#include "domain/textes/TextesCours.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/screens/kinds/EcrImpCoursListe.h"
#include "tests/screens/resources/eleves/BaseEleves.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/labels/FormatsAffichage.h"
#include "base/parametres/ParametresUtilisateur.h"

namespace vt::essai {
namespace {

namespace ic = impcours;

// The fixture gives the list form the two things it prints from: a table of columns in which five
// are shown, and ports that return the courses in its own vectors. A test fills these vectors
// before it builds a form, then reads the rows, the settings or the PDF that come out.
class ImpCoursListe : public BaseEleves {
 protected:
  // The column table must exist before definitions can be looked up and changed. A failed ASSERT
  // here makes GoogleTest skip the test body but still run TearDown.
  void SetUp() override {
    BaseEleves::SetUp();
    InitialiserFormatsAffichage(ParametresUtilisateur().EtatListes());
    ConstruireTableColonnes(false);
    const std::vector<std::string> imprimees{"ColCoursDuree", "ColCoursPeriode", "ColCoursEtat", "ColCoursClasse",
                                             "ColCoursSalle"};
    uint32_t rang = 10;
    // Every column of kind 15 is first hidden and ranked from 10 up, which leaves ranks 1 to 5
    // free for the five printed ones. The loop works on copies, so a change counts once
    // ModifierDefinitionColonne has written it back.
    for (TypeDefinitionColonne d : DefinitionsDeLaSorte(15)) {
      d.Indicateurs = uint8_t(d.Indicateurs & ~ColonneAffichee);
      d.Rang = rang++;
      ASSERT_TRUE(ModifierDefinitionColonne(d));
    }
    rang = 1;
    for (const std::string& id : imprimees) {
      auto d = RechercherDefinitionColonne(15, id);
      ASSERT_TRUE(d) << id;
      d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
      d->Rang = rang++;
      d->Largeurs[7] = 350;
      ASSERT_TRUE(ModifierDefinitionColonne(*d));
    }
    // The lambdas read the vectors when the form calls them, so a test can still fill or clear the
    // lists after SetUp.
    PortsImpressionCoursListe().CoursAffiches = [this] { return affiches; };
    PortsImpressionCoursListe().CoursSelectionnes = [this] { return selection; };
  }
  // The ports are emptied because their lambdas hold this fixture, which GoogleTest destroys after
  // the test. What SetUp built is undone before the base fixture's own TearDown.
  void TearDown() override {
    PortsImpressionCoursListe() = {};
    DetruireTableColonnes();
    BaseEleves::TearDown();
  }
  // Adds one more resource to an existing course for the given weeks, which may be fewer than the
  // course's own. The relation's kind is read from the resource, so the same helper serves a class
  // or a TD group.
  void Lier(uint32_t cours, uint32_t ressource, uint64_t semaines) {
    TypeRelationCoursXi r{};
    r.cours = cours;
    r.ressource = ressource;
    r.genre = TRessource::Genre(ressource);
    r.semaines = semaines;
    uint32_t l = 0;
    EXPECT_FALSE(Table("RELATIONCOURS")->CreerArticle(&r, l));
  }
  // Construire comes first, since the report and the panel are used right after it. The rights are
  // set before the panel is linked and reads its options, so that it reads them with PDF allowed
  // and printing refused.
  static void VersPDF(TFicheImpCoursListe& f) {
    f.Construire();
    f.Rapport()->DroitImpression = false;
    f.Rapport()->DroitPDF = true;
    f.Rapport()->LierImprimanteListe(f.Panneau());
    f.Panneau()->LireOptions();
  }
  // Course numbers handed out by the two ports, as the displayed and the selected courses. With
  // affiches empty, the form refuses to open.
  std::vector<uint32_t> affiches, selection;
};

// Reads courses directly through LireCoursImprime, then through the form's rows. The first course
// has 3A for weeks 1 to 10 and 3B for weeks 1 to 3, so one course carries two classes with
// different weeks.
TEST_F(ImpCoursListe, CoursLuAvecSesClassesEtLeursSemaines) {
  const uint32_t a = NouvelleClasse("3A"), b = NouvelleClasse("3B");
  const uint32_t td = NouveauTD(a, "TD1");
  const uint32_t cours = CoursPlace(a, 0, Semaines(1, 10), Semaines(1, 10));
  Lier(cours, b, Semaines(1, 3));
  const ic::CoursLu lu = LireCoursImprime(cours, false);
  EXPECT_EQ(lu.famille, ic::Famille::Simple);
  EXPECT_EQ(lu.etat, ic::Etat::Pose);
  EXPECT_EQ(lu.domaine.Semaines(), Semaines(1, 10));
  ASSERT_EQ(lu.classes.size(), 2u);
  EXPECT_EQ(lu.classes[1].semaines.Semaines(), Semaines(1, 3));
  EXPECT_EQ(lu.classes[0].style, 0);
  EXPECT_EQ(lu.classes[1].texte, "3B");
  EXPECT_TRUE(lu.profs.empty());
  EXPECT_FALSE(lu.valeurs.textes[ic::TxDuree].empty());

  // With a TD group: only the course's groups... a TD is a class-like part,
  // printed bold and italic.
  const uint32_t autre = CoursPlace(td, 0, Semaines(1, 10), Semaines(1, 10));
  // The size is asserted before the first element is used, because indexing an empty vector is
  // undefined. The bold and italic style contrasts with the plain 0 of the whole class above.
  const ic::CoursLu avecTD = LireCoursImprime(autre, false);
  ASSERT_EQ(avecTD.classes.size(), 1u);
  EXPECT_EQ(avecTD.classes[0].style, ic::Gras | ic::Italique);

  // By period, the second class cuts the course into weeks 1-3 and 4-10.
  affiches = {cours, autre};
  TProprietes proprietes;
  TFicheImpCoursListe f;
  f.ProprietesDefinition = &proprietes;
  f.Construire();
  f.Reglages().parPeriode = true;
  const auto lignes = f.Lignes(40, false);
  // The first course takes three lines: 3A and 3B for weeks 1 to 3, then 3A alone for weeks 4 to
  // 10. Its frame opens at place 0 without a bottom edge and closes at place 2 without a top edge.
  // The TD group's course has the fourth line and a full frame.
  ASSERT_EQ(lignes.size(), 4u);
  EXPECT_EQ(lignes.Place(0).cadre, ic::CadreSansBas);
  EXPECT_EQ(lignes.Place(0).lignesCouvertes, 2);
  EXPECT_EQ(lignes.Place(2).cadre, ic::CadreSansHaut);
  EXPECT_EQ(lignes.Place(3).cadre, ic::CadrePlein);
}

// A line's period text is made when the line is drawn, after all the rows
// are laid out: each is read on its own course.
TEST_F(ImpCoursListe, TexteDePeriodeLuSurSonCoursAuDessin) {
  // Keeps the text port found at the start and puts it back on destruction, so that a failed
  // ASSERT, which returns from the test early, restores it too.
  struct Retour {
    TypePortTextesCours avant = PortTextesCours();
    ~Retour() { InstallerPortTextesCours(avant); }
  } retour;
  TypePortTextesCours port = retour.avant;
  // Bit n of the mask stands for week n, so the lowest and highest set bits give the period. Weeks
  // 6 to 9 have 6 trailing zeros and 54 leading ones, and 63 - 54 = 9 gives "semaines 6-9". The
  // mask must not be zero, for which there is no first or last week.
  port.LibelleDomaineDates = [](uint64_t semaines, int32_t, int32_t) {
    return "semaines " + std::to_string(std::countr_zero(semaines)) + "-" + std::to_string(63 - std::countl_zero(semaines));
  };
  InstallerPortTextesCours(port);
  const uint32_t a = NouvelleClasse("3A");
  affiches = {CoursPlace(a, 0, Semaines(1, 4), Semaines(1, 4)), CoursPlace(a, 1, Semaines(6, 9), Semaines(6, 9))};
  TProprietes proprietes;
  TFicheImpCoursListe f;
  f.ProprietesDefinition = &proprietes;
  f.Construire();
  f.Reglages().parPeriode = true;
  const auto lignes = f.Lignes(40, false);
  ASSERT_EQ(lignes.size(), 2u);
  EXPECT_EQ(lignes.Ligne(1).textes[ic::TxPeriode], "semaines 6-9");
  EXPECT_EQ(lignes.Ligne(0).textes[ic::TxPeriode], "semaines 1-4");
}

// One form changes the settings and is closed, and a second one built on the same properties must
// find them again.
TEST_F(ImpCoursListe, ReglagesGardesEtDetailsExclusifs) {
  const uint32_t a = NouvelleClasse("3A");
  affiches = {CoursPlace(a, 0, Semaines(1, 4), Semaines(1, 4))};
  TProprietes proprietes;
  {
    TFicheImpCoursListe f;
    // The refusal message is set by the constructor, so it can be tested before Construire. It is
    // empty here because one course is listed.
    ASSERT_TRUE(f.MessageRefus.isEmpty());
    f.ProprietesDefinition = &proprietes;
    f.Construire();
    EXPECT_EQ(f.Reglages().etats, ic::EtatsParDefaut);
    f.CaseParPeriode()->click();
    EXPECT_TRUE(f.Reglages().parPeriode);
    // Ticking the detail by session must clear the detail by period in both the settings and the
    // check box, so the box is tested as well as the flag.
    f.CaseParSeance()->click();
    EXPECT_TRUE(f.Reglages().parSeance);
    EXPECT_FALSE(f.Reglages().parPeriode);
    EXPECT_FALSE(f.CaseParPeriode()->isChecked());
    f.CaseSigneCapacite()->click();
    // The room column is printed: the capacity sign is offered.
    EXPECT_TRUE(f.PanneauSigneCapacite()->isEnabled());
    f.Reglages().etats = 0;
    // Closing as rejected still saves the settings: cancelling the print does not drop them.
    f.done(QDialog::Rejected);
  }
  // The default passed to each read is the opposite of the expected value, or -1 for the states,
  // so a key that was never written fails the test. The empty set is stored as a plain 0, and the
  // fallback to placed courses happens when the next form reads it.
  EXPECT_TRUE(proprietes.LireBoolean("AvecCoursParSeance", false));
  EXPECT_FALSE(proprietes.LireBoolean("AvecSigneCapacite", true));
  EXPECT_EQ(proprietes.LireInteger("EtatsCoursImprimes", -1), 0);
  TFicheImpCoursListe g;
  g.ProprietesDefinition = &proprietes;
  g.Construire();
  EXPECT_TRUE(g.CaseParSeance()->isChecked());
  // An empty set of states comes back as the placed courses.
  EXPECT_EQ(g.Reglages().etats, 1u << uint8_t(ic::Etat::Pose));

  // Only fathers, or nothing listed: no screen.
  affiches.clear();
  // No Construire is needed: the list is empty when the form is constructed, and the message is
  // there at once.
  TFicheImpCoursListe rien;
  EXPECT_FALSE(rien.MessageRefus.isEmpty());
}

TEST_F(ImpCoursListe, PDFDeLaListe) {
  const uint32_t a = NouvelleClasse("Troisième A"), b = NouvelleClasse("Troisième B");
  // Six courses fall on each of the places 0 to 4. One in three, ten in all, also has the second
  // class for weeks 1 to 6, so by period it is cut into weeks 1 to 6 and 7 to 12.
  for (int i = 0; i < 30; ++i) {
    const uint32_t c = CoursPlace(a, uint32_t(i % 5), Semaines(1, 12), Semaines(1, 12));
    if (i % 3 == 0) Lier(c, b, Semaines(1, 6));
    affiches.push_back(c);
  }
  // A course not placed is left out when the planner asks for the placed ones only.
  affiches.push_back(CoursPlace(b, 0, Semaines(1, 2), Semaines(1, 2), TypeEtatCours::APoser));
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/cours.pdf";
  // Stands in for the save dialog, which would wait for a user: it gives the file name and returns
  // true to accept. It refers to the local file name, so the former handler must be back before
  // that name goes away.
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  TProprietes proprietes;
  {
    TFicheImpCoursListe f;
    f.ProprietesDefinition = &proprietes;
    VersPDF(f);
    f.resize(555, 765);
    f.Panneau()->BoutonDonnees(2)->click();
    // The default states let the unplaced course through, giving 30 + 1 = 31. Keeping just the
    // placed state's bit brings the count to 30, and the change acts at once on the form already
    // built.
    EXPECT_EQ(f.CoursAImprimer(2).size(), 31u);
    f.Reglages().etats = 1u << uint8_t(ic::Etat::Pose);
    EXPECT_EQ(f.CoursAImprimer(2).size(), 30u);
    f.CaseParPeriode()->click();
    if (const char* png = std::getenv("VT_PNG_COURS")) f.grab().save(png);
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.done(QDialog::Accepted);
  }
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  ASSERT_TRUE(QFile::exists(fichier));
  // The three tools must be on the path: waitForFinished returns false when a program could not
  // start, which stops the test. qpdf has to exit with 0, so a file that merely draws warnings
  // fails too.
  QProcess info;
  info.start("pdfinfo", {fichier});
  ASSERT_TRUE(info.waitForFinished(20000));
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("Pages:"));
  QProcess qpdf;
  qpdf.start("qpdf", {"--check", fichier});
  ASSERT_TRUE(qpdf.waitForFinished(20000));
  EXPECT_EQ(qpdf.exitCode(), 0);
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
  EXPECT_TRUE(contenu.contains("Liste des cours")) << contenu.left(600).toStdString();
  // The second class's own course is unplaced and filtered out, so its name can come just from the
  // ten courses it was linked to.
  EXPECT_TRUE(contenu.contains("Troisième B")) << contenu.left(600).toStdString();
  // The copy is made when the variable is set, and QFile::copy does not overwrite a file already
  // at that path.
  if (const char* copie = std::getenv("VT_PDF_COURS")) QFile::copy(fichier, copie);
  EXPECT_TRUE(proprietes.LireBoolean("AvecCoursParPeriode", false));
}

// "Tout" prints the whole data choice: the failed course printed with the
// placed ones, the room column printed though the layout is wider than the
// page (its columns narrowed together), and the day with its hours whole in
// a narrow "Place" column, on two lines or in a smaller font.
TEST_F(ImpCoursListe, PDFDeTousLesCoursEtDeToutesLesColonnes) {
  // The five columns before the room add up to 300 + 150 + 300 + 600 + 600 = 1950, or 195 mm in
  // tenths, the limit the width check below uses. The room therefore starts beyond the printable
  // zone and must still appear.
  const std::vector<std::pair<std::string, int>> colonnes{{"ColCoursDuree", 300},   {"ColCoursJourHeure", 150},
                                                          {"ColCoursEtat", 300},    {"ColCoursMatiere", 600},
                                                          {"ColCoursClasse", 600},  {"ColCoursSalle", 400}};
  for (TypeDefinitionColonne d : DefinitionsDeLaSorte(15)) {
    d.Indicateurs = uint8_t(d.Indicateurs & ~ColonneAffichee);
    ASSERT_TRUE(ModifierDefinitionColonne(d));
  }
  uint32_t rang = 1;
  for (const auto& [id, largeur] : colonnes) {
    auto d = RechercherDefinitionColonne(15, id);
    ASSERT_TRUE(d) << id;
    d->Indicateurs = uint8_t(d->Indicateurs | ColonneAffichee);
    d->Rang = rang++;
    d->Largeurs[7] = uint16_t(largeur);
    ASSERT_TRUE(ModifierDefinitionColonne(*d));
  }
  const uint32_t placee = CoursPlace(NouvelleClasse("Placée"), 3, Semaines(1, 4), Semaines(1, 4));
  affiches = {placee, CoursPlace(NouvelleClasse("Échouée"), 0, Semaines(1, 4), Semaines(1, 4), TypeEtatCours::EnEchec)};
  // The text is made with the placed course as the current one, the same way the expected hours
  // are obtained for comparison with the PDF.
  const std::string place = SurCours(placee, [] { return TTextesCours::TexteJourHeure(true); });
  ASSERT_NE(place.find(' '), std::string::npos) << place;
  // Keeps what follows the last space, the hours. The ASSERT above matters: without a space, rfind
  // gives npos, npos + 1 wraps to 0 and the whole text would be searched for.
  const std::string heures = place.substr(place.rfind(' ') + 1);
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/tout.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  {
    TFicheImpCoursListe f;
    TProprietes proprietes;
    f.ProprietesDefinition = &proprietes;
    VersPDF(f);
    f.resize(555, 765);
    f.Panneau()->BoutonDonnees(2)->click();
    // The room column starts past the page.
    ASSERT_LT(f.Panneau()->ListeParametrable()->LargeurZoneMm(), 195);
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  QProcess texte;
  texte.start("pdftotext", {"-layout", fichier, "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  const QString contenu = QString::fromUtf8(texte.readAllStandardOutput());
  for (const char* attendu : {"Placée", "Échouée", "Salle"})
    EXPECT_TRUE(contenu.contains(QString::fromUtf8(attendu))) << attendu << "\n" << contenu.toStdString();
  EXPECT_TRUE(contenu.contains(QString::fromStdString(heures))) << heures << "\n" << contenu.toStdString();
}

// The print's two sort keys: the course list takes them while the rows are
// made and gets its own back after the run, also after a failing one; keys
// equal to the list's sort nothing.
TEST_F(ImpCoursListe, TriDeLImpressionLeTempsDesLignes) {
  // The sort state, the preferences and the sort ports are global and TearDown does not reset
  // them, so they are copied here and put back at the end.
  const TypeEtatTriCours avant = EtatTriCours();
  const TypePreferencesTri preferences = PreferencesTri();
  const TPortsTriCours portsTri = PortsTriCours();
  int actualisations = 0;
  PortsTriCours().ActualiserListeCours = [&] { ++actualisations; };
  PreferencesTri().Cours1 = uint8_t(NumeroColonneCours("ColCoursDuree"));
  PreferencesTri().Cours2 = uint8_t(NumeroColonneCours("ColCoursSalle"));
  std::vector<std::pair<uint8_t, uint8_t>> pendant;
  // Replaces the fixture's port by one that also notes the sort keys in force at the moment the
  // courses are asked for.
  PortsImpressionCoursListe().CoursAffiches = [&] {
    pendant.push_back({EtatTriCours().Premier, EtatTriCours().Second});
    return affiches;
  };
  affiches.push_back(CoursPlace(NouvelleClasse("Troisième A"), 0, Semaines(1, 2), Semaines(1, 2)));
  QTemporaryDir dossier;
  const QString fichier = dossier.path() + "/tri.pdf";
  auto ancien = TPDFQuarlo::InstallerDialogueEnregistrer(
      [&](std::string& f, const std::string&, const std::string&, const std::string&, bool) {
        f = fichier.toStdString();
        return true;
      });
  {
    TFicheImpCoursListe f;
    TProprietes proprietes;
    f.ProprietesDefinition = &proprietes;
    VersPDF(f);
    f.Panneau()->BoutonDonnees(2)->click();
    // Building the form and choosing the data may already have asked for the courses under the
    // list's own keys, so those notes are dropped and what remains comes from the run.
    pendant.clear();
    QTest::mouseClick(f.Panneau()->BoutonExecuter(), Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
  }
  TPDFQuarlo::InstallerDialogueEnregistrer(ancien);
  // An empty record would let the loop pass without checking anything.
  ASSERT_FALSE(pendant.empty());
  for (const auto& [premier, second] : pendant) {
    EXPECT_EQ(premier, PreferencesTri().Cours1);
    EXPECT_EQ(second, PreferencesTri().Cours2);
  }
  EXPECT_EQ(EtatTriCours().Premier, avant.Premier);
  EXPECT_EQ(EtatTriCours().Second, avant.Second);
  // One refresh of the course list is counted for the whole run, taking the print's keys and
  // giving them back included.
  EXPECT_EQ(actualisations, 1);
  // Unwinding destroys the guard before the handler is entered, and its destructor restores the
  // keys. The count goes from 1 to 2.
  try {
    const TTriCoursImprime tri;
    throw std::runtime_error("échec");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(EtatTriCours().Premier, avant.Premier);
  EXPECT_EQ(actualisations, 2);
  // With the preferences equal to the list's own keys, the guard has nothing to change, so the
  // count stays at 2.
  PreferencesTri().Cours1 = avant.Premier;
  PreferencesTri().Cours2 = avant.Second;
  { const TTriCoursImprime tri; }
  EXPECT_EQ(actualisations, 2);
  // The refresh lambda refers to the local counter, so the port must be restored before the test
  // returns.
  PortsTriCours() = portsTri;
  PreferencesTri() = preferences;
  EtatTriCours() = avant;
}

}  // namespace
}  // namespace vt::essai
