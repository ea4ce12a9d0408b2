// The timetable print screen on the three teachers of the fixture: opened
// for its key, it counts the teachers, writes one PDF per teacher, shows
// the preview, refuses the courses' key, and its data frame falls back on
// the choices that have something to print.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QTest>

#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/EnTeteEmail.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RapportVT.h"
#include "printing/product/rules/OptionsCommunes.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/product/RessourcesAImprimer.h"
#include "tests/printing/dialogs/RubriquesEssai.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "domain/weeks/SelectionSemaines.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Drives the timetable print screen as a planner would and checks what comes out: option values,
// captions, messages, and the text, page count and coloured pixels of the PDFs. The usual path is
// FixerDefinition with a key and a property set, Construire, show, clicks through Cliquer and
// Choisir, then ImprimerEnPDF or Lancer. The fixture fills global ports before a test and empties
// them after it. A screen keeps its settings in the property set it was given, so runs that must
// start from the defaults get a fresh one.
class FicheEmploi : public ImpressionEmplois {
 protected:
  // The availabilities, for the marks of the content tab.
  void EnregistrerAutresTables() override {
    ImpressionEmplois::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
  }
  void SetUp() override {
    ImpressionEmplois::SetUp();
    // The base set-up comes first because it creates the teachers listed here.
    ListerLesEnseignants();
    // The timetable display current, as when the main menu prints it: the
    // title's tags name the resource.
    PortsColonnesProduit().NomAffichageCourant = [] { return std::string("GRILLEEDT"); };
  }
  void TearDown() override {
    // The ports are global, so a function left in one would be called by the next test, after the
    // fixture or locals it captured are gone. They are emptied before the base class takes its own
    // data down.
    PortsColonnesProduit().NomAffichageCourant = {};
    PortsImpression().EntreesListe = {};
    PortsImpression().SelectionListe = {};
    ViderInfosListes();
    ImpressionEmplois::TearDown();
  }
  // GoogleTest builds a new fixture for each test, so this set starts empty. As a member it also
  // outlives the screens that receive its address.
  TProprietes proprietes;
};

// Prints with one document per resource, then ties the files back to the teachers by name. The
// total of three together with exactly one file per name rules out a missing, doubled or stray
// document.
TEST_F(FicheEmploi, OnePdfPerTeacherFromTheScreen) {
  TFicheImpressionEmploi fiche;
  // Grants the right to every output, so the PDF button can be chosen without setting up a user's
  // rights.
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  // Nothing selected: the saved choice of the selection falls back on the
  // extraction; all three are counted.
  TFrameImpGrilleChoixDonnees& donnees = *fiche.CadreDonnees();
  // The choices are numbered 0 for the selection, 1 for the extraction and 2 for all the entries;
  // LabelNombre uses the same numbers.
  EXPECT_FALSE(donnees.RadioButton(0)->isEnabled());
  EXPECT_EQ(donnees.Choix, 1);
  EXPECT_EQ(donnees.LabelNombre(2)->text(), "(3)");
  fiche.show();
  QApplication::processEvents();
  vt::essai::GarderCapture(fiche.grab(), "fiche_emploi.png");

  QTemporaryDir dossier;
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCiblePDF), Qt::LeftButton);
  ASSERT_EQ(fiche.CadreCible()->CibleCourante, kCiblePDF);
  // The cast holds because the target registered under kCiblePDF is a TCibleRapportPDF. Its
  // options are set after the click that makes this output current.
  auto* pdf = static_cast<TCibleRapportPDF*>(fiche.Cibles().Cible(kCiblePDF));
  // No file question and no folder opened at the end: either one would wait for a user or leave
  // the test's process. The files go to a temporary folder that is removed with its object.
  pdf->OptionsPDF().DemanderFichier = false;
  pdf->OptionsPDF().OuvertureDossier = false;
  pdf->OptionsPDF().Dossier = dossier.path().toStdString();
  pdf->OptionsPDF().UnDocumentParRessource = true;
  // Read before the run, because Lancer works on options of its own while it prints; the
  // comparison afterwards shows that the screen's values came back.
  const uint16_t filtre = fiche.Emploi().OptionsEmploi().FiltreCours;
  ASSERT_TRUE(fiche.Lancer(false));
  // The run's own options are put back.
  EXPECT_EQ(fiche.Emploi().OptionsEmploi().FiltreCours, filtre);
  EXPECT_FALSE(fiche.Emploi().OptionsEmploi().AutoriserSautPageAnticipe);

  const QStringList fichiers = QDir(dossier.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
  ASSERT_EQ(fichiers.size(), 3) << fichiers.join(",").toStdString();
  for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) {
    const QStringList trouve = fichiers.filter(nom);
    ASSERT_EQ(trouve.size(), 1) << nom;
    const QString chemin = dossier.path() + "/" + trouve.front();
    // A negative result means the page count could not be obtained, and the check is then left out
    // rather than failed. VerifierPDF below follows the same convention, with 0 for a file in
    // order.
    if (const int32_t pages = PagesPDF(chemin); pages >= 0) {
      EXPECT_EQ(pages, 1) << nom;
    }
    if (const int32_t verif = VerifierPDF(chemin); verif >= 0) {
      EXPECT_EQ(verif, 0) << nom;
    }
  }
}

// The mail output's choices show their whole texts in the screen as it
// opens: beside one another they were cut ("Joindre la versio", "Per").
TEST_F(FicheEmploi, MailChoicesShowTheirWholeTexts) {
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  fiche.show();
  QApplication::processEvents();
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
  ASSERT_EQ(fiche.CadreCible()->CibleCourante, kCibleMail);
  // Choosing the mail output shows other panels; the layout must run once more before widths and
  // heights can be measured.
  QApplication::processEvents();
  for (QWidget* panneau : {fiche.CadreCible()->PanelEmail(), fiche.CadreCible()->PanelFormat()})
    for (QAbstractButton* b : panneau->findChildren<QAbstractButton*>())
      if (b->isVisible()) {
        // sizeHint is the room the button needs for its full text, so a smaller width or height
        // means a cut caption. Hidden buttons are passed over, since the layout has given them no
        // final size.
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
        EXPECT_GE(b->height(), b->sizeHint().height()) << b->text().toStdString();
      }
  vt::essai::GarderCapture(fiche.grab(), "fiche_emploi_email.png");
}

// Opens the preview through Lancer(true) and closes it from the hook. The page count is taken
// inside the hook because the report is emptied once the preview is over: 3 pages there, 0 after
// Lancer. Closing the preview makes Lancer return false, which here means that the screen stays
// open and not that something failed.
TEST_F(FicheEmploi, PreviewShowsEveryTeacherAndLeavesTheScreenOpen) {
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  int32_t pages = -1;
  fiche.AvantApercu = [&](TFicheApercuImp& apercu) {
    pages = fiche.Rapport().NombrePages();
    // The rejection is posted and not called at once: the hook runs before the dialog's event
    // loop, and a reject made then would not end a loop that starts later.
    QTimer::singleShot(0, &apercu, [&apercu] { apercu.reject(); });
  };
  EXPECT_FALSE(fiche.Lancer(true));
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(fiche.Rapport().NombrePages(), 0);
}

// The per-page list follows the mode: the grid counts that fill a sheet in
// the grid modes, 1 to 49 lines in the week-line mode, each written into
// its own option.
TEST_F(FicheEmploi, PerPageListFollowsTheMode) {
  // The grid modes offer 12 counts and leave out those such as 5, 7 or 11; mode 3 offers 49. The
  // combo box below must show the same two totals, so a change to this function shows in both
  // places.
  EXPECT_EQ(NombresParPageProposes(0), (std::vector<int32_t>{1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18}));
  EXPECT_EQ(NombresParPageProposes(3).size(), 49u);
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  QComboBox* liste = fiche.ComboBoxNombreGrilleParPage();
  TOptionsImprimableEmploi& o = fiche.Emploi().OptionsEmploi();
  EXPECT_EQ(liste->count(), 12);
  EXPECT_EQ(liste->currentText(), "1");
  // The signal is sent directly with the row's index, found by its text. The index is not the
  // count: "6" is the fifth row, index 4, while the option must receive 6.
  liste->activated(liste->findText("6"));
  EXPECT_EQ(o.NbGrillesMaxParPage, 6);
  fiche.BoutonMode(3)->click();
  EXPECT_EQ(liste->count(), 49);
  EXPECT_EQ(liste->currentText(), "10");
  EXPECT_TRUE(fiche.LabelNombreParPage()->text().startsWith(Q(EcrImpressionEmploiNbreLignesParPage)));
  liste->activated(liste->findText("5"));
  EXPECT_EQ(o.NbLignesParGrille, 5);
  // The 5 chosen in mode 3 went to NbLignesParGrille and left the 6 of the grid modes alone. Were
  // one option shared, going back to mode 0 would show 5.
  EXPECT_EQ(o.NbGrillesMaxParPage, 6);
  fiche.BoutonMode(0)->click();
  // The test did not move the list to this row itself, so seeing 6 after the mode change shows
  // that the list is filled again from the option.
  EXPECT_EQ(liste->currentText(), "6");
  // Writing the option alone does not refresh the list; the click on another grid mode does. As 5
  // is not among the grid counts, no row is current, instead of a nearby count being shown as if
  // it were the setting.
  o.NbGrillesMaxParPage = 5;
  fiche.BoutonMode(1)->click();
  EXPECT_EQ(liste->currentIndex(), -1) << "a count the list does not offer";
}

// The course texts' tree of the content tab: the teachers' group is that
// of the others, the session date is offered on a grid of the period
// only, and a key press on the rooms' node takes them off the blocks.
TEST_F(FicheEmploi, CourseTextsChosenInTheContentTab) {
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  QTreeWidget* arbre = fiche.CadreRubriques()->Arbre()->Arbre();
  // Looks among the top-level nodes for an exact text and gives null when there is none. The
  // assertions use both answers, since a node may be rightly absent in a mode.
  auto noeud = [arbre](const std::string& texte) -> QTreeWidgetItem* {
    for (int i = 0; i < arbre->topLevelItemCount(); ++i)
      if (arbre->topLevelItem(i)->text(0).toStdString() == texte) return arbre->topLevelItem(i);
    return nullptr;
  };
  EXPECT_NE(noeud("Autres enseignants"), nullptr);
  EXPECT_FALSE(fiche.Emploi().OptionsEmploi().Rendu().Actif(kElementEnseignant)) << "a teacher's own kind";
  fiche.BoutonMode(0)->click();
  EXPECT_NE(noeud(EcrImpressionEmploiDateSeance.Texte()), nullptr);
  fiche.BoutonMode(2)->click();
  EXPECT_EQ(noeud(EcrImpressionEmploiDateSeance.Texte()), nullptr);
  TRenduCoursVT& rendu = fiche.Emploi().OptionsEmploi().Rendu();
  // The node is looked up after the last mode change, because changing mode adds and removes nodes
  // and a pointer taken earlier might no longer be valid.
  QTreeWidgetItem* salles = noeud(SupImpChoixRenduSalles.Texte());
  ASSERT_NE(salles, nullptr);
  // The state is compared with what it was and not with a fixed value, so the check holds whatever
  // the default is. The node must be made current first, as the space key acts on the current
  // item.
  const bool avant = rendu.Actif(kElementSalle);
  arbre->setCurrentItem(salles);
  QTest::keyClick(arbre, Qt::Key_Space);
  EXPECT_NE(rendu.Actif(kElementSalle), avant);
  fiche.Onglets()->setCurrentIndex(1);
  vt::essai::GarderCapture(fiche.grab(), "fiche_emploi_contenu.png");
}

// A button of the screen clicked where it is drawn, its tab shown first.
void Cliquer(TFicheImpressionEmploi& fiche, QAbstractButton* b) {
  // Finds the tab page that contains the button and brings it to the front, since a widget on a
  // hidden page cannot be clicked. A button outside the tabs matches no page and the current tab
  // stays.
  for (int i = 0; i < fiche.Onglets()->count(); ++i)
    if (fiche.Onglets()->widget(i)->isAncestorOf(b)) fiche.Onglets()->setCurrentIndex(i);
  QApplication::processEvents();
  // A failed assertion here leaves this helper but not the test that called it: the caller goes on
  // with the next statement, and the failure still counts.
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
  // Six pixels from the left edge, at mid-height, falls on the tick box or the radio circle. The
  // middle of a wide widget may lie beyond its text, where Qt takes no click for a check box.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Picks a row as the planner would. setCurrentIndex does not send activated, so it is emitted by
// hand with the same index. The text must match a whole row, so "1" does not find "10"; a text
// that is not offered fails before the list is changed.
void Choisir(QComboBox* liste, const QString& texte) {
  const int i = liste->findText(texte);
  ASSERT_GE(i, 0) << texte.toStdString();
  liste->setCurrentIndex(i);
  emit liste->activated(i);
}

// The first line of a page's text that holds the text; empty when none.
QString LigneAvec(const QString& page, const QString& texte) {
  // Working line by line tells apart notes printed side by side, which share a text line, from
  // notes printed one under the other. The footnote cases below rely on this.
  for (const QString& ligne : page.split('\n'))
    if (ligne.contains(texte)) return ligne;
  return {};
}

// The screen's run to one PDF file in the folder, through its PDF output
// and its print button; the file's path.
QString ImprimerEnPDF(TFicheImpressionEmploi& fiche, const QString& dossier) {
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCiblePDF), Qt::LeftButton);
  auto* pdf = static_cast<TCibleRapportPDF*>(fiche.Cibles().Cible(kCiblePDF));
  pdf->OptionsPDF().DemanderFichier = false;
  pdf->OptionsPDF().OuvertureDossier = false;
  pdf->OptionsPDF().Dossier = dossier.toStdString();
  // A single document for the whole run, so that SeulPDF has one file to find. The callers pass a
  // temporary folder that is still empty; a PDF already there would spoil the answer.
  pdf->OptionsPDF().UnDocumentParRessource = false;
  // The run is finished when the click returns, so the file can be looked for at once. When the
  // planner is refused, no file is written and the path comes back empty, which callers test
  // before reading pages.
  QTest::mouseClick(fiche.ButtonImprimer(), Qt::LeftButton);
  return SeulPDF(dossier);
}

// Each option set on the screen with the mouse and seen in the PDF it
// writes: the grids a page, one grid repeated over the sheet, the lesson
// numbers of a one-week grid (an orange corner) as the user asks.
TEST_F(FicheEmploi, OptionsSeenInThePdf) {
  const QRgb orange = qRgb(255, 153, 51);
  auto fois = [](const QString& page, const char* nom) { return page.count(QString(nom)); };
  // The month tables of September and October: the others dragged off the
  // month strip.
  auto deuxMois = [](TFicheImpressionEmploi& f) {
    Cliquer(f, f.BoutonMode(4));
    TQLSkinMoisDomaine* bande = f.CadreMois()->DomaineMoisImp()->BandeMois();
    // Read after the change to mode 4, because the strip is hidden in the other modes and its
    // month positions count once it is laid out. The helper below gives the middle of a month,
    // well away from its borders.
    const TGeometrieMois g = bande->Geometrie();
    auto x = [&g](int32_t mois) { return (g.GaucheMois(mois) + g.DroiteMois(mois)) / 2; };
    // The strip starts with 13 months chosen. Dragging from the third to the thirteenth takes off
    // 11 of them, which leaves the first two.
    QTest::mousePress(bande, Qt::LeftButton, {}, QPoint(x(3), bande->height() - 3));
    QTest::mouseRelease(bande, Qt::LeftButton, {}, QPoint(x(13), bande->height() - 3));
  };
  // The session date ticked in the course texts' tree (a grid of the whole
  // period offers it).
  auto dateSeance = [](TFicheImpressionEmploi& f) {
    // Mode 0 comes first: the session date has no node in the weekly mode, so there would be
    // nothing to tick.
    Cliquer(f, f.BoutonMode(0));
    BasculerRubrique(f.Onglets(), *f.CadreRubriques(), EcrImpressionEmploiDateSeance);
    ASSERT_TRUE(f.Emploi().OptionsEmploi().Rendu().Actif(kElementDateSeance));
  };
  // The subject's colour, in which the courses are filled.
  const QRgb matiere = qRgb(255, 192, 128);
  // Written by the case "the last lines as high as the others" and read by the one after it. The
  // two must keep this order; run alone, the second would compare with 0.
  int32_t lignesPleines = 0;
  // Two grids a page in a font too large for the course texts.
  auto grandePolice = [](TFicheImpressionEmploi& f) {
    // The size and the minimum size are both 14, so there is no smaller size to fall back on, and
    // the texts that do not fit must go to the footnotes.
    Choisir(f.ComboBoxNombreGrilleParPage(), "2");
    Choisir(f.CadrePresentation()->ComboBoxTaillePolice(), "14");
    Choisir(f.CadrePresentation()->ComboBoxTailleMinPolice(), "14");
  };
  // One run of the screen: regler sets the options on the open screen and verifier reads the PDF.
  // When refus is set, the run must end with that message and no PDF; verifier is then not called
  // and may be empty. numeroSeance is not a setting of the screen but a user parameter, which the
  // loop writes before the screen is built.
  struct Cas {
    const char* nom;
    bool numeroSeance;
    std::function<void(TFicheImpressionEmploi&)> regler;
    std::function<void(const QString& pdf, const QStringList& pages)> verifier;
    // What the planner is told instead of a PDF.
    const TChaineRessource* refus = nullptr;
  } cas[] = {
      {"one grid a page", false, [](TFicheImpressionEmploi&) {},
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 3);
         EXPECT_EQ(fois(pages[0], "DUPONT"), 1);
       }},
      {"no availability mark unless asked", false, [](TFicheImpressionEmploi&) {},
       [&](const QString&, const QStringList& pages) {
         EXPECT_EQ(fois(pages[0], "+"), 0);
         // A dash also occurs in ordinary text, for instance between a name and a period, so up to
         // three are tolerated here. The case with the unavailabilities marked asks for more than
         // six, which keeps the two results apart.
         EXPECT_LT(fois(pages[0], "-"), 4);
       }},
      {"the wishes marked", false,
       [](TFicheImpressionEmploi& f) { Cliquer(f, f.findChild<QCheckBox*>("CheckBoxVoeux")); },
       [&](const QString&, const QStringList& pages) {
         // DUPONT's wish covers places 12 to 15, that is four places, hence more than three plus
         // signs. MARTIN's page must have none, which shows that marks follow their own teacher.
         EXPECT_GT(fois(pages[0], "+"), 3);
         EXPECT_EQ(fois(pages[1], "+"), 0) << "MARTIN wishes nothing";
       }},
      {"the unavailabilities marked", false,
       [](TFicheImpressionEmploi& f) { Cliquer(f, f.findChild<QCheckBox*>("CheckBoxIndispo")); },
       [&](const QString&, const QStringList& pages) {
         EXPECT_GT(fois(pages[0], "-"), 6);
         EXPECT_EQ(fois(pages[0], "+"), 0);
       }},
      {"two grids a page", false,
       [](TFicheImpressionEmploi& f) { Choisir(f.ComboBoxNombreGrilleParPage(), "2"); },
       [&](const QString&, const QStringList& pages) {
         // Three teachers at two grids a page need two sheets: DUPONT and MARTIN on the first,
         // PETIT alone on the second.
         ASSERT_EQ(pages.size(), 2);
         EXPECT_EQ(fois(pages[0], "DUPONT") + fois(pages[0], "MARTIN"), 2);
       }},
      {"one grid repeated over the sheet", false,
       [](TFicheImpressionEmploi& f) {
         Choisir(f.ComboBoxNombreGrilleParPage(), "2");
         Cliquer(f, f.CheckBoxRepeterMemeGrille());
       },
       [&](const QString&, const QStringList& pages) {
         // The repetition fills a sheet with one teacher, so three teachers need three pages
         // again. DUPONT is named twice on his page and MARTIN not at all.
         ASSERT_EQ(pages.size(), 3);
         EXPECT_EQ(fois(pages[0], "DUPONT"), 2);
         EXPECT_EQ(fois(pages[0], "MARTIN"), 0);
       }},
      {"no lesson number unless asked", false,
       [](TFicheImpressionEmploi& f) { f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 1)); },
       [&](const QString& pdf, const QStringList&) { EXPECT_EQ(PixelsDeCouleurPDF(pdf, 1, orange), 0); }},
      {"lesson numbers of a one-week grid", true,
       [](TFicheImpressionEmploi& f) { f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 1)); },
       [&](const QString& pdf, const QStringList&) { EXPECT_GT(PixelsDeCouleurPDF(pdf, 1, orange), 20); }},
      {"no lesson number over several weeks", true, [](TFicheImpressionEmploi&) {},
       [&](const QString& pdf, const QStringList&) { EXPECT_EQ(PixelsDeCouleurPDF(pdf, 1, orange), 0); }},
      // The courses run weeks 1 to 30.
      {"a grid a week, empty ones too", false,
       [](TFicheImpressionEmploi& f) {
         // Four weeks for three teachers give 12 grids at one a page. Only week 30 has courses, so
         // the next case, which drops the empty weeks, keeps one grid a teacher and 3 pages.
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(30, 33));
         Cliquer(f, f.BoutonMode(2));
       },
       [&](const QString&, const QStringList& pages) { EXPECT_EQ(pages.size(), 12); }},
      {"weeks without courses left out", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(30, 33));
         Cliquer(f, f.BoutonMode(2));
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxDomainesSansCours"));
       },
       [&](const QString&, const QStringList& pages) { EXPECT_EQ(pages.size(), 3); }},
      {"weekly grids by teacher", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 2));
         Cliquer(f, f.BoutonMode(2));
       },
       [&](const QString&, const QStringList& pages) {
         // Two weeks for three teachers give six pages in either order, so the count alone proves
         // nothing. The second page does: by teacher it is DUPONT's week 2, by week, in the next
         // case, it is MARTIN's week 1.
         ASSERT_EQ(pages.size(), 6);
         EXPECT_EQ(fois(pages[1], "DUPONT"), 1);
       }},
      {"weekly grids by week", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 2));
         Cliquer(f, f.BoutonMode(2));
         Cliquer(f, f.findChild<QRadioButton*>("RBOrdGrilleSemaineParSemaine"));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 6);
         EXPECT_EQ(fois(pages[1], "MARTIN"), 1);
       }},
      {"grids of several teachers on a page", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 3));
         Cliquer(f, f.BoutonMode(2));
         Choisir(f.ComboBoxNombreGrilleParPage(), "2");
       },
       [&](const QString&, const QStringList& pages) {
         // Three weeks for three teachers make 9 grids, and 9 at two a page fill 5 pages, the last
         // one half used. The second page then holds DUPONT's third week beside MARTIN's first,
         // hence two names in total.
         ASSERT_EQ(pages.size(), 5);
         EXPECT_EQ(fois(pages[1], "DUPONT") + fois(pages[1], "MARTIN"), 2);
       }},
      {"a page break at each teacher", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 3));
         Cliquer(f, f.BoutonMode(2));
         Choisir(f.ComboBoxNombreGrilleParPage(), "2");
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxSautPageChaqueRessource"));
       },
       [&](const QString&, const QStringList& pages) {
         // With the break, a teacher's three weeks take two pages, so 6 in all instead of 5. The
         // second page has DUPONT's third week alone, and MARTIN starts on the next.
         ASSERT_EQ(pages.size(), 6);
         EXPECT_EQ(fois(pages[1], "MARTIN"), 0);
       }},
      {"month tables by teacher", false, deuxMois,
       [&](const QString&, const QStringList& pages) {
         // Two months for three teachers. By teacher, the second page is DUPONT's second month; in
         // the next case, by month, it is MARTIN's first.
         ASSERT_EQ(pages.size(), 6);
         EXPECT_EQ(fois(pages[1], "DUPONT"), 1);
       }},
      {"month tables by month", false,
       [&](TFicheImpressionEmploi& f) {
         deuxMois(f);
         Cliquer(f, f.findChild<QRadioButton*>("RBOrdGrilleMoisParMois"));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 6);
         EXPECT_EQ(fois(pages[1], "MARTIN"), 1);
       }},
      {"week lines named by their number", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(29, 33));
         Cliquer(f, f.BoutonMode(3));
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxLibSemaineEnNumero"));
       },
       [&](const QString&, const QStringList& pages) {
         // The period's first and last weeks are both on the first page, so the five lines stand
         // together and the empty weeks 31 to 33 are printed too. The next case ticks one more box
         // and the lines stop at week 30.
         EXPECT_TRUE(pages[0].contains("S 29"));
         EXPECT_TRUE(pages[0].contains("S 33"));
       }},
      {"week lines without courses left out", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(29, 33));
         Cliquer(f, f.BoutonMode(3));
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxLibSemaineEnNumero"));
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxSemaineSansCours"));
       },
       [&](const QString&, const QStringList& pages) {
         EXPECT_TRUE(pages[0].contains("S 30"));
         EXPECT_FALSE(pages[0].contains("S 31"));
       }},
      {"the rooms left out of the course texts", false,
       [](TFicheImpressionEmploi& f) {
         BasculerRubrique(f.Onglets(), *f.CadreRubriques(), SupImpChoixRenduSalles);
         ASSERT_FALSE(f.Emploi().OptionsEmploi().Rendu().Actif(kElementSalle));
       },
       [&](const QString&, const QStringList& pages) {
         // The subject must still be there: without this check, a page that lost its courses would
         // also pass the test on the missing room.
         EXPECT_TRUE(pages[0].contains("MATHEMATIQUES"));
         EXPECT_FALSE(pages[0].contains("B12"));
       }},
      // Weeks 1 and 2: a session's dates in a grid of the period only.
      {"the session dates of a grid of the period", false,
       [&](TFicheImpressionEmploi& f) {
         // Over two weeks a session has two dates, which the single grid of the period joins into
         // one text. A weekly grid stands for one week, so the next case expects no such text even
         // with the date ticked beforehand.
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 2));
         dateSeance(f);
       },
       [&](const QString&, const QStringList& pages) { EXPECT_TRUE(pages[0].contains("du 07 au 14 sept.")); }},
      {"no session dates in weekly grids, though ticked", false,
       [&](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 2));
         dateSeance(f);
         // The date is ticked in mode 0 and the mode changed afterwards. The order matters: in
         // mode 2 the node is gone, and dateSeance would itself go back to mode 0.
         Cliquer(f, f.BoutonMode(2));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 6);
         EXPECT_FALSE(pages[0].contains("du 07 au 14 sept."));
         EXPECT_FALSE(pages[0].contains("sept.\n")) << pages[0].toStdString();
       }},
      // Mode 1 splits each teacher's year where the courses end (week 30).
      {"a grid for each different timetable", false, [](TFicheImpressionEmploi& f) { Cliquer(f, f.BoutonMode(1)); },
       [&](const QString&, const QStringList& pages) {
         // Two different timetables for each of the three teachers make six pages. The second page
         // is the part of DUPONT's year after week 30, so it has his name and a period but no
         // course.
         ASSERT_EQ(pages.size(), 6);
         EXPECT_TRUE(pages[1].contains("DUPONT - du 05 avril au 04 septembre 2027"));
         EXPECT_FALSE(pages[1].contains("MATHEMATIQUES"));
       }},
      {"timetables without courses left out", false,
       [](TFicheImpressionEmploi& f) {
         Cliquer(f, f.BoutonMode(1));
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxDomainesSansCours"));
       },
       [&](const QString&, const QStringList& pages) {
         // With the empty parts dropped, three pages remain and the second is now MARTIN's part
         // with courses, where the case before had DUPONT's empty one.
         ASSERT_EQ(pages.size(), 3);
         EXPECT_TRUE(pages[1].contains("MARTIN - du 07 septembre 2026 au 03 avril 2027"));
       }},
      {"empty grids of the period printed", false,
       [](TFicheImpressionEmploi& f) { f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(31, 33)); },
       [&](const QString&, const QStringList& pages) {
         // No course runs in weeks 31 to 33, yet one blank grid a teacher is printed as long as
         // the box is not ticked. The next case ticks it, and the run has nothing left to print.
         ASSERT_EQ(pages.size(), 3);
         EXPECT_FALSE(pages[0].contains("MATHEMATIQUES"));
       }},
      {"empty grids of the period left out: nothing to print", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(31, 33));
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxDomainesSansCours"));
       },
       {}, &ImpressionAucuneDonneeAImprimer},
      // Nobody works on Saturdays.
      {"every working day", false, [](TFicheImpressionEmploi&) {},
       [&](const QString&, const QStringList& pages) { EXPECT_TRUE(pages[0].contains("samedi")); }},
      {"the hours and days without courses left out", false,
       [](TFicheImpressionEmploi& f) { Cliquer(f, f.findChild<QCheckBox*>("CheckBoxPlagesUtiles")); },
       [&](const QString&, const QStringList& pages) {
         // Friday must stay while Saturday goes, which shows that the option drops the days
         // without courses and not the end of the week as such.
         EXPECT_FALSE(pages[0].contains("samedi"));
         EXPECT_TRUE(pages[0].contains("vendredi"));
       }},
      {"every date of a month table", false, deuxMois,
       [&](const QString&, const QStringList& pages) { EXPECT_TRUE(pages[0].contains("sam. 12")); }},
      {"the dates without courses left out", false,
       [&](TFicheImpressionEmploi& f) {
         deuxMois(f);
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxJoursSansCours"));
       },
       [&](const QString&, const QStringList& pages) {
         EXPECT_FALSE(pages[0].contains("sam. "));
         EXPECT_TRUE(pages[0].contains("ven. 11"));
       }},
      // PETIT's grid, alone on the second page, drawn at half a page or
      // at the whole page.
      {"grids at their size for two a page", false,
       [](TFicheImpressionEmploi& f) { Choisir(f.ComboBoxNombreGrilleParPage(), "2"); },
       [&](const QString& pdf, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         // The area filled with the subject's colour measures how large the grid is drawn. At half
         // a page it must stay under 2500 pixels, and enlarged, in the next case, it must exceed
         // 3000; the gap between the limits leaves room for small drawing differences.
         EXPECT_LT(PixelsDeCouleurPDF(pdf, 2, matiere), 2500);
       }},
      {"grids enlarged to fill the page", false,
       [](TFicheImpressionEmploi& f) {
         Choisir(f.ComboBoxNombreGrilleParPage(), "2");
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxMaximiserGrille"));
       },
       [&](const QString& pdf, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         EXPECT_GT(PixelsDeCouleurPDF(pdf, 2, matiere), 3000);
       }},
      // Weeks 1 to 12 in lines of five: weeks 11 and 12 on each teacher's
      // third page, drawn as five lines or filling the page.
      {"the last lines as high as the others", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 12));
         Cliquer(f, f.BoutonMode(3));
         Choisir(f.ComboBoxNombreGrilleParPage(), "5");
       },
       [&](const QString& pdf, const QStringList& pages) {
         // Twelve weeks in lines of five split into 5, 5 and 2, so three pages a teacher and nine
         // in all. Page 1 is full and page 3 has DUPONT's last two weeks.
         ASSERT_EQ(pages.size(), 9);
         lignesPleines = PixelsDeCouleurPDF(pdf, 1, matiere);
         const int32_t dernieres = PixelsDeCouleurPDF(pdf, 3, matiere);
         // Two lines out of five, kept at the same height, give about 40 % of a full page's
         // colour, which is under the half allowed. The next case stretches the two lines over the
         // page and expects more than three quarters.
         EXPECT_LT(dernieres, lignesPleines / 2) << lignesPleines;
       }},
      {"the last lines filling the page", false,
       [](TFicheImpressionEmploi& f) {
         f.Emploi().OptionsEmploi().FixerDomaine(D::Plage(1, 12));
         Cliquer(f, f.BoutonMode(3));
         Choisir(f.ComboBoxNombreGrilleParPage(), "5");
         Cliquer(f, f.findChild<QCheckBox*>("CheckBoxMaximiserLigne"));
       },
       [&](const QString& pdf, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 9);
         EXPECT_GT(PixelsDeCouleurPDF(pdf, 3, matiere), lignesPleines * 3 / 4) << lignesPleines;
       }},
      // A large font: the course texts go to numbered footnotes.
      {"no footnotes", false,
       [&](TFicheImpressionEmploi& f) {
         grandePolice(f);
         Cliquer(f, f.BoutonRenvois(0));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         // The pages are joined before counting, so a note number anywhere in the document would
         // be seen.
         EXPECT_EQ(fois(pages.join(""), "(1)"), 0);
       }},
      {"footnotes under each grid", false,
       [&](TFicheImpressionEmploi& f) {
         grandePolice(f);
         Cliquer(f, f.BoutonRenvois(1));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         // The numbering starts again at 1 for each grid: the first page has two grids, DUPONT's
         // and MARTIN's, and so two notes numbered (1).
         EXPECT_EQ(fois(pages[0], "(1) MATHEMATIQUES - B12"), 2);
       }},
      {"footnotes after each page", false,
       [&](TFicheImpressionEmploi& f) {
         grandePolice(f);
         Cliquer(f, f.BoutonRenvois(2));
       },
       [&](const QString&, const QStringList& pages) {
         // Each of the two pages of grids is followed by a page of notes. The second page carries
         // the notes of the first two grids and no day name, since no grid is drawn there; the
         // fourth carries PETIT's.
         ASSERT_EQ(pages.size(), 4);
         EXPECT_EQ(fois(pages[1], "(1) MATHEMATIQUES - B12"), 2);
         EXPECT_FALSE(pages[1].contains("lundi"));
         EXPECT_EQ(fois(pages[3], "(1) MATHEMATIQUES"), 1);
         EXPECT_EQ(LigneAvec(pages[1], "(1) MATHEMATIQUES").count("(1)"), 1) << "one grid's under the other's";
       }},
      {"footnotes laid out like the grids", false,
       [&](TFicheImpressionEmploi& f) {
         grandePolice(f);
         Cliquer(f, f.BoutonRenvois(2));
         Cliquer(f, f.CheckBoxRenvoisParBloc());
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 4);
         // The page count is the same as in the case before, so the arrangement is read from one
         // text line: both teachers' first notes are on it, where the stacked layout had one.
         EXPECT_EQ(LigneAvec(pages[1], "(1) MATHEMATIQUES").count("(1) MATHEMATIQUES - B12"), 2) << "side by side";
       }},
      {"footnotes grouped at the end", false,
       [&](TFicheImpressionEmploi& f) {
         grandePolice(f);
         Cliquer(f, f.BoutonRenvois(3));
       },
       [&](const QString&, const QStringList& pages) {
         // Two pages of grids, then one page with the notes of the three teachers. The names are
         // checked there because the notes are no longer next to the grid they belong to.
         ASSERT_EQ(pages.size(), 3);
         for (const char* nom : {"DUPONT", "MARTIN", "PETIT"}) EXPECT_TRUE(pages[2].contains(nom)) << nom;
         EXPECT_EQ(fois(pages[2], "(1) MATHEMATIQUES"), 3);
         EXPECT_EQ(fois(pages[0] + pages[1], "(1) MATHEMATIQUES"), 0);
       }},
  };
  // DUPONT wishes for Monday's places 12 to 15 and is unavailable on
  // Tuesday's (no course there).
  Disponibilite(profs[0], GRVoeu, 12, 15);
  Disponibilite(profs[0], GRDisponibilite, 32, 35);
  // Collects the messages of the runs below, so that a refusal can be read instead of waiting for
  // an answer.
  MessagesNotes messages;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // This parameter belongs to the user and not to the screen, so a fresh screen would not reset
    // it. It is written on each pass, for the cases that want false too, and put back after the
    // loop.
    ParametresUtilisateur().DefinirNumeroOrdreSeance(c.numeroSeance);
    // A new set for each case: the screen keeps its settings there, so a shared one would carry
    // one case's options into the next. It is declared before the screen, which holds its address,
    // and is therefore destroyed after it.
    TProprietes reglages;
    TFicheImpressionEmploi fiche;
    fiche.DroitCible = [](uint8_t) { return true; };
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    fiche.show();
    QApplication::processEvents();
    // Comes after show because the settings made with Cliquer need buttons that are visible and
    // enabled.
    c.regler(fiche);
    QTemporaryDir dossier;
    // Cleared after the settings are made, so what is read below comes from the print itself.
    messages.textes.clear();
    const QString pdf = ImprimerEnPDF(fiche, dossier.path());
    if (c.refus) {
      EXPECT_TRUE(pdf.isEmpty());
      EXPECT_TRUE(messages.Contient(*c.refus)) << messages.textes;
      continue;
    }
    ASSERT_FALSE(pdf.isEmpty()) << messages.textes;
    const QStringList pages = TextePagesPDF(pdf);
    if (pages.isEmpty()) continue;  // no poppler tools
    // Setting the VT_PAGES environment variable prints the text of the pages, a help when writing
    // the expectations of a new case.
    if (qEnvironmentVariableIsSet("VT_PAGES")) qDebug().noquote() << pages.join("\n=====\n");
    c.verifier(pdf, pages);
  }
  ParametresUtilisateur().DefinirNumeroOrdreSeance(false);
}

// The boxes the planner ticks come back ticked at the next opening, from
// the screen's property set.
TEST_F(FicheEmploi, SettingsKeptFromOneOpeningToTheNext) {
  const char* boites[] = {"CheckBoxIndispo",          "CheckBoxVoeux",
                          "CheckBoxPlagesUtiles",     "CheckBoxDomainesSansCours",
                          "CheckBoxMaximiserGrille",  "CheckBoxSautPageChaqueRessource",
                          "RBOrdGrilleSemaineParSemaine"};
  TProprietes reglages;
  {
    TFicheImpressionEmploi fiche;
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    fiche.show();
    QApplication::processEvents();
    // Weekly grids, two a page, are set before the boxes: some of them have a meaning only there,
    // and Cliquer fails on a button that is hidden or disabled.
    Cliquer(fiche, fiche.BoutonMode(2));
    Choisir(fiche.ComboBoxNombreGrilleParPage(), "2");
    for (const char* nom : boites) {
      auto* b = fiche.findChild<QAbstractButton*>(nom);
      ASSERT_NE(b, nullptr) << nom;
      // With an empty set the boxes start unticked. Without this check, a box ticked by default
      // would look as if it had been remembered.
      EXPECT_FALSE(b->isChecked()) << nom;
      Cliquer(fiche, b);
      EXPECT_TRUE(b->isChecked()) << nom;
    }
    // The close button ends the first opening and leaves the choices in reglages. The first screen
    // is then destroyed at the end of the block, before the second reads the same set.
    QTest::mouseClick(fiche.ButtonFermer(), Qt::LeftButton);
  }
  // The second screen is not shown: Construire alone must restore the choices, and the state of a
  // button can be read without displaying it.
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
  ASSERT_TRUE(fiche.Construire());
  EXPECT_TRUE(fiche.BoutonMode(2)->isChecked());
  EXPECT_EQ(fiche.ComboBoxNombreGrilleParPage()->currentText(), "2");
  for (const char* nom : boites) EXPECT_TRUE(fiche.findChild<QAbstractButton*>(nom)->isChecked()) << nom;
}

// The footnote buttons follow the grids a page and the repetition: under
// each grid while fewer than 3 grids share a page (the planner told when
// more take it away), at the end while the grids are laid out alike.
TEST_F(FicheEmploi, FootnotesFollowTheGridsAPage) {
  std::string messages;
  // Every message is answered with OK and its text is appended, so one step may add several. The
  // function captures a local variable by reference, which is why the former one is put back at
  // the end of the test.
  auto ancienne = InstallerBoiteDeDialogue([&messages](const std::string& texte, const std::string&, bool, int32_t,
                                                       int32_t, int32_t, TObject*, uint32_t, uint8_t) {
    messages += texte;
    return BD_ReponseOK;
  });
  TProprietes reglages;
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  TOptionsImprimableEmploi& o = fiche.Emploi().OptionsEmploi();
  Cliquer(fiche, fiche.BoutonRenvois(1));
  EXPECT_EQ(o.GestionRenvois, 1);
  EXPECT_TRUE(fiche.LabelInfoNbLignesSousGrille()->text().contains("3"));
  // Laying the notes out like the grids needs at least two grids on the sheet.
  EXPECT_FALSE(fiche.CheckBoxRenvoisParBloc()->isEnabled()) << "one grid a page";
  // The counts are applied to the same screen one after the other, so the order matters. From
  // "under each grid" (1), two a page keeps 1; four forbids it, moves to 2 and tells the planner;
  // one a page allows it again but leaves the choice at 2, without a message.
  struct Cas {
    const char* nombre;
    bool sousGrille, parBloc;
    uint8_t renvois;
    bool message;
  } cas[] = {
      {"2", true, true, 1, false},
      {"4", false, true, 2, true},
      {"1", true, false, 2, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nombre);
    messages.clear();
    Choisir(fiche.ComboBoxNombreGrilleParPage(), c.nombre);
    EXPECT_EQ(fiche.BoutonRenvois(1)->isEnabled(), c.sousGrille);
    EXPECT_EQ(fiche.CheckBoxRenvoisParBloc()->isEnabled(), c.parBloc);
    EXPECT_EQ(o.GestionRenvois, c.renvois);
    EXPECT_TRUE(fiche.BoutonRenvois(c.renvois)->isChecked());
    EXPECT_EQ(messages.find(SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille.Texte()) != std::string::npos,
              c.message)
        << messages;
  }
  // Laid out like the grids: "at the end" gives way to "after each page".
  Choisir(fiche.ComboBoxNombreGrilleParPage(), "2");
  Cliquer(fiche, fiche.BoutonRenvois(3));
  EXPECT_EQ(o.GestionRenvois, 3);
  Cliquer(fiche, fiche.CheckBoxRenvoisParBloc());
  EXPECT_FALSE(fiche.BoutonRenvois(3)->isEnabled());
  // The button for 3 is disabled while it is the current choice, so the option must move as well;
  // otherwise the screen would print a layout that it no longer offers.
  EXPECT_EQ(o.GestionRenvois, 2);
  EXPECT_TRUE(fiche.BoutonRenvois(2)->isChecked());
  // The week lines suspend that layout, and say so; the grid modes do not.
  messages.clear();
  Cliquer(fiche, fiche.BoutonMode(1));
  EXPECT_EQ(messages, "");
  Cliquer(fiche, fiche.BoutonMode(3));
  EXPECT_NE(messages.find(SupImpressionMsgOptionsIncompatiblesSuspendRenvoisAgencer.Texte()), std::string::npos)
      << messages;
  EXPECT_TRUE(fiche.CheckBoxRenvoisParBloc()->isHidden());
  EXPECT_TRUE(fiche.BoutonRenvois(1)->isEnabled()) << "under each line of weeks";
  InstallerBoiteDeDialogue(ancienne);
}

// "Un tableau par mois": the month editor takes the weeks' place with the
// months the print weeks cover; the months left chosen after a drag over
// the strip are the tables printed, one a teacher and a month.
TEST_F(FicheEmploi, MonthTablesPrintTheMonthsChosen) {
  TProprietes reglages;
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  EXPECT_FALSE(fiche.CadreMois()->isVisible());
  Cliquer(fiche, fiche.BoutonMode(4));
  ASSERT_EQ(fiche.Emploi().OptionsEmploi().GrilleAImprimer, 4);
  EXPECT_TRUE(fiche.CadreMois()->isVisible());
  EXPECT_FALSE(fiche.CadreSemaines()->isVisible());
  // Weeks 1 to 52 from Monday 7 September 2026: September to September.
  EXPECT_EQ(fiche.CadreMois()->PanelCompteurMois()->text(), "13");
  // The strip's geometry is read once the month editor is visible, and a month is aimed at by the
  // middle of its cell.
  TQLSkinMoisDomaine* bande = fiche.CadreMois()->DomaineMoisImp()->BandeMois();
  const TGeometrieMois g = bande->Geometrie();
  auto x = [&g](int32_t mois) { return (g.GaucheMois(mois) + g.DroiteMois(mois)) / 2; };
  const int y = bande->height() - 3;
  QTest::mousePress(bande, Qt::LeftButton, {}, QPoint(x(3), y));
  QTest::mouseRelease(bande, Qt::LeftButton, {}, QPoint(x(13), y));
  // Thirteen months less the eleven dragged over, from the third to the thirteenth.
  EXPECT_EQ(fiche.CadreMois()->PanelCompteurMois()->text(), "2");
  const auto& mois = fiche.Emploi().OptionsEmploi().Mois;
  // Month n has bit n, and bit 0 is not used: months 1 and 2 of the strip give 2 + 4 = 6, written
  // 110 in binary.
  EXPECT_EQ(mois[0], 0b110) << "September and October";
  EXPECT_EQ(mois[1], 0);
  vt::essai::GarderCapture(fiche.grab(), "fiche_emploi_mois.png");
  QTemporaryDir dossier;
  const QString pdf = ImprimerEnPDF(fiche, dossier.path());
  ASSERT_FALSE(pdf.isEmpty());
  const QStringList pages = TextePagesPDF(pdf);
  if (pages.isEmpty()) return;
  // Two months for three teachers, one table a page. The first and last pages show that the order
  // is by teacher.
  ASSERT_EQ(pages.size(), 6);
  EXPECT_TRUE(pages[0].contains("DUPONT"));
  EXPECT_TRUE(pages[5].contains("PETIT"));
}

// The courses' tab prints the timetable of the resource its grids show
// first, named in place of the data choice, and refuses when they show none.
TEST_F(FicheEmploi, CoursesTabPrintsTheResourceItsGridShows) {
  auto& port = PortsImpression().RessourceGrilleEmploi;
  uint32_t montree = 0;
  // The function reads montree at each call, so the same port first answers that no resource is
  // shown and then, after the assignment below, names MARTIN.
  port = [&montree] { return montree; };
  {
    TFicheImpressionEmploi fiche;
    fiche.FixerDefinition({"COURS", "GRILLEKVD"}, nullptr, nullptr);
    EXPECT_FALSE(fiche.Construire()) << "no resource shown";
    // Construire reports a refusal through its result and leaves the reason in MessageRefus; the
    // caller is the one to show it.
    EXPECT_EQ(fiche.MessageRefus, Q(ImpressionAucuneDonneeAImprimer));
  }
  montree = profs[1];
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"COURS", "GRILLEKVD"}, nullptr, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  EXPECT_EQ(fiche.RessourceAffichee, profs[1]);
  // The key says COURS, but the genre comes from the resource shown: a teacher gives a teacher's
  // timetable.
  EXPECT_EQ(fiche.GenreImpression, kGenreImpProfesseur);
  fiche.show();
  QApplication::processEvents();
  EXPECT_TRUE(fiche.PanelNomRessourceCoursCourant()->isVisible());
  EXPECT_TRUE(fiche.PanelNomRessourceCoursCourant()->text().contains("MARTIN"));
  EXPECT_FALSE(fiche.CadreDonnees()->isVisible());
  QTemporaryDir dossier;
  const QString pdf = ImprimerEnPDF(fiche, dossier.path());
  // Emptied before the assertions that may end the test, as the function refers to a local
  // variable that would no longer exist.
  port = {};
  ASSERT_FALSE(pdf.isEmpty());
  const QStringList pages = TextePagesPDF(pdf);
  if (pages.isEmpty()) return;
  ASSERT_EQ(pages.size(), 1);
  EXPECT_TRUE(pages[0].contains("MARTIN"));
  EXPECT_FALSE(pages[0].contains("DUPONT"));
}

// A diploma BTS with its TD1, each with a course of its own teacher
// (LEBLANC the diploma's, LENOIR the TD's): the timetable screen's course
// filter and grouping of a diploma's parts, set with the mouse, seen in
// the PDF; the planner told when the grouping suspends the filter and when
// leaving the selection ends the grouping.
class FiltreEmploiDiplomes : public FicheEmploi {
 protected:
  void SetUp() override {
    FicheEmploi::SetUp();
    // A fatal assertion in the helper leaves the helper alone, so the failure is checked before
    // its results are used to fill the ports.
    DiplomeEtSonTD();
    if (HasFatalFailure()) return;
    // Replaces the list of teachers set by the parent fixture. The diploma comes by its own entry
    // and the TD by its link to the diploma, which is how the cases select them.
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) { return TCardinalDynArray{entree[diplome], lienTD}; };
    // Returns the member as it is at the time of the call, so a test assigns selection before it
    // opens the screen.
    PortsImpression().SelectionListe = [this](uint8_t) { return selection; };
    ancienne = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                               int32_t, TObject*, uint32_t, uint8_t) {
      messages += texte;
      return BD_ReponseOK;
    });
  }
  void TearDown() override {
    // The former dialog function returns first, then the parent empties the ports; both kinds of
    // function refer to this fixture.
    InstallerBoiteDeDialogue(ancienne);
    FicheEmploi::TearDown();
  }
  TCardinalDynArray selection;
  std::string messages;
  TBoiteDeDialogue ancienne;
};

// A group GRP of the diploma BTS with a course of its own (LEGROS's): the
// courses of its components printed with it, and its components recalled
// at the foot of its grid.
TEST_F(FiltreEmploiDiplomes, GroupComponentsSeenInThePdf) {
  const uint32_t groupe = Afficher(Creer(G::Groupe, "GRP"));
  ASSERT_NE(Lier(groupe, diplome), 0u);
  CoursPlace(30, {groupe, Creer(G::Professeur, "LEGROS")});
  selection = {entree[groupe]};
  // The filter is a set of bits. Bit 0, the resource's own courses, is on from the start; the
  // components' box adds bit 7, hence 1 + 128 = 0x81. The recall at the foot is a separate option
  // and leaves the filter at 1.
  struct Cas {
    const char* nom;
    std::vector<const char*> cases;
    uint16_t filtre;
    bool leblanc, rappel;
  } cas[] = {
      {"the group's own courses", {}, 1, false, false},
      {"and its components'", {"CheckBoxPourRegroupementCoursComposantes"}, 0x81, true, false},
      {"its components recalled at the foot", {"CheckBoxListeComposant"}, 1, false, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TProprietes reglages;
    TFicheImpressionEmploi fiche;
    fiche.DroitCible = [](uint8_t) { return true; };
    fiche.FixerDefinition({"GROUPES", "GRILLEKVD"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    fiche.show();
    QApplication::processEvents();
    EXPECT_TRUE(fiche.findChild<QCheckBox*>(NomCaseFiltreCours(1))->isHidden()) << "a diploma's boxes";
    for (const char* nom : c.cases) Cliquer(fiche, fiche.findChild<QCheckBox*>(nom));
    EXPECT_EQ(fiche.Emploi().OptionsEmploi().FiltreCours, c.filtre);
    QTemporaryDir dossier;
    const QString pdf = ImprimerEnPDF(fiche, dossier.path());
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList pages = TextePagesPDF(pdf);
    if (pages.isEmpty()) continue;  // no poppler tools
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains("LEGROS"));
    // LEBLANC teaches the diploma's course, so his name appears only when the courses of the
    // components are printed with the group's.
    EXPECT_EQ(pages[0].contains("LEBLANC"), c.leblanc);
    // The diploma named in its course's text, and under the grid.
    EXPECT_EQ(pages[0].count("BTS"), int(c.leblanc) + int(c.rappel)) << pages[0].toStdString();
  }
}

TEST_F(FiltreEmploiDiplomes, CourseFilterAndGroupingSeenInThePdf) {
  PartiesLiees();
  ASSERT_FALSE(HasFatalFailure());
  CalendrierDuDiplome();
  ASSERT_FALSE(HasFatalFailure());
  const TCardinalDynArray bts{entree[diplome]}, btsEtTD{entree[diplome], lienTD}, td1{lienTD}, opt1{lienOption};
  // Clicking box n flips bit n of the filter, and bit 0 is on at the start. Clicking 1 gives 1 + 2
  // = 3; clicking 0 then 1 takes the first bit off and gives 2; clicking 8 gives 1 + 256 = 257.
  // The number 9 is not a bit: it stands for the calendar's box, so the filter stays at 1 in that
  // case.
  struct Cas {
    const char* nom;
    TCardinalDynArray selection;
    std::vector<int> cases;  // the filter boxes clicked (8 the grouping), 9 the calendar's periods
    uint16_t filtre;
    const char* enseignants;  // whose courses print, of LEBLANC, LENOIR and LEGRIS
    int32_t cours, pages;
    const TChaineRessource* message;  // what the planner is told, if anything
  } cas[] = {
      {"the diploma's own courses", bts, {}, 1, "LEBLANC", 1, 1, nullptr},
      {"and its TD's", bts, {1}, 3, "LEBLANC LENOIR", 2, 1, nullptr},
      {"its TD's only", bts, {0, 1}, 2, "LENOIR", 1, 1, nullptr},
      {"and its options'", bts, {2}, 5, "LEBLANC LEGRIS", 2, 1, nullptr},
      {"a TD printed apart", btsEtTD, {}, 1, "LEBLANC LENOIR", 2, 2, nullptr},
      {"a TD grouped with its diploma", btsEtTD, {8}, 257, "LEBLANC LENOIR", 2, 1,
       &SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours},
      // TD2 within TD1 and OPT2 within OPT1 have a course each, no teacher.
      {"a TD's own courses", td1, {}, 1, "LENOIR", 1, 1, nullptr},
      {"and its diploma's", td1, {3}, 9, "LENOIR LEBLANC", 2, 1, nullptr},
      {"and its linked parts'", td1, {4}, 17, "LENOIR", 2, 1, nullptr},
      {"an option's own courses", opt1, {}, 1, "LEGRIS", 1, 1, nullptr},
      {"and its diploma's", opt1, {5}, 33, "LEGRIS LEBLANC", 2, 1, nullptr},
      {"and its linked parts'", opt1, {6}, 65, "LEGRIS", 2, 1, nullptr},
      {"the calendar's periods at the foot", bts, {9}, 1, "LEBLANC", 1, 1, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    messages.clear();
    selection = c.selection;
    TProprietes reglages;
    TFicheImpressionEmploi fiche;
    fiche.DroitCible = [](uint8_t) { return true; };
    fiche.FixerDefinition({"CLASSES", "GRILLEKVD"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    fiche.show();
    QApplication::processEvents();
    // The selection is not empty, so the screen opens on it and not on the extraction. The cases
    // count on this to print just the entries they select.
    ASSERT_EQ(fiche.CadreDonnees()->Choix, kChoixSelection);
    auto* regroupement = fiche.findChild<QWidget*>("GroupBoxPartieDiplome");
    EXPECT_EQ(!regroupement->isHidden(), c.selection != bts) << "grouping offered for parts selected";
    EXPECT_TRUE(fiche.findChild<QCheckBox*>("CheckBoxPourRegroupementCoursComposantes")->isHidden());
    for (int bit : c.cases)
      Cliquer(fiche, fiche.findChild<QCheckBox*>(bit == 9 ? "CheckBoxCalendrierBasPage" : NomCaseFiltreCours(bit)));
    EXPECT_EQ(fiche.Emploi().OptionsEmploi().FiltreCours, c.filtre);
    // When no message is expected, the search is for a question mark and must find nothing.
    EXPECT_EQ(messages.find(c.message ? c.message->Texte() : "?") != std::string::npos, c.message != nullptr)
        << messages;
    // The grouping hides the filter it replaces.
    EXPECT_EQ(fiche.findChild<QWidget*>("PanelOptions")->isHidden(), c.filtre == 257);
    if (c.selection == btsEtTD && c.filtre == 1) {
      fiche.Onglets()->setCurrentIndex(1);
      QApplication::processEvents();
      vt::essai::GarderCapture(fiche.grab(), "fiche_emploi_diplomes_contenu.png");
    }
    QTemporaryDir dossier;
    const QString pdf = ImprimerEnPDF(fiche, dossier.path());
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList pages = TextePagesPDF(pdf);
    if (pages.isEmpty()) continue;  // no poppler tools
    const QString tout = pages.join("\n");
    if (qEnvironmentVariableIsSet("VT_PAGES")) qDebug().noquote() << tout;
    const QString enseignants = c.enseignants;
    for (const char* nom : {"LEBLANC", "LENOIR", "LEGRIS"}) EXPECT_EQ(tout.contains(nom), enseignants.contains(nom)) << nom;
    // Counting the subject counts the courses. This is how the courses of TD2 and OPT2 are seen,
    // as they have no teacher whose name could be looked for: one teacher's name, but two courses.
    EXPECT_EQ(tout.count("MATHEMATIQUES"), c.cours);
    // The diploma and its TD take two pages when printed apart and one when grouped, though the
    // courses are the same two.
    EXPECT_EQ(pages.size(), c.pages);
    // The diploma's calendar names its first semester.
    const bool periodes = std::find(c.cases.begin(), c.cases.end(), 9) != c.cases.end();
    EXPECT_EQ(tout.contains("SEMESTRE1 : 07 sept. au 19 déc. 26"), periodes);
  }
  // Leaving the selection while its parts are grouped: the planner is told,
  // the grouping goes for the extraction.
  messages.clear();
  selection = {entree[diplome], lienTD};
  TProprietes reglages;
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"CLASSES", "GRILLEKVD"}, &reglages, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  Cliquer(fiche, fiche.findChild<QCheckBox*>(NomCaseFiltreCours(8)));
  // Ticking the grouping has already produced a message of its own, so the text is cleared to
  // leave only what the change of choice says.
  messages.clear();
  QTest::mouseClick(fiche.CadreDonnees()->RadioButton(kChoixExtraction), Qt::LeftButton, {},
                    QPoint(6, fiche.CadreDonnees()->RadioButton(kChoixExtraction)->height() / 2));
  EXPECT_EQ(fiche.CadreDonnees()->Choix, kChoixExtraction);
  EXPECT_NE(messages.find(SupImpressionMsgOptionsIncompatiblesSuspendGroupementParties.Texte()), std::string::npos)
      << messages;
  // 0x101 is 257: bit 8 of the grouping and bit 0 are still set although the group of boxes is now
  // hidden, so the hidden state and the stored filter must not be taken for one another.
  EXPECT_EQ(fiche.Emploi().OptionsEmploi().FiltreCours, 0x101) << "the boxes as they are";
  EXPECT_TRUE(fiche.findChild<QWidget*>("GroupBoxPartieDiplome")->isHidden());
}

// Settings never saved (or saved by an older program) after the reading
// of the parameters reset the timetables' settings: the planner is told,
// once; a reset of the plannings' alone is not this screen's, and saved
// settings read whole say nothing.
TEST_F(FicheEmploi, ResetOfTheSettingsToldOnce) {
  MessagesNotes messages;
  // These options belong to the application and outlive the screens. The test sets their two flags
  // itself and clears them at the end for the tests that follow.
  TOptionsImpressionCommun& communes = DefinitionImpressionApplication().OptionsCommunes();
  TProprietes sauvees;
  {
    TFicheImpressionEmploi fiche;
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &sauvees, nullptr);
    ASSERT_TRUE(fiche.Construire());
    // Closing the screen stores its settings even with a rejected result. This gives the last case
    // a set that can be read whole.
    fiche.done(QDialog::Rejected);
  }
  struct Cas {
    const char* nom;
    bool emplois, plannings, dejaSauvees;
    const TChaineRessource* message;
  } cas[] = {
      {"the plannings' reset", false, true, false, nullptr},
      {"the timetables' reset", true, false, false, &SupImpressionCommunGrilleVTReinitParamsKVD},
      {"both", true, true, false, &SupConstImpressionReinitParamsEmplois},
      {"settings read whole", true, false, true, nullptr},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    communes.RemonterExceptions = c.emplois;
    communes.ParametresPlanningPerdus = c.plannings;
    // Each case opens the screen twice. The flags are set before the first opening only, so the
    // second shows whether the message was used up.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
      messages.textes.clear();
      // A new empty set for each opening: the second one stays silent because the flag was cleared
      // and not because the first had saved its settings.
      TProprietes vides;
      TFicheImpressionEmploi fiche;
      fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, c.dejaSauvees ? &sauvees : &vides, nullptr);
      ASSERT_TRUE(fiche.Construire());
      const bool dit = c.message && ouverture == 0;
      EXPECT_EQ(!messages.textes.empty(), dit) << ouverture << messages.textes;
      if (dit) {
        EXPECT_TRUE(messages.Contient(*c.message)) << messages.textes;
      }
    }
    // The flag falls only when the planner has been told. With settings read whole nothing was
    // said, so it stays true, ready for a screen that does lose its settings.
    EXPECT_EQ(communes.RemonterExceptions, c.emplois && !c.message) << "cleared once told";
  }
  communes.RemonterExceptions = communes.ParametresPlanningPerdus = false;
}

// In the apprenticeship-centre mode a teacher's grid alone on its page
// may carry the centre's summary of the period, with the year's cumulative
// on request; the week lines carry none.
TEST_F(FicheEmploi, ApprenticeshipCentreSummarySeenInThePdf) {
  // The base's configuration parameters, which hold the mode.
  if (!ParametresConfigurationDe(BaseCourante()))
    BaseCourante()->DictionnaireParametres()->Ajouter(Nouveau<TParametresConfiguration>(BaseCourante()));
  TParametresConfiguration* configuration = ParametresConfigurationDe(BaseCourante());
  ASSERT_NE(configuration, nullptr);
  // Gives the parameters their starting values, whether they were already there or have just been
  // added, before the mode is switched in the cases.
  configuration->Initialiser();
  struct Cas {
    const char* nom;
    bool cfa;
    std::vector<const char*> cases;
    bool recapitulatif, cumul, proposee;
  } cas[] = {
      {"not an apprenticeship centre", false, {}, false, false, false},
      {"the summary not asked", true, {}, false, false, true},
      {"the summary", true, {"CheckBoxImprimerRecapitulatifCCCA"}, true, false, true},
      {"with the year's cumulative", true, {"CheckBoxImprimerRecapitulatifCCCA", "CheckBoxAvecCumulDebutAnnee"}, true,
       true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The mode is set before the screen is built, since it decides whether the summary's options
    // are offered at all.
    configuration->ModifierActivationCFA(c.cfa);
    TProprietes reglages;
    TFicheImpressionEmploi fiche;
    fiche.DroitCible = [](uint8_t) { return true; };
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    fiche.show();
    QApplication::processEvents();
    EXPECT_EQ(!fiche.findChild<QWidget*>("OptionsCCCA")->isHidden(), c.proposee);
    // The cumulative belongs to the summary and stays disabled until that is ticked. The list of
    // boxes must therefore name the summary first, or Cliquer would fail on a disabled button.
    EXPECT_FALSE(fiche.findChild<QCheckBox*>("CheckBoxAvecCumulDebutAnnee")->isEnabled()) << "the summary first";
    for (const char* nom : c.cases) Cliquer(fiche, fiche.findChild<QCheckBox*>(nom));
    QTemporaryDir dossier;
    const QString pdf = ImprimerEnPDF(fiche, dossier.path());
    ASSERT_FALSE(pdf.isEmpty());
    const QStringList pages = TextePagesPDF(pdf);
    if (pages.isEmpty()) continue;  // no poppler tools
    ASSERT_EQ(pages.size(), 3);
    // The two texts looked for are a heading of the summary and that of the cumulative. Both are
    // checked in each case, so a summary printed without being asked would be seen too.
    EXPECT_EQ(pages[0].contains(QString::fromStdString(ImpressionSupConstApport.Texte())), c.recapitulatif);
    EXPECT_EQ(pages[0].contains(QString::fromStdString(SupConstCUMUL.Texte())), c.cumul);
  }
  // The parameters stay with the base, so the mode is switched off again for whatever uses it
  // next.
  configuration->ModifierActivationCFA(false);
}

// What the layout and presentation tabs call the lines or columns follows
// the mode: days, weeks in the week lines, dates in the month tables, whose
// hours are framed but in the week lines; the marker stands by the mode
// chosen; the title's period ruler is offered over a whole period only; the
// footnotes' layout and its separator go with the week lines.
TEST_F(FicheEmploi, CaptionsFollowTheMode) {
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  auto* disposition = fiche.findChild<TFrameImpGrilleDisposition*>();
  TFrameImpGrillePresentation* presentation = fiche.CadrePresentation();
  auto* curseur = fiche.findChild<QWidget*>("PanelImgCurseurVertical");
  auto* separateur = fiche.findChild<QWidget*>("PanelSeparateurRenvois");
  auto* reglette = fiche.findChild<QCheckBox*>("CBPeriodeSurReglette");
  // findChild gives null when nothing matches, so the four are checked together before the loop
  // uses them.
  ASSERT_TRUE(disposition && curseur && separateur && reglette);
  struct Cas {
    uint8_t mode;
    const TChaineRessource &lignes, &cadre;
    bool horaires, reglette;
  } cas[] = {
      {0, FrameImpressionGrilleDisposition_RS_Jours, EcrImpressionEmploiEncadrerJours, true, true},
      {1, FrameImpressionGrilleDisposition_RS_Jours, EcrImpressionEmploiEncadrerJours, true, true},
      {2, FrameImpressionGrilleDisposition_RS_Jours, EcrImpressionEmploiEncadrerJours, true, false},
      {3, SupConstSemaines1, EcrImpressionEmploiEncadrerSemaines, false, false},
      {4, FrameImpressionGrilleDisposition_RS_Jours, EcrImpressionEmploiEncadrerDates, true, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.mode));
    Cliquer(fiche, fiche.BoutonMode(c.mode));
    QApplication::processEvents();
    EXPECT_EQ(disposition->LabelJours()->text(), Q(c.lignes));
    EXPECT_EQ(presentation->CheckBoxCadreJours()->text(), Q(c.cadre));
    EXPECT_EQ(!presentation->CheckBoxCadreHoraires()->isHidden(), c.horaires);
    EXPECT_EQ(!reglette->isHidden(), c.reglette);
    EXPECT_EQ(separateur->isHidden(), c.mode == 3);
    const QRect bouton = fiche.BoutonMode(c.mode)->geometry();
    // Both positions are relative to the parent widget, so the comparison means something only
    // while the marker and the mode buttons share the same parent. The marker's centre has to fall
    // within the height of the button.
    EXPECT_TRUE(curseur->geometry().center().y() >= bouton.top() && curseur->geometry().center().y() <= bouton.bottom())
        << "the marker by the mode's button";
  }
  // The print button says what the output does.
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCiblePDF), Qt::LeftButton);
  EXPECT_EQ(fiche.ButtonImprimer()->text(), Q(GrillesGenererUnPdf));
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleImprimante), Qt::LeftButton);
  EXPECT_EQ(fiche.ButtonImprimer()->text(), Q(GrillesSupConstImprimer1));
  // The mail texts' tab for the mail only.
  const int email = fiche.Onglets()->indexOf(fiche.CadreEmail());
  // indexOf gives -1 for a page that is not among the tabs, and the visibility questions below
  // would then be about no tab.
  ASSERT_GE(email, 0);
  EXPECT_FALSE(fiche.Onglets()->isTabVisible(email));
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleMail), Qt::LeftButton);
  EXPECT_TRUE(fiche.Onglets()->isTabVisible(email));
  EXPECT_EQ(fiche.ButtonImprimer()->text(), Q(GrillesImprimerMailer));
}

// A PDF of pictures of a size of its own higher than wide: the pages are
// portrait, the orientation no longer the planner's to choose; on the
// printer it is again.
TEST_F(FicheEmploi, PictureSizeImposesTheOrientation) {
  TFicheImpressionEmploi fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  auto* disposition = fiche.findChild<TFrameImpGrilleDisposition*>();
  // Landscape is chosen first so that the later switch to portrait is a visible change.
  // Orientation is 1 for landscape and 0 for portrait.
  Cliquer(fiche, disposition->Paysage());
  ASSERT_EQ(fiche.Rapport().Options().Orientation, 1);
  QTemporaryDir dossier;
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCiblePDF), Qt::LeftButton);
  EXPECT_TRUE(disposition->PanelOrientation()->isEnabled()) << "an A4 page";
  QTest::mouseClick(fiche.CadreCible()->BoutonFormat(3), Qt::LeftButton);
  // Millimetres: 100 wide, 200 high.
  ASSERT_TRUE(fiche.CadreCible()->AppliquerTaille(true, "100"));
  ASSERT_TRUE(fiche.CadreCible()->AppliquerTaille(false, "200"));
  // The size is higher than wide, so the screen makes three changes together: the choice is
  // disabled, the portrait button is checked and the report's orientation becomes 0.
  EXPECT_FALSE(disposition->PanelOrientation()->isEnabled());
  EXPECT_TRUE(disposition->Portrait()->isChecked());
  EXPECT_EQ(fiche.Rapport().Options().Orientation, 0);
  const QString pdf = ImprimerEnPDF(fiche, dossier.path());
  ASSERT_FALSE(pdf.isEmpty());
  QString taille;
  // The same call fills in the page size as text, width then height. It is checked in the file
  // itself, since the report's option alone would not show what was written; without the tool the
  // check is left out.
  if (PagesPDF(pdf, &taille) >= 0) {
    const QRegularExpressionMatch m = QRegularExpression("([\\d.]+) x ([\\d.]+)").match(taille);
    ASSERT_TRUE(m.hasMatch()) << taille.toStdString();
    EXPECT_LT(m.captured(1).toDouble(), m.captured(2).toDouble()) << taille.toStdString();
  }
  QTest::mouseClick(fiche.CadreCible()->BoutonGenre(kCibleImprimante), Qt::LeftButton);
  EXPECT_TRUE(disposition->PanelOrientation()->isEnabled());
}

// The web site's publication: its own words, no orientation, and the
// timetables a page only for the week lines.
TEST_F(FicheEmploi, PublishingSaysPublish) {
  auto& port = PortPublicationEmploi();
  // The port is global; its former content is kept here and put back on the last line.
  const TPortPublicationEmploi ancien = port;
  // A plain PDF target takes the place of the site's output, which is enough to open the screen in
  // its publishing form. Nothing is published by this test.
  port.CreerCible = [](TRapport& rapport, TImprimableEmploi&) -> std::unique_ptr<TCibleRapport> {
    return std::make_unique<TCibleRapportPDFVT>(rapport);
  };
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD", "PUBLIHTML"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(fiche.windowTitle(), Q(EcrImpressionEmploiHTMLTitreFenetreKvd));
  // The title is trimmed before the comparison because a group box may pad its caption with
  // spaces.
  EXPECT_EQ(fiche.findChild<QGroupBox*>("GroupBoxChoixDonnees")->title().trimmed(),
            Q(EcrImpressionEmploiHTMLRessourcesAImprimer));
  EXPECT_EQ(fiche.findChild<QGroupBox*>("GroupBoxParSemaine")->title().trimmed(),
            Q(EcrImpressionEmploiHTMLDefinitionPeriodeImpression));
  EXPECT_EQ(fiche.ButtonImprimer()->text(), Q(EcrImpressionEmploiHTMLGenerer));
  EXPECT_TRUE(fiche.findChild<TFrameImpGrilleDisposition*>()->PanelOrientation()->isHidden());
  EXPECT_FALSE(fiche.CheckBoxImpressionKVDModifie()->isHidden());
  for (const char* nom : {"GroupBoxRenvois", "CheckBoxSautPageChaqueRessource", "CheckBoxMaximiserGrille",
                          "CheckBoxRepeterMemeGrille", "OptionsRegroupement"})
    EXPECT_TRUE(fiche.findChild<QWidget*>(nom)->isHidden()) << nom;
  EXPECT_EQ(fiche.Emploi().OptionsEmploi().GestionRenvois, 2) << "the site's footnotes after each page";
  EXPECT_TRUE(fiche.LabelNombreParPage()->isHidden());
  EXPECT_TRUE(fiche.ComboBoxNombreGrilleParPage()->isHidden());
  Cliquer(fiche, fiche.BoutonMode(3));
  EXPECT_FALSE(fiche.LabelNombreParPage()->isHidden()) << "the week lines a page";
  EXPECT_FALSE(fiche.ComboBoxNombreGrilleParPage()->isHidden());
  port = ancien;
}

// Construire must refuse the courses' key, as no grid shows a resource here, and the subjects'
// key. The refusal is read from MessageRefus, with the same text for both, and no screen is shown.
TEST_F(FicheEmploi, RefusesWhatItCannotPrint) {
  for (const char* onglet : {"COURS", "MATIERES"}) {
    TFicheImpressionEmploi fiche;
    fiche.FixerDefinition({onglet, "GRILLEKVD"}, &proprietes, nullptr);
    EXPECT_FALSE(fiche.Construire()) << onglet;
    EXPECT_EQ(fiche.MessageRefus, Q(ImpressionAucuneDonneeAImprimer)) << onglet;
  }
}

// As in the program: the ports filled at start from the main window's lists,
// one teacher selected in the teachers' list.
TEST_F(FicheEmploi, SelectionOfTheTeachersListIsCountedAndPrinted) {
  // The listing of the fixture is removed first, so that the three entries counted below come from
  // the function that InstallerImpressionEmploi puts in the port.
  PortsImpression().EntreesListe = {};
  InstallerImpressionEmploi();
  ASSERT_TRUE(PortsImpression().SelectionListe && PortsImpression().EntreesListe);
  EXPECT_EQ(PortsImpression().EntreesListe(kListeProfesseurs, 1).size(), 3u);
  NoterSelectionListe(kListeProfesseurs, {entree[profs[1]]});

  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  TFrameImpGrilleChoixDonnees& donnees = *fiche.CadreDonnees();
  EXPECT_EQ(donnees.LabelNombre(0)->text(), "(1)");
  EXPECT_TRUE(donnees.RadioButton(0)->isEnabled());
  // With a selection present, the saved choice 0 is kept, where the first test of this fixture saw
  // it fall back on 1.
  EXPECT_EQ(donnees.Choix, 0);
  EXPECT_EQ(donnees.LabelNombre(2)->text(), "(3)");
  int32_t pages = -1;
  fiche.AvantApercu = [&](TFicheApercuImp& apercu) {
    pages = fiche.Rapport().NombrePages();
    QTimer::singleShot(0, &apercu, [&apercu] { apercu.reject(); });
  };
  // The result does not matter here, since the preview is closed by a rejection; the page count
  // taken in the hook is what is checked.
  fiche.Lancer(true);
  EXPECT_EQ(pages, 1) << "the selected teacher alone";

  // A list reloaded without its rows: the selection its tab still works on.
  InfosListe(kListeProfesseurs).Selection.clear();
  // The noted rows are gone but the port still answers MARTIN's entry, so it does not rely on that
  // list alone.
  EXPECT_EQ(PortsImpression().SelectionListe(kListeProfesseurs), TCardinalDynArray{entree[profs[1]]});
}

// Uses the week frame without the print screen. The chosen and the other weeks must differ in
// colour, or the planner could not tell them apart, and the weeks read back must be those given.
// With the calendar port left empty, the frame offers no calendar and still works.
TEST_F(FicheEmploi, ChosenWeeksDrawApartFromTheOthers) {
  TFrameImpDomaine cadre;
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(2);
  cadre.Initialiser(semaines, false, {});
  TQLSkinCustomDomaine* editeur = cadre.DomaineImp()->Domaine(1);
  ASSERT_NE(editeur, nullptr);
  EXPECT_NE(editeur->CouleurSelection(), editeur->CouleurNonSelection());
  EXPECT_EQ(cadre.Semaines(), semaines);
  EXPECT_EQ(cadre.DomaineImp()->NombreCalendriers(), 0) << "no calendars without the planning screens";
}

// The week editor offers the calendars the way the main window's bar does,
// through the planning screens' port, and keeps its weeks.
TEST_F(FicheEmploi, WeeksFrameOffersTheCalendars) {
  auto& port = PortsImpression().CalendriersDomaine;
  const auto ancien = port;
  int appels = 0;
  // The function stands for the planning screens: it counts its calls and fills in two calendars
  // with the second current, values that the frame must still show afterwards.
  port = [&appels](TQLSkinObjetDomaine& objet) {
    ++appels;
    objet.SetNombreCalendriers(2);
    objet.SetItemIndexCalendriers(1);
  };
  TFrameImpDomaine cadre;
  TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Plage(3, 5);
  cadre.Initialiser(semaines, false, {});
  // Put back as soon as the frame is initialised, before the checks, because the function refers
  // to the local counter.
  port = ancien;
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(cadre.DomaineImp()->NombreCalendriers(), 2);
  EXPECT_EQ(cadre.DomaineImp()->ItemIndexCalendriers(), 1);
  EXPECT_EQ(cadre.Semaines(), semaines);
}

TEST_F(FicheEmploi, DataChoiceFallsBackOnWhatHasSomething) {
  TFrameImpGrilleChoixDonnees cadre;
  struct Cas {
    uint8_t sauve;
    uint32_t selection, extraction, tout;
    uint8_t choix;
  };
  // The saved choice is kept when it has entries, otherwise the search goes forward: 0 falls to 1,
  // then to 2. It does not go back: a saved 1 without entries goes to 2 even though the selection
  // has 2 entries, as the fourth case shows.
  for (const Cas& c : {Cas{0, 2, 1, 5, 0}, Cas{0, 0, 1, 5, 1}, Cas{0, 0, 0, 5, 2}, Cas{1, 2, 0, 5, 2},
                       Cas{2, 2, 1, 5, 2}}) {
    cadre.Choix = c.sauve;
    int notifications = 0;
    // The counts start at zero and only the first cell of each row is filled, the row being the
    // number of the choice.
    TypeDecomptesChoix d{};
    d[0][0] = c.selection;
    d[1][0] = c.extraction;
    d[2][0] = c.tout;
    cadre.InitialiserDecomptes(kListeProfesseurs, false, d);
    EXPECT_EQ(cadre.Choix, c.choix) << int(c.sauve) << c.selection << c.extraction;
    EXPECT_TRUE(cadre.RadioButton(c.choix)->isChecked());
    // An empty choice is also closed to the planner: the button of the selection and the label of
    // the extraction are enabled only when their counts are above zero.
    EXPECT_EQ(cadre.RadioButton(0)->isEnabled(), c.selection > 0);
    EXPECT_EQ(cadre.LabelNombre(1)->isEnabled(), c.extraction > 0);
    EXPECT_EQ(notifications, 0);
  }
}

}  // namespace
}  // namespace vt::essai
