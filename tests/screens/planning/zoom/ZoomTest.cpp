// The zoomed timetable and the planning configuration on a small base: the
// zoom choice by monitor width, the layout of one to four grids, what grid 1
// follows, the related-courses toggle, reopening in the same run, dropped
// resources, and the days the timetables show.

#include <QTest>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <set>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/fiche/FicheCours.h"
#include "domain/placement/Placement.h"
#include "domain/placement/PortsPlacement.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "ui/lists/tabs/InfosListes.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/GrilleCours.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"
#include "ui/grid/week/PermutationGrilles.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/toolkit/skin/FlatBoutonImage.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

TEST(DispositionZoom, ChoixRefusesSelonLaLargeurDeLEcran) {
  struct Cas {
    int32_t largeur, choix;
    const char* refus;
  };
  const Cas cas[] = {{640, 0, ""},
                     {640, 1, "EcrAffGrilleZoomAffichageAccessibleEn800600"},
                     {640, 2, "EcrAffGrilleZoomAffichageAccessibleEn1024768"},
                     {640, 3, "EcrAffGrilleZoomAffichageAccessibleEn1024768"},
                     {800, 1, ""},
                     {800, 2, "EcrAffGrilleZoomAffichageAccessibleEn1024768"},
                     {1024, 3, ""}};
  for (const Cas& c : cas) {
    const std::string attendu = *c.refus ? TraduireCle(c.refus) : "";
    EXPECT_EQ(RefusChoixZoom(c.largeur, c.choix), attendu) << c.largeur << " " << c.choix;
  }
}

// Beside the booking requests, the message says why no timetable shows.
TEST(MessageDemandesZoom, SelonLeNombreEtLaFiche) {
  struct Cas {
    size_t demandes;
    bool fiche;
    const TChaineRessource* attendu;
  };
  const Cas cas[] = {
      {0, false, &EcrAffGrilleZoomAucuneSelectionDemandeReservation},
      {0, true, &EcrAffGrilleZoomAucuneSelectionDemandeReservation},
      {1, true, &EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDansPeriodeActive},
      {1, false, &EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCours},
      {3, true, &EcrAffGrilleZoomAucuneSelectionDemandeReservationMulti},
  };
  for (const Cas& c : cas) EXPECT_EQ(&MessageAucuneDemandeZoom(c.demandes, c.fiche), c.attendu) << c.demandes;
}

TEST(DispositionZoom, GrillesSelonLeNombre) {
  const QSize panneau(1000, 600), choix(100, 20);
  const TDispositionZoom un = DisposerZoom(panneau, choix, 1);
  EXPECT_EQ(un.Grilles[0], QRect(0, 0, 997, 575));
  EXPECT_EQ(un.Visibles, (std::array<bool, 4>{true, false, false, false}));
  EXPECT_EQ(un.Choix, QPoint(890, 579));
  const TDispositionZoom trois = DisposerZoom(panneau, choix, 3);
  EXPECT_EQ(trois.Grilles[0], QRect(0, 0, 497, 575));
  EXPECT_EQ(trois.Grilles[1], QRect(499, 0, 497, 287));
  EXPECT_EQ(trois.Grilles[2], QRect(499, 289, 497, 287));
  EXPECT_FALSE(trois.Visibles[3]);
  const TDispositionZoom quatre = DisposerZoom(panneau, choix, 4);
  EXPECT_EQ(quatre.Grilles[0], QRect(0, 0, 497, 287));
  EXPECT_EQ(quatre.Grilles[2], QRect(0, 289, 497, 287));
  EXPECT_EQ(quatre.Grilles[3], QRect(499, 289, 497, 287)) << "grid 4 under grid 2";
  EXPECT_EQ(LargeurAffichageZoom(1), 400);
  EXPECT_EQ(LargeurAffichageZoom(7), 1300);
}

TEST(ConfigurationPlanning, BornesDesJoursSeSuivent) {
  EXPECT_EQ(AccorderBornesJours({3, 1}, true), (TBornesJours{3, 3})) << "a first day after the last moves the last";
  EXPECT_EQ(AccorderBornesJours({3, 1}, false), (TBornesJours{1, 1})) << "and the reverse";
  EXPECT_EQ(AccorderBornesJours({1, 4}, true), (TBornesJours{1, 4}));
  EXPECT_EQ(ReglagesConfiguration(0), (TReglagesConfiguration{true, true, false, false}));
  EXPECT_EQ(ReglagesConfiguration(1), (TReglagesConfiguration{false, true, false, false}));
  EXPECT_EQ(ReglagesConfiguration(4), (TReglagesConfiguration{true, false, false, false}));
}

class Zoom : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    EtatZoom() = {};
    PortZoom() = {};
    PortZoom().LargeurEcran = [this] { return largeur; };
    PortZoom().GenreListe = [this] { return genre; };
    PortZoom().ElementCourant = [this] { return element; };
    boite_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string&, bool, int32_t, int32_t,
                                             int32_t, TObject*, uint32_t, uint8_t) {
      messages.push_back(texte);
      return BD_ReponseOK;
    });
  }
  void TearDown() override {
    zoom.reset();
    InstallerBoiteDeDialogue(boite_);
    PortZoom() = {};
    EtatZoom() = {};
    BaseGrille::TearDown();
  }
  TFicheAffichageGrilleZoom& Ouvrir() {
    zoom = std::make_unique<TFicheAffichageGrilleZoom>();
    zoom->resize(1000, 600);
    zoom->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(zoom.get()));
    zoom->Afficher();
    zoom->Actualiser(1);
    return *zoom;
  }
  int32_t largeur = 1280, genre = 3;
  uint32_t element = 0;
  std::vector<std::string> messages;
  std::unique_ptr<TFicheAffichageGrilleZoom> zoom;

 private:
  TBoiteDeDialogue boite_;
};

TEST_F(Zoom, LaGrilleUnSuitLaListe) {
  const uint32_t c = CoursPlace(2, 3);
  TFicheAffichageGrilleZoom& z = Ouvrir();
  EXPECT_FALSE(z.Grille(1)->isVisible());
  EXPECT_TRUE(z.LabelMessageAucuneSelection()->isVisible());
  EXPECT_EQ(z.LabelMessageAucuneSelection()->text().toStdString(), EcrAffGrilleZoomAucuneSelectionProf.Texte());

  element = prof;
  z.Actualiser(0);
  ASSERT_TRUE(z.Grille(1)->isVisible());
  EXPECT_FALSE(z.LabelMessageAucuneSelection()->isVisible());
  EXPECT_EQ(z.Grille(1)->Ressource(), prof);
  EXPECT_EQ(z.Grille(1)->Genre(), 1);
  EXPECT_TRUE(z.Grille(1)->Titre()->Caption().endsWith(" - " + QString::fromStdString(EcrAffGrilleZoomEmploiDuTempsDe.Texte())));
  EXPECT_TRUE(z.Grille(1)->Grille()->CoursAffiche(c));
  vt::essai::GarderCapture(z.grab(), "w69_zoom_prof.png");

  // The resource goes: the grid empties at the next refresh.
  element = 0;
  z.Actualiser(0);
  EXPECT_EQ(z.Grille(1)->Ressource(), 0u);
  EXPECT_EQ(z.Grille(1)->Titre()->Caption(), " ???");
}

// Each refresh brings the other resource displays in line with the sheet's
// courses, through the rule the course screens install.
TEST_F(Zoom, ChaqueActualisationAccordeLesAutresAffichages) {
  int accords = 0;
  PortZoom().AccorderSelections = [&] { ++accords; };
  TFicheAffichageGrilleZoom& z = Ouvrir();
  EXPECT_EQ(accords, 1);
  element = prof;
  z.Actualiser(0);
  EXPECT_EQ(accords, 2);
}

// The zoom's grids are registered: a course placed or moved elsewhere shows
// on them as on every registered grid, and a closed zoom leaves none behind.
TEST_F(Zoom, SesGrillesSuiventLesCoursPlacesAilleurs) {
  const uint32_t c = CoursPlace(2, 3);
  element = prof;
  TFicheAffichageGrilleZoom& z = Ouvrir();
  z.Actualiser(0);
  TGrilleZoom* g = z.Grille(1)->Grille();
  const auto grilles = GrillesAffichees();
  ASSERT_NE(std::find(grilles.begin(), grilles.end(), g), grilles.end());
  ASSERT_TRUE(g->CoursAffiche(c));
  Changer(c, [](TypeCoursXi& x) { x.place = 45; });
  ActualiserCoursDansGrilles(c, false);
  ActualiserCoursDansGrilles(c, true);
  ASSERT_EQ(g->Ligne(2)->Blocs().Nombre(), 1);
  EXPECT_EQ(g->Ligne(2)->Blocs().Bloc(1)->Debut(), 45u) << "the block follows to the new day";
  EXPECT_EQ(g->Ligne(0)->Blocs().Nombre(), 0);
  vt::essai::GarderCapture(z.grab(), "w59_zoom_suivi.png");
  zoom.reset();
  for (TGrilleZoom* autre : GrillesAffichees(true)) EXPECT_NE(autre, g);
}

// The exchange searches: the courses of the shown resources that could
// trade places with a course, or come to a free place, join the sheet and
// are framed in the search's colours until it is emptied.
TEST_F(Zoom, EchangesDePlacesProposes) {
  const uint32_t a = CoursPlace(2, 2), b = CoursPlace(25, 2), c = CoursPlace(48, 2);
  // The solver's trials place and unplace through the program's placement.
  InstallerPortsPlacement();
  struct Fin {
    ~Fin() { InstallerPortPlacement({}); }
  } fin;
  element = prof;
  TFicheAffichageGrilleZoom& z = Ouvrir();
  z.Actualiser(0);
  FicheCours().Initialiser(DomainePlein);
  FicheCours().ChargerCours(a, true, true);
  const int32_t n = z.ChercherPermutationsCours(a);
  EXPECT_GE(n, 1);
  const std::vector<uint32_t> fiche = CoursDeLaFiche(&FicheCours());
  EXPECT_TRUE(std::find(fiche.begin(), fiche.end(), b) != fiche.end()) << "b could take a's place and a b's";
  EXPECT_NE(EnsemblePermutationDesGrilles(b), 0);
  EXPECT_EQ(EnsemblePermutationDesGrilles(a), 0) << "the course itself is not its own exchange";
  ReinitialiserPermutationDesGrilles();
  EXPECT_EQ(EnsemblePermutationDesGrilles(b), 0);

  // A free place: the courses that could come there, the sheet started again.
  EXPECT_GE(z.ChercherPermutationsPlace(70), 1);
  const std::vector<uint32_t> place = CoursDeLaFiche(&FicheCours());
  EXPECT_TRUE(std::find(place.begin(), place.end(), c) != place.end());

  // Alt on a course looked at alone runs the course search from the grid.
  InstallerEcranZoom();
  FicheCours().Initialiser(DomainePlein);
  TGrilleZoom* g = z.Grille(1)->Grille();
  g->FicheCours = &FicheCours();
  TBlocShape* s = g->Ligne(0)->Blocs().Bloc(1)->ShapeCourante();
  ASSERT_NE(s, nullptr);
  QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
  ASSERT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{a});
  QTest::mouseClick(s, Qt::LeftButton, Qt::AltModifier, s->rect().center());
  EXPECT_GT(CoursDeLaFiche(&FicheCours()).size(), 1u) << "the exchanges joined the sheet";
  vt::essai::GarderCapture(z.grab(), "w59_zoom_echanges.png");
  FicheCours().Initialiser(DomainePlein);
  ReinitialiserPermutationDesGrilles();
}

// The course search that has no grid showing a resource, or finds no course
// to trade places with, tells the planner so; the sheet keeps its course.
// The place search with no grid showing a resource says so too.
TEST_F(Zoom, EchangesIntrouvablesLeDisent) {
  const uint32_t a = CoursPlace(2, 2);
  InstallerPortsPlacement();
  struct Fin {
    ~Fin() { InstallerPortPlacement({}); }
  } fin;
  TFicheAffichageGrilleZoom& z = Ouvrir();
  FicheCours().Initialiser(DomainePlein);
  FicheCours().ChargerCours(a, true, true);
  EXPECT_EQ(z.ChercherPermutationsCours(a), 0);
  EXPECT_EQ(messages, std::vector<std::string>{EcrAffGrilleZoomPermutationsSansEmploiDuTemps.Texte()});
  // Nor can the place search look anywhere: it says no course can come.
  messages.clear();
  EXPECT_EQ(z.ChercherPermutationsPlace(70), 0);
  EXPECT_EQ(messages, std::vector<std::string>{EcrAffGrilleZoomAucunCoursALaPlace.Texte()});
  FicheCours().ChargerCours(a, true, true);

  // The teacher shown, the course alone on his grid: nothing to trade with.
  messages.clear();
  element = prof;
  z.Actualiser(0);
  EXPECT_EQ(z.ChercherPermutationsCours(a), 0);
  EXPECT_EQ(messages, std::vector<std::string>{EcrAffGrilleZoomAucunePermutationCours.Texte()});
  EXPECT_EQ(CoursDeLaFiche(&FicheCours()), std::vector<uint32_t>{a});
  FicheCours().Initialiser(DomainePlein);
}

// A student's grid searches a course's exchanges through the first of his
// classes the course concerns, else through his last class.
TEST(ZoomEleve, ClasseRechercheePourUnCours) {
  struct Cas {
    std::vector<uint32_t> classes;
    std::set<uint32_t> liees;
    uint32_t attendue;
  };
  const Cas cas[] = {{{4, 7, 9}, {7}, 7}, {{4, 7, 9}, {9, 4}, 4}, {{4, 7, 9}, {}, 9}, {{}, {}, 0}};
  for (const Cas& c : cas)
    EXPECT_EQ(ClasseRechercheeDeLEleve(c.classes, [&](uint32_t r) { return c.liees.count(r) != 0; }), c.attendue)
        << c.attendue;
}

TEST_F(Zoom, ChoixRefuseGardeLePrecedent) {
  TFicheAffichageGrilleZoom& z = Ouvrir();
  // Each choice, taken or refused, has the main window lay the display out again.
  int redispositions = 0;
  const TPortAffichageCourant avant = PortAffichageCourant();
  PortAffichageCourant().Redisposer = [&] { ++redispositions; };
  largeur = 800;
  z.ChoixZoomChange(1);
  EXPECT_EQ(EtatZoom().Choix, 1);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(redispositions, 1);
  z.ChoixZoomChange(3);
  EXPECT_EQ(EtatZoom().Choix, 1) << "four grids refused at 800 pixels";
  EXPECT_EQ(z.ChoixZoom()->currentIndex(), 1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], EcrAffGrilleZoomAffichageAccessibleEn1024768.Texte());
  largeur = 640;
  z.ChoixZoomChange(1);
  EXPECT_EQ(messages.back(), EcrAffGrilleZoomAffichageAccessibleEn800600.Texte());
  EXPECT_EQ(redispositions, 3);
  PortAffichageCourant() = avant;
}

TEST_F(Zoom, BasculeDesCoursLiesEtReouverture) {
  const uint32_t td = Creer(G::TD, "3A1", "", "", Partition(classe, "Groupes"));
  const uint32_t groupe = Creer(G::Groupe, "G1");
  element = prof;
  EtatZoom().Choix = 3;
  TFicheAffichageGrilleZoom& z = Ouvrir();
  ASSERT_TRUE(z.AfficherRessourceSurGrille(2, classe));
  ASSERT_TRUE(z.AfficherRessourceSurGrille(3, groupe));
  ASSERT_TRUE(z.AfficherRessourceSurGrille(4, td));
  EXPECT_EQ(z.GrilleCourante(), 4);
  EXPECT_EQ(z.Grille(4)->Genre(), 4);
  // Dropping the TD the grid already shows shows its diploma.
  ASSERT_TRUE(z.AfficherRessourceSurGrille(4, td));
  EXPECT_EQ(z.Grille(4)->Ressource(), classe);
  ASSERT_TRUE(z.AfficherRessourceSurGrille(4, td));

  EXPECT_EQ(z.Grille(1)->Titre()->BoutonBasculeVisible(), nullptr) << "no toggle for a teacher";
  ASSERT_NE(z.Grille(2)->Titre()->BoutonBasculeVisible(), nullptr);
  EXPECT_EQ(z.Grille(2)->Titre()->BoutonBasculeVisible()->toolTip().toStdString(),
            EcrAffGrilleZoomMasquerParties.Texte());
  z.Grille(2)->BasculerCours();
  EXPECT_TRUE(FiltresZoomUtilisateur().Parties) << "remembered for the user";
  for (int32_t i = 1; i <= 4; ++i) EXPECT_TRUE(z.Grille(i)->Filtres().Parties) << "grid " << i;
  EXPECT_EQ(z.Grille(2)->Titre()->BoutonBasculeVisible()->toolTip().toStdString(),
            EcrAffGrilleZoomAfficherParties.Texte());
  EXPECT_FALSE(FiltresZoomUtilisateur().Classes);
  vt::essai::GarderCapture(z.grab(), "w69_zoom_quatre.png");

  // Reopened in the same run: the choice and every grid as they were.
  zoom.reset();
  TFicheAffichageGrilleZoom& r = Ouvrir();
  EXPECT_EQ(r.ChoixZoom()->currentIndex(), 3);
  EXPECT_EQ(r.Grille(2)->Ressource(), classe);
  EXPECT_EQ(r.Grille(3)->Ressource(), groupe);
  EXPECT_EQ(r.Grille(4)->Ressource(), td);
  EXPECT_TRUE(r.Grille(3)->Filtres().Parties);
  EXPECT_TRUE(r.Grille(4)->isVisible());

  // Another base opens: its resources are not this one's, the choice stays.
  zoom.reset();
  InstallerEcranZoom();
  CreerDonneesPlacement();
  EXPECT_EQ(EtatZoom().Choix, 3);
  for (const TContenuGrilleZoom& g : EtatZoom().Grilles) EXPECT_EQ(g, TContenuGrilleZoom{});
  LibererDonneesPlacement();
}

TEST_F(Zoom, GrilleDesCoursSuitLaFiche) {
  genre = 8;
  const uint32_t c = CoursPlace(4, 2, E::APoser);
  FicheCours().Initialiser(DomainePlein);
  TFicheAffichageGrilleZoom& z = Ouvrir();
  EXPECT_FALSE(z.Grille(1)->isVisible()) << "an empty sheet: nothing";
  FicheCours().ChargerCours(c, true, true);
  z.Actualiser(0);
  EXPECT_EQ(z.Grille(1)->Ressource(), prof) << "the sheet's teacher";
  FicheCours().Initialiser(DomainePlein);
}

TEST_F(Zoom, JoursAffichesEtDialogue) {
  TParametresUtilisateur& p = ParametresUtilisateur();
  p.DefinirPremierJourAffiche(1);
  p.DefinirDernierJourAffiche(6);
  TFicheParametresGrilleJours jours;
  ASSERT_EQ(jours.PremierJour()->count(), 6) << "six working days";
  EXPECT_EQ(jours.DernierJour()->currentIndex(), 5);
  jours.PremierJour()->setCurrentIndex(2);
  EXPECT_EQ(p.PremierJourAffiche(), 3);
  jours.DernierJour()->setCurrentIndex(1);
  EXPECT_EQ(jours.PremierJour()->currentIndex(), 1) << "the first day follows a last day before it";
  EXPECT_EQ(p.PremierJourAffiche(), 2);
  EXPECT_EQ(p.DernierJourAffiche(), 2);

  TFicheConfigurationPlanning d;
  d.OngletCours = false;
  d.show();
  ASSERT_GE(d.Onglets()->count(), 1);
  EXPECT_TRUE(d.Onglets()->isTabVisible(0));
  EXPECT_NE(d.Onglets()->widget(0)->findChild<TFicheParametresGrilleJours*>(), nullptr);
  vt::essai::GarderCapture(d.grab(), "w69_config.png");
  d.BtnFermer()->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The grid menu by list genre: students get neither unplaced-course entry;
// the unplaced ones are offered only when the resource has some; the
// configuration, when not cancelled, leaves the settings to be saved and
// refreshes the display.
TEST_F(Zoom, MenuDeLaGrille) {
  element = prof;
  TFicheAffichageGrilleZoom& z = Ouvrir();
  z.Actualiser(0);
  TGrilleZoom* g = z.Grille(1)->Grille();
  int32_t col = -1, lig = -1;
  uint32_t place = 0;
  for (int32_t r = 0; r < 12 && col < 0; ++r)
    for (int32_t k = 0; k < 12 && col < 0; ++k)
      if (g->PlaceDeCellule(k, r, place) && place > 0) col = k, lig = r;
  ASSERT_GE(col, 0) << "a cell of the week";

  const auto entrees = [&](QMenu* m) {
    std::vector<std::pair<std::string, bool>> v;
    for (QAction* a : m->actions()) v.emplace_back(a->text().toStdString(), a->isEnabled());
    return v;
  };
  using V = std::vector<std::pair<std::string, bool>>;
  QMenu* m = z.PreparerMenuGrille(1, col, lig);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(entrees(m), (V{{EcrAffPlanningConfigurer.Texte(), true},
                          {SupConstCours_non_places4.Texte(), false},
                          {EcraffGrillZoomQuelCoursParmiLesPlaces.Texte(), true},
                          {EcraffGrillZoomQuelCoursParmiLesNonPlaces.Texte(), false}}));
  CoursPlace(4, 2, E::APoser);
  m = z.PreparerMenuGrille(1, col, lig);
  EXPECT_EQ(entrees(m), (V{{EcrAffPlanningConfigurer.Texte(), true},
                          {SupConstCours_non_places4.Texte(), true},
                          {EcraffGrillZoomQuelCoursParmiLesPlaces.Texte(), true},
                          {EcraffGrillZoomQuelCoursParmiLesNonPlaces.Texte(), true}}));
  std::pair<uint32_t, uint32_t> demande{};
  PortZoom().CoursNonPlacesALaPlace = [&](uint32_t r, uint32_t p) { demande = {r, p}; };
  // The course framed once the planner picked is brought to that place.
  const uint32_t choisi = CoursPlace(60, 2);
  g->ActualiserLignes();
  g->SelectionnerCours(choisi, {});
  ASSERT_TRUE(g->BlocDeplacement() && g->BlocDeplacement()->EstVisible());
  m->actions().at(3)->trigger();
  EXPECT_EQ(demande, std::make_pair(prof, place)) << "the resource's unplaced courses for that place";
  EXPECT_EQ(g->BlocDeplacement()->Debut(), place);

  genre = 5;
  m = z.PreparerMenuGrille(1, col, lig);
  EXPECT_EQ(entrees(m), (V{{EcrAffPlanningConfigurer.Texte(), true},
                          {EcraffGrillZoomQuelCoursParmiLesPlaces.Texte(), true}}));
  genre = 3;

  for (const bool fait : {false, true}) {
    ParametresUtilisateur().MarquerModifie(false);
    int32_t actualisations = 0;
    PortZoom().Configurer = [&](uint8_t, uint32_t) { return fait; };
    PortZoom().ActualiserAffichageCourant = [&] { ++actualisations; };
    z.PreparerMenuGrille(1, col, lig)->actions().at(0)->trigger();
    EXPECT_EQ(ParametresUtilisateur().EstModifie(), fait);
    EXPECT_EQ(actualisations, fait ? 1 : 0);
  }
}

// Every grid gives its blocks the one menu of the shared block commands,
// copied from the main menu when it opens: other groups stay out.
TEST_F(Zoom, MenuDesBlocs) {
  QAction deplacer("Dépositionner"), imprimer("Imprimer"), liste("Liste");
  TListeMenuContextuelItem& catalogue = CatalogueMenuContextuel();
  catalogue.Ajouter(&deplacer, 11, -1, -1, {}, 0);
  catalogue.Ajouter(&imprimer, 30, -1, -1, {}, 0);
  catalogue.Ajouter(&liste, 1, -1, -1, {}, 0);
  struct Fin {
    ~Fin() { CatalogueMenuContextuel().Items().clear(); }
  } fin;
  TFicheAffichageGrilleZoom& z = Ouvrir();
  ASSERT_NE(z.MenuBlocs(), nullptr);
  for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(z.Grille(i)->Grille()->MenuBlocs, z.MenuBlocs());
  QMetaObject::invokeMethod(z.MenuBlocs(), "aboutToShow");
  std::vector<std::string> textes;
  for (QAction* a : z.MenuBlocs()->actions())
    if (!a->isSeparator()) textes.push_back(a->text().toStdString());
  EXPECT_EQ(textes, (std::vector<std::string>{"Dépositionner", "Imprimer"}));
}

}  // namespace
}  // namespace vt::essai
