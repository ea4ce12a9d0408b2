/*
 * Checks the skinned picture button and the title band that carries such buttons. The button tests
 * paint a strip of five colours, so a pixel read back tells which state's slice was drawn, then
 * drive presses, releases and group rules through real mouse events or direct clicks. The band
 * tests share a fixture with a fresh panel of known size and compare exact positions, heights,
 * callbacks and tooltips. Hover is fed in as coordinates, so those coordinates depend on the
 * button layout checked in the position test.
 */
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/PanelTitre.h"
#include "ui/toolkit/skin/ServicesApplication.h"

namespace vt {
namespace {

// A strip whose five slices are each one plain colour.
TBitmap BandeBoutonSkinne(int largeur, int hauteur) {
  TBitmap bande;
  bande.Dimensionner(largeur, hauteur, clBlanc);
  QPainter p(&bande.Image());
  const QColor couleurs[5] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
  // Integer division: a strip 99 wide gives slices of 19, and its last 4 columns stay white.
  const int tranche = largeur / 5;
  for (int i = 0; i < 5; ++i) p.fillRect(i * tranche, 0, tranche, hauteur, couleurs[i]);
  return bande;
}

TEST(FlatBoutonImage, LaBandeDecoupeeEnEtats) {
  struct Taille {
    int bande, bouton;
  };
  // The button takes a fifth of the strip's width, rounded down (99 / 5 = 19), and the strip's
  // full height.
  for (Taille t : {Taille{100, 20}, Taille{99, 19}, Taille{90, 18}}) {
    TQLFlatBoutonImage bouton;
    const TBitmap bande = BandeBoutonSkinne(t.bande, 20);
    bouton.SetImage(&bande);
    EXPECT_EQ(bouton.width(), t.bouton) << t.bande;
    EXPECT_EQ(bouton.height(), 20);
  }
  // The hovered state is the fifth slice, index 4: with slices 20 wide it runs from 4 * 20 = 80 to
  // 100.
  EXPECT_EQ(TrancheEtat(20, 18, EtatSurvole), (TRect{80, 0, 100, 18}));

  struct Cas {
    bool desactive, enfonce, presse, survole;
    int etat;
  };
  // Each row sets its own flag and the weaker ones too, which fixes the priority: disabled, then
  // down, then pressed, then hovered.
  const Cas cas[] = {{false, false, false, false, EtatNormal},  {true, true, true, true, EtatDesactive},
                     {false, true, true, true, EtatEnfonce},    {false, false, true, true, EtatPresse},
                     {false, false, false, true, EtatSurvole}};
  for (const Cas& c : cas) EXPECT_EQ(IndexEtatBouton(c.desactive, c.enfonce, c.presse, c.survole), c.etat);

  // The picture shown is the state's slice.
  TQLFlatBoutonImage bouton;
  const TBitmap bande = BandeBoutonSkinne(100, 20);
  bouton.SetImage(&bande);
  // Red is the first slice, the normal state; below, cyan is the fifth (hovered) and green the
  // second (disabled).
  EXPECT_EQ(bouton.ImageEtat().Image().pixel(5, 5), qRgb(255, 0, 0));
  bouton.SetSurvole(true);
  EXPECT_EQ(bouton.ImageEtat().Image().pixel(5, 5), qRgb(0, 255, 255));
  // The hover set above is not taken back, so green in the grabbed picture also shows that
  // disabled wins over hovered.
  bouton.setEnabled(false);
  EXPECT_EQ(bouton.IndexEtat(), EtatDesactive);
  EXPECT_EQ(bouton.grab().toImage().pixel(5, 5), qRgb(0, 255, 0));
  bouton.SetImage(nullptr);
  EXPECT_EQ(bouton.Bande(), nullptr);
}

TEST(FlatBoutonImage, SourisEtClic) {
  QWidget parent;
  auto* bouton = new TQLFlatBoutonImage(&parent);
  const TBitmap bande = BandeBoutonSkinne(100, 20);
  bouton->SetImage(&bande);
  int clics = 0;
  bouton->OnClick = [&] { ++clics; };
  // sendEvent delivers at once and does not take the event over, so events can live on the stack
  // and the parent need not be shown.
  QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(bouton, &appui);
  EXPECT_TRUE(bouton->EstPresse());
  EXPECT_EQ(bouton->IndexEtat(), EtatPresse);
  // The button list of a release holds what is still down afterwards, hence NoButton here against
  // LeftButton in the press.
  QMouseEvent relache(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(bouton, &relache);
  EXPECT_FALSE(bouton->EstPresse());
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(bouton->GetEnfonce());  // no group: never stays down
}

// A down button of a group that allows all up is clicked by the mouse and
// goes up (a deploy button shown down while its rows are open).
TEST(FlatBoutonImage, BoutonEnfonceCliqueALaSouris) {
  QWidget parent;
  auto* bouton = new TQLFlatBoutonImage(&parent);
  bouton->SetGroupIndex(2);
  bouton->SetAllowAllUp(true);
  bouton->SetEnfonce(true);
  int clics = 0;
  bouton->OnClick = [&] { ++clics; };
  // Presses inside the button at (5, 5) and lets go at the given point, so one helper plays both a
  // full click and an abandoned one.
  const auto clic = [&](QPointF relache) {
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(bouton, &appui);
    QMouseEvent fin(QEvent::MouseButtonRelease, relache, relache, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bouton, &fin);
  };
  // No picture gives this button its size, so it is set by hand: (5, 5) must fall inside and (40,
  // 40) outside.
  bouton->resize(20, 20);
  clic(QPointF(40, 40));  // let go outside: no click
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(bouton->GetEnfonce());
  clic(QPointF(5, 5));
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(bouton->GetEnfonce());
  clic(QPointF(5, 5));
  EXPECT_EQ(clics, 2);
  EXPECT_TRUE(bouton->GetEnfonce());
  // Down in a group that keeps one down: the press does nothing.
  bouton->SetAllowAllUp(false);
  clic(QPointF(5, 5));
  EXPECT_EQ(clics, 2);
  EXPECT_TRUE(bouton->GetEnfonce());
}

TEST(FlatBoutonImage, Groupe) {
  QWidget parent;
  TQLFlatBoutonImage* b[3];
  // The loop variable is a reference to the array's slot; a plain pointer copy would leave the
  // array unset.
  for (auto*& bouton : b) {
    bouton = new TQLFlatBoutonImage(&parent);
    bouton->SetGroupIndex(1);
  }
  // Same parent but another group: it must keep its state through all the clicks and settings made
  // on group 1.
  auto* autreGroupe = new TQLFlatBoutonImage(&parent);
  autreGroupe->SetGroupIndex(2);
  autreGroupe->SetEnfonce(true);

  b[0]->Click();
  EXPECT_TRUE(b[0]->GetEnfonce());
  b[0]->Click();  // AllowAllUp false: stays down
  EXPECT_TRUE(b[0]->GetEnfonce());
  b[2]->Click();
  EXPECT_FALSE(b[0]->GetEnfonce());
  EXPECT_TRUE(b[2]->GetEnfonce());
  EXPECT_TRUE(autreGroupe->GetEnfonce());

  b[1]->SetAllowAllUp(true);  // the whole group follows
  EXPECT_TRUE(b[0]->AllowAllUp());
  EXPECT_TRUE(b[2]->AllowAllUp());
  EXPECT_FALSE(autreGroupe->AllowAllUp());
  // With all up allowed, clicking the button that is down raises it and leaves the group with none
  // down.
  b[2]->Click();
  EXPECT_FALSE(b[2]->GetEnfonce());
}

// Services of the application as a test sees them.
struct ServicesEssai : IServicesApplicationToolkit {
  // The last identifier a help click asked for, kept for the test to compare.
  std::string demande;
  int32_t EditerTraduction(const std::string& identifiant) override {
    demande = identifiant;
    return 1;
  }
  void LireTitreFiche(const std::string& identifiant, std::string& titre) override {
    // The title is always written, empty for an unknown form, so that no earlier text survives in
    // the caller's string.
    titre = identifiant == "FicheAvecTitre" ? "Aide de la fiche" : "";
  }
};

// Gives each test its own panel, 300 by 22; the coordinates in the tests below are worked out from
// that size.
struct PanelTitreEssai : testing::Test {
  TQLPanelTitre panel;
  void SetUp() override { panel.resize(300, 22); }
};

TEST_F(PanelTitreEssai, PositionsDesBoutons) {
  panel.SetBoutonFermer(true);
  panel.SetBoutonMaximiser(true);
  panel.SetBoutonAide(true);
  ASSERT_TRUE(panel.BoutonFermer() && panel.BoutonMaximiser() && panel.BoutonAide());
  // The close button ends 8 pixels from the right edge (300 - 8 - 18 = 274) and is centred in
  // height ((22 - 18) / 2 = 2). Each further button sits 26 to the left, its 18 pixels plus a gap
  // of 8: 248, then 222.
  EXPECT_EQ(panel.BoutonFermerControle()->geometry(), QRect(274, 2, 18, 18));
  // Maximise and restore share one place, so the help button moves by a single step.
  EXPECT_EQ(panel.BoutonMaximiserControle()->x(), 248);
  EXPECT_EQ(panel.BoutonRestaurerControle()->x(), 248);
  EXPECT_EQ(panel.BoutonAideControle()->x(), 222);
  EXPECT_EQ(panel.Libelle()->x(), 8);
  // The label fills the room up to the leftmost button: 222 - 8 = 214.
  EXPECT_EQ(panel.Libelle()->width(), 214);

  // Other widths, an icon and the toggle.
  struct Cas {
    int largeur;
    bool icone;
    int fermer, bascule, libelleX, libelleL;
  };
  panel.SetBoutonMaximiser(false);
  panel.SetBoutonAide(false);
  panel.SetBasculeCours(true);
  ASSERT_TRUE(panel.BasculeCours());
  // An icon moves the label from 8 to 34, and its width is what remains before the toggle: 68 - 34
  // = 34 at width 120. At width 40 the toggle falls at -12, and the negative room is held at 0.
  for (Cas c : {Cas{300, false, 274, 248, 8, 240}, Cas{300, true, 274, 248, 34, 214}, Cas{120, true, 94, 68, 34, 34},
                Cas{40, true, 14, -12, 34, 0}}) {
    auto image = ChargerImageRessource(TClasseImage::Png, "MonsieurFiche");
    panel.SetImage(c.icone ? image.get() : nullptr);
    panel.resize(c.largeur, panel.height());
    // Qt puts off the resize event of a widget not yet shown, so the layout is asked for by hand.
    panel.Disposer();
    SCOPED_TRACE(c.largeur);
    EXPECT_EQ(panel.BoutonFermerControle()->x(), c.fermer);
    EXPECT_EQ(panel.BoutonBasculeVisible()->x(), c.bascule);
    EXPECT_EQ(panel.Libelle()->x(), c.libelleX);
    EXPECT_EQ(panel.Libelle()->width(), c.libelleL);
    EXPECT_EQ(panel.Icone() != nullptr, c.icone);
  }
  // The numbers fit a text 13 high and a button 18 high: at the bottom 40 - 13 - 4 = 23 and 40 -
  // 18 - 2 = 20, centred 27 / 2 = 13 and 22 / 2 = 11.
  EXPECT_EQ(HautsTitre(TAlignementVertical::Bas, 40, 13), std::make_pair(23, 20));
  EXPECT_EQ(HautsTitre(TAlignementVertical::Centre, 40, 13), std::make_pair(13, 11));
  EXPECT_EQ(HautsTitre(TAlignementVertical::Haut, 3, 13), std::make_pair(3, 2));
  // A long delay is brought down to 2500 while a short one passes unchanged; the balloon test
  // below counts on that ceiling.
  EXPECT_EQ(DelaiMasquageBulles(5000), 2500);
  EXPECT_EQ(DelaiMasquageBulles(900), 900);
}

TEST_F(PanelTitreEssai, BoutonsEnPlus) {
  auto* premier = panel.AjouterBouton(0, "Premier");
  // Index 0 inserts at the front and pushes the first button to second place; -1 appends at the
  // end.
  auto* second = panel.AjouterBouton(0, "Second");
  auto* dernier = panel.AjouterBouton(-1, "Dernier");
  EXPECT_EQ(second->x(), 274);  // list order from the right edge
  EXPECT_EQ(premier->x(), 248);
  EXPECT_EQ(dernier->x(), 222);
  // Names are found whatever their case, here and in the removal below.
  EXPECT_EQ(panel.Bouton("SECOND"), second);
  premier->hide();
  panel.Disposer();
  // A hidden button gives up its place once the panel is laid out again: the last one moves from
  // 222 to 248.
  EXPECT_EQ(dernier->x(), 248);
  panel.SupprimerBouton("second");
  EXPECT_EQ(panel.Bouton("Second"), nullptr);
  // Removal lays the panel out by itself, without a call to Disposer; the first button is still
  // hidden, so the last reaches the right edge.
  EXPECT_EQ(dernier->x(), 274);
}

TEST_F(PanelTitreEssai, HauteurSelonLeTitre) {
  std::vector<std::pair<int, int>> changements;
  panel.SurHauteurChange = [&](TQLCustomPanelTitre*, int ancienne, int nouvelle) {
    changements.emplace_back(ancienne, nouvelle);
  };
  panel.SetCaption("Court");
  EXPECT_EQ(panel.height(), 22);
  EXPECT_TRUE(changements.empty());
  // The panel is narrowed before the long caption is set, so that the text has to wrap at the new
  // width.
  panel.resize(120, panel.height());
  panel.SetCaption("Un titre bien plus long qui doit se replier sur trois lignes au moins dans ce bandeau étroit");
  const int libelle = panel.Libelle()->height();
  // At least three lines, with 2 pixels of tolerance for font metrics; the panel then adds 8
  // around the label.
  EXPECT_GE(libelle, 3 * QFontMetrics(panel.Libelle()->font()).lineSpacing() - 2);
  EXPECT_EQ(panel.height(), libelle + 8);
  ASSERT_FALSE(changements.empty());
  EXPECT_EQ(changements.back().second, libelle + 8);
  panel.SetCaption("Court");
  EXPECT_EQ(panel.height(), 22);
  // A short caption brings back the first height, and the callback receives the same two heights
  // the other way round.
  EXPECT_EQ(changements.back(), std::make_pair(libelle + 8, 22));
}

TEST_F(PanelTitreEssai, AideEtBascule) {
  ServicesEssai services;
  // The installed pointer refers to a local object, so it must be reset before the test ends. Only
  // EXPECT checks stand in between, as a failing ASSERT would return and leave it dangling.
  InstallerServicesApplicationToolkit(&services);
  panel.SetBoutonAide(true);
  panel.SetIdentifiantAide("FicheAvecTitre");
  EXPECT_EQ(panel.BoutonAideControle()->toolTip(), "Aide de la fiche");
  panel.SetIdentifiantAide("FicheSansTitre");
  EXPECT_TRUE(panel.BoutonAideControle()->toolTip().isEmpty());
  panel.BoutonAideControle()->Click();
  EXPECT_EQ(services.demande, "FicheSansTitre");
  int aides = 0;
  panel.OnAideClick = [&](QObject*) { ++aides; };
  // With an identifier the click goes to the application's services; with an empty one it goes to
  // the panel's own handler.
  panel.SetIdentifiantAide("");
  panel.BoutonAideControle()->Click();
  EXPECT_EQ(aides, 1);
  InstallerServicesApplicationToolkit(nullptr);

  int bascules = 0;
  panel.OnBasculeCoursClick = [&](QObject*) { ++bascules; };
  panel.SetBasculeCours(true);
  ASSERT_TRUE(panel.BoutonBasculeVisible());
  panel.BoutonBasculeVisible()->Click();
  EXPECT_FALSE(panel.AfficherCoursSelection());
  EXPECT_EQ(bascules, 1);
  panel.SetHintBascule("Tous les cours");
  EXPECT_EQ(panel.BoutonBasculeVisible()->toolTip(), "Tous les cours");
}

TEST_F(PanelTitreEssai, DesactiverTransmetAuxEnfants) {
  panel.SetBoutonFermer(true);
  auto* cadre = new QWidget(&panel);         // no relay: searched through
  auto* champ = new QLabel(cadre);
  auto* sousTitre = new TQLPanelTitre(&panel);  // its own relay
  sousTitre->SetBoutonFermer(true);
  int activations = 0;
  // The callback runs on enabling only, with the panel itself as container, and once in spite of
  // the nested title panel.
  panel.SetSurActivation([&](QWidget* conteneur) {
    EXPECT_EQ(conteneur, &panel);
    ++activations;
  });
  panel.SetEnabled(false);
  EXPECT_FALSE(panel.BoutonFermerControle()->isEnabled());
  EXPECT_EQ(panel.BoutonFermerControle()->IndexEtat(), EtatDesactive);
  EXPECT_TRUE(champ->testAttribute(Qt::WA_Disabled));
  EXPECT_TRUE(sousTitre->BoutonFermerControle()->testAttribute(Qt::WA_Disabled));
  EXPECT_EQ(activations, 0);
  panel.SetEnabled(true);
  EXPECT_TRUE(champ->isEnabled());
  EXPECT_EQ(panel.BoutonFermerControle()->IndexEtat(), EtatNormal);
  EXPECT_EQ(activations, 1);
}

TEST_F(PanelTitreEssai, Degrade) {
  panel.SetCouleurDebutDegrade(clRouge);
  panel.SetCouleurFinDegrade(clVert);
  const QImage image = panel.grab().toImage();
  // Read 2 pixels in from each side at mid-height, against thresholds, because the blend has
  // already begun there.
  EXPECT_GT(qRed(image.pixel(2, 11)), 200);
  EXPECT_GT(qGreen(image.pixel(297, 11)), 100);
  panel.SetDegrade(false);
  // The mask drops the alpha byte that QImage::pixel returns along with the colour.
  EXPECT_EQ(panel.grab().toImage().pixel(150, 11) & 0xFFFFFF, 0x737373u);
}

TEST_F(PanelTitreEssai, SuiviDeLaSouris) {
  panel.SetBoutonFermer(true);
  panel.BoutonFermerControle()->setToolTip("Fermer");
  // (280, 8) lies in the close button, which covers 274 to 292. The result tells whether the
  // hovered control changed, so a move within it gives false, and leaving it gives true and stops
  // the timer.
  EXPECT_TRUE(panel.SuivreSouris(280, 8));
  EXPECT_TRUE(panel.MinuterieAffichage().isActive());
  EXPECT_FALSE(panel.SuivreSouris(282, 9));  // the same control
  EXPECT_TRUE(panel.SuivreSouris(100, 8));   // left: nothing under the mouse
  EXPECT_FALSE(panel.MinuterieAffichage().isActive());
  EXPECT_FALSE(panel.SuivreSouris(110, 8));
  // A tracked control that goes is forgotten: nothing is hovered any more.
  panel.SuivreSouris(280, 8);
  panel.SetBoutonFermer(false);
  EXPECT_FALSE(panel.SuivreSouris(100, 8));
}

TEST_F(PanelTitreEssai, BulleDesBoutons) {
  panel.SetBoutonFermer(true);
  panel.SetBoutonAide(true);
  panel.BoutonFermerControle()->setToolTip("Fermer");
  panel.show();
  // A zero interval fires at the next pass of the event loop, so the test does not wait for the
  // real delay.
  panel.MinuterieAffichage().setInterval(0);
  auto attendre = [](auto condition) {
    // Bounded to 100 passes: a balloon that does not come fails the test instead of hanging it.
    for (int i = 0; i < 100 && !condition(); ++i) QCoreApplication::processEvents();
    return condition();
  };
  panel.SuivreSouris(280, 8);
  ASSERT_TRUE(attendre([&] { return panel.Bulle() != nullptr; }));
  EXPECT_STREQ(panel.Bulle()->metaObject()->className(), "vt::TQLHintBulle");
  EXPECT_EQ(panel.Bulle()->Texte(), "Fermer");
  EXPECT_TRUE(panel.MinuterieMasquage().isActive());
  EXPECT_LE(panel.MinuterieMasquage().interval(), 2500);
  // Another control: the balloon goes; the help button has no hint, so none comes.
  panel.SuivreSouris(254, 8);
  EXPECT_EQ(panel.Bulle(), nullptr);
  // Here the helper has to use up its passes, which gives an unwanted balloon the time to appear.
  EXPECT_FALSE(attendre([&] { return panel.Bulle() != nullptr; }));
}

}  // namespace
}  // namespace vt
