// The print preview: the rules of typed zooms and pages, the window driven
// by mouse and keys (zoom steps, typed zoom and page, navigation keys, wheel,
// drag), the page-range dialog, and the output button on a fake target.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "printing/Cibles.h"
#include "printing/dialogs/ApercuImpression.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// LireZoom and LirePage return whether a number was found, and hand back through the reference a
// value already brought into range. The value is compared only in cases that read something, so
// these tables claim nothing about the output after a refusal.
TEST(ReglesApercu, ZoomAndPageTyped) {
  struct CasZoom {
    int32_t depart, plus, moins;
  };
  // A step is 20 from wherever the zoom stands, without snapping to multiples of 20, and the
  // result stays between 20 and 240. So 30 goes up to 50 but down to 20 rather than 10, and 230
  // goes up to 240 rather than 250.
  for (const CasZoom c : {CasZoom{40, 60, 20}, {30, 50, 20}, {220, 240, 200}, {230, 240, 210}, {20, 40, 20}})
    EXPECT_EQ(std::pair(ZoomPlus(c.depart), ZoomMoins(c.depart)), std::pair(c.plus, c.moins)) << c.depart;
  struct CasTexte {
    const char* texte;
    bool lu;
    int32_t valeur;
  };
  // The leading number counts and what follows is ignored, so "150 % de plus" gives 150. A number
  // out of range is brought to the nearest bound: 300 becomes 240 and 5 becomes 20. One too long
  // for 32 bits is refused instead of being brought to 240.
  for (const CasTexte c : {CasTexte{"300%", true, 240}, {" 5 ", true, 20}, {"150 % de plus", true, 150},
                           {"abc", false, 0}, {"", false, 0}, {"99999999999", false, 0}}) {
    int32_t zoom = 0;
    EXPECT_EQ(LireZoom(c.texte, zoom), c.lu) << c.texte;
    if (c.lu) {
      EXPECT_EQ(zoom, c.valeur) << c.texte;
    }
  }
  // With 5 as the last page, 7 becomes 5, while 0 and -3 become 1, with or without the word in
  // front. 4294967297 is 2^32 + 1 and would wrap to page 1 if cut to 32 bits, so its refusal shows
  // that the overflow is noticed.
  for (const CasTexte c : {CasTexte{"Page 7", true, 5}, {"7", true, 5}, {"0", true, 1}, {"Page -3", true, 1},
                           {"Page", false, 0}, {"sept", false, 0}, {"4294967297", false, 0}}) {
    int32_t page = 0;
    EXPECT_EQ(LirePage(c.texte, 5, page), c.lu) << c.texte;
    if (c.lu) {
      EXPECT_EQ(page, c.valeur) << c.texte;
    }
  }
}

// Pages of one big number each.
class TPagesNumerotees : public TImprimable {
 public:
  TPagesNumerotees(TRapport& r, int32_t n) : TImprimable(r), n_(n) {}
  // A block that is not already at the top of a page asks for a new one, which gives one page per
  // block. The tests rely on it: Execution run(5) must count exactly 5 pages.
  void DimensionnerBloc(bool debutPage, bool avecRenvois, QSize& taille, uint32_t& drapeaux) override {
    TImprimable::DimensionnerBloc(debutPage, avecRenvois, taille, drapeaux);
    if (!debutPage) drapeaux |= kBlocNouvellePage;
  }
  bool ImprimerBloc(TBlocImpression& bloc, bool) override {
    QPainter& p = PeintreDuBloc(bloc);
    QFont f = p.font();
    f.setPixelSize(200);
    p.setFont(f);
    p.drawText(VersQRect(bloc.Rect()), Qt::AlignCenter, QString::number(i_ + 1));
    p.drawRect(VersQRect(bloc.Rect()));
    // Reporting the full height as used leaves no room under the number for another block.
    bloc.HauteurUtilisee = bloc.Hauteur();
    return true;
  }
  void Suivant() override { ++i_; }
  bool EstTermine() override { return i_ >= n_; }
  // Resetting i_ lets the same object be run again. Without it EstTermine would still answer true
  // after a first run, and a second Generer would find nothing to print.
  void Debuter() override {
    TImprimable::Debuter();
    i_ = 0;
  }

 private:
  int32_t n_, i_ = 0;
};

// A target that only records what it was asked.
class TCibleEssai : public TCibleRapportEcran {
 public:
  explicit TCibleEssai(TRapport& r) : TCibleRapportEcran(r, 100, 96) {}
  // The range is read at the moment of the call, so the test sees what the window had put in the
  // report when the output began. The count and range are recorded before the throw, so an
  // interrupted output still counts as one execution.
  bool Executer() override {
    ++executions;
    premiere = Documents().PremierePage();
    derniere = Documents().DernierePage();
    if (echec) throw EExceptionImpressionInterruption("Interrompue");
    return reponse;
  }
  void Liberer() override { ++liberations; }
  int32_t executions = 0, liberations = 0, premiere = 0, derniere = 0;
  bool reponse = true, echec = false;
};

// The member order matters: cible is built on rapport, so rapport must be declared first, and it
// is then destroyed last.
struct Execution {
  explicit Execution(int32_t pages) : imprimable(new TPagesNumerotees(rapport, pages)) {
    cible.OptionsImage().RenduImage.Format = 1;
    // The zoom test measures a sheet 210 mm wide, so it depends on the orientation chosen here.
    rapport.Options().Orientation = 0;
    rapport.Options().Date = rapport.Options().NumPage = rapport.Options().NomEtablissement = false;
    rapport.FixerCible(&cible, kCibleImprimante);
    rapport.Generer();
  }
  // cible is destroyed before rapport, so it is detached first; otherwise the report would keep a
  // pointer to a dead target while it is itself being destroyed.
  ~Execution() { rapport.FixerCible(nullptr, kCibleAucune); }
  TRapport rapport;
  TCibleEssai cible{rapport};
  TPagesNumerotees* imprimable;  // owned by the run
};

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2)); }

// One window goes through the whole sequence, and each step starts from the zoom and page left by
// the one before. Inserting or moving a step changes the values expected further down.
TEST(ApercuImpression, ZoomPagesKeysWheelAndDrag) {
  // The run is declared before the window, so the window, which was given its report, is destroyed
  // first.
  Execution run(5);
  ASSERT_EQ(run.rapport.NombrePages(), 5);
  TFicheApercuImp fiche;
  fiche.FixerRapport(run.rapport);
  fiche.CibleCourante = 1;
  std::vector<QString> refus;
  // Refused entries are collected here, so the size of refus tells how many there were: one after
  // "beaucoup", two after "x".
  fiche.AfficherSaisieInvalide() = [&](QLineEdit& e, const QString& m) { refus.push_back(e.text() + " : " + m); };
  fiche.resize(900, 700);
  fiche.show();
  // The fitted zoom checked below is set when the window is shown, so the test waits until it is
  // really on the screen.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fiche));
  EXPECT_EQ(fiche.DernierePage(), 5);
  EXPECT_EQ(fiche.Zoom(), fiche.ZoomPageEntiere()) << "fitted to the page when shown";
  EXPECT_FALSE(fiche.Bouton("BoutonPagePrec")->isEnabled());
  EXPECT_TRUE(fiche.Bouton("BoutonPageSuiv")->isEnabled());
  EXPECT_EQ(fiche.PanelPage()->text(), " Page 1 sur 5");

  Cliquer(fiche.Bouton("BoutonZoom100"));
  EXPECT_EQ(fiche.Zoom(), 100);
  EXPECT_EQ(fiche.EditZoom()->text(), "100%");
  Cliquer(fiche.Bouton("BoutonZoomPlus"));
  EXPECT_EQ(fiche.Zoom(), 120);
  Cliquer(fiche.Bouton("BoutonZoomMoins"));
  Cliquer(fiche.Bouton("BoutonZoomMoins"));
  EXPECT_EQ(fiche.Zoom(), 80);
  // A page 100 % wide is as wide as the A4 sheet on the screen (210 mm).
  fiche.FixerZoom(100);
  // At 96 dpi this is 210 / 25.4 * 96 = 793.7 pixels; the tolerance of 3 absorbs rounding.
  EXPECT_NEAR(fiche.RectPage().width(), 210 / 25.4 * fiche.logicalDpiX(), 3);

  // Typed zoom and page, Enter validating.
  fiche.EditZoom()->selectAll();
  // The selection made just before lets the typed text replace the old one instead of being added
  // to it.
  QTest::keyClicks(fiche.EditZoom(), "300%");
  QTest::keyClick(fiche.EditZoom(), Qt::Key_Return);
  EXPECT_EQ(fiche.Zoom(), 240);
  fiche.EditZoom()->selectAll();
  QTest::keyClicks(fiche.EditZoom(), "beaucoup");
  QTest::keyClick(fiche.EditZoom(), Qt::Key_Return);
  ASSERT_EQ(refus.size(), 1u);
  EXPECT_EQ(fiche.Zoom(), 240);
  fiche.EditPage()->selectAll();
  // Page 7 of 5 is not a refusal: it leads to the last page, which is why the button to the last
  // page is then disabled and refus has not grown.
  QTest::keyClicks(fiche.EditPage(), "Page 7");
  QTest::keyClick(fiche.EditPage(), Qt::Key_Return);
  EXPECT_EQ(fiche.PageCourante(), 5);
  EXPECT_FALSE(fiche.Bouton("BoutonDernierePage")->isEnabled());
  fiche.EditPage()->selectAll();
  QTest::keyClicks(fiche.EditPage(), "x");
  QTest::keyClick(fiche.EditPage(), Qt::Key_Return);
  EXPECT_EQ(refus.size(), 2u);
  EXPECT_EQ(fiche.EditPage()->text(), "Page 5") << "the page put back";

  // The navigation keys reach the form from an edit too.
  QTest::keyClick(fiche.EditPage(), Qt::Key_Left);
  EXPECT_EQ(fiche.PageCourante(), 4);
  QTest::keyClick(&fiche, Qt::Key_PageDown);
  EXPECT_EQ(fiche.PageCourante(), 5);
  Cliquer(fiche.Bouton("BoutonPremierePage"));
  EXPECT_EQ(fiche.PageCourante(), 1);

  // The wheel over the page zooms, over the thumbnails it turns pages.
  fiche.FixerZoom(100);
  // An angle of -120 is one notch downwards, and it enlarges the page from 100 to 120. The same
  // event is sent again to the thumbnails below, where it moves from page 1 to page 2.
  QWheelEvent bas(QPointF(5, 5), fiche.Image()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {},
                  Qt::NoScrollPhase, false);
  QApplication::sendEvent(fiche.Image(), &bas);
  EXPECT_EQ(fiche.Zoom(), 120);
  QWidget* miniatures = fiche.findChild<QScrollArea*>("ListeMiniatures")->viewport();
  QApplication::sendEvent(miniatures, &bas);
  EXPECT_EQ(fiche.PageCourante(), 2);
  // A click on a thumbnail shows its page.
  QTest::mouseClick(fiche.findChild<QScrollArea*>("ListeMiniatures")->widget(), Qt::LeftButton, {}, QPoint(80, 167 * 3 + 80));
  // The click is at y = 167 * 3 + 80 = 581. With 167 pixels per thumbnail that is past the first
  // three, which end at 501, and inside the fourth.
  EXPECT_EQ(fiche.PageCourante(), 4);

  // Dragging the page scrolls it.
  fiche.FixerZoom(240);
  // The new zoom changes the size of the scrolled content; pending layout events are handled
  // before the bar's maximum is read.
  QApplication::processEvents();
  QScrollBar* vertical = fiche.ScrollBox()->verticalScrollBar();
  ASSERT_GT(vertical->maximum(), 0);
  vertical->setValue(0);
  // The mouse goes up by 50 pixels, which must move the view down. From a bar at 0 a downward drag
  // could show nothing.
  QTest::mousePress(fiche.Image(), Qt::LeftButton, {}, QPoint(200, 300));
  QTest::mouseMove(fiche.Image(), QPoint(200, 250));
  QTest::mouseRelease(fiche.Image(), Qt::LeftButton, {}, QPoint(200, 250));
  EXPECT_GT(vertical->value(), 0);

  // The page drawn: its number is dark ink in the middle of the sheet.
  const QImage& image = fiche.ImagePage();
  // Counts dark pixels on one point in four of the sheet. The threshold of 50 is low on purpose
  // for digits 200 pixels high, so it tells a drawn page from an empty one without depending on
  // the font.
  int32_t encre = 0;
  const QRect r = fiche.RectPage();
  for (int y = r.top(); y < r.bottom(); y += 2)
    for (int x = r.left(); x < r.right(); x += 2) encre += qGray(image.pixel(x, y)) < 100;
  EXPECT_GT(encre, 50);
  vt::essai::GarderCapture(fiche.grab(), "veltaro-apercu.png");
  fiche.reject();
}

// With a single page there is nowhere to go and no range to choose, so the dialog leaves just the
// whole document enabled.
TEST(ApercuImpression, OnePageHasNoNavigation) {
  Execution run(1);
  TFicheApercuImp fiche;
  fiche.FixerRapport(run.rapport);
  fiche.CibleCourante = 1;
  fiche.show();
  for (const char* b : {"BoutonPremierePage", "BoutonPagePrec", "BoutonPageSuiv", "BoutonDernierePage"})
    EXPECT_FALSE(fiche.Bouton(b)->isEnabled()) << b;
  // The checks inside the callback would be silently skipped if it were not called; vu proves that
  // it ran.
  bool vu = false;
  fiche.ChoisirPages = [&](TFicheApercuImpConfiguration& c) {
    vu = true;
    EXPECT_TRUE(c.ToutesLesPages()->isEnabled());
    EXPECT_FALSE(c.PageEnCours()->isEnabled());
    EXPECT_FALSE(c.PagesChoisies()->isEnabled());
    EXPECT_FALSE(c.EditPremierePage()->isEnabled());
  };
  fiche.ConfigurerPages();
  EXPECT_TRUE(vu);
  fiche.reject();
}

TEST(ApercuImpression, PageRangeDialog) {
  TFicheApercuImpConfiguration c;
  c.Document.NombrePages = 10;
  c.Document.PageCourante = 3;
  // Preparer comes after the page count and the current page are filled in, since the initial
  // range, 1 to 10 here, is drawn from them.
  c.Preparer();
  EXPECT_EQ(std::pair(c.Document.PremierePage, c.Document.DernierePage), std::pair(1, 10));
  c.show();
  Cliquer(c.PageEnCours());
  EXPECT_EQ(std::pair(c.Document.PremierePage, c.Document.DernierePage), std::pair(3, 3));
  // The texts are typed while the current page is still the choice; clicking PagesChoisies then
  // makes 2 to 4 the range.
  c.EditPremierePage()->setText("2");
  c.EditDernierePage()->setText("4");
  Cliquer(c.PagesChoisies());
  EXPECT_EQ(std::pair(c.Document.PremierePage, c.Document.DernierePage), std::pair(2, 4));
  struct Cas {
    const char* texte;
    int32_t derniere;
    const char* affiche;
  };
  // The first page is 2 of 10 at this point. "11" is past the end and "1" is before the first
  // page, so both keep 4 and put it back in the edit; "8" is accepted.
  for (const Cas k : {Cas{"11", 4, "4"}, {"1", 4, "4"}, {"8", 8, "8"}}) {
    c.EditDernierePage()->setText(k.texte);
    c.ValiderDernierePage();
    EXPECT_EQ(c.Document.DernierePage, k.derniere) << k.texte;
    EXPECT_EQ(c.EditDernierePage()->text(), k.affiche) << k.texte;
  }
  // Unlike the last page, which is checked through ValiderDernierePage, the number of copies is
  // corrected as soon as its text changes, with 1 as the least.
  c.EditNombreCopies()->setText("0");
  EXPECT_EQ(c.EditNombreCopies()->text(), "1");
  c.EditNombreCopies()->setText("3");
  EXPECT_EQ(c.Document.NombreCopies, 3);
}

// Each case gets a fresh run and window, chooses pages 2 to 4, then presses the output button. The
// outcome is read from the target's counters and from the result of the dialog.
TEST(ApercuImpression, OutputButtonOnTheTarget) {
  struct Cas {
    const char* nom;
    uint8_t cible;
    bool reponse, echec;
    int32_t executions, liberations;
    int32_t resultat;
  };
  const Cas cas[] = {
      {"printer: the chosen range", 1, true, false, 1, 0, QDialog::Accepted},
      {"e-mail: the whole run built again", 2, true, false, 1, 1, QDialog::Accepted},
      {"a target that answers false keeps the window open", 3, false, false, 1, 0, -1},
      {"an interruption closes it as cancelled", 1, true, true, 1, 0, QDialog::Rejected},
  };
  for (const Cas& k : cas) {
    Execution run(6);
    run.cible.reponse = k.reponse;
    run.cible.echec = k.echec;
    TFicheApercuImp fiche;
    fiche.FixerRapport(run.rapport);
    fiche.CibleCourante = k.cible;
    // Plays the user in the page-range dialog; ConfigurerPages calls it below.
    fiche.ChoisirPages = [](TFicheApercuImpConfiguration& c) {
      c.EditPremierePage()->setText("2");
      c.EditDernierePage()->setText("4");
      c.PagesChoisies()->click();
    };
    fiche.show();
    // A skinned button takes the focus when pressed: the window is active.
    fiche.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fiche));
    fiche.ConfigurerPages();
    EXPECT_EQ(std::pair(fiche.PremierePage(), fiche.DernierePage()), std::pair(2, 4)) << k.nom;
    // -1 is neither Accepted nor Rejected, so finding it again after the click shows that the
    // window was not closed.
    fiche.setResult(-1);
    // In the interruption case the target throws from inside this click. The window has to catch
    // the exception itself and turn it into a Rejected result.
    Cliquer(fiche.BoutonImprimer());
    EXPECT_EQ(run.cible.executions, k.executions) << k.nom;
    EXPECT_EQ(run.cible.liberations, k.liberations) << k.nom;
    EXPECT_EQ(fiche.result(), k.resultat) << k.nom;
    // The printer must find the chosen range in the report when it is executed. The other targets
    // are not held to this here.
    if (k.cible == 1 && !k.echec) {
      EXPECT_EQ(std::pair(run.cible.premiere, run.cible.derniere), std::pair(2, 4));
    }
    EXPECT_EQ(fiche.BoutonImprimer()->text(), k.cible == 2 ? Q(FicheImpressionApercuLibImprimerMailer)
                                              : k.cible == 3 ? Q(FicheImpressionApercuLibPublier)
                                                             : Q(FicheImpressionApercuLibImprimer));
  }
}

}  // namespace
}  // namespace vt::essai
