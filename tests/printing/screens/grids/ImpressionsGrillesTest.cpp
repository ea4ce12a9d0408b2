// The occupation and planning print screens: the marks of the occupation's
// cells, the weekday boxes, hour ranges and enabling rules of the plannings
// as tables; then each screen on the three teachers of the print fixture,
// written to PDF files that pdfinfo and qpdf check, a page rendered and
// looked at, every saved option the same before and after a run, and the
// week planning's mail texts.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <pugixml.hpp>
#include <sstream>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/temps/Jours.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/FicheImpressionEmploi.h"
#include "printing/rules/Blocs.h"
#include "ui/toolkit/forms/FichePatience.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "printing/dialogs/ApercuImpression.h"
#include "printing/dialogs/ChoixDonneesGrille.h"
#include "printing/dialogs/CibleGrille.h"
#include "printing/dialogs/DispositionGrille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/dialogs/RubriquesCours.h"
#include "printing/product/DefinitionImpressionVT.h"
#include "printing/product/ChoixRendu.h"
#include "printing/product/ImprimablePlanning.h"
#include "printing/product/rules/OptionsCommunes.h"
#include "printing/product/rules/OptionsGrilleVT.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/RessourcesAImprimer.h"
#include "printing/product/rules/ContenuGrilleVT.h"
#include "printing/product/rules/EmailImpression.h"
#include "printing/screens/grids/FicheImpressionOccupation.h"
#include "printing/screens/grids/FicheImpressionPlanning.h"
#include "printing/screens/grids/FicheImpressionPlanningSemaine.h"
#include "printing/screens/grids/ImprimableOccupation.h"
#include "printing/screens/grids/rules/ReglesGrilles.h"
#include "tests/printing/dialogs/RubriquesEssai.h"
#include "tests/printing/product/EmploisEssai.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using namespace occupation;

// The stripe geometry is checked first, since the marks reuse it: Rayures turns a cell's size and
// position into a period, a thickness and a phase. Marque then takes such a stripe set and decides
// which marks a cell carries. The last two lines fix the default marks for two resource kinds.
TEST(MarquesOccupation, EachCellKindWithItsStripes) {
  // A cell 80 x 40: period 10, thickness 1; hours in rows, so the phase
  // runs along the columns (D = i x h).
  const TypeRayures r = Rayures(80, 40, true, 0, 3);
  EXPECT_EQ(r.Periode, 10);
  EXPECT_EQ(r.Epaisseur, 1);
  EXPECT_EQ(r.Phase, 10);  // |10 - 120 mod 10|
  // Place 1 gives D = 40, and 40 mod 10 is 0, so the phase is the whole period, as for place 3. A
  // remainder of 0 therefore yields 10 and not 0.
  EXPECT_EQ(Rayures(80, 40, true, 0, 1).Phase, 10);
  // With the axes the other way round the first index counts: D = 2 x 36 = 72, 72 mod 10 = 2, so
  // the phase is 8. This is the one case here whose distance is not a multiple of the period.
  EXPECT_EQ(Rayures(80, 36, false, 2, 0).Phase, 10 - (2 * 36) % 10);
  // The period has a floor of 1. A period of 0 would make the modulo in the phase a division by
  // zero.
  EXPECT_EQ(Rayures(3, 3, true, 1, 1).Periode, 1) << "a tiny cell still stripes";
  // 2.5 goes down to 2 and 3.5 up to 4. A plain half-up rounding would give 3 for the first, so
  // this pair tells the two rules apart.
  EXPECT_EQ(Arrondi(2.5), 2) << "halves to even";
  EXPECT_EQ(Arrondi(3.5), 4);

  // One cell, the marks asked for and the marks expected. Reading the rows together, the first two
  // flags of the cell are an unavailability and whether it covers the whole period, the next two
  // the same for a wish, then come the number of occupations and whether the resource is a group.
  struct Cas {
    const char* nom;
    TypeCelluleOccupation c;
    // A bit mask of the marks asked for: 1 for unavailabilities, 2 for wishes, 8 for occupations.
    // The row with mask 2 has an unavailable cell, yet expects no unavailability mark because bit
    // 1 is missing.
    uint8_t disponibilites;
    // Both use the same scale: 0 no mark, 1 a mark for the whole period, 2 a partial one. A
    // whole-period unavailability drops the wish to 0, but with unavailabilities not asked the
    // same cell shows its partial wish as 2.
    uint8_t indispo, voeu;
    // Filled when occupations are asked for: a group with 3 occupations shows the figure "3", a
    // single resource with one occupation shows "T".
    std::string texte;
    // Bold belongs to the single resource's letter; the group's count stays in plain type.
    bool gras;
  } cas[] = {
      {"whole-period unavailability hides the wish", {true, true, true, false, 1, false}, 3, 1, 0, "", false},
      {"partial unavailability with a wish", {true, false, true, false, 0, false}, 3, 2, 2, "", false},
      {"whole-period wish", {false, false, true, true, 0, false}, 3, 0, 1, "", false},
      {"unavailabilities not asked", {true, true, true, false, 0, false}, 2, 0, 2, "", false},
      {"room group counts its occupations", {false, false, false, false, 3, true}, 8, 0, 0, "3", false},
      {"an occupied teacher", {false, false, false, false, 1, false}, 8, 0, 0, "T", true},
  };
  // A stripe set written by hand with phase 4, so that the marks are checked without depending on
  // what Rayures computes.
  const TypeRayures rr{10, 1, 4};
  for (const Cas& k : cas) {
    const TypeMarqueCellule m = Marque(k.c, k.disponibilites, rr);
    EXPECT_EQ(m.Indisponibilite, k.indispo) << k.nom;
    EXPECT_EQ(m.Voeu, k.voeu) << k.nom;
    EXPECT_EQ(m.Texte, k.texte) << k.nom;
    EXPECT_EQ(m.Gras, k.gras) << k.nom;
  }
  // Half a period between the two stripes.
  const TypeMarqueCellule m = Marque({true, false, true, false, 0, false}, 3, rr);
  // The unavailability stripe is shifted by half the period: 4 + 10 / 2 = 9. The wish keeps the
  // phase received, so the two stripes of one cell do not cover each other.
  EXPECT_EQ(m.PhaseIndisponibilite, 9);
  EXPECT_EQ(m.PhaseVoeu, 4);
  EXPECT_EQ(DisponibilitesParDefaut(7), 8) << "rooms: occupations only";
  // 3 is 1 | 2 in the mask used above, 8 is the occupation bit alone.
  EXPECT_EQ(DisponibilitesParDefaut(3), 3) << "teachers: unavailabilities and wishes";
}

// The rules behind the plannings' controls, tried without a screen: which weekday each box stands
// for, which weekday bits the boxes give, and how the first and last hour places push each other
// so that the range never ends before it starts.
TEST(ReglesPlannings, DayBoxesWeekdaysAndHourRanges) {
  using namespace plannings;
  EXPECT_EQ(JoursDesCases(1), (std::array<int32_t, 7>{1, 2, 3, 4, 5, 6, 7}));
  // The boxes start at the first day of the week given and wrap after 7: from 3 the sixth box is
  // weekday 1. Code that needs a weekday's box must therefore look it up and not compute it as the
  // weekday less one.
  EXPECT_EQ(JoursDesCases(3), (std::array<int32_t, 7>{3, 4, 5, 6, 7, 1, 2}));
  const std::array<int32_t, 7> j = JoursDesCases(1);
  // Which boxes can be ticked: weekdays 1 to 5 here, since the boxes of j start at weekday 1.
  const std::array<bool, 7> ouvres{true, true, true, true, true, false, false};
  struct Cas {
    std::array<bool, 7> coches;
    std::array<bool, 7> actives;
    // One bit a weekday, numbered by the weekday itself, so bit 0 stays unused. Box 2 stands for
    // weekday 3 and gives 1 << 3 = 8.
    uint8_t jours;
    // Index of the first ticked box after the call, -1 when none is. In the third row no box is
    // ticked and box 0 is disabled, so box 1 gets ticked and weekday 2 gives 1 << 2 = 4. In the
    // last row no box is enabled, so nothing can be ticked and the mask is 0.
    int premiereCochee;
  } cas[] = {
      {{false, false, true, false, false, false, false}, ouvres, 1 << 3, 2},
      {{true, false, true, false, false, false, false}, ouvres, (1 << 1) | (1 << 3), 0},
      // Nothing checked: the first enabled box is, so one weekday prints.
      {{}, {false, true, true, true, true, false, false}, 1 << 2, 1},
      {{}, {}, 0, -1},
  };
  // Taken by plain reference because JoursDesCoches may tick a box in the array it receives; a
  // const row would not compile.
  for (Cas& k : cas) {
    EXPECT_EQ(JoursDesCoches(j, k.coches, k.actives), k.jours);
    // Looked up after the call on purpose: it reads the boxes as the rule left them, not as the
    // row was written.
    const auto it = std::find(k.coches.begin(), k.coches.end(), true);
    EXPECT_EQ(it == k.coches.end() ? -1 : int(it - k.coches.begin()), k.premiereCochee);
  }

  // Both ends lie beyond a day of 20 places, numbered 0 to 19. The start falls back to 0 and the
  // end is cut to 19, which leaves the whole day and not an empty range.
  uint32_t debut = 25, fin = 30;
  BornerPlage(debut, fin, 20);
  EXPECT_EQ(debut, 0u);
  EXPECT_EQ(fin, 19u);
  // A start of 12 lies before the end at 19, so this first change leaves the end alone. The end is
  // then lowered to 10 by hand to put it before the next start.
  ChangerDebut(debut, fin, 12);
  fin = 10;
  ChangerDebut(debut, fin, 12);
  EXPECT_EQ(fin, 12u) << "the last place follows the first";
  // The mirror rule: an end of 4 lies before the start at 12, so the start is pulled down to 4 and
  // the range holds a single place.
  ChangerFin(debut, fin, 4);
  EXPECT_EQ(debut, 4u);
}

// Regles takes the state of the planning's controls and answers both which controls are enabled
// and which footnote mode really applies. The table runs through the page modes; below it come the
// suspension of footnotes on a change of grids per page, and the course filter made from the
// boxes.
TEST(ReglesPlannings, PageModeGridModeGridsPerPageAndFootnotes) {
  using namespace plannings;
  struct Cas {
    const char* nom;
    // Read with the row names, the state is the page mode (0 the weekdays on one page, 1 a number
    // of grids a page), one grid a weekday or not, the number of weekdays, the grids a page, the
    // footnote mode, and whether footnotes are laid out like the grids.
    TypeEtatPlanning e;
    // What the controls may offer: the list of grids a page, enlarging the grids, the choice
    // between one grid and one a weekday, then three footnote choices. With four grids a page
    // footnotes under the grids are closed, and laying footnotes out like the grids closes the
    // grouping at the end.
    bool liste, maximiser, modes, sousGrille, parBloc, aLaFin;
    int32_t lignes;
    // The footnote mode after the rules, which may differ from the one asked: with four grids a
    // page 1 becomes 2, with the layout like the grids 3 becomes 2, while 0 stays 0.
    uint8_t renvois;
  } cas[] = {
      {"weekdays on one page, one grid a day, three days", {0, true, 3, 1, 2, false}, false, false, true, true, true,
       true, 3, 2},
      {"one chained grid", {0, false, 3, 1, 1, false}, false, false, true, true, false, true, 3, 1},
      {"two grids a page", {1, true, 1, 2, 1, false}, true, true, false, true, true, true, 2, 1},
      {"four grids a page: no footnotes under the grids", {1, true, 1, 4, 1, false}, true, true, false, false, true,
       true, 2, 2},
      {"laid out like the grids: not grouped at the end", {1, true, 1, 2, 3, true}, true, true, false, true, true,
       false, 2, 2},
      {"no footnote: nothing to lay out", {1, true, 1, 6, 0, false}, true, true, false, false, false, true, 2, 0},
  };
  // The row name goes with each check, as a failure in a table of booleans would not tell which
  // state caused it.
  for (const Cas& k : cas) {
    const TypeReglesPlanning r = Regles(k.e);
    EXPECT_EQ(r.ListeGrilles, k.liste) << k.nom;
    EXPECT_EQ(r.Maximiser, k.maximiser) << k.nom;
    EXPECT_EQ(r.ModesGrille, k.modes) << k.nom;
    EXPECT_EQ(r.RenvoisSousGrille, k.sousGrille) << k.nom;
    EXPECT_EQ(r.RenvoisParBloc, k.parBloc) << k.nom;
    EXPECT_EQ(r.RenvoisALaFin, k.aLaFin) << k.nom;
    EXPECT_EQ(r.LignesSousGrille, k.lignes) << k.nom;
    EXPECT_EQ(r.Renvois, k.renvois) << k.nom;
  }
  // Going from 3 grids a page to 4 with footnotes under the grids (mode 1) crosses the limit, so
  // bit 5 is raised for the planner to be told.
  EXPECT_EQ(SuspensionGrillesParPage(3, 4, true, 1), 1u << 5);
  EXPECT_EQ(SuspensionGrillesParPage(4, 6, true, 1), 0u) << "already suspended";
  // The same crossing with footnotes after the page (mode 2) suspends nothing, so there is nothing
  // to tell.
  EXPECT_EQ(SuspensionGrillesParPage(2, 4, true, 2), 0u);
  // Ties the bit to its wording: a bit raised by the rule without its sentence in the message
  // would leave the planner with no reason for the change.
  EXPECT_NE(TMessageGrille::TexteOptionsIncompatibles(1u << 5).find(
                SupImpressionMsgOptionsIncompatiblesSuspendRenvoisSsGrille.Texte()),
            std::string::npos);
  // Grouping a diploma's parts on a selection forces 257 whatever the boxes.
  std::array<bool, 9> cases{};
  // Boxes 1, 2 and 8 give 2 + 4 + 256 = 262, which is 0x106. With a selection the grouping box
  // wins: boxes 1 and 2 are dropped and bit 0 is set, so 256 + 1 = 257.
  cases[1] = cases[2] = cases[8] = true;
  EXPECT_EQ(FiltreCours(cases, true), 257);
  EXPECT_EQ(FiltreCours(cases, false), 0x106);
}

// Turns a property set into text, so that two sets can be compared with one EXPECT_EQ and a
// difference shows in the failure message. The tests use it on the options saved before and after
// a run.
std::string Xml(const TProprietes& p) {
  pugi::xml_document doc;
  TSauvegardeurXML::Sauvegarder(p, doc.append_child("p"));
  std::ostringstream s;
  doc.save(s);
  return s.str();
}

// Common ground of the screen tests. It answers the ports the print screens ask for their
// resources, and gives the helpers that send a run to a folder, check the resulting PDF and count
// a preview's pages. Derived fixtures replace some of the answers after this SetUp has run.
class FichesGrilles : public ImpressionEmplois {
 protected:
  void SetUp() override {
    // The base comes first: it provides the room and the teachers used on the lines below.
    ImpressionEmplois::SetUp();
    Afficher(salle);
    // The port reads profs at the moment a screen asks, not now. A teacher that a derived fixture
    // adds later, such as LAMBERT, is therefore listed too, after the others.
    PortsImpression().EntreesListe = [this](uint8_t genre, int32_t) {
      TCardinalDynArray e;
      // Rooms are the one kind with its own answer; any other kind asked gets the teachers.
      if (genre == kListeSalles) return TCardinalDynArray{entree[salle]};
      for (uint32_t p : profs) e.push_back(entree[p]);
      return e;
    };
  }
  // The ports outlive the fixture and some of their lambdas hold its address, so they are emptied
  // before the base takes its data down. Two of them are set by single tests and not by SetUp;
  // clearing them here spares those tests a clean-up of their own.
  void TearDown() override {
    PortsImpression().EntreesListe = {};
    PortsImpression().RessourcesPlanningGeneral = {};
    PortsImpressionPlannings().JourPlanning = {};
    ViderInfosListes();
    ImpressionEmplois::TearDown();
  }
  // The run's PDF files in a folder of their own, one for all. The buttons
  // sit on tabs not shown: they are clicked by their own routine.
  static void VersPDF(TFicheImpressionGrille& fiche, const QString& dossier) {
    // Chosen through the button, so that the screen's own reaction selects the target; the next
    // line makes sure it did. That ASSERT leaves this helper alone, not the test calling it.
    fiche.CadreCible()->BoutonGenre(kCiblePDF)->click();
    ASSERT_EQ(fiche.CadreCible()->CibleCourante, kCiblePDF);
    // The cast is unchecked and relies on the PDF kind being served by a TCibleRapportPDF.
    auto* pdf = static_cast<TCibleRapportPDF*>(fiche.Cibles().Cible(kCiblePDF));
    // With no file asked for and no folder opened the run goes through unattended; a dialog here
    // would hold up the test.
    pdf->OptionsPDF().DemanderFichier = false;
    pdf->OptionsPDF().OuvertureDossier = false;
    pdf->OptionsPDF().Dossier = dossier.toStdString();
    // VerifierDossier expects exactly one file in the folder, so the run must not be split by
    // resource. A test that wants the split has to set it back after calling this helper.
    pdf->OptionsPDF().UnDocumentParRessource = false;
  }
  // The one PDF of the folder: its page count checked, a page rendered.
  static int32_t VerifierDossier(const QString& dossier, const QString& png) {
    const QStringList fichiers = QDir(dossier).entryList({"*.pdf"}, QDir::Files);
    EXPECT_EQ(fichiers.size(), 1) << fichiers.join(",").toStdString();
    // The failure is already recorded by the line above; -1 tells the caller to skip its page
    // count, hence the "pages >= 0" in the tests.
    if (fichiers.size() != 1) return -1;
    const QString chemin = dossier + "/" + fichiers.front();
    // A negative answer is passed over without failing the test; any other answer has to be 0.
    if (const int32_t verif = VerifierPDF(chemin); verif >= 0) {
      EXPECT_EQ(verif, 0);
    }
    // An empty path means that no capture is wanted. Otherwise the first page alone is rendered,
    // at 60 dpi, for someone to look at.
    if (const QString pages = vt::essai::CheminCapture(png); !pages.isEmpty())
      QProcess::execute("pdftoppm", {"-png", "-r", "60", "-f", "1", "-l", "1", chemin, pages});
    return PagesPDF(chemin);
  }
  // The pages of a preview closed without printing, which leaves the
  // screen open.
  static int32_t PagesApercu(TFicheImpressionGrille& fiche) {
    // Stays -1 when the preview does not open, a count no test expects.
    int32_t pages = -1;
    // The hook runs with the preview at hand and reads the report's page count at that moment,
    // before the preview is dismissed.
    fiche.AvantApercu = [&](TFicheApercuImp& apercu) {
      pages = fiche.Rapport().NombrePages();
      // Put off to the next turn of the event loop: the preview has to be running before it can be
      // rejected. Tied to the preview, the call is dropped if the window goes first.
      QTimer::singleShot(0, &apercu, [&apercu] { apercu.reject(); });
    };
    // A preview closed without printing makes Lancer answer false; that is the expected outcome
    // here, not an error.
    EXPECT_FALSE(fiche.Lancer(true));
    return pages;
  }
  static void Grab(QWidget& fiche, const char* nom) {
    // Shown and given a turn of events first, so that the layout is done when the picture is
    // taken.
    fiche.show();
    QApplication::processEvents();
    vt::essai::GarderCapture(fiche.grab(), nom);
  }
  // The property set a screen reads at its opening and writes at its close. Googletest builds a
  // new fixture for each test, so it starts empty; tests that open several screens often take
  // local sets to keep them apart.
  TProprietes proprietes;
};

// Follows one screen through its life: the defaults differ by resource kind, clicks change the
// options, a run writes the PDF without leaving a trace in them, and closing stores them for the
// next opening.
TEST_F(FichesGrilles, OccupationDefaultsPerKindAndItsPdf) {
  {
    // Rooms open with occupations alone, in line with the default mask of 8 checked in the rules'
    // test. The screen lives in its own block, gone before the teachers' one is made.
    TFicheImpressionOccupation salles;
    // The definition comes before Construire, which builds the screen from that key and property
    // set.
    salles.FixerDefinition({"SALLES", "GRILLEINDISPO"}, &proprietes, nullptr);
    ASSERT_TRUE(salles.Construire());
    EXPECT_TRUE(salles.CBOccupation()->isChecked());
    EXPECT_FALSE(salles.CheckBoxIndispo()->isChecked());
    EXPECT_EQ(salles.CBOccupation()->text(), Q(EcrImpressionOccupationOccupationsSalles));
  }
  // A set apart from the rooms', so that what is read back at the end can come from the teachers'
  // screen alone.
  TProprietes proprietesProfs;
  TFicheImpressionOccupation fiche;
  fiche.DroitCible = [](uint8_t) { return true; };
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEINDISPO"}, &proprietesProfs, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  // Teachers open with the mask 3: unavailabilities and wishes ticked, occupations not.
  EXPECT_TRUE(fiche.CheckBoxIndispo()->isChecked());
  EXPECT_TRUE(fiche.CheckBoxVoeux()->isChecked());
  EXPECT_FALSE(fiche.CBOccupation()->isChecked());
  EXPECT_TRUE(fiche.RadioButtonGrilleParPeriode()->isChecked());
  EXPECT_TRUE(fiche.CheckBoxMaximiserLigne()->isHidden());
  // Occupations asked by the user's click; the choice is saved at close.
  fiche.CBOccupation()->click();
  // The click adds the occupation bit to the teachers' default: 1 + 2 + 8 = 11.
  EXPECT_EQ(fiche.Occupation().OptionsEmploi().RenduGrille.Disponibilites, 11);
  // Two grids a page: the repeat box opens; ticked, it closes the others.
  fiche.ComboBoxNombreGrilleParPage()->setCurrentIndex(1);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
  // screen listens to that signal, so the test sends it by hand.
  emit fiche.ComboBoxNombreGrilleParPage()->activated(1);
  EXPECT_TRUE(fiche.CheckBoxRepeterMemeGrille()->isEnabled());
  fiche.CheckBoxRepeterMemeGrille()->click();
  // Repeating one grid fills the sheet with copies, and the choice to enlarge the grids closes
  // with it.
  EXPECT_FALSE(fiche.CheckBoxMaximiserGrille()->isEnabled());
  Grab(fiche, "fiche_occupation.png");

  QTemporaryDir dossier;
  VersPDF(fiche, dossier.path());
  // Taken after VersPDF has changed the PDF target's options, so that any difference seen later
  // comes from the run itself.
  TProprietes avant;
  fiche.Rapport().SauverOptions(avant);
  ASSERT_TRUE(fiche.Lancer(false));
  TProprietes apres;
  fiche.Rapport().SauverOptions(apres);
  EXPECT_EQ(Xml(avant), Xml(apres)) << "the run's own options are put back";
  // Two copies of each teacher's grid on a sheet: one page a teacher.
  if (const int32_t pages = VerifierDossier(dossier.path(), "occupation"); pages >= 0) {
    EXPECT_EQ(pages, 3);
  }
  // Closing the screen is what writes its choices into the property set; without it the reopening
  // below would find the defaults.
  fiche.done(QDialog::Accepted);
  // The default of -1 cannot be mistaken for a saved value, so a 1 proves that the key was
  // written.
  EXPECT_EQ(proprietesProfs.LireInteger("ChoixDonnees", -1), 1);

  // Reopened: the settings of the last close.
  TFicheImpressionOccupation encore;
  // A second screen on the same property set: the ticks found below can have come from nowhere
  // else, as both differ from what the teachers' screen opened with.
  encore.FixerDefinition({"PROFESSEURS", "GRILLEINDISPO"}, &proprietesProfs, nullptr);
  ASSERT_TRUE(encore.Construire());
  EXPECT_TRUE(encore.CBOccupation()->isChecked());
  EXPECT_TRUE(encore.CheckBoxRepeterMemeGrille()->isChecked());
}

TEST_F(FichesGrilles, OccupationAsAPlanningPrintsALinePerWeek) {
  TFicheImpressionOccupation fiche;
  // The third part of the key is what turns the occupation screen into a planning; the first two
  // are those of the plain occupation grid.
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEINDISPO", "INDISPOSPLANNING"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  EXPECT_TRUE(fiche.EnPlanning());
  // The same value as the week planning screen holds: one line per week and not one grid per
  // period, which is why the controls for periods and repeated grids are hidden below.
  EXPECT_EQ(fiche.Occupation().OptionsEmploi().GrilleAImprimer, 3);
  EXPECT_TRUE(fiche.RadioButtonGrilleParPeriode()->isHidden());
  EXPECT_TRUE(fiche.CheckBoxRepeterMemeGrille()->isHidden());
  EXPECT_FALSE(fiche.CheckBoxMaximiserLigne()->isHidden());
  EXPECT_EQ(fiche.ComboBoxNombreGrilleParPage()->count(), 49);
  EXPECT_EQ(fiche.ComboBoxNombreGrilleParPage()->currentText(), "10");
  // Ten weeks a page over the year's weeks: six pages a teacher.
  EXPECT_EQ(PagesApercu(fiche), 18);
}

// The weekday comes from the display through a port. The test then drives the boxes, checking the
// day mask after each change, and prints three weekdays to see that the run leaves the options as
// they were.
TEST_F(FichesGrilles, DayPlanningOpensOnTheDisplaysWeekdayAndPrints) {
  PortsImpressionPlannings().JourPlanning = [] { return 3; };  // Wednesday
  TFicheImpressionPlanningJour fiche;
  fiche.FixerDefinition({"PROFESSEURS", "PLANNINGJOUR"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire()) << fiche.MessageRefus.toStdString();
  // A reference to the screen's live options, so the later checks see the effect of each click
  // without asking again.
  TOptionsImprimablePlanning& o = fiche.Planning().OptionsPlanning();
  // Weekday 3 gives bit 3, that is 8, the same numbering as in JoursDesCoches.
  EXPECT_EQ(o.JoursPlanning, 1 << 3);
  EXPECT_TRUE(o.SansEnchainementDesJours);
  EXPECT_EQ(o.NbLignesParGrille, 12);
  for (int32_t k = 0; k < 7; ++k) {
    // The box order depends on the first day of the week, so each box is judged by the weekday it
    // stands for and not by its position.
    const int32_t jour = fiche.JoursDesCases()[size_t(k)];
    EXPECT_EQ(fiche.CheckBoxJour(k)->isChecked(), jour == 3) << jour;
    // Weekdays 1 to 6 can be ticked, the seventh cannot.
    EXPECT_EQ(fiche.CheckBoxJour(k)->isEnabled(), jour <= 6) << jour;
  }
  // Unchecking the only day checks the first enabled one again.
  const int32_t mercredi = int32_t(std::find(fiche.JoursDesCases().begin(), fiche.JoursDesCases().end(), 3) -
                                   fiche.JoursDesCases().begin());
  // The click empties the selection. JoursDesCoches does not accept that while a box is enabled,
  // so box 0 gets ticked in its place.
  fiche.CheckBoxJour(mercredi)->click();
  EXPECT_TRUE(fiche.CheckBoxJour(0)->isChecked());
  // The mask must follow the replacement box as well; a box ticked on screen without its bit would
  // print another day than the one shown.
  EXPECT_EQ(o.JoursPlanning, 1 << fiche.JoursDesCases()[0]);
  // Monday to Wednesday, one grid a day: three grids on each page.
  for (int32_t jour : {2, 3}) {
    const int32_t k = int32_t(std::find(fiche.JoursDesCases().begin(), fiche.JoursDesCases().end(), jour) -
                              fiche.JoursDesCases().begin());
    // Monday is already ticked by the fallback above, so adding 2 and 3 is enough. Clicking Monday
    // too would untick it.
    fiche.CheckBoxJour(k)->click();
  }
  // 2 + 4 + 8 = 14, the bits of weekdays 1, 2 and 3.
  EXPECT_EQ(o.JoursPlanning, (1 << 1) | (1 << 2) | (1 << 3));
  // The box may be closed for one reason only here: no footnotes at all, which leaves nothing to
  // lay out.
  EXPECT_TRUE(fiche.CheckBoxRenvoisParBloc()->isEnabled() || o.GestionRenvois == 0);
  Grab(fiche, "fiche_planning_jour.png");

  QTemporaryDir dossier;
  VersPDF(fiche, dossier.path());
  TProprietes avant;
  fiche.Rapport().SauverOptions(avant);
  ASSERT_TRUE(fiche.Lancer(false));
  TProprietes apres;
  fiche.Rapport().SauverOptions(apres);
  EXPECT_EQ(Xml(avant), Xml(apres));
  // The three weekdays are laid out on one page although the option says 1, so whatever the run
  // needs for that must not stay in the options that get saved.
  EXPECT_EQ(o.NbGrillesMaxParPage, 1) << "the saved value stays what the list showed";
  if (const int32_t pages = VerifierDossier(dossier.path(), "planning_jour"); pages >= 0) {
    EXPECT_EQ(pages, 1) << "three teachers, three weekdays side by side";
  }
}

// Settings never saved after the reading of the parameters reset some:
// the day planning tells of the plannings' reset, the week planning, whose
// settings are the timetables', of theirs; once each.
TEST_F(FichesGrilles, ResetOfTheSettingsToldByTheScreenItConcerns) {
  // Gathers the messages shown while it lives, so that a screen's opening can be checked for what
  // it said, or for its silence.
  MessagesNotes messages;
  // These options belong to the application and are shared by the screens. The flags set on them
  // below outlast each screen and have to be lowered at the end.
  TOptionsImpressionCommun& communes = DefinitionImpressionApplication().OptionsCommunes();
  struct Cas {
    const char* cle;
    bool emplois, plannings;
    // Null when the screen must stay silent: the loss concerns the other family of settings.
    const TChaineRessource* message;
  } cas[] = {
      {"PLANNINGJOUR", true, false, nullptr},
      {"PLANNINGJOUR", false, true, &SupImpressionCommunGrilleVTReinitParamsPlanning},
      {"PLANNINGHEBDO", false, true, nullptr},
      {"PLANNINGHEBDO", true, false, &SupImpressionCommunGrilleVTReinitParamsKVD},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.cle) + (c.emplois ? " timetables" : " plannings"));
    // One flag for the timetables' settings, one for the plannings'. Both are written for every
    // row, so that a flag left up by a silent screen does not reach the next row.
    communes.RemonterExceptions = c.emplois;
    communes.ParametresPlanningPerdus = c.plannings;
    // The flags are raised once and the screen opened twice. The first opening tells the planner,
    // the second must find the matter settled.
    for (int ouverture = 0; ouverture < 2; ++ouverture) {
      messages.textes.clear();
      // An empty set at each opening: a message cannot then be explained by settings saved the
      // time before.
      TProprietes vides;
      std::unique_ptr<TFicheImpressionGrille> fiche;
      if (std::string(c.cle) == "PLANNINGJOUR") fiche = std::make_unique<TFicheImpressionPlanningJour>();
      else fiche = std::make_unique<TFicheImpressionPlanningSemaine>();
      fiche->FixerDefinition({"PROFESSEURS", c.cle}, &vides, nullptr);
      ASSERT_TRUE(fiche->Construire());
      // For the day planning with the plannings' settings lost this is true at opening 0 and false
      // at opening 1; for the rows without a message it is false both times.
      const bool dit = c.message && ouverture == 0;
      EXPECT_EQ(!messages.textes.empty(), dit) << ouverture << messages.textes;
      if (dit) {
        EXPECT_TRUE(messages.Contient(*c.message)) << messages.textes;
      }
    }
  }
  // The options are shared by the whole program, so a flag left up would make a later test's
  // screen show the message.
  communes.RemonterExceptions = communes.ParametresPlanningPerdus = false;
}

// The layout and presentation tabs name the planning's lines or columns:
// the day planning's resources (their names' size, their frame), its hours
// framed on grids apart, the names' width bounded for a column of names
// only, the title's period ruler offered; the week planning's weeks,
// without hours to frame apart and without the ruler.
TEST_F(FichesGrilles, PlanningCaptionsNameTheirLines) {
  // The captions are held as references to the program's own strings, so the checks follow the
  // wording if it changes.
  struct Cas {
    const char* genre;
    const TChaineRessource &lignes, &taille, &cadre;
  } cas[] = {
      {"PROFESSEURS", PlanningSupConstEnseignants1, EcrImpressionPlanningTaillePoliceEnseignants,
       EcrImpressionPlanningCadrerEnseignants},
      {"SALLES", PlanningSupConstSalles1, EcrImpressionPlanningTaillePoliceSalles, EcrImpressionPlanningCadrerSalles},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.genre);
    // A new set for each kind, so that the axes swapped for the teachers do not carry over to the
    // rooms.
    TProprietes reglages;
    TFicheImpressionPlanningJour fiche;
    fiche.FixerDefinition({c.genre, "PLANNINGJOUR"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    TFrameImpGrillePresentation* presentation = fiche.CadrePresentation();
    EXPECT_EQ(fiche.CadreDisposition()->LabelJours()->text(), Q(c.lignes));
    EXPECT_EQ(presentation->CheckBoxCadreJours()->text(), Q(c.cadre));
    EXPECT_FALSE(presentation->PanelTaillePoliceTranche()->isHidden());
    // Found by its object name, which must stay as it is for the test to reach the label.
    EXPECT_EQ(presentation->findChild<QLabel*>("LabelPoliceTailleTranche")->text(), Q(c.taille));
    EXPECT_FALSE(fiche.findChild<QCheckBox*>("CBPeriodeSurReglette")->isHidden());
    // A grid a weekday: the hours framed apart; one grid chaining them: not.
    EXPECT_FALSE(presentation->CheckBoxCadreHoraires()->isHidden());
    // Switches from a grid a weekday to a single chained grid, then back two lines below, to see
    // the box hide and return and not merely be hidden at the start.
    fiche.RadioButtonGrilleUnique()->click();
    EXPECT_TRUE(presentation->CheckBoxCadreHoraires()->isHidden());
    fiche.RadioButtonNbGrillesParPage()->click();
    EXPECT_FALSE(presentation->CheckBoxCadreHoraires()->isHidden());
    // The hours along the lines: the names in a line, no width to bound.
    auto* largeur = presentation->EditLargeurMaxTranche();
    // Read before the axes are swapped and kept: whatever the starting orientation, the width is
    // enabled when the hours are not along the lines, and the swap must reverse that.
    const bool enLignes = fiche.OptionsGrilleVT().RenduGrille.HorairesEnLignes;
    EXPECT_EQ(largeur->isEnabled(), !enLignes);
    fiche.findChild<QPushButton*>("BtnPermuterAxes")->click();
    EXPECT_EQ(largeur->isEnabled(), enLignes);
  }
  TProprietes reglages;
  // The week planning uses the same tabs with other captions, and its lines are the same for all
  // resource kinds, so one kind is enough.
  TFicheImpressionPlanningSemaine fiche;
  fiche.FixerDefinition({"PROFESSEURS", "PLANNINGHEBDO"}, &reglages, nullptr);
  ASSERT_TRUE(fiche.Construire());
  EXPECT_EQ(fiche.CadreDisposition()->LabelJours()->text(), Q(SupConstSemaines1));
  EXPECT_EQ(fiche.CadrePresentation()->CheckBoxCadreJours()->text(), Q(EcrImpressionEmploiEncadrerSemaines));
  EXPECT_TRUE(fiche.CadrePresentation()->CheckBoxCadreHoraires()->isHidden());
  EXPECT_TRUE(fiche.findChild<QCheckBox*>("CBPeriodeSurReglette")->isHidden());
}

// Each grid screen opens on the weeks the planner proposes for printing,
// never on the whole year nor on saved weeks.
TEST_F(FichesGrilles, PrintWeeksAreThePlannersProposedOnes) {
  // The planner's weeks are a setting of the application, changed here for the test and restored
  // by the small guard below.
  const TypeDomaineHebdomadaire avant = ParametresUtilisateur().SemainesSelectionnees();
  ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(10, 14));
  // Restores the weeks in its destructor, so that they come back even when an ASSERT leaves the
  // test half way.
  struct Remise {
    TypeDomaineHebdomadaire s;
    ~Remise() { ParametresUtilisateur().DefinirSemainesSelectionnees(s); }
  } remise{avant};
  const TypeDomaineHebdomadaire attendues = TypeDomaineHebdomadaire::Plage(10, 14);
  {
    // The timetable screen gives its options through Emploi(); the three grid screens below share
    // OptionsGrilleVT(), so one lambda serves them.
    TFicheImpressionEmploi fiche;
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &proprietes, nullptr);
    ASSERT_TRUE(fiche.Construire());
    EXPECT_EQ(fiche.Emploi().OptionsEmploi().Domaine().Semaines(), attendues.Semaines()) << "timetable";
  }
  // Builds a screen for a key and compares its weeks. The second part of the key names the screen
  // in a failure message, so the key needs at least two parts.
  auto verifier = [&](TFicheImpressionGrille& fiche, std::vector<std::string> cle) {
    TProprietes reglages;
    fiche.FixerDefinition(cle, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    EXPECT_EQ(fiche.OptionsGrilleVT().Domaine().Semaines(), attendues.Semaines()) << cle[1];
  };
  TFicheImpressionOccupation occupation;
  verifier(occupation, {"PROFESSEURS", "GRILLEINDISPO"});
  TFicheImpressionPlanningJour jour;
  verifier(jour, {"PROFESSEURS", "PLANNINGJOUR"});
  TFicheImpressionPlanningSemaine semaine;
  verifier(semaine, {"PROFESSEURS", "PLANNINGHEBDO"});
}

// The sheet sketch beside the settings: the report's page, the rows and
// the blocks of a sheet as the run lays them out, following the lists and
// the axes; the week planning's "maximise" box names what the weeks are.
TEST_F(FichesGrilles, SheetSketchFollowsThePageRowsAndBlocks) {
  // The report's page once its output told it (A4 upright before).
  auto page = [](TFicheImpressionAGrilles& f) {
    // The report gives its size in tenths of a millimetre, while the sketch works in whole
    // millimetres.
    const QSize p = f.Rapport().TaillePageDixiemesMm();
    if (p.isEmpty()) return std::pair(210, 297);
    const bool paysage = f.Rapport().Options().Orientation == 1;
    // The two sides are sorted before use, as the orientation is taken from the options and not
    // from the size itself. 2100 x 2970 tenths with orientation 1 becomes 297 wide and 210 high.
    const int32_t petit = std::min(p.width(), p.height()) / 10, grand = std::max(p.width(), p.height()) / 10;
    return std::pair{paysage ? grand : petit, paysage ? petit : grand};
  };
  {
    TProprietes reglages;
    TFicheImpressionPlanningSemaine fiche;
    fiche.FixerDefinition({"PROFESSEURS", "PLANNINGHEBDO"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    TQLSkinImpressionPrevi* previ = fiche.Previ();
    // Demanded first, so that the comparison below uses the real page size; with an empty one the
    // lambda would answer its A4 fallback.
    ASSERT_GT(fiche.Rapport().TaillePageDixiemesMm().width(), 0);
    EXPECT_EQ(std::pair(previ->LargeurPage, previ->HauteurPage), page(fiche));
    // The labels run from "S 1" to "S 10", one for each of the ten weeks a page proposed at the
    // opening.
    EXPECT_EQ(previ->Items1, NumerosPrevi("S ", 10));
    EXPECT_EQ(std::pair(previ->NombreX, previ->NombreY), std::pair(1, 1));
    auto* nombre = fiche.findChild<QComboBox*>("ComboBoxNombreGrilleParPage");
    // Found by the value held in the entry, not by its text or rank, so the test stands if the
    // list gains entries.
    const int i = nombre->findData(4);
    nombre->setCurrentIndex(i);
    emit nombre->activated(i);
    EXPECT_EQ(previ->Items1, (QStringList{"S 1", "S 2", "S 3", "S 4"}));
    auto* maximiser = fiche.findChild<QCheckBox*>("CheckBoxMaximiserLigne");
    // The weeks lie across the hours: with hours in lines the weeks are columns, and the caption
    // must name columns. The value is kept from before the swap, so the second check expects the
    // opposite wording.
    const bool enLignes = fiche.OptionsGrilleVT().RenduGrille.HorairesEnLignes;
    EXPECT_EQ(maximiser->text(), Q(enLignes ? EcrImpressionEmploiMaximiserTailleColonnes
                                            : EcrImpressionEmploiMaximiserTailleLignes));
    fiche.findChild<QPushButton*>("BtnPermuterAxes")->click();
    EXPECT_EQ(maximiser->text(), Q(enLignes ? EcrImpressionEmploiMaximiserTailleLignes
                                            : EcrImpressionEmploiMaximiserTailleColonnes));
  }
  {
    // A fixed weekday makes the chained grid's heading below predictable.
    PortsImpressionPlannings().JourPlanning = [] { return 3; };
    TProprietes reglages;
    TFicheImpressionPlanningJour fiche;
    fiche.FixerDefinition({"PROFESSEURS", "PLANNINGJOUR"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    TQLSkinImpressionPrevi* previ = fiche.Previ();
    TOptionsImprimablePlanning& o = fiche.Planning().OptionsPlanning();
    EXPECT_EQ(previ->TypeDessin, TQLSkinImpressionPrevi::Planning);
    EXPECT_EQ(std::pair(previ->LargeurPage, previ->HauteurPage), page(fiche));
    EXPECT_EQ(previ->NombreRessources, o.NbLignesParGrille);
    // The resources are lettered from "a", so the sketch stops at the 26 letters of the alphabet
    // however many lines a grid holds.
    EXPECT_EQ(previ->Items1.size(), std::min(o.NbLignesParGrille, 26));
    EXPECT_EQ(previ->Items1.front(), "a");
    // Setting the value is enough for the sketch to follow; the combo lists need their activated
    // signal sent as well.
    fiche.ComboBoxNombreRessourcesParGrille()->setValue(3);
    EXPECT_EQ(previ->Items1, (QStringList{"a", "b", "c"}));
    // One grid chaining the weekdays: their names, side by side.
    fiche.RadioButtonGrilleUnique()->click();
    EXPECT_TRUE(previ->AvecGrillesAccolees);
    // One weekday is ticked, so there is one name in the heading, though the grid is meant for
    // several.
    EXPECT_EQ(previ->Items2, QStringList{QString::fromStdString(TJourVT::NomJour(3, false, false, true))});
    // Four grids a page, spread over the sheet.
    fiche.RadioButtonNbGrillesParPage()->click();
    const int i = fiche.ComboBoxNombreGrillesParPage()->findData(4);
    fiche.ComboBoxNombreGrillesParPage()->setCurrentIndex(i);
    emit fiche.ComboBoxNombreGrillesParPage()->activated(i);
    EXPECT_FALSE(previ->AvecGrillesAccolees);
    // Away from the chained grid the second axis shows the hours again, beginning at 8h.
    EXPECT_EQ(previ->Items2.front(), "8h");
    // The product is checked and not the two factors, as the way four blocks are spread depends on
    // the page's orientation.
    EXPECT_EQ(previ->NombreX * previ->NombreY, 4);
  }
  {
    TProprietes reglages;
    TFicheImpressionEmploi fiche;
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    TQLSkinImpressionPrevi* previ = fiche.Previ();
    EXPECT_EQ(std::pair(previ->LargeurPage, previ->HauteurPage), page(fiche));
    EXPECT_EQ(previ->Items1, JoursPrevi(fiche.Emploi().OptionsEmploi().RenduGrille));
    EXPECT_EQ(previ->Items1.size(), TTempsVT::JoursOuvres().Nombre()) << "every working day of the grid";
    // The option is changed behind the controls' back, which the sketch does not notice. Swapping
    // the axes just after is what makes it redraw with the new number of blocks.
    fiche.Emploi().OptionsEmploi().NbGrillesMaxParPage = 4;
    fiche.CadreDisposition()->findChild<QPushButton*>("BtnPermuterAxes")->click();
    // The sketch must use the same distribution rule as the printed report, so the expectation is
    // computed by that rule and not written as numbers.
    EXPECT_EQ(std::pair(previ->NombreX, previ->NombreY),
              TRepartiteurBloc::Repartir(4, fiche.Rapport().Options().Orientation == 1));
    EXPECT_EQ(previ->Items2, HeuresPrevi());
  }
  {
    TProprietes reglages;
    TFicheImpressionOccupation fiche;
    fiche.FixerDefinition({"PROFESSEURS", "GRILLEINDISPO"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    EXPECT_EQ(fiche.Previ()->Items1, JoursPrevi(fiche.Occupation().OptionsEmploi().RenduGrille));
    fiche.ComboBoxNombreGrilleParPage()->setCurrentIndex(1);
    emit fiche.ComboBoxNombreGrilleParPage()->activated(1);
    // Index 1 of the list is not translated to a number here: the blocks are compared with the
    // option that the choice wrote.
    EXPECT_EQ(fiche.Previ()->NombreX * fiche.Previ()->NombreY, fiche.Occupation().OptionsEmploi().NbGrillesMaxParPage);
  }
}

// A run shows its wait window, whose button interrupts it: nothing is
// delivered and the screen stays open.
TEST_F(FichesGrilles, ARunShowsItsWaitWindowWhichInterruptsIt) {
  // Presses the wait window's button from inside the run. Lancer does not return until the run is
  // over, so a timer served by the event loop has to find the window and click. The caller
  // receives the timer in order to remove it if no window came.
  auto interrompre = [](bool& vue) {
    auto* minuterie = new QTimer;
    // An interval of 0 fires whenever the event loop turns, so that the window is caught even if
    // it is visible for a short time.
    minuterie->setInterval(0);
    QObject::connect(minuterie, &QTimer::timeout, [&vue, minuterie] {
      for (QWidget* w : QApplication::allWidgets())
        if (auto* p = qobject_cast<TQLCustomPatienceSkinnable*>(w); p && p->isVisible() && !vue) {
          // Raised before the click: if the click lets events run, the timer may fire again, and
          // the flag keeps it from pressing the button twice.
          vue = true;
          p->BoutonInterrompre()->click();
          // Deleted later and not at once, because the timer is still in the middle of its own
          // signal.
          minuterie->deleteLater();
        }
    });
    minuterie->start();
    return minuterie;
  };
  {
    TProprietes reglages;
    TFicheImpressionPlanningSemaine fiche;
    fiche.FixerDefinition({"PROFESSEURS", "PLANNINGHEBDO"}, &reglages, nullptr);
    ASSERT_TRUE(fiche.Construire());
    QTemporaryDir dossier;
    VersPDF(fiche, dossier.path());
    bool vue = false;
    // The timer may delete itself before the run returns. The guarded pointer is then null, and
    // deleting null does nothing.
    QPointer<QTimer> minuterie = interrompre(vue);
    // An interrupted run answers false, as a preview closed without printing does.
    EXPECT_FALSE(fiche.Lancer(false));
    delete minuterie.data();
    EXPECT_TRUE(vue) << "a wait window with its button";
    // Counts as much as the return value: a half-written file left in the folder would look like a
    // finished print.
    EXPECT_TRUE(QDir(dossier.path()).entryList({"*.pdf"}, QDir::Files).isEmpty()) << "nothing delivered";
  }
  TProprietes reglages;
  TFicheImpressionEmploi fiche;
  fiche.FixerDefinition({"PROFESSEURS", "GRILLEKVD"}, &reglages, nullptr);
  ASSERT_TRUE(fiche.Construire());
  bool vue = false;
  QPointer<QTimer> minuterie = interrompre(vue);
  // If the preview opens all the same, it is closed from its own event loop, so the test cannot
  // stay waiting on it.
  fiche.AvantApercu = [](TFicheApercuImp& apercu) { QTimer::singleShot(0, &apercu, [&apercu] { apercu.reject(); }); };
  EXPECT_FALSE(fiche.Lancer(true));
  delete minuterie.data();
  EXPECT_TRUE(vue) << "the timetable's preview under its wait window";
}

// The rule tested without a screen by SuspensionGrillesParPage, here through the buttons: the mode
// in force moves from 1 to 2 when four grids share a page, and from 3 to 2 when footnotes follow
// the grids' layout.
TEST_F(FichesGrilles, GridsPerPageSuspendFootnotesUnderTheGrids) {
  TFicheImpressionPlanningJour fiche;
  fiche.FixerDefinition({"PROFESSEURS", "PLANNINGJOUR"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  TOptionsImprimablePlanning& o = fiche.Planning().OptionsPlanning();
  fiche.RadioButtonNbGrillesParPage()->click();
  EXPECT_TRUE(fiche.ComboBoxNombreGrillesParPage()->isEnabled());
  // Several grids a page and one single grid exclude each other, so choosing the first closes the
  // second.
  EXPECT_FALSE(fiche.RadioButtonGrilleUnique()->isEnabled());
  // The index of a footnote button is the mode it sets: 0 none, 1 under each grid, 2 after each
  // page, 3 grouped at the end.
  fiche.BoutonRenvois(1)->click();
  EXPECT_EQ(o.GestionRenvois, 1);
  // Armed before the list is touched: the suspension may be announced in a modal window, which
  // would block the lines after it. The timer closes it from within its own loop, and does nothing
  // if no window is open.
  QTimer::singleShot(0, [] {
    if (QWidget* w = QApplication::activeModalWidget()) w->close();
  });
  const int i = fiche.ComboBoxNombreGrillesParPage()->findData(4);
  fiche.ComboBoxNombreGrillesParPage()->setCurrentIndex(i);
  emit fiche.ComboBoxNombreGrillesParPage()->activated(i);
  EXPECT_EQ(o.NbGrillesMaxParPage, 4);
  // The button is closed as well as the mode changed; otherwise a click could bring back the
  // combination just suspended.
  EXPECT_FALSE(fiche.BoutonRenvois(1)->isEnabled());
  EXPECT_EQ(o.GestionRenvois, 2);
  EXPECT_TRUE(fiche.BoutonRenvois(2)->isChecked());
  // Laid out like the grids: "at the end" gives way to "after each page".
  fiche.BoutonRenvois(3)->click();
  // Mode 3 has been chosen just before, which is the one the layout like the grids cannot be
  // combined with.
  fiche.CheckBoxRenvoisParBloc()->click();
  EXPECT_FALSE(fiche.BoutonRenvois(3)->isEnabled());
  EXPECT_EQ(o.GestionRenvois, 2);
}

// This planning takes its resources from the display and not from a list, through a port that
// answers whether there are any. A refusal must stop Construire and leave a reason; otherwise the
// screen opens with no choice of data.
TEST_F(FichesGrilles, GeneralPlanningOfTheCoursesOfTheDisplay) {
  // The general planning display shows no course: the refusal.
  PortsImpression().RessourcesPlanningGeneral = [](TCardinalDynArray&) { return false; };
  {
    TFicheImpressionPlanningGeneral fiche;
    fiche.FixerDefinition({"COURS", "PLANNINGRESS"}, &proprietes, nullptr);
    // A false answer from the port ends the building, and MessageRefus holds the text to show the
    // planner.
    EXPECT_FALSE(fiche.Construire());
    EXPECT_EQ(fiche.MessageRefus, Q(ImpressionAucuneDonneeAImprimer));
  }
  // From here the port fills the array it receives and answers true; the same port answered false
  // above, so the answer is read at each opening.
  PortsImpression().RessourcesPlanningGeneral = [this](TCardinalDynArray& liens) {
    liens = {entree[profs[0]], entree[profs[1]]};
    return true;
  };
  TFicheImpressionPlanningGeneral fiche;
  fiche.FixerDefinition({"COURS", "PLANNINGRESS"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  EXPECT_EQ(fiche.GenrePlanning(), 3);
  EXPECT_TRUE(fiche.CadreDonnees()->parentWidget()->isHidden()) << "no data choice for the display's courses";
  // Every working day chained in one grid.
  const TOptionsImprimablePlanning& o = fiche.Planning().OptionsPlanning();
  // The whole set of working days is compared as a mask, so the test does not depend on how many
  // days the week has.
  EXPECT_EQ(o.JoursPlanning, TTempsVT::JoursOuvres().Jours());
  EXPECT_FALSE(o.SansEnchainementDesJours);
  Grab(fiche, "fiche_planning_general.png");
  // Two resources, with the weekdays chained in one grid, fit on a single page.
  EXPECT_EQ(PagesApercu(fiche), 1);
}

// The content tab's trees: a key press on the subject's node takes the
// subject out of the edited kind's course texts; the general planning's
// kind choice puts the rooms' rendering and names under the trees, the
// rooms' group captioned as the others; a name choice is written back.
TEST_F(FichesGrilles, CourseTextsAndNamesEditedPerKind) {
  // A single teacher is enough: the test is about the trees and the options behind them, not about
  // the printed lines.
  PortsImpression().RessourcesPlanningGeneral = [this](TCardinalDynArray& liens) {
    liens = {entree[profs[0]]};
    return true;
  };
  TFicheImpressionPlanningGeneral fiche;
  fiche.FixerDefinition({"COURS", "PLANNINGRESS"}, &proprietes, nullptr);
  ASSERT_TRUE(fiche.Construire());
  // Shown for real, as key presses are sent to the tree's widget further down.
  fiche.show();
  QApplication::processEvents();
  TOptionsImprimablePlanning& o = fiche.Planning().OptionsPlanning();
  ASSERT_NE(fiche.CadreRubriques(), nullptr);
  QTreeWidget* arbre = fiche.CadreRubriques()->Arbre()->Arbre();
  // Searches the top level alone, by the text displayed, and answers null when nothing matches.
  // The tree is read again at each call, so it also serves after the kind has been changed.
  auto noeud = [arbre](const std::string& texte) -> QTreeWidgetItem* {
    for (int i = 0; i < arbre->topLevelItemCount(); ++i)
      if (arbre->topLevelItem(i)->text(0).toStdString() == texte) return arbre->topLevelItem(i);
    return nullptr;
  };
  ASSERT_NE(noeud("Autres enseignants"), nullptr);
  ASSERT_NE(noeud(SupImpChoixRenduSalles.Texte()), nullptr);
  QTreeWidgetItem* matiere = noeud(SupImpChoixRenduMatiere.Texte());
  ASSERT_NE(matiere, nullptr);
  // The subject must be active beforehand: the space key toggles, and from an inactive start the
  // check below would fail for the wrong reason.
  ASSERT_TRUE(o.RenduCours(0).Actif(kElementMatiere));
  // The key acts on the current item, so the node is made current before the press.
  arbre->setCurrentItem(matiere);
  QTest::keyClick(arbre, Qt::Key_Space);
  EXPECT_FALSE(o.RenduCours(0).Actif(kElementMatiere));
  // Each resource kind has its own rendering, 0 for the teachers and 2 for the rooms. An edit that
  // reached both would pass the line above and fail here.
  EXPECT_TRUE(o.RenduCours(2).Actif(kElementMatiere)) << "the other kinds keep theirs";

  // Changing the index is enough here: the screen moves to the rooms without the activated signal
  // being sent.
  fiche.ComboBoxChoixGenreRess()->setCurrentIndex(2);
  EXPECT_EQ(fiche.GenreEdite(), 2);
  EXPECT_NE(noeud("Autres salles"), nullptr);
  // Trimmed because the caption may carry spaces around it for display.
  EXPECT_EQ(fiche.CadreIdentification()->title().trimmed().toStdString(), "Identification des salles");
  // The name unticked, the code ticked: the rooms' rows named by their code.
  QTreeWidget* noms = fiche.CadreIdentification()->Arbre()->Arbre();
  QTreeWidgetItem* code = nullptr;
  // Goes through the whole tree and not the top level alone, as the code may sit below another
  // node.
  for (QTreeWidgetItemIterator it(noms); *it; ++it)
    if ((*it)->text(0).toStdString() == SupImpChoixRenduCode.Texte()) code = *it;
  ASSERT_NE(code, nullptr);
  // Kept to compare with afterwards, so that the test asks for a change and not for a given value.
  const uint8_t avant = o.RessourceTitre(2);
  noms->setCurrentItem(code);
  QTest::keyClick(noms, Qt::Key_Space);
  EXPECT_NE(o.RessourceTitre(2), avant);
  // 2 stands for the name alone; the code is bit 1, as the day planning's test of codes shows.
  EXPECT_EQ(o.RessourceTitre(0), 2) << "the teachers' names unchanged";
  if (auto* onglets = fiche.findChild<QTabWidget*>("PageControl1")) onglets->setCurrentIndex(1);
  Grab(fiche, "fiche_planning_general_contenu.png");
}

// Opened twice: without the mail right, to see that the mail target and its settings are absent,
// then with it, for a full run. The second part also covers the split into one PDF a teacher,
// during which some options change for the time of the run.
TEST_F(FichesGrilles, WeekPlanningPdfAndMailByRight) {
  for (bool droit : {false, true}) {
    TFicheImpressionPlanningSemaine fiche;
    // Mail is the one target that depends on the loop's value; the others are granted both times.
    fiche.DroitCible = [droit](uint8_t genre) { return genre != kCibleMail || droit; };
    fiche.FixerDefinition({"PROFESSEURS", "PLANNINGHEBDO"}, &proprietes, nullptr);
    ASSERT_TRUE(fiche.Construire());
    EXPECT_EQ(fiche.CibleMail() != nullptr, droit);
    // The mail settings are tied to the target: they must be missing together, or the screen would
    // offer texts for a message it cannot send.
    EXPECT_EQ(fiche.ParametresEmail() != nullptr, droit);
    if (!droit) continue;
    EXPECT_EQ(fiche.Emploi().OptionsEmploi().GrilleAImprimer, 3);
    EXPECT_TRUE(fiche.CheckBoxPlagesUtiles()->isChecked());
    EXPECT_EQ(fiche.ComboBoxNombreGrilleParPage()->currentText(), "10");
    Grab(fiche, "fiche_planning_semaine.png");
    QTemporaryDir dossier;
    VersPDF(fiche, dossier.path());
    TProprietes avant;
    fiche.Rapport().SauverOptions(avant);
    ASSERT_TRUE(fiche.Lancer(false));
    TProprietes apres;
    fiche.Rapport().SauverOptions(apres);
    EXPECT_EQ(Xml(avant), Xml(apres));
    if (const int32_t pages = VerifierDossier(dossier.path(), "planning_semaine"); pages >= 0) {
      // A lower bound and not an exact count: the number of pages depends on the weeks proposed at
      // the opening, which this test leaves alone.
      EXPECT_GE(pages, 3) << "a planning a teacher at least";
    }
    // One PDF a teacher: each starts its page from then on, the footnotes
    // grouped at the end again after the run.
    QTemporaryDir parRessource;
    VersPDF(fiche, parRessource.path());
    // Set after VersPDF, which has just turned the split off.
    static_cast<TCibleRapportPDF*>(fiche.Cibles().Cible(kCiblePDF))->OptionsPDF().UnDocumentParRessource = true;
    TOptionsImprimableEmploi& o = fiche.Emploi().OptionsEmploi();
    // Both options are given values that the split run does not work with. Afterwards the footnote
    // mode must be 3 as it was, while the early page break must have become true.
    o.AutoriserSautPageAnticipe = false;
    o.GestionRenvois = 3;
    ASSERT_TRUE(fiche.Lancer(false));
    EXPECT_TRUE(o.AutoriserSautPageAnticipe);
    EXPECT_EQ(o.GestionRenvois, 3);
    // One file for each of the three teachers.
    EXPECT_EQ(QDir(parRessource.path()).entryList({"*.pdf"}, QDir::Files).size(), 3);
  }
}

// A diploma BTS with its TD1, each with a course of its own teacher
// (LEBLANC the diploma's, LENOIR the TD's) on Monday: the course filter and
// the grouping of the diploma's parts, set on the day and week planning
// screens with the mouse, seen in the PDF they write.
class FiltreDiplomes : public FichesGrilles {
 protected:
  // Builds on the teachers' fixture, then replaces its list and selection ports. The replacement
  // has to follow the base SetUp, which installs its own answer for the lists.
  void SetUp() override {
    FichesGrilles::SetUp();
    DiplomeEtSonTD();
    // An ASSERT inside the helper leaves the helper and not this function, so the failure is
    // looked for before its diploma and TD are used.
    if (HasFatalFailure()) return;
    PortsImpression().EntreesListe = [this](uint8_t, int32_t) { return TCardinalDynArray{entree[diplome], lienTD}; };
    // Reads the member at each call, so the test changes what is selected by assigning selection,
    // with no need to install the port again.
    PortsImpression().SelectionListe = [this](uint8_t) { return selection; };
    PortsImpressionPlannings().JourPlanning = [] { return 1; };
    PortsColonnesProduit().NomAffichageCourant = [] { return std::string(); };
  }
  // Empties what this fixture alone has set; the list and weekday ports are left to the parent's
  // TearDown.
  void TearDown() override {
    PortsImpression().SelectionListe = {};
    PortsColonnesProduit().NomAffichageCourant = {};
    FichesGrilles::TearDown();
  }
  // The list entries selected when a screen opens; to be set before Construire.
  TCardinalDynArray selection;
};

// A box of the screen clicked where it is drawn, its tab shown first.
void Cliquer(TFicheImpressionGrille& fiche, QAbstractButton* b) {
  // Brings forward the tab that holds the button. A button outside the tabs matches none, and the
  // current tab stays.
  for (int i = 0; i < fiche.Onglets()->count(); ++i)
    if (fiche.Onglets()->widget(i)->isAncestorOf(b)) fiche.Onglets()->setCurrentIndex(i);
  // Lets the change of tab take effect, so that visibility and size are up to date for the check
  // and the click.
  QApplication::processEvents();
  // A hidden or disabled button would swallow the click without a word, and the test would fail
  // later for no clear reason. The ASSERT leaves this function alone.
  ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
  // Six pixels from the left edge, on the box itself. The centre of a wide check box can lie
  // beyond its caption, where Qt ignores the click.
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Ten runs, five filters on two plannings. Each checks the filter at three points: after the
// clicks, after the run, and in the text of the PDF, where each teacher's name stands for one
// course.
TEST_F(FiltreDiplomes, CourseFilterAndGroupingSeenInThePdf) {
  struct Cas {
    const char* nom;
    bool avecTD;           // the TD selected with its diploma
    // Bit numbers of the boxes, clicked in this order from a filter of 1. Clicking 1 gives 1 + 2 =
    // 3; clicking 0 then 1 takes away the 1 and adds the 2, which leaves 2.
    std::vector<int> cases;  // the filter boxes clicked, 8 the grouping
    // Box 8 gives 256 + 1 = 257, the forced value also found in the test of FiltreCours.
    uint16_t filtre;         // the filter the screen holds
    bool leblanc, lenoir;
    // With the TD printed apart the diploma and the TD each have a grid, so two pages; grouped,
    // they share one.
    int32_t pagesSemaine;    // the week planning: a page a grid
    bool message;            // the planner told of the suspended filter
  } cas[] = {
      {"the diploma's own courses", false, {}, 1, true, false, 1, false},
      {"and its TD's", false, {1}, 3, true, true, 1, false},
      {"its TD's only", false, {0, 1}, 2, false, true, 1, false},
      {"a TD printed apart", true, {}, 1, true, true, 2, false},
      {"a TD grouped with its diploma", true, {8}, 257, true, true, 1, true},
  };
  for (const char* planning : {"PLANNINGHEBDO", "PLANNINGJOUR"})
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(planning) + ": " + c.nom);
      // Assigned before the screen is built, as the opening already depends on whether parts of a
      // diploma are selected.
      selection = c.avecTD ? TCardinalDynArray{entree[diplome], lienTD} : TCardinalDynArray{entree[diplome]};
      TProprietes reglages;
      std::unique_ptr<TFicheImpressionGrille> fiche;
      if (std::string(planning) == "PLANNINGHEBDO") fiche = std::make_unique<TFicheImpressionPlanningSemaine>();
      else fiche = std::make_unique<TFicheImpressionPlanningJour>();
      fiche->DroitCible = [](uint8_t) { return true; };
      fiche->FixerDefinition({"CLASSES", planning}, &reglages, nullptr);
      ASSERT_TRUE(fiche->Construire());
      fiche->show();
      QApplication::processEvents();
      // The cases make sense only if the screen prints the selection; printing the whole list
      // would bring in the TD every time.
      ASSERT_EQ(fiche->CadreDonnees()->Choix, kChoixSelection);
      // Five weeks: a week planning's grid on one page.
      fiche->OptionsGrilleVT().FixerDomaine(D::Plage(1, 5));
      // The bit exists among the filter boxes, yet its box stays hidden in all cases.
      EXPECT_TRUE(fiche->CheckBoxFiltreCours(7)->isHidden()) << "a group's components are never offered";
      EXPECT_EQ(!fiche->GroupBoxPartieDiplome()->isHidden(), c.avecTD) << "grouping offered for parts selected";
      if (std::string(planning) == "PLANNINGJOUR" && c.cases.empty()) {
        // The diplomas' lines, or their columns when the hours run along
        // the lines: the caption follows the axes swapped.
        QAbstractButton* regroupement = fiche->CheckBoxFiltreCours(8);
        // Worked out again at each call from the current axes, so the same lambda serves before
        // and after the swap.
        auto attendu = [&fiche] {
          return Q(fiche->OptionsGrilleVT().RenduGrille.HorairesEnLignes ? EcrImpressionPlanningRegrouperDiplomeColonne
                                                                         : EcrImpressionPlanningRegrouperDiplomeLigne)
              .toStdString();
        };
        const std::string avant = regroupement->text().toStdString();
        EXPECT_EQ(avant, attendu());
        fiche->findChild<QPushButton*>("BtnPermuterAxes")->click();
        EXPECT_EQ(regroupement->text().toStdString(), attendu());
        // Guards against two captions that happen to read alike, which would let the comparisons
        // with attendu pass without any change.
        EXPECT_NE(regroupement->text().toStdString(), avant);
        // The axes are put back, as the PDF checks below run on the same screen.
        fiche->findChild<QPushButton*>("BtnPermuterAxes")->click();
        EXPECT_EQ(regroupement->text().toStdString(), avant);
      }
      std::string message;
      // Replaces the message box for the time of the clicks: the text is noted and OK answered at
      // once, so nothing waits for a user. The former one is handed back and must be reinstalled.
      auto ancienne = InstallerBoiteDeDialogue([&message](const std::string& texte, const std::string&, bool, int32_t,
                                                          int32_t, int32_t, TObject*, uint32_t, uint8_t) {
        // Added to the text and not assigned, so that the message looked for is found even if
        // another one follows it.
        message += texte;
        return BD_ReponseOK;
      });
      for (int bit : c.cases) Cliquer(*fiche, fiche->CheckBoxFiltreCours(bit));
      InstallerBoiteDeDialogue(ancienne);
      EXPECT_EQ(fiche->OptionsGrilleVT().FiltreCours, c.filtre);
      // Compares presence with expectation in both directions: the message must appear when the
      // grouping suspends the filter, and must not in the other cases.
      EXPECT_EQ(message.find(SupImpressionMsgOptionsIncompatiblesSuspendGroupementCours.Texte()) != std::string::npos,
                c.message)
          << message;
      // The grouping hides the filter it replaces.
      EXPECT_EQ(fiche->GroupBoxCoursAImprimer()->isHidden(), c.filtre == 257);
      // True for one row of the table, the TD printed apart, so the captures are made once per
      // planning.
      if (c.avecTD && c.filtre == 1) {
        fiche->Onglets()->setCurrentIndex(1);
        Grab(*fiche, (std::string("filtre_") + planning + "_contenu.png").c_str());
        fiche->Onglets()->setCurrentIndex(2);
        Grab(*fiche, (std::string("filtre_") + planning + "_disposition.png").c_str());
      }
      QTemporaryDir dossier;
      VersPDF(*fiche, dossier.path());
      ASSERT_TRUE(fiche->Lancer(false));
      // The run may work with another filter, but the one shown by the boxes has to be in place
      // again afterwards.
      EXPECT_EQ(fiche->OptionsGrilleVT().FiltreCours, c.filtre) << "the boxes' after the run";
      const QString pdf = SeulPDF(dossier.path());
      ASSERT_FALSE(pdf.isEmpty());
      const QStringList pages = TextePagesPDF(pdf);
      if (pages.isEmpty()) continue;  // no poppler tools
      const QString tout = pages.join("\n");
      // Setting VT_PAGES prints the text read from the PDF, a help when a check on it fails.
      if (qEnvironmentVariableIsSet("VT_PAGES")) qDebug().noquote() << tout;
      EXPECT_EQ(tout.contains("LEBLANC"), c.leblanc);
      EXPECT_EQ(tout.contains("LENOIR"), c.lenoir);
      if (std::string(planning) == "PLANNINGHEBDO") {
        // The page count is checked for the week planning alone; the expected numbers are written
        // for its grids.
        EXPECT_EQ(pages.size(), c.pagesSemaine);
      }
    }
}

// The day and week planning screens' options, each set with the mouse on
// the three teachers and LAMBERT (no course), seen in the PDF they write.
// DUPONT wishes for Monday's places 12 to 15 and is unavailable on
// Tuesday's 12 to 15.
class OptionsPlannings : public FichesGrilles {
 protected:
  // Adds the availability tables to the parent's, as the wishes and unavailabilities created in
  // SetUp need somewhere to be stored.
  void EnregistrerAutresTables() override {
    FichesGrilles::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
  }
  void SetUp() override {
    FichesGrilles::SetUp();
    // Added at the end of profs, so the parent's list port gives him last; the week planning's
    // test relies on that to find his pages.
    profs.push_back(Afficher(Creer(G::Professeur, "LAMBERT")));
    // The names of the resources as the program gives them, and DUPONT's
    // code to name him by.
    InstallerLibellesRendu();
    // The record is read, changed and written back whole, so that the code is added without losing
    // the teacher's other fields.
    TypeRessourceXi r{};
    ASSERT_TRUE(TRessource::Lire(profs[0], r));
    r.code.Definir("D01");
    // ModifierArticle answers something that counts as false when the change went through.
    ASSERT_FALSE(Ressources()->ModifierArticle(profs[0], &r));
    Disponibilite(profs[0], GRVoeu, 12, 15);
    // Places are numbered through the week, 20 a day: Tuesday's place 12 is 20 + 12 = 32, and 35
    // is its place 15.
    Disponibilite(profs[0], GRDisponibilite, 32, 35);
    PortsImpressionPlannings().JourPlanning = [] { return 1; };
    PortsColonnesProduit().NomAffichageCourant = [] { return std::string(); };
  }
  // Takes away what this fixture installed on top of the parent's, then lets the parent finish.
  void TearDown() override {
    PortsLibellesRendu() = {};
    PortsColonnesProduit().NomAffichageCourant = {};
    FichesGrilles::TearDown();
  }
  // An option set on the screen, and what it changes in the PDF.
  template <class Fiche>
  struct Cas {
    const char* nom;
    // Runs after the screen is built and shown and its weeks are set, so a case may click at once
    // and may also set other weeks.
    std::function<void(Fiche&)> regler;
    // Receives the file as well as the text of its pages: colours and line widths can be measured
    // in the file alone.
    std::function<void(const QString& pdf, const QStringList& pages)> verifier;
  };
  // Each case on a screen of its own for the teachers' key, weeks 1 to n,
  // written to one PDF whose pages' text the case reads.
  template <class Fiche, size_t N>
  void Parcourir(const char* cle, int32_t semaines, const Cas<Fiche> (&cas)[N]) {
    for (const Cas<Fiche>& c : cas) {
      SCOPED_TRACE(c.nom);
      // A new property set for each case, so that an option set by one case is not found by the
      // next.
      TProprietes reglages;
      Fiche fiche;
      fiche.DroitCible = [](uint8_t) { return true; };
      fiche.FixerDefinition({"PROFESSEURS", cle}, &reglages, nullptr);
      ASSERT_TRUE(fiche.Construire());
      // Cliquer refuses hidden buttons, so the screen has to be on show before the case sets its
      // options.
      fiche.show();
      QApplication::processEvents();
      fiche.OptionsGrilleVT().FixerDomaine(D::Plage(1, semaines));
      // An ASSERT failing inside a case's function ends that function only, and the run below
      // still takes place with the options as they are.
      c.regler(fiche);
      QTemporaryDir dossier;
      VersPDF(fiche, dossier.path());
      EXPECT_TRUE(fiche.Lancer(false));
      const QString pdf = SeulPDF(dossier.path());
      // Leaves the whole loop and not just this case, as nothing can be read without a file.
      ASSERT_FALSE(pdf.isEmpty());
      const QStringList pages = TextePagesPDF(pdf);
      if (pages.isEmpty()) continue;  // no poppler tools
      if (qEnvironmentVariableIsSet("VT_PAGES")) qDebug().noquote() << pages.join("\n=====\n");
      c.verifier(pdf, pages);
    }
  }
  // A font too large for the course texts.
  static void GrandePolice(TFicheImpressionGrille& f);
};

// The first line of a page's text that holds the text; empty when none.
QString LigneAvec(const QString& page, const QString& texte) {
  // Works on the text line by line, so that a caller can tell blocks printed side by side, on one
  // line, from blocks printed one under the other.
  for (const QString& ligne : page.split('\n'))
    if (ligne.contains(texte)) return ligne;
  return {};
}

// The width in pixels, at 300 dpi, of the widest of a page's long vertical
// lines (those at least four fifths as long as the longest): the lines
// between the columns of a grid, which no text or course frame reaches.
int32_t LargeurTraitsVerticaux(const QString& pdf, int32_t page) {
  QTemporaryDir dossier;
  QProcess ppm;
  // Antialiasing is turned off for text and drawings alike: grey edges would blur the widths,
  // which are counted in whole pixels.
  ppm.start("pdftoppm", {"-r", "300", "-gray", "-png", "-aa", "no", "-aaVector", "no", "-f", QString::number(page),
                         "-l", QString::number(page), pdf, dossier.path() + "/p"});
  // -1 when the tool is missing, takes more than twenty seconds or fails; it lies below every
  // lower bound tested.
  if (!ppm.waitForFinished(20000) || ppm.exitCode() != 0) return -1;
  const QStringList images = QDir(dossier.path()).entryList({"*.png"}, QDir::Files);
  if (images.isEmpty()) return -1;
  const QImage image = QImage(dossier.path() + "/" + images.front()).convertToFormat(QImage::Format_Grayscale8);
  // For each pixel column, the length of its longest unbroken dark run. A grid line gives a long
  // run, letters give short ones.
  std::vector<int32_t> plusLongue(size_t(image.width()), 0);
  for (int x = 0; x < image.width(); ++x)
    for (int y = 0, suite = 0; y < image.height(); ++y) {
      // A light pixel starts the count again, so pieces of text stacked in one column do not add
      // up to a line.
      suite = qGray(image.pixel(x, y)) < 128 ? suite + 1 : 0;
      plusLongue[size_t(x)] = std::max(plusLongue[size_t(x)], suite);
    }
  // With a longest run of 3000 pixels the threshold is 2400. The whole-number product comes before
  // the division, so nothing is lost by dividing first.
  const int32_t seuil = *std::max_element(plusLongue.begin(), plusLongue.end()) * 4 / 5;
  int32_t largeur = 0;
  for (int x = 0, suite = 0; x < image.width(); ++x) {
    // Neighbouring pixel columns that reach the threshold belong to one line, and their number is
    // its width. Two lines with a gap between them are counted apart, and the wider one is kept.
    suite = plusLongue[size_t(x)] >= seuil ? suite + 1 : 0;
    largeur = std::max(largeur, suite);
  }
  return largeur;
}

// Picks an entry by its displayed text as a user would, and sends activated by hand because
// setCurrentIndex does not. A missing text fails here; the ASSERT does not stop the caller.
void Choisir(QComboBox* liste, const QString& texte) {
  const int i = liste->findText(texte);
  ASSERT_GE(i, 0) << texte.toStdString();
  liste->setCurrentIndex(i);
  emit liste->activated(i);
}

void OptionsPlannings::GrandePolice(TFicheImpressionGrille& f) {
  // The minimum goes up to 14 along with the size. With a lower minimum the texts could be shrunk
  // to fit their cells, and no footnote would be needed.
  Choisir(f.CadrePresentation()->ComboBoxTaillePolice(), "14");
  Choisir(f.CadrePresentation()->ComboBoxTailleMinPolice(), "14");
}

// The day planning of Monday, week 1: the teachers as its columns, each
// option set with the mouse and read back from the PDF.
TEST_F(OptionsPlannings, DayPlanningOptionsSeenInThePdf) {
  // The fill colour of the mathematics courses. The number of its pixels on a page tells how large
  // the courses are drawn, which the text cannot show.
  const QRgb matiere = qRgb(255, 192, 128);
  auto fois = [](const QString& page, const char* texte) { return int32_t(page.count(QString(texte))); };
  // Clicks the box of a weekday, found through the box order. It toggles: Monday is ticked at the
  // opening, so asking for weekday 1 takes it away.
  auto jour = [](TFicheImpressionPlanningJour& f, int32_t j) {
    const auto& cases = f.JoursDesCases();
    Cliquer(f, f.CheckBoxJour(int32_t(std::find(cases.begin(), cases.end(), j) - cases.begin())));
  };
  auto grillesParPage = [](TFicheImpressionPlanningJour& f, const char* n) {
    // The radio button first: the list is enabled by that page mode.
    Cliquer(f, f.RadioButtonNbGrillesParPage());
    Choisir(f.ComboBoxNombreGrillesParPage(), n);
  };
  // Monday to Wednesday two grids a page, in a font too large for the
  // course texts.
  auto grande = [&](TFicheImpressionPlanningJour& f) {
    jour(f, 2);
    jour(f, 3);
    grillesParPage(f, "2");
    GrandePolice(f);
  };
  const Cas<TFicheImpressionPlanningJour> cas[] = {
      {"Monday's grid, no marks", [](TFicheImpressionPlanningJour&) {},
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 1);
         for (const char* nom : {"DUPONT", "MARTIN", "PETIT", "LAMBERT"}) EXPECT_EQ(fois(pages[0], nom), 1) << nom;
         // One course for DUPONT and one for MARTIN. PETIT teaches on Wednesdays and LAMBERT not
         // at all, so their columns are there without a course.
         EXPECT_EQ(fois(pages[0], "MATHEMATIQUES"), 2);
         EXPECT_EQ(fois(pages[0], "+"), 0);
         // Ordinary texts contain a few hyphens, so a small number is allowed; the case with marks
         // asks for more than six.
         EXPECT_LT(fois(pages[0], "-"), 4);
       }},
      {"the wishes marked", [](TFicheImpressionPlanningJour& f) { Cliquer(f, f.CheckBoxVoeux()); },
       [&](const QString&, const QStringList& pages) { EXPECT_GT(fois(pages[0], "+"), 3); }},
      {"the unavailabilities marked (Tuesday)",
       [&](TFicheImpressionPlanningJour& f) {
         // Tuesday is added because DUPONT's unavailability is on that day; Monday alone would
         // show no mark.
         jour(f, 2);
         Cliquer(f, f.CheckBoxIndispo());
       },
       [&](const QString&, const QStringList& pages) {
         EXPECT_GT(fois(pages[0], "-"), 6);
         // His wish on Monday is on the page's weekday but was not asked for, so no plus sign may
         // appear.
         EXPECT_EQ(fois(pages[0], "+"), 0);
       }},
      {"every hour place", [](TFicheImpressionPlanningJour&) {},
       [&](const QString& pdf, const QStringList&) { EXPECT_LT(PixelsDeCouleurPDF(pdf, 1, matiere), 20000); }},
      {"no session date by default", [](TFicheImpressionPlanningJour&) {},
       [&](const QString&, const QStringList& pages) { EXPECT_FALSE(pages[0].contains("le 07 sept.")); }},
      {"the session date of a one-week planning as the tree shows",
       [](TFicheImpressionPlanningJour& f) {
         BasculerRubrique(f.Onglets(), *f.CadreRubriques(), EcrImpressionEmploiDateSeance);
         // Makes sure that the click reached the option, so that a date missing from the PDF is
         // put down to the printing and not to the tree.
         ASSERT_TRUE(f.Planning().OptionsPlanning().RenduCours(0).Actif(kElementDateSeance));
       },
       [&](const QString&, const QStringList& pages) { EXPECT_TRUE(pages[0].contains("le 07 sept.")) << pages[0].toStdString(); }},
      {"the teachers named by their names", [](TFicheImpressionPlanningJour&) {},
       [&](const QString&, const QStringList& pages) { EXPECT_FALSE(pages[0].contains("D01")); }},
      {"and by their codes",
       [](TFicheImpressionPlanningJour& f) {
         f.Onglets()->setCurrentIndex(1);
         QTreeWidget* noms = f.CadreIdentification()->Arbre()->Arbre();
         QTreeWidgetItem* code = nullptr;
         for (QTreeWidgetItemIterator it(noms); *it; ++it)
           if ((*it)->text(0).toStdString() == SupImpChoixRenduCode.Texte()) code = *it;
         ASSERT_NE(code, nullptr);
         noms->setCurrentItem(code);
         QTest::keyClick(noms, Qt::Key_Space);
         // Bit 1 of the title is the code. It is tested alone, as the name may stay ticked beside
         // it.
         ASSERT_TRUE(f.Planning().OptionsPlanning().RessourceTitre(0) & 1);
       },
       [&](const QString&, const QStringList& pages) {
         EXPECT_TRUE(pages[0].contains("D01"));
         // MARTIN was given no code by this fixture, and his column must still carry his name.
         EXPECT_TRUE(pages[0].contains("MARTIN"));
       }},
      {"the rooms left out of the course texts",
       [](TFicheImpressionPlanningJour& f) {
         BasculerRubrique(f.Onglets(), *f.CadreRubriques(), SupImpChoixRenduSalles);
       },
       [&](const QString&, const QStringList& pages) {
         // The courses are still counted, so that the room's absence is not simply due to empty
         // cells.
         EXPECT_EQ(fois(pages[0], "MATHEMATIQUES"), 2);
         EXPECT_FALSE(pages[0].contains("B12"));
       }},
      {"the hour places without courses left out",
       [](TFicheImpressionPlanningJour& f) { Cliquer(f, f.CheckBoxPlagesUtiles()); },
       [&](const QString& pdf, const QStringList&) { EXPECT_GT(PixelsDeCouleurPDF(pdf, 1, matiere), 22000); }},
      // Saturday holds no course: its grid stays without hour places.
      {"a weekday without courses, the hour places with courses only",
       [&](TFicheImpressionPlanningJour& f) {
         // Saturday is ticked before Monday is unticked. The other way round, emptying the
         // selection would tick the first enabled day again, and Monday would be printed.
         jour(f, 6);
         jour(f, 1);
         Cliquer(f, f.CheckBoxPlagesUtiles());
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 1);
         // Every place of the day would leave the teachers' cells blank.
         EXPECT_EQ(fois(pages[0], "Aucun cours"), 4) << "one a teacher";
         EXPECT_FALSE(pages[0].contains("MATHEMATIQUES"));
       }},
      {"the lines between the teachers thin in a grid a weekday", [&](TFicheImpressionPlanningJour& f) { jour(f, 2); },
       [&](const QString& pdf, const QStringList&) {
         // At 300 dpi 0.1 mm is 1.2 pixels, so one or two are accepted. The thick lines of the
         // next case, 0.3 mm, come to 3.5 pixels, and the two ranges do not touch.
         const int32_t largeur = LargeurTraitsVerticaux(pdf, 1);
         EXPECT_GE(largeur, 1);
         EXPECT_LE(largeur, 2) << "0.1 mm";
       }},
      {"and thick in one grid chaining the weekdays",
       [&](TFicheImpressionPlanningJour& f) {
         jour(f, 2);
         Cliquer(f, f.RadioButtonGrilleUnique());
       },
       [&](const QString& pdf, const QStringList&) {
         const int32_t largeur = LargeurTraitsVerticaux(pdf, 1);
         EXPECT_GE(largeur, 3) << "0.3 mm";
         EXPECT_LE(largeur, 5);
       }},
      {"the hours from the fifth place: DUPONT's course before",
       [](TFicheImpressionPlanningJour& f) {
         QComboBox* debut = f.CadreDisposition()->HeureDebut();
         debut->setCurrentIndex(5);
         // The hours now start after DUPONT's course, and of the two courses on Monday MARTIN's
         // remains.
         emit debut->activated(5);
       },
       [&](const QString&, const QStringList& pages) { EXPECT_EQ(fois(pages[0], "MATHEMATIQUES"), 1); }},
      {"the teachers without courses left out",
       [](TFicheImpressionPlanningJour& f) { Cliquer(f, f.CheckBoxRessourcesSansCours()); },
       [&](const QString&, const QStringList& pages) {
         EXPECT_TRUE(pages[0].contains("MARTIN"));
         EXPECT_FALSE(pages[0].contains("PETIT")) << "on Wednesdays only";
         EXPECT_FALSE(pages[0].contains("LAMBERT"));
       }},
      {"two weekdays, a grid each on the page", [&](TFicheImpressionPlanningJour& f) { jour(f, 2); },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 1);
         // Each weekday's grid has its own row of names, so DUPONT appears twice; the two courses
         // a day make four.
         EXPECT_EQ(fois(pages[0], "DUPONT"), 2);
         EXPECT_EQ(fois(pages[0], "MATHEMATIQUES"), 4);
       }},
      {"two weekdays chained in one grid",
       [&](TFicheImpressionPlanningJour& f) {
         jour(f, 2);
         Cliquer(f, f.RadioButtonGrilleUnique());
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 1);
         // The weekdays share the columns of a single grid, so the name is printed once while the
         // four courses remain.
         EXPECT_EQ(fois(pages[0], "DUPONT"), 1);
         EXPECT_TRUE(pages[0].contains("lundi") && pages[0].contains("mardi"));
         EXPECT_EQ(fois(pages[0], "MATHEMATIQUES"), 4);
       }},
      {"a grid a page", [&](TFicheImpressionPlanningJour& f) {
         jour(f, 2);
         grillesParPage(f, "1");
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         EXPECT_EQ(fois(pages[1], "DUPONT"), 1);
       }},
      {"two grids a page over three weekdays",
       [&](TFicheImpressionPlanningJour& f) {
         jour(f, 2);
         jour(f, 3);
         grillesParPage(f, "2");
       },
       [&](const QString& pdf, const QStringList& pages) {
         // Three grids at two a page take two pages, and the second holds Wednesday alone.
         ASSERT_EQ(pages.size(), 2);
         EXPECT_EQ(fois(pages[0], "DUPONT"), 2);
         EXPECT_EQ(fois(pages[1], "DUPONT"), 1);
         // The grid keeps half the page though it is alone there. The next case enlarges it and
         // expects more than 15000 pixels of the same colour on the same page.
         EXPECT_LT(PixelsDeCouleurPDF(pdf, 2, matiere), 12000) << "Wednesday's grid at half the page";
       }},
      {"the grids enlarged to fill the page",
       [&](TFicheImpressionPlanningJour& f) {
         jour(f, 2);
         jour(f, 3);
         grillesParPage(f, "2");
         Cliquer(f, f.CheckBoxMaximiserGrille());
       },
       [&](const QString& pdf, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         EXPECT_GT(PixelsDeCouleurPDF(pdf, 2, matiere), 15000) << "Wednesday's grid on the whole page";
       }},
      {"two teachers a grid", [](TFicheImpressionPlanningJour& f) { f.ComboBoxNombreRessourcesParGrille()->setValue(2); },
       [&](const QString&, const QStringList& pages) {
         // Four teachers at two a grid make two grids, in the order of the list: DUPONT and
         // MARTIN, then PETIT and LAMBERT.
         ASSERT_EQ(pages.size(), 2);
         EXPECT_TRUE(pages[0].contains("MARTIN") && !pages[0].contains("PETIT"));
         EXPECT_TRUE(pages[1].contains("PETIT") && pages[1].contains("LAMBERT"));
       }},
      {"as many teachers a grid as the page holds",
       [&](TFicheImpressionPlanningJour& f) {
         // The limit of two is set first, so that the four teachers found on one page can be
         // credited to the box clicked next.
         f.ComboBoxNombreRessourcesParGrille()->setValue(2);
         Cliquer(f, f.CheckBoxMaximiserTranche());
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 1);
         EXPECT_TRUE(pages[0].contains("DUPONT") && pages[0].contains("LAMBERT"));
       }},
      {"three weekdays, two teachers a grid, two grids a page",
       [&](TFicheImpressionPlanningJour& f) {
         jour(f, 2);
         jour(f, 3);
         grillesParPage(f, "2");
         f.ComboBoxNombreRessourcesParGrille()->setValue(2);
       },
       [&](const QString&, const QStringList& pages) {
         // 3 weekdays x 2 groups of teachers = 6 grids, at two a page 3 pages.
         ASSERT_EQ(pages.size(), 3);
         // The sum is 2 whichever way the grids follow each other: the first group on two weekdays
         // gives DUPONT twice, both groups on one weekday give each name once.
         EXPECT_EQ(fois(pages[0], "DUPONT") + fois(pages[0], "LAMBERT"), 2);
       }},
      {"a page at each teacher",
       [&](TFicheImpressionPlanningJour& f) {
         jour(f, 2);
         jour(f, 3);
         grillesParPage(f, "2");
         f.ComboBoxNombreRessourcesParGrille()->setValue(2);
         Cliquer(f, f.CheckBoxSautPageChaqueRessource());
       },
       [&](const QString&, const QStringList& pages) {
         // 4 teachers x 3 weekdays = 12: the break at each teacher overrides both the two teachers
         // a grid and the two grids a page.
         ASSERT_EQ(pages.size(), 12);
         for (const QString& page : pages)
           EXPECT_EQ(fois(page, "DUPONT") + fois(page, "MARTIN") + fois(page, "PETIT") + fois(page, "LAMBERT"), 1);
       }},
      // The course texts to numbered footnotes.
      {"no footnotes", [&](TFicheImpressionPlanningJour& f) {
         grande(f);
         // The footnote mode is clicked last, once the grids a page are set, since that setting
         // decides which modes are open.
         Cliquer(f, f.BoutonRenvois(0));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         EXPECT_EQ(fois(pages.join(""), "(1)"), 0);
       }},
      {"footnotes under each grid", [&](TFicheImpressionPlanningJour& f) {
         grande(f);
         Cliquer(f, f.BoutonRenvois(1));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 2);
         // The numbering starts again under each grid: two grids on the first page give two notes
         // numbered (1), the grid alone on the second gives one.
         EXPECT_EQ(fois(pages[0], "(1) MATHEMATIQUES - B12"), 2);
         EXPECT_EQ(fois(pages[1], "(1) MATHEMATIQUES"), 1);
       }},
      {"footnotes after each page", [&](TFicheImpressionPlanningJour& f) {
         grande(f);
         Cliquer(f, f.BoutonRenvois(2));
       },
       [&](const QString&, const QStringList& pages) {
         // Two pages of grids, each followed by its page of notes. The notes are thus on pages 2
         // and 4, with indexes 1 and 3.
         ASSERT_EQ(pages.size(), 4);
         EXPECT_EQ(fois(pages[1], "(1) MATHEMATIQUES - B12"), 2);
         EXPECT_EQ(fois(pages[3], "(1) MATHEMATIQUES"), 1);
         EXPECT_FALSE(pages[1].contains("DUPONT"));
       }},
      {"footnotes grouped at the end", [&](TFicheImpressionPlanningJour& f) {
         grande(f);
         Cliquer(f, f.BoutonRenvois(3));
       },
       [&](const QString&, const QStringList& pages) {
         // Two pages of grids and one of notes at the very end, holding three blocks, one for each
         // weekday's grid.
         ASSERT_EQ(pages.size(), 3);
         EXPECT_EQ(fois(pages[2], "(1) MATHEMATIQUES"), 3);
         EXPECT_EQ(fois(pages[0] + pages[1], "(1) MATHEMATIQUES"), 0);
       }},
      {"footnotes one under the other", [&](TFicheImpressionPlanningJour& f) {
         grande(f);
         Cliquer(f, f.BoutonRenvois(2));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 4);
         // The page holds two notes numbered (1), but a single one on this line, so the blocks are
         // stacked.
         EXPECT_EQ(fois(LigneAvec(pages[1], "(1) MATHEMATIQUES"), "(1)"), 1);
       }},
      {"footnotes laid out like the grids", [&](TFicheImpressionPlanningJour& f) {
         grande(f);
         Cliquer(f, f.BoutonRenvois(2));
         Cliquer(f, f.CheckBoxRenvoisParBloc());
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 4);
         // The same notes as in the case before, now both on one line, because the two blocks take
         // the places of the two grids.
         EXPECT_EQ(fois(LigneAvec(pages[1], "(1) MATHEMATIQUES"), "(1) MATHEMATIQUES - B12"), 2) << "side by side";
       }},
  };
  // One week, so that the session date and the page counts above hold.
  Parcourir("PLANNINGJOUR", 1, cas);
}

// The week planning of weeks 1 to 12: a grid a teacher whose columns are
// the weeks, ten a page; each option set with the mouse and read back from
// the PDF.
TEST_F(OptionsPlannings, WeekPlanningOptionsSeenInThePdf) {
  const QRgb matiere = qRgb(255, 192, 128);
  auto fois = [](const QString& page, const char* texte) { return int32_t(page.count(QString(texte))); };
  // The lines of marks alone ("-   -   -"): the weeks' headings hold dashes.
  auto lignesDeMarques = [](const QString& page, QChar marque) {
    // Counts lines made of the mark and spaces alone, with at least two marks. "-   -   -" has 3
    // dashes and 6 spaces for 9 characters and counts; "07 sept. - 12 sept." has other characters
    // and does not.
    int32_t n = 0;
    for (const QString& ligne : page.split('\n')) {
      const QString t = ligne.trimmed();
      if (t.size() > 2 && t.count(marque) >= 2 && t.count(marque) + t.count(' ') == t.size()) ++n;
    }
    return n;
  };
  const Cas<TFicheImpressionPlanningSemaine> cas[] = {
      {"ten weeks a page, the hour places with courses only", [](TFicheImpressionPlanningSemaine&) {},
       [&](const QString& pdf, const QStringList& pages) {
         // Twelve weeks at ten a page take two pages a teacher, and four teachers make eight. A
         // teacher's first page is thus at index 0, 2, 4 or 6.
         ASSERT_EQ(pages.size(), 8);
         // LAMBERT's two pages come last: without courses, his grids stay
         // empty rather than show every place of the week's days.
         EXPECT_EQ(fois(pages[6], "Aucun cours"), 10);
         EXPECT_EQ(fois(pages[7], "Aucun cours"), 2);
         EXPECT_FALSE(pages[6].contains("lundi"));
         EXPECT_TRUE(pages[0].contains("lundi"));
         EXPECT_FALSE(pages[0].contains("Aucun cours"));
         // Week 1 begins on 7 September, and the tenth, nine weeks later, on 9 November: the first
         // and last headings of a full page.
         EXPECT_TRUE(pages[0].contains("07 sept. - 12 sept.") && pages[0].contains("09 nov. - 14 nov."));
         EXPECT_TRUE(pages[1].contains("23 nov. - 28 nov."));
         EXPECT_GT(PixelsDeCouleurPDF(pdf, 1, matiere), 100000);
         EXPECT_EQ(lignesDeMarques(pages[0], '+') + lignesDeMarques(pages[0], '-'), 0);
       }},
      {"the rooms left out of the course texts",
       [](TFicheImpressionPlanningSemaine& f) {
         BasculerRubrique(f.Onglets(), *f.CadreRubriques(), SupImpChoixRenduSalles);
       },
       [&](const QString&, const QStringList& pages) {
         EXPECT_TRUE(pages[0].contains("MATHEMATIQUES"));
         EXPECT_FALSE(pages[0].contains("B12"));
       }},
      {"every hour place", [](TFicheImpressionPlanningSemaine& f) { Cliquer(f, f.CheckBoxPlagesUtiles()); },
       [&](const QString& pdf, const QStringList&) { EXPECT_LT(PixelsDeCouleurPDF(pdf, 1, matiere), 50000); }},
      {"the wishes marked",
       [](TFicheImpressionPlanningSemaine& f) {
         // The hour places without courses are put back first; otherwise the places of DUPONT's
         // wish could be left out and no mark would be seen.
         Cliquer(f, f.CheckBoxPlagesUtiles());
         Cliquer(f, f.CheckBoxVoeux());
       },
       [&](const QString&, const QStringList& pages) {
         EXPECT_GT(lignesDeMarques(pages[0], '+'), 2);
         // Index 2 is the first page of the second teacher, whose cells must not take over
         // DUPONT's marks.
         EXPECT_EQ(lignesDeMarques(pages[2], '+'), 0) << "MARTIN wishes nothing";
       }},
      {"the unavailabilities marked",
       [](TFicheImpressionPlanningSemaine& f) {
         Cliquer(f, f.CheckBoxPlagesUtiles());
         Cliquer(f, f.CheckBoxIndispo());
       },
       [&](const QString&, const QStringList& pages) {
         EXPECT_GT(lignesDeMarques(pages[0], '-'), 2);
         EXPECT_EQ(lignesDeMarques(pages[0], '+'), 0);
       }},
      // The courses run weeks 1 to 30; LAMBERT has none.
      {"weeks without courses printed",
       [](TFicheImpressionPlanningSemaine& f) { f.OptionsGrilleVT().FixerDomaine(D::Plage(28, 33)); },
       [&](const QString&, const QStringList& pages) {
         // Six weeks fit on one page for each of the four teachers, LAMBERT's page included
         // although it holds no course.
         ASSERT_EQ(pages.size(), 4);
         EXPECT_TRUE(pages[0].contains("05 avr."));
       }},
      {"weeks without courses left out",
       [](TFicheImpressionPlanningSemaine& f) {
         // Replaces the weeks 1 to 12 set by Parcourir, as the case needs the end of the courses
         // at week 30.
         f.OptionsGrilleVT().FixerDomaine(D::Plage(28, 33));
         Cliquer(f, f.CheckBoxSemaineSansCours());
       },
       [&](const QString&, const QStringList& pages) {
         // Without a course in any week LAMBERT has nothing left to print, so his page goes and
         // three remain.
         ASSERT_EQ(pages.size(), 3);
         // Week 30 begins on 29 March and is the last with courses; week 31, on 5 April, is left
         // out.
         EXPECT_TRUE(pages[0].contains("29 mars"));
         EXPECT_FALSE(pages[0].contains("05 avr."));
       }},
      {"five weeks a page", [](TFicheImpressionPlanningSemaine& f) { Choisir(f.ComboBoxNombreGrilleParPage(), "5"); },
       [&](const QString&, const QStringList& pages) {
         // Twelve weeks at five a page take three pages, for four teachers twelve. The third holds
         // weeks 11 and 12, so it starts at 16 November and no longer shows the tenth week.
         ASSERT_EQ(pages.size(), 12);
         EXPECT_TRUE(pages[2].contains("16 nov.") && !pages[2].contains("09 nov."));
       }},
      {"as many weeks a page as it holds",
       [](TFicheImpressionPlanningSemaine& f) {
         // Five is chosen first, so that the twelve weeks found on one page come from the box and
         // not from the list's number.
         Choisir(f.ComboBoxNombreGrilleParPage(), "5");
         Cliquer(f, f.CheckBoxMaximiserLigne());
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 4);
         EXPECT_TRUE(pages[0].contains("07 sept.") && pages[0].contains("23 nov."));
       }},
      {"no footnotes",
       [&](TFicheImpressionPlanningSemaine& f) {
         GrandePolice(f);
         Cliquer(f, f.BoutonRenvois(0));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 8);
         EXPECT_EQ(fois(pages.join(""), "(1)"), 0);
       }},
      {"footnotes under each grid",
       [&](TFicheImpressionPlanningSemaine& f) {
         GrandePolice(f);
         Cliquer(f, f.BoutonRenvois(1));
       },
       [&](const QString&, const QStringList& pages) {
         ASSERT_EQ(pages.size(), 8);
         EXPECT_EQ(fois(pages[0], "(1) MATHEMATIQUES - B12"), 1);
       }},
      {"footnotes after each page",
       [&](TFicheImpressionPlanningSemaine& f) {
         GrandePolice(f);
         Cliquer(f, f.BoutonRenvois(2));
       },
       [&](const QString&, const QStringList& pages) {
         // Eight pages of grids and three of notes. LAMBERT has no course and so no note, which
         // leaves one page of notes for each of the other teachers.
         ASSERT_EQ(pages.size(), 11);
         EXPECT_EQ(fois(pages[1], "(1) MATHEMATIQUES - B12"), 1);
         EXPECT_FALSE(pages[1].contains("lundi"));
       }},
      {"footnotes grouped at the end",
       [&](TFicheImpressionPlanningSemaine& f) {
         GrandePolice(f);
         Cliquer(f, f.BoutonRenvois(3));
       },
       [&](const QString&, const QStringList& pages) {
         // Eight pages of grids and one last page with three blocks of notes, one for each teacher
         // with courses.
         ASSERT_EQ(pages.size(), 9);
         EXPECT_EQ(fois(pages[8], "(1) MATHEMATIQUES"), 3);
         EXPECT_EQ(fois(pages.mid(0, 8).join(""), "(1) MATHEMATIQUES"), 0);
       }},
  };
  Parcourir("PLANNINGHEBDO", 12, cas);
  // One week a page: nothing to maximise.
  TProprietes reglages;
  TFicheImpressionPlanningSemaine fiche;
  fiche.FixerDefinition({"PROFESSEURS", "PLANNINGHEBDO"}, &reglages, nullptr);
  ASSERT_TRUE(fiche.Construire());
  EXPECT_TRUE(fiche.CheckBoxMaximiserLigne()->isEnabled());
  // With a single week asked for a page the box has no purpose and closes; the line above shows
  // that it was open before.
  Choisir(fiche.ComboBoxNombreGrilleParPage(), "1");
  EXPECT_FALSE(fiche.CheckBoxMaximiserLigne()->isEnabled());
}

// The boxes and buttons the planner sets come back at the next opening,
// from the screen's property set; the day planning's weekdays are the
// display's again.
TEST_F(OptionsPlannings, SettingsKeptFromOneOpeningToTheNext) {
  struct Cas {
    const char* cle;
    // Object names, clicked in this order. Cliquer asks for an enabled button, so one that depends
    // on another has to come after it.
    std::vector<const char*> boutons;
  } cas[] = {
      {"PLANNINGJOUR",
       {"CheckBoxIndispo", "CheckBoxVoeux", "CheckBoxPlagesUtiles", "CheckBoxRessourcesSansCours",
        "RadioButtonNbGrillesParPage", "CheckBoxSautPageChaqueRessource", "CheckBoxMaximiserTranche",
        "RadioButtonRenvoisPage", "CheckBoxPlageJour1"}},
      {"PLANNINGHEBDO",
       {"CheckBoxIndispo", "CheckBoxVoeux", "CheckBoxSemaineSansCours", "CheckBoxMaximiserLigne",
        "RadioButtonRenvoisCumules"}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cle);
    const bool jour = std::string(c.cle) == "PLANNINGJOUR";
    // Builds the screen of the current row on the set given, or answers null when the building is
    // refused, which both callers check.
    auto ouvrir = [&](TProprietes& reglages) -> std::unique_ptr<TFicheImpressionGrille> {
      std::unique_ptr<TFicheImpressionGrille> f;
      if (jour) f = std::make_unique<TFicheImpressionPlanningJour>();
      else f = std::make_unique<TFicheImpressionPlanningSemaine>();
      f->FixerDefinition({"PROFESSEURS", c.cle}, &reglages, nullptr);
      return f->Construire() ? std::move(f) : nullptr;
    };
    // Declared outside the inner block, as it has to outlive the first screen and carry the
    // settings to the second.
    TProprietes reglages;
    {
      auto fiche = ouvrir(reglages);
      ASSERT_NE(fiche, nullptr);
      fiche->show();
      QApplication::processEvents();
      for (const char* nom : c.boutons) {
        auto* b = fiche->findChild<QAbstractButton*>(nom);
        ASSERT_NE(b, nullptr) << nom;
        // Starting unticked matters twice: the click then ticks, and the state found at the second
        // opening cannot be a default.
        EXPECT_FALSE(b->isChecked()) << nom;
        Cliquer(*fiche, b);
        EXPECT_TRUE(b->isChecked()) << nom;
      }
      if (jour) {
        auto& f = static_cast<TFicheImpressionPlanningJour&>(*fiche);
        // Possible because the button for a number of grids a page is among those just clicked.
        Choisir(f.ComboBoxNombreGrillesParPage(), "3");
        f.ComboBoxNombreRessourcesParGrille()->setValue(5);
      } else {
        Choisir(static_cast<TFicheImpressionPlanningSemaine&>(*fiche).ComboBoxNombreGrilleParPage(), "7");
      }
      // Leaves by the close button as a planner would; this is the step that stores the settings.
      QTest::mouseClick(fiche->ButtonFermer(), Qt::LeftButton);
    }
    auto fiche = ouvrir(reglages);
    ASSERT_NE(fiche, nullptr);
    for (const char* nom : c.boutons) {
      // The day planning opens on the display's weekday, Monday.
      const bool attendu = std::string(nom) != "CheckBoxPlageJour1";
      // The weekday box was clicked like the others, so finding it unticked shows that the day is
      // taken from the display and not from the saved set.
      EXPECT_EQ(fiche->findChild<QAbstractButton*>(nom)->isChecked(), attendu) << nom;
    }
    if (jour) {
      auto& f = static_cast<TFicheImpressionPlanningJour&>(*fiche);
      EXPECT_EQ(f.ComboBoxNombreGrillesParPage()->currentText(), "3");
      EXPECT_EQ(f.ComboBoxNombreRessourcesParGrille()->value(), 5);
    } else {
      EXPECT_EQ(static_cast<TFicheImpressionPlanningSemaine&>(*fiche).ComboBoxNombreGrilleParPage()->currentText(), "7");
    }
  }
}

// Checks the mail defaults by resource kind: who may receive the planning, who is ticked to begin
// with, and the texts, in which markers such as <<NomSalle>> stand for the resource's name.
TEST(TextesPlanningSemaine, RecipientsAndTextsPerKind) {
  struct Cas {
    // Two bit masks of recipients. For the first three kinds the possible set is the ticked one
    // plus 8: 2, 3 and 4 become 10, 11 and 12. Groups have no recipient at all.
    uint8_t genre, possibles, choisis;
  } cas[] = {{kGenreImpProfesseur, 10, 2}, {kGenreImpClasse, 11, 3}, {kGenreImpSalle, 12, 4}, {kGenreImpGroupe, 0, 0}};
  for (const Cas& k : cas) {
    // A new options object for each kind, so that a recipient left from the row before cannot hide
    // a missing one.
    TOptionsEmail o;
    TextesEmailPlanningSemaine(o, k.genre);
    EXPECT_EQ(o.DestinatairesPossibles, k.possibles) << int(k.genre);
    EXPECT_EQ(o.Destinataires, k.choisis) << int(k.genre);
  }
  TOptionsEmail o;
  TextesEmailPlanningSemaine(o, kGenreImpProfesseur);
  // The teacher is addressed directly, while another recipient of the same planning is told whose
  // it is by the marker in the subject.
  EXPECT_EQ(o.Textes(kDestinataireProfesseur).Objet, "Votre planning par semaine");
  EXPECT_EQ(o.Textes(kDestinataireAutre).Objet, "Planning par semaine de l'enseignant <<NomEnseignant>>");
  // The same object is filled a second time, for another kind, and must then hold the room's
  // texts.
  TextesEmailPlanningSemaine(o, kGenreImpSalle);
  EXPECT_EQ(o.Textes(kDestinataireResponsableSalle).Contenu,
            "Veuillez trouver le planning par semaine de la salle <<NomSalle>>.");
}

}  // namespace
}  // namespace vt::essai
