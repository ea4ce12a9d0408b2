// The output target frame: its rules as tables, the frame over a list of
// printer, mail, PDF and publication targets driven by clicks and typed
// sizes, and a picture of each kind.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <set>

#include "printing/dialogs/CibleGrille.h"
#include "tests/printing/dialogs/SaisiesEnLigne.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

namespace c = cible;

// These rules are plain functions on values and options, so they are checked without building the
// frame.
TEST(CibleGrille, KindsSizesAndOrientation) {
  struct CasGenre {
    uint8_t voulu;
    bool imprimante, email, pdf;
    uint8_t offert;
  };
  // A wanted kind that is available is kept. Otherwise the first one available is taken in the
  // order printer, PDF, mail: wanting 1 with mail and PDF gives 3, and wanting 2 with printer and
  // PDF gives 1. With none available the answer is 0, except that 4 stays 4 whatever the three
  // flags say.
  for (const CasGenre k : {CasGenre{1, true, true, true, 1}, {1, false, true, true, 3}, {1, false, true, false, 2},
                           {2, false, false, true, 3}, {2, true, false, true, 1}, {3, false, true, false, 2},
                           {3, true, true, false, 1}, {1, false, false, false, 0}, {4, false, false, false, 4}})
    EXPECT_EQ(c::GenreOffert(k.voulu, k.imprimante, k.email, k.pdf), k.offert)
        << int(k.voulu) << k.imprimante << k.email << k.pdf;

  // Sizes in pixels are kept between 300 and 1600.
  EXPECT_EQ(c::BornerTaille(200), 300);
  EXPECT_EQ(c::BornerTaille(2000), 1600);
  EXPECT_EQ(c::BornerTaille(1024), 1024);
  // 100 / 25.4 * 96 = 377.95, which gives 378.
  EXPECT_EQ(c::MmVersPixels(100, 96), 378);
  // 378 * 25.4 / 96 = 100.01, so 100 mm survives the trip to pixels and back.
  EXPECT_EQ(c::PixelsVersMm(378, 96, true), 100);
  EXPECT_EQ(c::PixelsVersMm(300, 96, false), 79);  // 79.4 mm: the remainder dropped
  EXPECT_EQ(c::PixelsVersMm(300, 96, true), 79);
  EXPECT_EQ(c::PixelsVersMm(303, 96, true), 80);  // 80.2 mm

  struct CasOrientation {
    uint8_t format;
    int32_t l, h;
    bool imposee, portrait;
  };
  // Format 3 alone takes its orientation from the typed size, and a square counts as portrait. In
  // the last case nothing is imposed, yet portrait, set to false before the call, comes back true:
  // the function writes it even when it answers false.
  for (const CasOrientation k : {CasOrientation{3, 1024, 768, true, false}, {3, 768, 1024, true, true},
                                 {3, 800, 800, true, true}, {1, 1024, 768, false, true}}) {
    TRenduImage r;
    r.Format = k.format;
    r.LargeurPerso = k.l;
    r.HauteurPerso = k.h;
    bool portrait = false;
    EXPECT_EQ(c::OrientationImposee(r, portrait), k.imposee) << k.l << "x" << k.h;
    EXPECT_EQ(portrait, k.portrait) << k.l << "x" << k.h;
  }

  // An e-mail always carries the document or the picture.
  TOptionsCibleEmail o;
  // The options start with the document alone. Unchecking it turns the picture on, and unchecking
  // the picture then turns the document back on, so the two are never both off.
  o.DocumentImprimable = true;
  o.ApercuDansEditeur = false;
  c::CocherDocumentMail(o, false);
  EXPECT_TRUE(o.ApercuDansEditeur);
  c::CocherImageMail(o, false);
  EXPECT_TRUE(o.DocumentImprimable);
  EXPECT_FALSE(o.ApercuDansEditeur);
}

// The targets are built on rapport, so it is declared before liste and outlives them. The list
// holds either the publication target alone or the printer, mail and PDF ones.
struct Cibles {
  explicit Cibles(bool publication = false) {
    if (publication) {
      liste.FixerCible(std::make_unique<TCibleRapportEcran>(rapport, 300, 96), kCiblePublication);
      return;
    }
    liste.FixerCible(std::make_unique<TCibleRapportImprimante>(rapport), kCibleImprimante);
    liste.FixerCible(std::make_unique<TCibleRapportMailImprimante>(rapport), kCibleMail);
    liste.FixerCible(std::make_unique<TCibleRapportPDF>(rapport, 300, 96), kCiblePDF);
  }
  TRapport rapport;
  TListeCibleRapport liste;
};

// Wraps the frame with counters on its three callbacks, so that a test can check how many times an
// action was notified as well as its effect.
struct Cadre {
  explicit Cadre(Cibles& cibles, std::set<uint8_t> droits = {1, 2, 3}) {
    // A fixed resolution keeps the conversions between millimetres and pixels the same on any
    // screen.
    cadre.DpiEcran = 96;
    // The rights are captured by copy because the frame goes on asking after this constructor's
    // parameter is gone.
    cadre.Droit = [droits](uint8_t g) { return droits.count(g) > 0; };
    cadre.Initialiser(
        cibles.liste, [this] { ++formats; }, [this] { ++changements; });
    cadre.SurChangementPapier = [this] { ++papiers; };
    cadre.resize(640, 170);
    // The frame must be shown: isVisible answers false for a child whose parent is hidden, and the
    // tests check panels with it.
    cadre.show();
  }
  // Goes through saved properties, as a real reopening would. Charger reads the wanted kind, and
  // ActualiserCible then brings the panels in line with it.
  void Charger(int32_t genre) {
    TProprietes p;
    p.AjouterValeur("CibleCourante", ValeurPropDepuisInteger(genre));
    cadre.Charger(p);
    cadre.ActualiserCible();
  }
  void Grab(const char* nom) { vt::essai::GarderCapture(cadre.grab(), QString("%1.png").arg(nom)); }
  TFrameImpGrilleCible cadre;
  int32_t formats = 0, changements = 0, papiers = 0;
};

// A new frame is built for each case over the same list of targets, with its own rights and saved
// kind.
TEST(CibleGrille, SavedKindRightsAndCaptions) {
  Cibles cibles;
  struct Cas {
    std::set<uint8_t> droits;
    int32_t sauve;
    uint8_t courante;
  };
  // A saved 0 gives the printer. A saved printer without the right to it gives PDF if allowed,
  // else mail. A saved kind that is allowed is kept.
  for (const Cas& k : {Cas{{1, 2, 3}, 0, 1}, Cas{{2, 3}, 1, 3}, Cas{{2}, 1, 2}, Cas{{1, 2, 3}, 3, 3}}) {
    Cadre f(cibles, k.droits);
    f.Charger(k.sauve);
    EXPECT_EQ(f.cadre.CibleCourante, k.courante) << k.sauve;
    for (uint8_t g : {kCibleImprimante, kCibleMail, kCiblePDF}) {
      EXPECT_EQ(f.cadre.BoutonGenre(g)->isVisible(), k.droits.count(g) > 0) << int(g);
      EXPECT_EQ(f.cadre.BoutonGenre(g)->isChecked(), g == k.courante) << int(g);
    }
    EXPECT_EQ(f.cadre.CibleActive(), cibles.liste.Cible(k.courante));
    TProprietes sauve;
    // What is written is the kind in force, not the one loaded: a saved 1 without the right to
    // print is saved again as 3.
    f.cadre.Sauver(sauve);
    EXPECT_EQ(sauve.LireInteger("CibleCourante", 0), k.courante);
  }
  Cadre f(cibles);
  EXPECT_EQ(f.cadre.TitreSortie()->text(), "  " + Q(VclQrImprimanteTypeDeSortie) + " :");
  EXPECT_EQ(f.cadre.BoutonGenre(kCiblePDF)->text(), Q(VclQrImprimanteSortiePdf));
  // The mail prints through the printer's options.
  EXPECT_EQ(&cibles.liste.Cible(kCibleMail)->Options(), &static_cast<TCibleRapportMailImprimante*>(
                                                             cibles.liste.Cible(kCibleMail))
                                                             ->OptionsEmail());
  // The addresses are compared, since both targets must hold the same object: a change made in the
  // printer panel then also applies when the mail prints.
  EXPECT_EQ(&f.cadre.CibleEmail()->OptionsImprimante(), &f.cadre.CibleImprimante()->OptionsImprimante());

  Cibles publication(true);
  Cadre p(publication);
  // No saved kind is loaded here; with the publication target alone in the list, the update is
  // enough to select it. The size can be typed at once, without choosing a format first.
  p.cadre.ActualiserCible();
  EXPECT_EQ(p.cadre.CibleCourante, kCiblePublication);
  EXPECT_EQ(p.cadre.TitreSortie()->text(), "  " + Q(FrameImpressionGrilleCibleTailleImageEDTPublication) + " :");
  EXPECT_TRUE(p.cadre.PanelTaille()->isVisible());
  EXPECT_FALSE(p.cadre.BoutonFormat(1)->isVisible());
  EXPECT_TRUE(p.cadre.EditTailleX()->isEnabled());
  p.Grab("cible_publication");
}

TEST(CibleGrille, PrinterPanel) {
  Cibles cibles;
  Cadre f(cibles);
  f.Charger(1);
  ASSERT_TRUE(f.cadre.PanelImprimante()->isVisible());
  EXPECT_FALSE(f.cadre.PanelFormat()->isVisible());
  TOptionsCibleImprimante& o = f.cadre.CibleImprimante()->OptionsImprimante();
  ASSERT_GT(f.cadre.FormatPapier()->count(), 1);
  // The rows of the combo box follow the order of o.Papiers, so an index serves for both; the
  // second half of the pair is what FormatPapier stores.
  EXPECT_EQ(o.Papiers[size_t(f.cadre.FormatPapier()->currentIndex())].second, o.FormatPapier);
  f.cadre.EditNbCopies()->setValue(3);
  EXPECT_EQ(o.Copies, 3);
  const bool triees = o.CopiesTriees;
  EXPECT_EQ(f.cadre.CopiesTriees()->isChecked(), triees);
  // On its box: a check box stretched wider than its caption takes no click beyond it.
  QTest::mouseClick(f.cadre.CopiesTriees(), Qt::LeftButton, {}, QPoint(6, f.cadre.CopiesTriees()->height() / 2));
  EXPECT_EQ(o.CopiesTriees, !triees);

  // Another paper: stored, and the page setup frame told.
  const int32_t autre = f.cadre.FormatPapier()->currentIndex() == 0 ? 1 : 0;
  const int32_t formats = f.formats;
  f.cadre.FormatPapier()->setCurrentIndex(autre);
  // Qt emits activated for a choice made by the user, not for setCurrentIndex, so the test emits
  // it itself.
  emit f.cadre.FormatPapier()->activated(autre);
  EXPECT_EQ(o.FormatPapier, o.Papiers[size_t(autre)].second);
  EXPECT_EQ(f.papiers, 1);
  EXPECT_EQ(f.formats, formats + 1);

  // The preview's page-range dialog changed the copies.
  o.Copies = 5;
  // The option was changed behind the frame's back; this call brings the new value into the box.
  f.cadre.ActualiserCopies();
  EXPECT_EQ(f.cadre.EditNbCopies()->value(), 5);

  // The printer settings: refused, then confirmed.
  int32_t ouvertures = 0;
  bool confirmer = false;
  // The dialog function is static and shared by every frame, so the old one is kept aside and put
  // back at the end.
  auto ancien = TFrameImpGrilleCible::DialogueImprimante();
  TFrameImpGrilleCible::DialogueImprimante() = [&](QPrinter& imprimante, QWidget*) {
    ++ouvertures;
    imprimante.setCopyCount(7);
    return confirmer;
  };
  const int32_t changements = f.changements;
  QTest::mouseClick(f.cadre.ConfigurerImprimante(), Qt::LeftButton);
  EXPECT_EQ(f.cadre.EditNbCopies()->value(), 5);
  confirmer = true;
  QTest::mouseClick(f.cadre.ConfigurerImprimante(), Qt::LeftButton);
  EXPECT_EQ(ouvertures, 2);
  EXPECT_EQ(f.cadre.EditNbCopies()->value(), 7);
  EXPECT_EQ(f.changements, changements + 2);
  // The replacement refers to local variables of this test and must not outlive it. An ASSERT
  // added between the replacement and this line would leave early and skip the restoring.
  TFrameImpGrilleCible::DialogueImprimante() = ancien;
  f.Grab("cible_imprimante");
}

TEST(CibleGrille, MailAndPdfPanels) {
  Cibles cibles;
  Cadre f(cibles);
  f.Charger(1);
  const int32_t changements = f.changements;
  QTest::mouseClick(f.cadre.BoutonGenre(kCibleMail), Qt::LeftButton);
  ASSERT_EQ(f.cadre.CibleCourante, kCibleMail);
  EXPECT_GT(f.changements, changements);
  EXPECT_TRUE(f.cadre.PanelEmail()->isVisible());
  EXPECT_TRUE(f.cadre.PanelFormat()->isVisible());
  // m refers to the target's own options, so each click can be checked both on the widget and on
  // the stored value.
  TOptionsCibleEmail& m = f.cadre.CibleEmail()->OptionsEmail();
  EXPECT_EQ(f.cadre.AvecVersionImp()->isChecked(), m.DocumentImprimable);
  EXPECT_TRUE(f.cadre.TypePDF()->isChecked());
  EXPECT_FALSE(f.cadre.AjusterImage()->isEnabled());  // no picture in the mail yet
  // Unchecking the document while the picture is unchecked brings the picture.
  QTest::mouseClick(f.cadre.AvecVersionImp(), Qt::LeftButton);
  EXPECT_FALSE(m.DocumentImprimable);
  EXPECT_TRUE(m.ApercuDansEditeur);
  EXPECT_TRUE(f.cadre.AvecImageEmail()->isChecked());
  EXPECT_TRUE(f.cadre.AjusterImage()->isEnabled());
  // The document type can be chosen only with a document in the mail: TypeHTML is off here, and is
  // clicked once the next step has brought the document back.
  EXPECT_FALSE(f.cadre.TypeHTML()->isEnabled());
  QTest::mouseClick(f.cadre.AvecImageEmail(), Qt::LeftButton);
  EXPECT_TRUE(m.DocumentImprimable);
  EXPECT_TRUE(f.cadre.AvecVersionImp()->isChecked());
  QTest::mouseClick(f.cadre.TypeHTML(), Qt::LeftButton);
  EXPECT_EQ(m.TypeDocument, 0);
  // A4 imposes nothing; a custom 768 x 1024 imposes portrait.
  bool portrait = false;
  EXPECT_FALSE(f.cadre.OrientationImposee(portrait));
  EXPECT_FALSE(f.cadre.EditTailleX()->isEnabled());
  // Format 3 is the one with a free size, so choosing it opens the size edits that were disabled
  // just above.
  QTest::mouseClick(f.cadre.BoutonFormat(3), Qt::LeftButton);
  EXPECT_EQ(m.RenduImage.Format, 3);
  EXPECT_TRUE(f.cadre.EditTailleX()->isEnabled());
  f.Grab("cible_email");

  QTest::mouseClick(f.cadre.BoutonGenre(kCiblePDF), Qt::LeftButton);
  ASSERT_EQ(f.cadre.CibleCourante, kCiblePDF);
  TOptionsCiblePDF& p = f.cadre.CiblePDF()->OptionsPDF();
  EXPECT_TRUE(f.cadre.PanelPDF()->isVisible());
  EXPECT_TRUE(f.cadre.UnDocParRessource()->isVisible());
  QTest::mouseClick(f.cadre.UnDocParRessource(), Qt::LeftButton);
  QTest::mouseClick(f.cadre.OuvertureDossier(), Qt::LeftButton);
  EXPECT_TRUE(p.UnDocumentParRessource);
  EXPECT_TRUE(p.OuvertureDossier);
  // The address shows that the size and format controls now work on the PDF options, so the clicks
  // that follow change p.RenduImage.
  EXPECT_EQ(&p.RenduImage, f.cadre.RenduImageActif());
  QTest::mouseClick(f.cadre.BoutonFormat(3), Qt::LeftButton);
  f.cadre.UniteX()->setCurrentIndex(1);
  // The signal is emitted by hand, as for the paper. A unit chosen for the width applies to the
  // height too.
  emit f.cadre.UniteX()->activated(1);
  EXPECT_EQ(p.RenduImage.UnitePerso, 1);
  EXPECT_EQ(f.cadre.UniteY()->currentIndex(), 1);
  f.Grab("cible_pdf");

  // The plannings hide the one-document-per-resource choice.
  f.cadre.AvecUnDocumentParRessource = false;
  // The field by itself changes nothing on the screen; the update applies it.
  f.cadre.ActualiserCible();
  EXPECT_FALSE(f.cadre.UnDocParRessource()->isVisible());
}

TEST(CibleGrille, TypedSizes) {
  Cibles cibles;
  Cadre f(cibles);
  f.Charger(3);
  TRenduImage& r = f.cadre.CiblePDF()->OptionsPDF().RenduImage;
  // The custom format is chosen first, since the size edits are disabled in the others.
  QTest::mouseClick(f.cadre.BoutonFormat(3), Qt::LeftButton);
  r.UnitePerso = 1;
  struct Cas {
    uint8_t unite;
    bool largeur;
    const char* texte;
    bool lu;
    int32_t pixels;
    const char* affiche;
  };
  // Unit 1 is pixels and unit 0 is millimetres. A typed 50 mm makes 189 pixels, raised to 300 and
  // shown again as 79 mm. The last two cases are refused and expect the width of 378 left by the
  // "100" mm case, so the order of the cases matters.
  for (const Cas& k : {Cas{1, true, "200", true, 300, "300"}, Cas{1, false, "2000", true, 1600, "1600"},
                       Cas{1, true, "1024", true, 1024, "1024"}, Cas{0, true, "100", true, 378, "100"},
                       Cas{0, false, "50", true, 300, "79"}, Cas{1, true, "abc", false, 378, nullptr},
                       Cas{1, true, "99999999999", false, 378, nullptr}}) {
    r.UnitePerso = k.unite;
    const int32_t formats = f.formats;
    EXPECT_EQ(f.cadre.AppliquerTaille(k.largeur, k.texte), k.lu) << k.texte;
    EXPECT_EQ(k.largeur ? r.LargeurPerso : r.HauteurPerso, k.pixels) << k.texte;
    // An accepted size tells the owner once, even when it was corrected; a refused one tells
    // nothing.
    EXPECT_EQ(f.formats, formats + (k.lu ? 1 : 0)) << k.texte;
    if (k.affiche) {
      EXPECT_EQ((k.largeur ? f.cadre.EditTailleX() : f.cadre.EditTailleY())->text(), k.affiche);
    }
  }
  bool portrait = false;
  r.LargeurPerso = 768;
  r.HauteurPerso = 1024;
  EXPECT_TRUE(f.cadre.OrientationImposee(portrait));
  EXPECT_TRUE(portrait);

  // A click on the width opens the in-place entry; a Tab moves on to the height.
  r.UnitePerso = 1;
  QTimer machine;
  int32_t etape = 0;
  // The answers are given from the timer while the test waits, and etape counts them. The letter
  // in "5x00" is not kept, which leaves the 500 checked at the end.
  RepondreSaisies(machine, {{"5x00", Qt::Key_Tab}, {"1200", Qt::Key_Return}}, etape);
  QTest::mouseClick(f.cadre.EditTailleX(), Qt::LeftButton);
  // The entries are answered after the click returns, so both the progress and the stored height
  // are waited for, for up to 5 seconds.
  VT_ATTENDRE_EGAL(etape, 2, 5000);
  VT_ATTENDRE_EGAL(r.HauteurPerso, 1200, 5000);
  machine.stop();
  EXPECT_EQ(r.LargeurPerso, 500);
  EXPECT_EQ(f.cadre.EditTailleY()->text(), "1200");
}

}  // namespace
}  // namespace vt::essai
