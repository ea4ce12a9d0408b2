// Painting availability: the codes a stroke leaves, the service calls a
// rectangle becomes on the grid and on the planning, the report after a
// stroke, and the panel driven with the mouse on the offscreen platform.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/occupation/Occupation.h"
#include "foundation/services/Patience.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "tests/domain/SemainesEssai.h"
#include "ui/grid/control/Libelles.h"
#include "ui/grid/zoom/GrilleZoom.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

// A place's code joins flag bits with a course count in its low bits, as in IndispoToutes | 2. The
// second flag tells every week from only some of them.
constexpr uint32_t IndispoToutes = BitIndispo | BitIndispoToutesSemaines;
constexpr uint32_t IndispoCertaines = BitIndispo;
constexpr uint32_t VoeuToutes = BitVoeu | BitVoeuToutesSemaines;

TEST(PeintureDisponibilites, BrushesOverWhatThePlaceAlreadyHolds) {
  struct Cas {
    const char* nom;
    uint32_t avant;
    uint8_t pinceau;
    bool ajouter;
    uint32_t apres;
  };
  const Cas cas[] = {
      {"wish over unavailability of every week is not shown", IndispoToutes | 2, PinceauVoeu, true,
       IndispoToutes | 2},
      {"wish over unavailability of some weeks shows beside it", IndispoCertaines, PinceauVoeu, true,
       IndispoCertaines | VoeuToutes},
      {"unavailability replaces a wish and keeps the course count", VoeuToutes | 3, PinceauIndisponibilite, true,
       IndispoToutes | 3},
      {"removing a wish leaves the unavailability", IndispoCertaines | VoeuToutes, PinceauVoeu, false,
       IndispoCertaines},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // The new code depends only on the old code, the brush and the direction of the stroke; the
    // course count goes through unchanged.
    EXPECT_EQ(PeindreCode(c.avant, c.pinceau, c.ajouter), c.apres);
  }
  // The code of the place decides the direction of a stroke: without the brush's own flag it adds,
  // with it, even for some weeks only, it removes.
  EXPECT_TRUE(PeintureAjoute(VoeuToutes, PinceauIndisponibilite));
  EXPECT_FALSE(PeintureAjoute(IndispoCertaines, PinceauIndisponibilite));
}

TEST(PeintureDisponibilites, RoomGroupsKeepRoomsNoMoreAvailableThanTheirGroup) {
  // The codes before the stroke. The painting starts from them and puts its result in codes, so
  // the originals stay available.
  TypeCodesPeinture intacts;
  intacts.tables = {{0, 0, 0}};
  TypeCodesPeinture groupe;
  groupe.tables = {{IndispoToutes, 0, IndispoToutes}};
  // Maps a column and a row to a cell of the tables, for days of three places.
  const TypeCarteCellules carte = [](int32_t c, int32_t l) { return CelluleGrilleDisponibilites(c, l, 3); };
  TypeCodesPeinture codes;
  // Rooms of one group: unavailability added only where the group is.
  PeindreRectangle(codes, intacts, {0, 0, 0, 2}, carte, PinceauIndisponibilite, true,
                   TypeSituationGroupe::SallesDUnGroupe, &groupe);
  // Place 1 stays at 0 because the group is available there; places 0 and 2 follow the group.
  EXPECT_EQ(codes.tables[0], (std::vector<uint32_t>{IndispoToutes, 0, IndispoToutes}));
  // The group: removed only where none of its rooms is unavailable.
  intacts.tables = {{IndispoToutes, IndispoToutes, IndispoToutes}};
  // The same table now plays the rooms' part, and the rectangle is given from bottom to top, as
  // when dragging upwards.
  PeindreRectangle(codes, intacts, {0, 2, 0, 0}, carte, PinceauIndisponibilite, false, TypeSituationGroupe::Groupe,
                   &groupe);
  // Only place 1 is cleared: at places 0 and 2 a room is still unavailable, so the group must stay
  // so too.
  EXPECT_EQ(codes.tables[0], (std::vector<uint32_t>{IndispoToutes, 0, IndispoToutes}));
}

TEST(PeintureDisponibilites, ARectangleAcrossThreeDaysOfThePlanningSendsThreeCalls) {
  // Four places a day, working weeks 3, 5, 6; week 5 locked.
  const std::vector<int32_t> travail{3, 5, 6};
  const TypeRectangleCellules r{0, 2, 2, 9};  // weeks as columns: rows are places of the days
  // Rows 2 to 9 with four places a day split into places 2-3 of day 0, 0-3 of day 1 and 0-1 of day
  // 2. Week 5 is locked and drops out of each call, which leaves weeks 3 and 6.
  const auto appels = AppelsPlanning(r, true, travail, essai::Semaines({5}), 0, 4);
  ASSERT_EQ(appels.size(), 3u);
  const std::vector<TypeAppelDisponibilite> attendus{
      {essai::Semaines({3, 6}), 0, 0, 2, 3}, {essai::Semaines({3, 6}), 1, 1, 0, 3}, {essai::Semaines({3, 6}), 2, 2, 0, 1}};
  EXPECT_EQ(appels, attendus);
  // Weeks as rows: the same rectangle transposed, from the second shown day.
  const auto transposes = AppelsPlanning({2, 0, 5, 0}, false, travail, {}, 1, 4);
  // Row 0 is week 3. Columns 2 to 5 give places 2-3 of the first shown day and 0-1 of the next; as
  // the display starts at day 1, these are days 1 and 2.
  const std::vector<TypeAppelDisponibilite> transposesAttendus{{essai::Semaines({3}), 1, 1, 2, 3}, {essai::Semaines({3}), 2, 2, 0, 1}};
  EXPECT_EQ(transposes, transposesAttendus);
  // The grid: one call over the weeks to process.
  EXPECT_EQ(AppelsGrille({2, 3, 1, 0}, essai::Semaines({1, 2}), 0)[0], (TypeAppelDisponibilite{essai::Semaines({1, 2}), 1, 2, 0, 3}));
}

TEST(PeintureDisponibilites, ReportAfterAStroke) {
  EXPECT_EQ(TexteRapportRessources(0, 0, true, true), "");
  // The first number counts the conflicts between rooms and groups, the second the protected
  // resources left out. With the third argument true, the conflict is told in a single sentence.
  EXPECT_EQ(TexteRapportRessources(1, 0, true, true), SupConstCette_salle_ne_peut_pas_etre_moins_dispo9.Texte());
  // With the third argument false, the conflict takes two lines: the alert, then the note on the
  // changes.
  const std::string partiel = EcrAffDonneeGrilleKvdAlerteCompatibiliteGroupeSalle.Texte() + "\n" +
                              EcrAffDonneeGrilleKvdAlerteModifsNomPrisesEnCompte.Texte();
  // Because a conflict is reported first, the protected resource is introduced by the "in
  // addition" wording; on its own, as in the next check, it starts the text.
  EXPECT_EQ(TexteRapportRessources(1, 1, false, true), partiel + "\n" + EcrAffDonneeGrilleKvdDePlusUne.Texte() + " " +
                                                           EcrAffDonneeGrilleKvdRessourceProtegeeNonTraitee.Texte());
  EXPECT_EQ(TexteRapportRessources(0, 1, false, true),
            EcrAffDonneeGrilleKvdUne.Texte() + " " + EcrAffDonneeGrilleKvdRessourceProtegeeNonTraitee.Texte());
  // With the last argument false the text speaks of missing access rights, and a count above one
  // is written in figures.
  EXPECT_NE(TexteRapportRessources(2, 3, false, false).find(EcrAffDonneeGrilleKvdDePlus.Texte() + " vous n'avez pas "
                                                            "de droit d'accès sur 3"),
            std::string::npos);
}

TEST(PeintureDisponibilites, CellColoursHatchingAndWidths) {
  // Every week gives a plain background; unavailability on some weeks together with a wish gives
  // two hatching colours.
  EXPECT_EQ(CouleursCelluleRessource(IndispoToutes).fond, CouleurIndispoPeinture);
  EXPECT_EQ(CouleursCelluleRessource(IndispoCertaines | VoeuToutes).hachure1, CouleurIndispoPeinture);
  EXPECT_EQ(CouleursCelluleRessource(IndispoCertaines | VoeuToutes).hachure2, CouleurVoeuPeinture);
  // The arguments are the unavailable courses, the wishing courses and the total: 2 of 2 fills the
  // cell, 1 of 2 only hatches it.
  EXPECT_EQ(CouleursCelluleCours(2, 0, 2).fond, CouleurIndispoPeinture);
  EXPECT_EQ(CouleursCelluleCours(1, 0, 2).hachure1, CouleurIndispoPeinture);
  // One course: filled, red before green; hatched white where its resources are taken.
  const TypeCouleursCellule seul = CouleursCelluleCours(1, 1, 1, true);
  EXPECT_EQ(seul.fond, CouleurIndispoPeinture);
  EXPECT_EQ(seul.hachure1, CouleurOccupationPeinture);
  EXPECT_EQ(seul.hachure2, CouleurFondPeinture);
  EXPECT_EQ(CouleursCelluleCours(0, 1, 1).fond, CouleurVoeuPeinture);
  EXPECT_EQ(CouleursCelluleCours(0, 0, 1).hachure1, CouleurFondPeinture);
  EXPECT_EQ(PhaseHachures(10), 2);
  EXPECT_EQ(PhaseHachures(30), 6);
  // Pairs of neighbouring positions, 12 apart from the phase 3 on: 3-4, 15-16, 27-28. The next
  // pair would start at 39, past the width of 30.
  EXPECT_EQ(DiagonalesHachures(3, 30), (std::vector<int32_t>{3, 4, 15, 16, 27, 28}));
  // The two ends of the range: the grid in width class 1 and the planning in class 7.
  EXPECT_EQ(LargeurPrefereePanneau(false, 1), 400);
  EXPECT_EQ(LargeurPrefereePanneau(true, 7), 1300);
  // Without the right to edit the cursor is 15, the one the panel also shows for a room group.
  EXPECT_EQ(CurseurPeinture(false, PinceauVoeu), 15);
  EXPECT_EQ(CurseurPeinture(true, PinceauVoeu), 23);
}

// ---- The panel ----

struct SceneDisponibilites {
  int32_t genre = 0;  // teacher
  // One resource by default; tests with several replace the list and refresh the panel.
  std::vector<uint32_t> selection{11};
  std::map<uint32_t, bool> proteges;
  bool planning = false;
  // -1 means that the panel has stored no choice yet.
  int32_t choixStocke = -1;
  // Left at its default value, the planning shows all five days.
  TypeJoursPlanning jours;
  bool dateDansHint = true;
  // Counts the date requests, which shows whether a hint was worked out again or kept.
  int32_t datesDemandees = 0;
  std::vector<TypeAppelDisponibilite> appels;
  std::vector<bool> ajouts;
  std::vector<std::string> messages;
  // What each change of the resources answers; the third number is the count of protected
  // resources left out.
  TypeComptesDisponibilite reponse{1, 0, 0};

  // Fills the global port with functions that read this scene at each call, so a test can change a
  // field after installing. They keep a pointer to the scene: the port must be emptied before the
  // scene goes, which the fixture's TearDown does.
  void Installer() {
    TypePortPanneauDisponibilites p;
    p.Selection = [this] { return selection; };
    p.Genre = [this](uint32_t) { return genre; };
    p.Libelle = [](uint32_t r) { return "Ressource " + std::to_string(r); };
    p.Protegee = [this](uint32_t r) { return proteges[r]; };
    // Gives the same codes for any resource and builds them anew each time, so a stroke sent to
    // ModifierRessources doesn't change what the next reading returns.
    p.Codes = [this](uint32_t) {
      TypeCodesPeinture c;
      const size_t places = 5 * 4;
      c.tables.assign(4, std::vector<uint32_t>(places, 0));
      c.tables[0][1] = 1;  // a course on Monday, second place
      // Place 1 * 4 + 2: Tuesday's third place.
      c.tables[0][6] = IndispoCertaines;
      return c;
    };
    p.Droit = [](int32_t) { return true; };
    p.SemainesATraiter = [] { return essai::Semaines({1, 2, 3}); };
    p.SemainesTravail = [] { return std::vector<int32_t>{1, 2, 3}; };
    p.PlacesParJour = [] { return 4; };
    p.TitresJours = [] { return QStringList{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}; };
    p.SemainesEnColonnes = [] { return true; };
    p.ChoixAffichage = [this] { return planning ? 1 : 0; };
    p.SetChoixAffichage = [this](int32_t c) { choixStocke = c; };
    p.JoursPlanning = [this] { return jours; };
    p.DateDansHint = [this] { return dateDansHint; };
    p.TexteDateJour = [this](int32_t s, int32_t j) {
      ++datesDemandees;
      return "S" + std::to_string(s) + " J" + std::to_string(j);
    };
    p.TexteSemaine = [](int32_t s) { return "Semaine " + std::to_string(s); };
    // Only the call and its direction are recorded; the resources and the brush are not.
    p.ModifierRessources = [this](const std::vector<uint32_t>&, uint8_t, bool ajouter,
                                  const TypeAppelDisponibilite& a) {
      appels.push_back(a);
      ajouts.push_back(ajouter);
      return reponse;
    };
    p.Informer = [this](const std::string& t) { messages.push_back(t); };
    PortPanneauDisponibilites() = std::move(p);
  }
};

class Panneau : public ::testing::Test {
 protected:
  // The port and both tab factories are global. They are emptied here, while the scene they may
  // refer to still exists.
  void TearDown() override {
    PortPanneauDisponibilites() = {};
    FabriqueOngletGrillePlanning() = nullptr;
    FabriqueOngletCoursPlanning() = nullptr;
  }
  // The panel shown on the offscreen platform.
  static bool Montrer(QWidget& panneau, int w, int h) {
    panneau.resize(w, h);
    panneau.show();
    // Waits until the window is really exposed, since the mouse positions come from cell
    // rectangles that need a laid-out grid.
    return QTest::qWaitForWindowExposed(&panneau);
  }
  // The middle of a cell in the coordinates of the cell area, the widget that receives the mouse
  // events.
  static QPoint Centre(const TCustomGrilleZoom& g, int32_t col, int32_t row) {
    const TRect r = g.RectangleCellule({col, row});
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
  SceneDisponibilites scene;
};

TEST_F(Panneau, DraggingARectangleOnTheGridPaintsAndSendsOneCall) {
  scene.Installer();
  TFicheAffichageDonneeGrilleKvd panneau(3);
  ASSERT_TRUE(Montrer(panneau, 420, 320));
  panneau.Actualiser(1);
  ASSERT_TRUE(panneau.Editable());
  TCustomGrilleZoom& g = *panneau.Grille();
  QWidget* cellules = g.CellArea();
  // Place 5 has code 0 in the scene, so the press on it makes this an adding stroke.
  QTest::mousePress(cellules, Qt::LeftButton, {}, Centre(g, 1, 1));
  QTest::mouseMove(cellules, Centre(g, 2, 3));
  // Mid-stroke, Tuesday and Wednesday from the second to the last place.
  EXPECT_EQ(panneau.Codes().Lire(0, 1 * 4 + 1), IndispoToutes);
  EXPECT_EQ(panneau.Codes().Lire(0, 2 * 4 + 3), IndispoToutes);
  // The one course on this place is still counted: the code is 1 and carries no flag.
  EXPECT_EQ(panneau.Codes().Lire(0, 0 * 4 + 1), 1u);  // Monday untouched
  vt::essai::GarderCapture(panneau.grab(), "panneau_disponibilites_grille.png");
  // The drag only changes the display; the change is sent when the button is released.
  QTest::mouseRelease(cellules, Qt::LeftButton, {}, Centre(g, 2, 3));
  ASSERT_EQ(scene.appels.size(), 1u);
  // Days 1 to 2 and places 1 to 3, in one call for the three weeks to process.
  EXPECT_EQ(scene.appels[0], (TypeAppelDisponibilite{essai::Semaines({1, 2, 3}), 1, 2, 1, 3}));
  EXPECT_TRUE(scene.ajouts[0]);
  EXPECT_TRUE(scene.messages.empty());

  // The green brush over the place unavailable on some weeks: a wish is added.
  panneau.ChoisirPinceau(PinceauVoeu);
  QTest::mousePress(cellules, Qt::LeftButton, {}, Centre(g, 1, 2));
  QTest::mouseRelease(cellules, Qt::LeftButton, {}, Centre(g, 1, 2));
  // The place carries no wish flag, so the green brush adds although the place is partly
  // unavailable.
  ASSERT_EQ(scene.appels.size(), 2u);
  EXPECT_TRUE(scene.ajouts[1]);
}

TEST_F(Panneau, ProtectedResourcesAreReportedAndGroupsNeverEdited) {
  scene.selection = {11, 12};
  scene.proteges[12] = true;
  // One protected resource left out, which is what the message below is built from.
  scene.reponse = {1, 0, 1};
  scene.Installer();
  TFicheAffichageDonneeGrilleKvd panneau(3);
  ASSERT_TRUE(Montrer(panneau, 420, 320));
  panneau.Actualiser(1);
  TCustomGrilleZoom& g = *panneau.Grille();
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  // One message per stroke, not one per resource.
  ASSERT_EQ(scene.messages.size(), 1u);
  EXPECT_EQ(scene.messages[0],
            EcrAffDonneeGrilleKvdUne.Texte() + " " + EcrAffDonneeGrilleKvdRessourceProtegeeNonTraitee.Texte());

  // Every selected resource protected: the stroke does not start.
  scene.proteges[11] = true;
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  // Still the single call of the first stroke.
  EXPECT_EQ(scene.appels.size(), 1u);

  // A group is shown but not editable.
  scene.genre = 1;
  // The refresh makes the panel ask for the genre again; genre 1 is a group.
  panneau.Actualiser(0);
  EXPECT_FALSE(panneau.Editable());
  EXPECT_EQ(panneau.Curseur(), 15);
}

// Three resources: the title counts them as their list does, the stroke is
// sent under the wait window; a brush's label chooses it as its button does;
// a change of display has the main window lay the panel out again.
TEST_F(Panneau, SeveralResourcesTheLabelsAndTheChoiceOfDisplay) {
  scene.selection = {11, 12, 13};
  scene.Installer();
  // The scene gives no text for the selection, so it is added to the port once that is installed.
  PortPanneauDisponibilites().TexteSelection = [] { return std::string("3 enseignants"); };
  int32_t redispositions = 0;
  PortPanneauDisponibilites().Redisposer = [&] { ++redispositions; };
  std::vector<std::string> attentes;
  TCrochetsPatience crochets;
  // Notes the text instead of opening a window. It has to run the routine itself: the stroke's
  // change is inside it.
  crochets.Patienter = [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  };
  // Gives back the hooks in place until now. They are put back below, because the new ones refer
  // to this test's local variables.
  const TCrochetsPatience avant = InstallerCrochetsPatience(crochets);
  TFicheAffichageDonneeGrilleKvd panneau(3);
  ASSERT_TRUE(Montrer(panneau, 420, 320));
  panneau.Actualiser(1);
  EXPECT_EQ(panneau.Titre()->Caption().toStdString(), "3 enseignants - " + EcrAffDonneeGrilleKvdContraintesDe.Texte());
  TCustomGrilleZoom& g = *panneau.Grille();
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  EXPECT_EQ(scene.appels.size(), 1u);
  // The call for three resources went through the wait hook, once.
  EXPECT_EQ(attentes, (std::vector<std::string>{PanneauTraitementEnCours.Texte()}));
  // Two resources: no wait window.
  scene.selection = {11, 12};
  // The panel takes the new selection into account with this refresh.
  panneau.Actualiser(0);
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 1, 0));
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 1, 0));
  EXPECT_EQ(scene.appels.size(), 2u);
  // The second stroke was sent directly: the call count rises to 2 and the wait count stays at 1.
  EXPECT_EQ(attentes.size(), 1u);
  InstallerCrochetsPatience(avant);

  auto* voeux = panneau.findChild<QLabel*>("LabelVoeux");
  auto* indispo = panneau.findChild<QLabel*>("LabelDisponibilites");
  ASSERT_TRUE(voeux && indispo);
  QTest::mouseClick(voeux, Qt::LeftButton);
  // The label changes both the current brush and the checked state of the two buttons, which
  // exclude each other.
  EXPECT_EQ(panneau.Pinceau(), PinceauVoeu);
  EXPECT_TRUE(panneau.BtnVoeux()->isChecked());
  EXPECT_FALSE(panneau.BtnIndisponibilites()->isChecked());
  QTest::mouseClick(indispo, Qt::LeftButton);
  EXPECT_EQ(panneau.Pinceau(), PinceauIndisponibilite);

  panneau.ChoixAffichage()->setCurrentIndex(1);
  EXPECT_EQ(redispositions, 1);
}

// The panel's width by the main window's seven width classes, on the grid
// and on the planning.
TEST_F(Panneau, WidthByTheWindowsWidthClass) {
  scene.Installer();
  struct Cas {
    int fenetre, grille, planning;
  };
  // Window width, then the panel's width on the grid and on the planning. The grid stays at 540
  // from the 900 window on, while the planning goes on up to 1300.
  for (const Cas c : {Cas{500, 400, 540}, Cas{900, 540, 700}, Cas{1100, 540, 850}, Cas{1400, 540, 1050},
                      Cas{1700, 540, 1300}}) {
    QWidget fenetre;
    fenetre.resize(c.fenetre, 800);
    // Owned by fenetre, which deletes it at the end of each turn of the loop.
    auto* panneau = new TFicheAffichageDonneeGrilleKvd(3, &fenetre);
    bool sansSeparateur = true;
    EXPECT_EQ(panneau->CalculerDimensions(TClasseTaille::Moyenne, QRect(0, 0, c.fenetre, 700), sansSeparateur).width(),
              c.grille)
        << c.fenetre;
    // The same panel switched to the planning: the width follows the current display without a new
    // panel.
    panneau->SetPlanning(true);
    EXPECT_EQ(panneau->CalculerDimensions(TClasseTaille::Moyenne, QRect(0, 0, c.fenetre, 700), sansSeparateur).width(),
              c.planning)
        << c.fenetre;
  }
}

TEST_F(Panneau, DraggingOnThePlanningSendsOneCallPerDay) {
  scene.planning = true;
  scene.Installer();
  TFicheAffichageDonneeGrilleKvd panneau(7);
  ASSERT_TRUE(Montrer(panneau, 600, 900));
  panneau.SetPlanning(true);
  ASSERT_TRUE(panneau.Planning());
  TCustomGrilleZoom& g = *panneau.Grille();
  ASSERT_EQ(g.ColCount(), 3);       // the weeks
  ASSERT_EQ(g.RowCount(), 5 * 4);   // the places of the days
  // From row 2 to row 9 with four places a day: the end of Monday, all of Tuesday and the start of
  // Wednesday, for weeks 1 and 2.
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 2));
  QTest::mouseMove(g.CellArea(), Centre(g, 1, 9));
  vt::essai::GarderCapture(panneau.grab(), "panneau_disponibilites_planning.png");
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 1, 9));
  // One call per day, because each day has its own range of places: 2-3, 0-3 and 0-1.
  ASSERT_EQ(scene.appels.size(), 3u);
  EXPECT_EQ(scene.appels[0], (TypeAppelDisponibilite{essai::Semaines({1, 2}), 0, 0, 2, 3}));
  EXPECT_EQ(scene.appels[2], (TypeAppelDisponibilite{essai::Semaines({1, 2}), 2, 2, 0, 1}));
}

TEST_F(Panneau, NoSelectionShowsTheMessageInsteadOfTheGrid) {
  scene.selection.clear();
  scene.Installer();
  TFicheAffichageDonneeGrilleKvd panneau(7);
  panneau.Actualiser(1);
  EXPECT_FALSE(panneau.MessageAucuneSelection()->isHidden());
  // The frame around the grid is hidden, not the grid alone. isHidden reads the widget's own
  // state, so the panel needn't be on screen.
  EXPECT_TRUE(panneau.Grille()->parentWidget()->isHidden());
  EXPECT_EQ(panneau.MessageAucuneSelection()->text().toStdString(),
            EcrAffDonneeGrilleKvdAucuneSelectionSalle.Texte());
}

TEST_F(Panneau, TheChoiceIsStoredAndTheConfigurationButtonShowsOnThePlanningOnly) {
  scene.Installer();
  TFicheAffichageDonneeGrilleKvd panneau(3);
  panneau.resize(600, 500);
  panneau.Actualiser(1);
  EXPECT_FALSE(panneau.Titre()->BoutonConfiguration());
  // Choosing in the combo box does three things at once: it stores the choice, switches the
  // display and brings up the configuration button.
  panneau.ChoixAffichage()->setCurrentIndex(1);
  EXPECT_EQ(scene.choixStocke, 1);
  EXPECT_TRUE(panneau.Planning());
  EXPECT_TRUE(panneau.Titre()->BoutonConfiguration());
  EXPECT_EQ(panneau.Grille()->ColCount(), 3);  // the working weeks
  // A line before the first place of each day.
  const auto& separateur = panneau.Grille()->SurRequeteSeparateurGrille;
  // Four places a day, so row 4 is Tuesday's first place and gets the line; row 5 is inside the
  // day and keeps the default.
  EXPECT_EQ(separateur(nullptr, ssHorizontal, {0, 4}), ssSeparateur);
  EXPECT_EQ(separateur(nullptr, ssHorizontal, {0, 5}), ssDefaut);
  panneau.ChoixAffichage()->setCurrentIndex(0);
  EXPECT_EQ(scene.choixStocke, 0);
  EXPECT_FALSE(panneau.Titre()->BoutonConfiguration());
  // Back on the grid the columns are the five days again, not the three weeks.
  EXPECT_EQ(panneau.Grille()->ColCount(), 5);  // the days

  // Beside the course list: neither the choice nor the button.
  TFicheAffichageDonneeGrilleKvd cours(8);
  // Panel 8 is the one beside the course list.
  EXPECT_TRUE(cours.ChoixAffichage()->isHidden());
  EXPECT_FALSE(cours.Titre()->BoutonConfiguration());
}

// The configuration opens on its grid tab alone, for the genre shown; a
// cancelled dialog changes nothing, a closed one lays the planning out with
// the days it leaves, and the strokes land on those days.
TEST_F(Panneau, TheConfigurationLaysThePlanningOutWithTheDaysChosen) {
  scene.planning = true;
  scene.genre = 5;
  scene.Installer();
  int32_t genreOrdre = -1;
  // Bare widgets are enough here: the test looks only at which tabs are visible. TearDown removes
  // both factories.
  FabriqueOngletGrillePlanning() = [](QWidget* parent, bool, bool) { return new QWidget(parent); };
  FabriqueOngletCoursPlanning() = [&](QWidget* parent, int32_t genre) {
    genreOrdre = genre;
    return new QWidget(parent);
  };
  TFicheAffichageDonneeGrilleKvd panneau(7);
  ASSERT_TRUE(Montrer(panneau, 600, 900));
  panneau.Actualiser(1);
  TCustomGrilleZoom& g = *panneau.Grille();
  ASSERT_EQ(g.RowCount(), 5 * 4);

  // Each field starts at the opposite of what is expected, so the checks can't pass if the timer's
  // function never reached the dialog.
  struct Vu {
    bool ouvert = false, grille = false, cours = true;
  } vu;
  // Must be called before the click that opens the dialog. The click doesn't return while the
  // modal dialog is open, so the answer is left to a timer that fires in the dialog's own event
  // loop.
  auto repondre = [&](bool fermer) {
    // fermer is copied because repondre has returned by the time the timer fires; the other
    // captures refer to variables of the test.
    QTimer::singleShot(0, [&, fermer] {
      auto* d = qobject_cast<TFicheConfigurationPlanning*>(QApplication::activeModalWidget());
      if (!d) return;
      vu.ouvert = true;
      vu.grille = d->Onglets()->isTabVisible(0);
      // The number of tabs is checked first, so a dialog with a single tab counts as not showing
      // the courses.
      vu.cours = d->Onglets()->count() > 1 && d->Onglets()->isTabVisible(1);
      // What the days frame would write: Tuesday and Wednesday.
      scene.jours = {1, 2, 0};
      if (fermer)
        d->BtnFermer()->click();
      else
        d->reject();
    });
  };
  // Cleared first, so that the flag read after each dialog comes from that dialog.
  ParametresUtilisateur().MarquerModifie(false);
  repondre(false);
  QWidget* bouton = panneau.Titre()->BoutonConfigurationControle();
  ASSERT_NE(bouton, nullptr);
  QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  ASSERT_TRUE(vu.ouvert);
  EXPECT_TRUE(vu.grille);
  EXPECT_FALSE(vu.cours);
  EXPECT_EQ(genreOrdre, 5);
  // The days were already changed in the scene while the dialog was open. Twenty rows here show
  // that cancelling doesn't lay the planning out again.
  EXPECT_EQ(g.RowCount(), 5 * 4) << "cancelled: laid out as before";
  EXPECT_FALSE(ParametresUtilisateur().EstModifie());

  // Back to all the days; the timer's function sets Tuesday and Wednesday again inside the second
  // dialog.
  scene.jours = {};
  repondre(true);
  QTest::mouseClick(bouton, Qt::LeftButton, {}, bouton->rect().center());
  EXPECT_EQ(g.RowCount(), 2 * 4);
  EXPECT_EQ(panneau.TitresJoursVerticaux(), (QStringList{"Mardi", "Mercredi"}));
  EXPECT_TRUE(ParametresUtilisateur().EstModifie());
  vt::essai::GarderCapture(panneau.grab(), "panneau_disponibilites_configure.png");
  // Row 5 is 1 * 4 + 1: the second shown day, second place. With Tuesday and Wednesday shown, that
  // is day 2 of the week, not day 1.
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 5));
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 5));
  ASSERT_EQ(scene.appels.size(), 1u);
  EXPECT_EQ(scene.appels[0].premierJour, 2u) << "the second shown day is Wednesday";
  EXPECT_EQ(scene.appels[0].premierePlace, 1u);
}

// Beside the course list: the sheet's courses, painted on the grid; the
// places sent make the rectangle, the protected courses left out reported.
TEST_F(Panneau, TheCourseTabPaintsTheSheetsCourses) {
  scene.Installer();
  std::vector<uint32_t> envoyees;
  // A reference to the installed port, so the functions set through it take effect at once, even
  // on a panel already shown.
  auto& p = PortPanneauDisponibilites();
  p.NombreCoursFiche = [] { return 2u; };
  // One count per place, 5 days of 4; a count equal to the number of courses means that all of
  // them are concerned.
  p.CoursConcernes = [](uint8_t genre) {
    std::vector<uint32_t> v(20, 0);
    if (genre == PinceauIndisponibilite) v[0] = 2;  // both unavailable on Monday's first place
    return v;
  };
  // Answers that one course was protected and left out, which brings the message checked below.
  p.ModifierCours = [&](uint8_t genre, bool ajouter, const std::vector<uint32_t>& places) {
    EXPECT_EQ(genre, PinceauIndisponibilite);
    EXPECT_TRUE(ajouter);
    envoyees = places;
    return 1u;
  };
  TFicheAffichageDonneeGrilleKvd panneau(8);
  ASSERT_TRUE(Montrer(panneau, 420, 320));
  panneau.Actualiser(1);
  panneau.ChoisirPinceau(PinceauIndisponibilite);
  EXPECT_EQ(panneau.Titre()->Caption().toStdString(),
            EcrAffDonneeGrilleKvdContraintesCoursSelectionnes.Texte() + "2 )");
  ASSERT_TRUE(panneau.Editable());
  TCustomGrilleZoom& g = *panneau.Grille();
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 1, 1));
  QTest::mouseMove(g.CellArea(), Centre(g, 2, 2));
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 2, 2));
  // Days 1 and 2, places 1 and 2: 1 * 4 + 1 = 5 and 6, then 2 * 4 + 1 = 9 and 10.
  EXPECT_EQ(envoyees, (std::vector<uint32_t>{5, 6, 9, 10}));
  ASSERT_EQ(scene.messages.size(), 1u);
  EXPECT_EQ(scene.messages[0], EcrAffDonneeGrilleKvdAlerteCoursProtege.Texte());

  // Every course protected: no stroke.
  p.TousCoursProteges = [] { return true; };
  // Emptied so that anything found below could only come from the next stroke.
  envoyees.clear();
  QTest::mousePress(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  QTest::mouseRelease(g.CellArea(), Qt::LeftButton, {}, Centre(g, 0, 0));
  EXPECT_TRUE(envoyees.empty());
}

// On the planning: a cell tells its day's date when the user wants it, a
// week title its week whatever the setting; each once per cell entered.
TEST_F(Panneau, PlanningHintsOncePerCellEntered) {
  scene.planning = true;
  scene.Installer();
  TFicheAffichageDonneeGrilleKvd panneau(3);
  ASSERT_TRUE(Montrer(panneau, 600, 900));
  panneau.Actualiser(1);
  TCustomGrilleZoom& g = *panneau.Grille();
  QWidget* cellules = g.CellArea();
  // Column 1 is week 2; row 5 is 1 * 4 + 1, so day 1 counted from 0.
  QTest::mouseMove(cellules, Centre(g, 1, 5));
  EXPECT_EQ(panneau.Bulle().toStdString(), "S2 J1");  // week 2, the second day
  // One pixel further, still inside the cell.
  QTest::mouseMove(cellules, Centre(g, 1, 5) + QPoint(1, 1));
  EXPECT_EQ(scene.datesDemandees, 1) << "the same cell: no new hint";
  QTest::mouseMove(cellules, Centre(g, 2, 0));
  EXPECT_EQ(panneau.Bulle().toStdString(), "S3 J0");
  EXPECT_EQ(scene.datesDemandees, 2);

  scene.dateDansHint = false;
  // Another cell, so the hint is worked out again and is now empty. Staying in the former cell
  // would not have asked for anything.
  QTest::mouseMove(cellules, Centre(g, 0, 0));
  EXPECT_TRUE(panneau.Bulle().isEmpty());
  // The weeks are the columns: their titles tell the week.
  QWidget* titres = g.CadreColonnes();
  // The titles and the cells are separate widgets, so the column's position goes through screen
  // coordinates to be right in the title strip.
  const QPoint surTitre(titres->mapFromGlobal(cellules->mapToGlobal(Centre(g, 2, 0))).x(), titres->height() / 2);
  QTest::mouseMove(titres, surTitre);
  // The date setting is still off here: it governs the cells, not the week titles.
  EXPECT_EQ(panneau.Bulle().toStdString(), "Semaine 3");
}

// Outside a stroke, the pointer entering a place of the one resource shown
// highlights the weeks of its availability there; leaving the grid takes the
// highlight off. The sheet is marked each time, and when the panel goes.
TEST_F(Panneau, EnteringAPlaceHighlightsTheWeeksOfItsAvailability) {
  scene.Installer();
  std::vector<D> surlignees;
  std::vector<uint32_t> placesLues;
  int32_t marquees = 0, avant = 0;
  auto& p = PortPanneauDisponibilites();
  // Returns the week that has the place's own number, so the weeks highlighted tell which place
  // was looked up.
  p.SemainesDisponibiliteALaPlace = [&](uint32_t ressource, uint32_t place) {
    EXPECT_EQ(ressource, 11u);
    placesLues.push_back(place);
    return essai::Semaines({int(place)});
  };
  p.SurlignerSemaines = [&](const D& d) { surlignees.push_back(d); };
  p.MarquerFicheARecalculer = [&] { ++marquees; };
  {
    TFicheAffichageDonneeGrilleKvd panneau(3);
    ASSERT_TRUE(Montrer(panneau, 420, 320));
    panneau.Actualiser(1);
    EXPECT_EQ(marquees, 1) << "refreshed";
    TCustomGrilleZoom& g = *panneau.Grille();
    QWidget* cellules = g.CellArea();
    // Column 1, row 2 is place 1 * 4 + 2 = 6.
    QTest::mouseMove(cellules, Centre(g, 1, 2));
    QTest::mouseMove(cellules, Centre(g, 1, 2) + QPoint(1, 1));  // the same place
    ASSERT_EQ(surlignees.size(), 1u);
    EXPECT_EQ(surlignees[0], essai::Semaines({6}));  // Tuesday's third place
    // Once for the refresh and once for the place entered; the second move, within the same place,
    // adds nothing.
    EXPECT_EQ(marquees, 2);
    // During a stroke the places entered are painted, not looked up.
    QTest::mousePress(cellules, Qt::LeftButton, {}, Centre(g, 0, 0));
    QTest::mouseMove(cellules, Centre(g, 0, 1));
    QTest::mouseRelease(cellules, Qt::LeftButton, {}, Centre(g, 0, 1));
    EXPECT_EQ(placesLues, (std::vector<uint32_t>{6})) << "only the move before the stroke";
    // The stroke ended on this very cell without a lookup, so a move that stays in it must still
    // count as entering the place.
    QTest::mouseMove(cellules, Centre(g, 0, 1));
    EXPECT_EQ(placesLues.back(), 1u) << "after the stroke the place is looked up again";
    avant = marquees;
    // Sent straight to the cell area, without moving a pointer out of the window.
    QEvent depart(QEvent::Leave);
    QApplication::sendEvent(cellules, &depart);
    // An empty set of weeks is what takes the highlight off.
    EXPECT_TRUE(surlignees.back().EstVide());
    EXPECT_EQ(marquees, avant + 1);

    // Several resources: nothing is looked up.
    scene.selection = {11, 12};
    panneau.Actualiser(0);
    // Taken again after the refresh, which marks the sheet itself. The last check of the test also
    // starts from this value.
    avant = marquees;
    const size_t lues = placesLues.size();
    QTest::mouseMove(cellules, Centre(g, 3, 3));
    EXPECT_EQ(placesLues.size(), lues);
    EXPECT_EQ(marquees, avant);
  }
  // The panel was destroyed at the end of the block, while the port was still installed, and
  // marked the sheet one last time.
  EXPECT_EQ(marquees, avant + 1) << "the panel gone, the sheet is computed again";
}

// Beside the course list with one course: its unavailable places filled red,
// white hatching where its resources are taken, the lunch break marked; on
// the planning with the weeks as columns the day titles stand upright.
TEST_F(Panneau, TheCourseTabShowsTheResourcesTakenAndTheLunchBreak) {
  scene.Installer();
  auto& p = PortPanneauDisponibilites();
  p.NombreCoursFiche = [] { return 1u; };
  p.CoursConcernes = [](uint8_t genre) {
    std::vector<uint32_t> v(20, 0);
    if (genre == PinceauIndisponibilite) v[0] = 1;
    return v;
  };
  p.PlacesOccupeesFiche = [] { return std::vector<uint32_t>{5}; };  // Tuesday's second place
  int32_t genreDemande = 0;
  // Keeps the genre asked for and sets a break from 2 to 3, which marks the day's third place.
  p.LimitesJournee = [&](int32_t genre) {
    genreDemande = genre;
    TLimitesJournee l;
    l.placesParJour = 4;
    l.debutDemiPension = 2;
    l.finDemiPension = 3;
    return l;
  };
  TFicheAffichageDonneeGrilleKvd panneau(8);
  ASSERT_TRUE(Montrer(panneau, 420, 320));
  panneau.Actualiser(1);
  // The course tab has no resource genre to give and asks with -1.
  EXPECT_EQ(genreDemande, -1);
  TCustomGrilleZoom& g = *panneau.Grille();
  const QImage image = g.CellArea()->grab().toImage();
  vt::essai::GarderCapture(image, "panneau_disponibilites_cours.png");
  // Counts the pixels of exactly this colour in a cell. Two columns are left out on each side, so
  // the lines between cells don't count.
  auto compter = [&](int32_t col, int32_t ligne, QColor couleur) {
    const TRect r = g.RectangleCellule({col, ligne});
    int32_t n = 0;
    for (int32_t x = r.left + 2; x < r.right - 2; ++x)
      for (int32_t y = r.top; y < r.bottom; ++y) n += image.pixelColor(x, y) == couleur;
    return n;
  };
  EXPECT_GT(compter(0, 0, Qt::red), 0);
  EXPECT_GT(compter(1, 1, Qt::white), 0) << "hatched white";
  // A cell with nothing on it has no white at all, so the white found in Tuesday's second place
  // comes from the hatching.
  EXPECT_EQ(compter(2, 1, Qt::white), 0);
  const QColor vertDejeuner = VersQColor(CouleurDemiPension);
  EXPECT_GT(compter(3, 2, vertDejeuner), 0) << "the lunch break's place";
  // Same day, first place: outside the break, so without its colour.
  EXPECT_EQ(compter(3, 0, vertDejeuner), 0);
}

TEST_F(Panneau, WeeksAsColumnsStandTheDayTitlesUpright) {
  scene.planning = true;
  scene.Installer();
  PortPanneauDisponibilites().TitresJours = [] {
    return QStringList{"lundi 31 août", "mardi 01 septembre", "mercredi 02 septembre", "jeudi 03 septembre",
                       "vendredi 04 septembre"};
  };
  TFicheAffichageDonneeGrilleKvd panneau(3);
  ASSERT_TRUE(Montrer(panneau, 600, 900));
  panneau.Actualiser(1);
  TCustomGrilleZoom& g = *panneau.Grille();
  EXPECT_EQ(panneau.TitresJoursVerticaux().size(), 5);
  // The upright titles are drawn over the strip; a title of its own would be written on top of
  // them.
  EXPECT_EQ(g.TitreLignes().join(""), "") << "the strip writes no title of its own";
  // Ink along the strip over each day, taller than it is wide.
  const QImage bande = g.CadreLignes()->grab().toImage();
  vt::essai::GarderCapture(panneau.grab(), "panneau_disponibilites_jours.png");
  // The height of one day on the strip, and where its first row starts.
  const int32_t jour = 4 * g.RowHeight(), origine = g.CadreLignes()->Origine();
  // An empty range to begin with: any dark pixel narrows it, and bas stays at -1 if none is found.
  int32_t haut = INT32_MAX, bas = -1;
  // Kept within the image and the first day, so the text of the next day can't stretch the range.
  for (int32_t y = std::max(0, origine); y < std::min(bande.height(), origine + jour); ++y)
    for (int32_t x = 0; x < bande.width(); ++x)
      if (qGray(bande.pixel(x, y)) < 100) {
        haut = std::min(haut, y);
        bas = std::max(bas, y);
      }
  // Without ink the difference below would mean nothing.
  ASSERT_GE(bas, 0);
  EXPECT_GT(bas - haut, bande.width()) << "upright text runs along the day";

  // The weeks as rows: the day titles run across the columns.
  PortPanneauDisponibilites().SemainesEnColonnes = [] { return false; };
  // The new direction is taken up when the planning is laid out again, which this call brings
  // about.
  panneau.SetPlanning(true);
  EXPECT_TRUE(panneau.TitresJoursVerticaux().isEmpty());
  // Column 2 of the day's four places, 0 to 3.
  EXPECT_EQ(g.TitreColonnes().value(2).toStdString(), "lundi 31 août") << "on the day's middle place";
}

}  // namespace
}  // namespace vt::essai
