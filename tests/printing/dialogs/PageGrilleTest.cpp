// The page setup and title frames: the margin rules as tables, the frames
// over a report whose grid printable holds the title options, driven by
// clicks and typed margins, and a picture.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "printing/Cibles.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/PageGrille.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "tests/printing/dialogs/SaisiesEnLigne.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

namespace pg = pagegrille;

TEST(PageGrille, MarginRules) {
  EXPECT_NEAR(double(pg::LimiteMarges(2100, 2970)), 14.0, 1e-9);  // A4: two thirds of 21 cm
  EXPECT_NEAR(double(pg::LimiteMarges(2970, 2100)), 14.0, 1e-9);

  struct Cas {
    int32_t cote;
    long double valeur, attendu;
  };
  const TMarges peripherique(0.6L, 0.4L, 0.6L, 0.4L);
  // Left, top, right, bottom start at 1, 1, 5, 1.
  for (const Cas k : {Cas{0, 12, 9}, Cas{0, 0.2L, 0.6L}, Cas{2, 14, 13}, Cas{1, 13.5L, 13}, Cas{3, 2.5L, 2.5L},
                      Cas{1, 0, 0.4L}}) {
    TMarges m(1, 1, 5, 1);
    EXPECT_NEAR(double(pg::AppliquerMarge(m, k.cote, k.valeur, 14, peripherique)), double(k.attendu), 1e-9)
        << k.cote << " " << double(k.valeur);
    EXPECT_NEAR(double(m.Valeurs[size_t(k.cote)]), double(k.attendu), 1e-9);
  }

  TMarges m(3, 0.2L, 0.1L, 2);
  pg::MargesMinimales(m, TMarges(0.5L, 1.2L, 0.5L, 1.2L));
  EXPECT_EQ(m.Valeurs, (std::array<long double, 4>{1, 1.2L, 1, 1.2L}));
  // A margin under the device's unprintable offset is raised to it.
  TMarges v(0.2L, 2, 0.3L, 0.1L);
  pg::VerifierMarges(v, 14, TMarges(0.5L, 0.5L, 0.5L, 0.5L));
  EXPECT_EQ(v.Valeurs, (std::array<long double, 4>{0.5L, 2, 0.5L, 0.5L}));

  long double lu = 0;
  EXPECT_TRUE(pg::LireDecimal("2,5", lu));
  EXPECT_NEAR(double(lu), 2.5, 1e-9);
  EXPECT_TRUE(pg::LireDecimal("12.", lu));
  for (const char* faux : {"", "abc", ".", "1.2.3"}) EXPECT_FALSE(pg::LireDecimal(faux, lu)) << faux;
}

// A grid printable standing for the timetable's: its options hold the title.
class TGrilleEssai : public TImprimable {
 public:
  explicit TGrilleEssai(TRapport& r) : TImprimable(r) { FixerOptions(std::make_unique<TOptionsImprimableGrilleVT>()); }
  bool ImprimerBloc(TBlocImpression&, bool) override { return true; }
  void Suivant() override {}
  TOptionsImprimableGrilleVT& Grille() const { return static_cast<TOptionsImprimableGrilleVT&>(Options()); }
};

struct Page {
  Page() : grille(new TGrilleEssai(rapport)) {
    PortsColonnesProduit().NomAffichageCourant = [] { return std::string("GRILLEEDT"); };
    cible.Options().MargesPeripherique = TMarges(0.5L, 0.5L, 0.5L, 0.5L);
    rapport.FixerCible(&cible, kCiblePDF);
    rapport.FixerTaillePageDixiemesMm(2100, 2970);
    rapport.Options().Marges = TMarges(0.2L, 1, 5, 1);
    rapport.Options().Pied = {"Premier pied", "Second"};
    grille->Grille().PiedGrilles = "Sous la grille";
    grille->Grille().Titre.AvecReglette = true;
    grille->Grille().Titre.AvecDateSurReglette = true;
    grille->Grille().Titre.AvecSemaineSurReglette = false;
  }
  ~Page() { rapport.FixerCible(nullptr, kCibleAucune); }
  void Ouvrir(bool sans = false) {
    cadre.Initialiser(rapport, &apercu, kTitreProfesseurs, [this] { ++notifications; }, sans);
    cadre.resize(420, 560);
    cadre.show();
  }
  TRapport rapport;
  TGrilleEssai* grille;  // owned by the run
  TCibleRapportPDF cible{rapport, 300, 96};
  TQLSkinImpressionPrevi apercu;
  TFrameImpGrillePage cadre;
  int32_t notifications = 0;
};

TEST(PageGrille, MarginsHeaderAndFeet) {
  Page p;
  p.Ouvrir();
  // The left margin under the device's offset was raised when the frame opened.
  EXPECT_EQ(p.cadre.EditMarge(0)->text(), "0,50");
  EXPECT_EQ(p.cadre.EditMarge(2)->text(), "5,00");
  EXPECT_EQ(p.notifications, 1);
  EXPECT_EQ(p.apercu.MargeDroite, 50);
  EXPECT_EQ(p.apercu.LibellePiedDePage, "Premier pied");
  EXPECT_EQ(p.cadre.MemoPied()->toPlainText(), "Premier pied\nSecond");
  EXPECT_EQ(p.cadre.EditPiedGrille()->toPlainText(), "Sous la grille");

  // On A4, with 5 cm on the right, a typed 12 on the left becomes 9.
  EXPECT_TRUE(p.cadre.SaisirMarge(0, "12"));
  EXPECT_EQ(p.cadre.EditMarge(0)->text(), "9,00");
  EXPECT_NEAR(double(p.rapport.Options().Marges.Gauche()), 9.0, 1e-9);
  EXPECT_EQ(p.apercu.MargeGauche, 90);
  EXPECT_FALSE(p.cadre.SaisirMarge(1, "abc"));
  EXPECT_EQ(p.cadre.EditMarge(1)->text(), "1,00");

  // A change of paper: the device margins, at least 1 cm.
  p.cadre.MargesMinimales();
  EXPECT_EQ(p.rapport.Options().Marges.Valeurs, (std::array<long double, 4>{1, 1, 1, 1}));
  EXPECT_EQ(p.cadre.EditMarge(2)->text(), "1,00");

  // Header boxes and feet edit the options and the sheet sketch.
  const bool base = p.rapport.Options().NomBase;
  QTest::mouseClick(p.cadre.EnteteBase(), Qt::LeftButton, {}, QPoint(6, p.cadre.EnteteBase()->height() / 2));
  EXPECT_EQ(p.rapport.Options().NomBase, !base);
  EXPECT_EQ(p.apercu.AfficheNomDeLabase, !base);
  p.cadre.MemoPied()->setPlainText("Autre pied");
  EXPECT_EQ(p.rapport.Options().Pied, (std::vector<std::string>{"Autre pied"}));
  EXPECT_EQ(p.apercu.LibellePiedDePage, "Autre pied");
  p.cadre.MemoPied()->clear();
  EXPECT_TRUE(p.rapport.Options().Pied.empty());
  EXPECT_EQ(p.apercu.LibellePiedDePage, "");
  p.cadre.EditPiedGrille()->setPlainText("Autre texte");
  EXPECT_EQ(p.grille->Grille().PiedGrilles, "Autre texte");
  p.cadre.MemoPied()->setPlainText("Premier pied");
  vt::essai::GarderCapture(p.cadre.grab(), "page_grille.png");

  // A click on a margin opens the in-place entry; a Tab goes from top to bottom.
  QTimer machine;
  int32_t etape = 0;
  RepondreSaisies(machine, {{"2,5", Qt::Key_Tab}, {"1.5", Qt::Key_Return}}, etape);
  QTest::mouseClick(p.cadre.EditMarge(1), Qt::LeftButton);
  VT_ATTENDRE_EGAL(etape, 2, 5000);
  VT_ATTENDRE_EGAL(p.cadre.EditMarge(3)->text(), QString("1,50"), 5000);
  machine.stop();
  EXPECT_EQ(p.cadre.EditMarge(1)->text(), "2,50");
}

TEST(PageGrille, WithoutPageLayout) {
  Page p;
  p.rapport.Options().Date = p.rapport.Options().NumPage = p.rapport.Options().NomEtablissement = true;
  p.Ouvrir(true);
  EXPECT_FALSE(p.cadre.GroupBoxMarges()->isVisible());
  EXPECT_FALSE(p.cadre.GroupBoxEntete()->isVisible());
  EXPECT_FALSE(p.rapport.Options().Date || p.rapport.Options().NumPage || p.rapport.Options().NomEtablissement);
  p.rapport.Options().Date = true;  // whatever the report says, the sketch shows no header
  p.cadre.ActualiserApercu();
  EXPECT_FALSE(p.apercu.AfficheLaDate);
  EXPECT_EQ(p.rapport.Options().Marges.Valeurs, (std::array<long double, 4>{1, 1, 1, 1}));
}

TEST(PageGrille, TitleFrame) {
  Page p;
  p.Ouvrir();
  TFrameImpPageTitre& t = *p.cadre.FrameTitre();
  TOptionsTitre& o = p.grille->Grille().Titre;
  EXPECT_EQ(t.TexteTitre()->toPlainText().toStdString(), o.TexteTitre);
  EXPECT_TRUE(t.DateSurReglette()->isChecked());
  EXPECT_TRUE(t.DateSurReglette()->isEnabled());

  // At least one of the date and the weeks stays on the ruler.
  auto cocher = [](QCheckBox* c) { QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2)); };
  cocher(t.DateSurReglette());
  EXPECT_FALSE(o.AvecDateSurReglette);
  EXPECT_TRUE(o.AvecSemaineSurReglette);
  EXPECT_TRUE(t.SemaineSurReglette()->isChecked());
  cocher(t.SemaineSurReglette());
  EXPECT_TRUE(o.AvecDateSurReglette);
  EXPECT_FALSE(o.AvecSemaineSurReglette);
  cocher(t.PeriodeSurReglette());
  EXPECT_FALSE(o.AvecReglette);
  EXPECT_FALSE(t.DateSurReglette()->isEnabled());
  t.ConfigurerReglette(false, true, true, false);
  EXPECT_FALSE(t.PeriodeSurReglette()->isVisible());
  EXPECT_FALSE(t.DateSurReglette()->isVisible());
  EXPECT_FALSE(o.RegletteAutorisee);
  EXPECT_FALSE(o.JoursAutorises);

  // The tags of a teacher's grid, inserted at the caret.
  const QList<QAction*> actions = t.MenuBalises()->actions();
  QAction* balise = nullptr;
  for (QAction* a : actions)
    if (a->isCheckable()) {
      balise = a;
      break;
    }
  ASSERT_NE(balise, nullptr);
  EXPECT_FALSE(actions.front()->isCheckable());  // the family's caption comes first
  t.TexteTitre()->setPlainText("Emploi de ");
  t.TexteTitre()->moveCursor(QTextCursor::End);
  balise->trigger();
  const std::string tag = o.Balises.TexteBalise(balise->data().toInt());
  EXPECT_EQ(o.TexteTitre, "Emploi de " + tag);
  EXPECT_TRUE(o.Balises.EstDansTexte(balise->data().toInt(), o.TexteTitre));
}

}  // namespace
}  // namespace vt::essai
