// The presentation frame: its rules (sizes kept in order, the bounds of the
// slice axis' width, the colouring's buttons), then the frame on a report of
// timetables: sizes chosen from the keyboard, a site colouring without
// sites, the background button's default, the width typed in place and
// refused outside the page, the sheet sketch in step, the hours button.

#include "tests/AttenteQt.h"
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "foundation/services/BoiteDeDialogue.h"
#include "printing/dialogs/ApercuFeuille.h"
#include "printing/dialogs/PresentationGrille.h"
#include "printing/product/ImprimableEmploi.h"
#include "printing/product/rules/GenresImpression.h"
#include "tests/printing/dialogs/SaisiesEnLigne.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using namespace presentation;

// Checks the presentation rules as plain functions, then drives the frame with simulated keys and
// clicks. CadrePresentation supplies the report, its printable, the sketch and the frame. The
// frame tests set the options first, since Initialiser fills the controls from them, and then act
// on the controls. After each action they compare the places that must agree: the options, the
// controls and, where it matters, the sketch. Message boxes are replaced by a recorder that
// answers 1, so a warning never waits for a user.
TEST(PresentationGrille, SizesWidthAndColourings) {
  TPoliceImpression p{14, 14, "Arial"};
  FixerTailleSouhaitee(p, 12);
  EXPECT_EQ(p.TailleMin, 12) << "a wished size below the minimum lowers it";
  FixerTailleMin(p, 16);
  EXPECT_EQ(p.TailleSouhaitee, 16) << "a minimum above the wished size raises it";
  TPoliceImpression pied{8, 8, "Arial"};
  // The limit is 8 / 2 + 1 = 5 and the comparison is strict: 5 leaves the minimum at 8, while 4
  // brings it down to 4.
  FixerTailleSansMinimum(pied, 5);
  EXPECT_EQ(pied.TailleMin, 8) << "5 is not below 8 / 2 + 1";
  FixerTailleSansMinimum(pied, 4);
  EXPECT_EQ(pied.TailleMin, 4);

  // The margins come off the width in millimetres and the rest is divided by 30: (210 - 10 - 10) /
  // 30 = 6.33. Landscape starts from 297 instead. The 40 wide page gives 20 / 30 = 0.67, which is
  // raised to 1 so that the range from 1 to the bound is never empty.
  const long double borne = BorneLargeurMaxTranche(210, 297, false, 10, 10);
  EXPECT_NEAR(double(borne), 190.0 / 30, 1e-9);
  EXPECT_NEAR(double(BorneLargeurMaxTranche(210, 297, true, 10, 10)), 277.0 / 30, 1e-9) << "landscape";
  EXPECT_EQ(double(BorneLargeurMaxTranche(40, 50, false, 10, 10)), 1.0) << "at least 1";
  bool hors = false;
  EXPECT_EQ(BornerLargeurMaxTranche(8, borne, hors), borne);
  EXPECT_TRUE(hors);
  EXPECT_EQ(double(BornerLargeurMaxTranche(0.5L, borne, hors)), 1.0);
  EXPECT_TRUE(hors);
  // The flag is still true from the call before, so this also checks that a width within the
  // bounds sets it back to false.
  EXPECT_EQ(double(BornerLargeurMaxTranche(3, borne, hors)), 3.0);
  EXPECT_FALSE(hors);

  struct Cas {
    uint8_t couleur;
    TypeBoutonsCouleur boutons;
  };
  // Codes do not follow the order of the sub-buttons: background sub-buttons 0, 1, 2, 3 stand for
  // codes 1, 4, 6, 3, and text sub-buttons 0, 1, 2 for codes 2, 5, 7. Code 0 has no sub-button,
  // hence -1.
  const Cas cas[] = {{0, {true, false, false, -1}}, {1, {false, true, false, 0}}, {2, {false, false, true, 0}},
                     {3, {false, true, false, 3}},  {4, {false, true, false, 1}}, {5, {false, false, true, 1}},
                     {6, {false, true, false, 2}},  {7, {false, false, true, 2}}};
  for (const Cas& c : cas) {
    EXPECT_EQ(BoutonsCouleur(c.couleur), c.boutons) << int(c.couleur);
    const auto& b = c.boutons;
    // The way back is checked too, so that a saved code shown on the buttons is read from them
    // unchanged.
    if (b.Fond) {
      EXPECT_EQ(CouleurDuFond(b.SousBouton), c.couleur);
    }
    if (b.Texte) {
      EXPECT_EQ(CouleurDuTexte(b.SousBouton), c.couleur);
    }
  }
  EXPECT_EQ(CouleurAffichee(6, false), 1) << "without sites, a site colouring shows as the subject's";
  EXPECT_EQ(CouleurAffichee(7, false), 2);
  EXPECT_EQ(CouleurAffichee(7, true), 7);
  EXPECT_EQ(CouleurDuFond(-1), 1) << "no sub-button checked: the subject's";
}

// The report is declared first because the printable is built on it; members are initialised in
// the order of their declaration.
struct CadrePresentation {
  TRapport rapport;
  TImprimableEmploi* emploi = new TImprimableEmploi(rapport, std::make_unique<TRessourcesGrilles>(kGenreImpProfesseur));
  TQLSkinImpressionPrevi apercu;
  TFrameImpGrillePresentation cadre;
  std::vector<std::string> messages;
  TBoiteDeDialogue avant;
  CadrePresentation() {
    // A4 portrait with 1 cm side margins.
    rapport.FixerTaillePageDixiemesMm(2100, 2970);
    rapport.Options().Marges = TMarges(1, 1, 1, 1);
    rapport.Options().Orientation = 0;
    // The box is shared by the whole process and the lambda keeps this fixture's address, so the
    // fixture must stay in place while it is installed.
    avant = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                            int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return int32_t(1);
    });
  }
  // Puts the earlier box back before the members go, since the installed lambda writes to
  // messages.
  ~CadrePresentation() { InstallerBoiteDeDialogue(avant); }
  TOptionsImprimableGrilleVT& Options() { return emploi->OptionsVT(); }
};

TEST(FramePresentation, SizesFromTheKeyboardAndTheSiteColouringWithoutSites) {
  CadrePresentation f;
  auto& o = f.Options();
  // The minimum starts above the wished size on purpose. Initialiser shows 13 as it stands; the
  // two sizes are put in order only once one of them is chosen.
  o.Police.TailleSouhaitee = 13;
  o.Police.TailleMin = 14;
  o.CouleurCours = 6;
  o.HorairesAffiches = 1;
  o.RenduGrille.QuadrillerFond = true;
  f.cadre.Initialiser(f.rapport, &f.apercu);
  EXPECT_EQ(f.cadre.ComboBoxTaillePolice()->currentText(), "13");
  EXPECT_TRUE(f.cadre.RadioButtonHorairesCours()->isChecked());
  EXPECT_TRUE(f.cadre.CheckBoxLignesGrille()->isChecked());
  // The frame is not shown in this test, so isVisible() would be false for every child.
  // isVisibleTo() tells whether the panel would appear with its frame.
  EXPECT_FALSE(f.cadre.PanelTaillePoliceTranche()->isVisibleTo(&f.cadre));
  EXPECT_FALSE(f.cadre.EditLargeurMaxTranche()->isEnabled());

  // 12 chosen as course size while the minimum is 14: the minimum follows.
  QTest::keyClick(f.cadre.ComboBoxTaillePolice(), Qt::Key_Up);
  EXPECT_EQ(o.Police.TailleSouhaitee, 12);
  EXPECT_EQ(o.Police.TailleMin, 12);
  EXPECT_EQ(f.cadre.ComboBoxTailleMinPolice()->currentText(), "12");
  // A minimum above the size raises it.
  for (int i = 0; i < 4; ++i) QTest::keyClick(f.cadre.ComboBoxTailleMinPolice(), Qt::Key_Down);
  // Four presses from 12 end on 16, and the wished size, 12 until then, has to rise with the
  // minimum.
  EXPECT_EQ(o.Police.TailleMin, 16);
  EXPECT_EQ(o.Police.TailleSouhaitee, 16);
  EXPECT_EQ(f.cadre.ComboBoxTaillePolice()->currentText(), "16");
  // The page foot has no minimum shown: below half of it plus one, it follows.
  f.rapport.Options().PolicePied = {8, 8, "Arial"};
  // Index 3 holds size 4, so one press upwards from index 4 chooses 4. The foot's font was
  // assigned after Initialiser, so the frame has to work on the report's own options, not on an
  // earlier copy.
  f.cadre.ComboBoxTaillePolicePiedDePage()->setCurrentIndex(4);
  QTest::keyClick(f.cadre.ComboBoxTaillePolicePiedDePage(), Qt::Key_Up);
  EXPECT_EQ(f.rapport.Options().PolicePied.TailleSouhaitee, 4);
  EXPECT_EQ(f.rapport.Options().PolicePied.TailleMin, 4);

  // No sites: the site colouring shows, and is kept, as the subject's.
  EXPECT_TRUE(f.cadre.RadioButtonFondCouleur()->isChecked());
  EXPECT_TRUE(f.cadre.SousBoutonFond(0)->isChecked());
  // Sub-button 2 is the site colouring on both sides, code 6 for the background and 7 for the
  // text.
  EXPECT_FALSE(f.cadre.SousBoutonFond(2)->isVisibleTo(&f.cadre));
  EXPECT_FALSE(f.cadre.SousBoutonTexte(2)->isVisibleTo(&f.cadre));
  // No colouring control has been touched yet: opening the frame is enough to turn the stored 6
  // into 1.
  EXPECT_EQ(o.CouleurCours, 1);
  EXPECT_EQ(f.apercu.CouleurCoursTemoin, TQLSkinImpressionPrevi::PreviCouleurFondMatiere);
  EXPECT_EQ(f.apercu.HorairesAffiches, TQLSkinImpressionPrevi::PreviHorairesDansCours);
  EXPECT_FALSE(f.cadre.SousBoutonTexte(0)->isEnabled());

  // Text by type, then one background colour: the sketch follows.
  QTest::mouseClick(f.cadre.RadioButtonTexteCouleur(), Qt::LeftButton);
  EXPECT_EQ(o.CouleurCours, 2);
  QTest::mouseClick(f.cadre.SousBoutonTexte(1), Qt::LeftButton);
  EXPECT_EQ(o.CouleurCours, 5);
  EXPECT_FALSE(f.cadre.SousBoutonFond(0)->isEnabled());
  // Code 5 is the colouring by type, but the sketch shows it with its text colouring by subject.
  EXPECT_EQ(f.apercu.CouleurCoursTemoin, TQLSkinImpressionPrevi::PreviCouleurTexteMatiere);
  // The main button comes first: the background sub-buttons are disabled while the text is
  // coloured, and a disabled button ignores clicks.
  QTest::mouseClick(f.cadre.RadioButtonFondCouleur(), Qt::LeftButton);
  QTest::mouseClick(f.cadre.SousBoutonFond(3), Qt::LeftButton);
  EXPECT_EQ(o.CouleurCours, 3);
  EXPECT_EQ(f.apercu.CouleurCoursTemoin, TQLSkinImpressionPrevi::PreviCouleurFondUni);
  EXPECT_EQ(f.cadre.PanelCouleurFondUni()->frameShadow(), QFrame::Raised);
  QTest::mouseClick(f.cadre.RadioButtonCouleurAucune(), Qt::LeftButton);
  EXPECT_EQ(o.CouleurCours, 0);
  EXPECT_EQ(f.apercu.CouleurCoursTemoin, TQLSkinImpressionPrevi::PreviCouleurSans);

  QTest::mouseClick(f.cadre.CheckBoxCadreJours(), Qt::LeftButton);
  EXPECT_TRUE(o.RenduGrille.EncadrerTranches);
  EXPECT_TRUE(f.apercu.AfficheContourJours);
  QTest::mouseClick(f.cadre.RadioButtonHorairesGrille(), Qt::LeftButton);
  EXPECT_EQ(o.HorairesAffiches, 0);
  EXPECT_EQ(f.apercu.HorairesAffiches, TQLSkinImpressionPrevi::PreviHorairesSurGrille);

  // The hours button opens the settings window on the establishment's hours.
  std::string ouvert;
  // The port is shared by the whole process and its lambda refers to a local string, so it is
  // emptied right after the click. The inner o is the second key, not the options above.
  PortsPresentationGrille().OuvrirFicheParametres = [&](const std::string& g, const std::string& o) {
    ouvert = g + "/" + o;
  };
  QTest::mouseClick(f.cadre.BtnModifierHoraire(), Qt::LeftButton);
  PortsPresentationGrille() = {};
  EXPECT_EQ(ouvert, "GEN/HORAIRES");
}

// Code 0 leaves no sub-button checked, so the click on the main button has to supply one. It takes
// the subject's, as CouleurDuFond(-1) does, and the stored code becomes 1.
TEST(FramePresentation, BackgroundButtonAloneChecksTheSubject) {
  CadrePresentation f;
  f.Options().CouleurCours = 0;
  f.cadre.Initialiser(f.rapport, &f.apercu);
  EXPECT_TRUE(f.cadre.RadioButtonCouleurAucune()->isChecked());
  EXPECT_FALSE(f.cadre.SousBoutonFond(0)->isEnabled());
  QTest::mouseClick(f.cadre.RadioButtonFondCouleur(), Qt::LeftButton);
  EXPECT_TRUE(f.cadre.SousBoutonFond(0)->isChecked());
  EXPECT_TRUE(f.cadre.SousBoutonFond(0)->isEnabled());
  EXPECT_EQ(f.Options().CouleurCours, 1);
}

TEST(FramePresentation, SliceWidthTypedInPlaceWithinThePage) {
  CadrePresentation f;
  // The fixture's page gives a bound of 190 / 30 = 6.33, so 9 is too wide and shows as 6,3, with
  // one decimal and a comma.
  f.Options().LargeurMaxTranche = 9;
  f.cadre.Initialiser(f.rapport, &f.apercu);
  // A saved width beyond the page is brought within it, silently.
  EXPECT_EQ(f.cadre.EditLargeurMaxTranche()->text(), "6,3");
  EXPECT_TRUE(f.messages.empty());
  f.cadre.AfficherTailleTranche(true);
  // The field must be enabled and on screen before the loop, as a click on a disabled field would
  // open no entry.
  f.cadre.ActiverLargeurMaxTranche(true);
  f.cadre.LibelleTailleTranche("Taille pour le nom des jours");
  f.cadre.show();
  vt::essai::GarderCapture(f.cadre.grab(), "cadre_presentation.png");

  struct Cas {
    QString tape;
    const char* affiche;
    bool avertit;
  } cas[] = {{"8", "6,3", true}, {"0.5", "1,0", true}, {"2.5", "2,5", false}};
  for (const Cas& c : cas) {
    f.messages.clear();
    QTimer machine;
    int32_t faites = 0;
    // The answers are armed before the click, so the entry is served whether or not the click
    // returns before it closes.
    RepondreSaisies(machine, {{c.tape, Qt::Key_Return}}, faites);
    QTest::mouseClick(f.cadre.EditLargeurMaxTranche(), Qt::LeftButton);
    VT_ATTENDRE_EGAL(faites, 1, 5000);
    VT_ATTENDRE_EGAL(f.cadre.EditLargeurMaxTranche()->text(), QString(c.affiche), 5000);
    // The timer's lambda refers to faites, which belongs to this turn of the loop, so no tick may
    // come later.
    machine.stop();
    EXPECT_EQ(f.messages.size(), c.avertit ? 1u : 0u) << c.tape.toStdString();
    if (c.avertit) {
      EXPECT_NE(f.messages[0].find("entre 1,0 et 6,3 cm"), std::string::npos) << f.messages[0];
    }
  }
  EXPECT_DOUBLE_EQ(double(f.Options().LargeurMaxTranche), 2.5);
}

}  // namespace
}  // namespace vt::essai
