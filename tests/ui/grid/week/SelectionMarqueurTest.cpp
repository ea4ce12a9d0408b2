// Selecting courses on a week grid by modifier keys, and the best-place
// marker: its hatched width, its cache and when it shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QDir>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/reservations/SupDemandeReservation.h"
#include "tests/ui/grid/week/BasePlacement.h"
#include "ui/grid/week/BlocDeplacement.h"
#include "ui/grid/week/CouleursCellule.h"
#include "ui/lists/tabs/InfosListes.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

using TD = TypeDomaineHebdomadaire;

class SelectionMarqueur : public BasePlacement {};

TEST_F(SelectionMarqueur, SelectionParTouches) {
  const uint32_t a = CoursDe30(22, 2), b = CoursDe30(44, 2);
  meilleure = 66;
  TGrilleZoom& g = Grille();
  auto clic = [&](int32_t ligne, Qt::KeyboardModifiers touches) {
    TBlocShape* s = ShapeDuBloc(g, ligne);
    ASSERT_NE(s, nullptr);
    QTest::mouseClick(s, Qt::LeftButton, touches, s->rect().center());
  };
  struct Cas {
    const char* nom;
    int32_t ligne;
    Qt::KeyboardModifiers touches;
    std::vector<uint32_t> fiche;
    bool marqueur;
  };
  const std::vector<Cas> cas = {
      {"a plain press: the course alone, marked and framed", 1, {}, {a}, true},
      {"the same press again keeps it", 1, {}, {a}, true},
      {"Ctrl with Alt does nothing", 2, Qt::ControlModifier | Qt::AltModifier, {a}, true},
      {"Alt with Shift does nothing", 2, Qt::AltModifier | Qt::ShiftModifier, {a}, true},
      {"Ctrl adds another course: no marker for two", 2, Qt::ControlModifier, {a, b}, false},
      {"Ctrl removes it again", 2, Qt::ControlModifier, {a}, false},
      {"Ctrl on the only course removes it", 1, Qt::ControlModifier, {}, false},
      {"a plain press replaces the selection", 2, {}, {b}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    clic(c.ligne, c.touches);
    EXPECT_EQ(CoursDeLaFiche(&fiche), c.fiche);
    EXPECT_EQ(g.BlocMeilleurePlace()->EstVisible(), c.marqueur);
    EXPECT_EQ(g.BlocDeplacement()->EstVisible(), c.marqueur);
  }

  // A locked course while locked courses are among the user's locked states.
  const uint8_t avant = ParametresUtilisateur().VerrouillageSouple();
  ParametresUtilisateur().DefinirVerrouillageSouple(uint8_t(1u << uint8_t(E::Impose)));
  const uint32_t v = CoursDe30(86, 2, E::Impose);
  g.ActualiserLignes();
  clic(4, {});
  EXPECT_EQ(CoursDeLaFiche(&fiche), std::vector<uint32_t>{v});
  EXPECT_FALSE(g.BlocMeilleurePlace()->EstVisible());
  EXPECT_FALSE(g.BlocDeplacement()->EstVisible());
  ParametresUtilisateur().DefinirVerrouillageSouple(avant);
}

// Outside the timetable display a plain press that replaces the selection
// lets go of the user's own processing weeks first: weeks chosen elsewhere
// would otherwise keep the new course from being framed.
TEST_F(SelectionMarqueur, HorsDeLAffichageLesSemainesPropresSontLachees) {
  CoursDe30(22, 2);
  const uint32_t b = CoursDe30(44, 2);
  meilleure = 66;
  TGrilleZoom& g = Emploi(prof, 700, 520);
  g.FicheCours = &fiche;
  const TD propres = ParametresTraitement().SemainesTraitement;
  ParametresTraitement().SemainesTraitement = TD::Plage(40, 41);
  TBlocShape* s = ShapeDuBloc(g, 2);
  ASSERT_NE(s, nullptr);
  QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
  EXPECT_EQ(CoursDeLaFiche(&fiche), std::vector<uint32_t>{b});
  EXPECT_EQ(ParametresTraitement().SemainesTraitement.Semaines(), 0u);
  EXPECT_TRUE(g.BlocDeplacement()->EstVisible()) << "the course is framed on its own weeks";
  ParametresTraitement().SemainesTraitement = propres;
}

// Every press that selects ends on the plannings and the resource lists
// following the sheet: the plannings only while the sheet holds one course,
// the lists told whether the grid's filters pass (the class filter for the
// pressed row's resource). A course whose weeks cannot be worked ends the
// press before them.
TEST_F(SelectionMarqueur, LaSelectionFaitSuivreLesPlanningsEtLesListes) {
  const uint32_t a = CoursDe30(22, 2);
  CoursDe30(44, 2);
  meilleure = 66;
  TGrilleZoom& g = Grille();
  std::string journal;
  const TypePortsGrilleCours avant = PortsGrilleCours();
  TypePortsGrilleCours ports = avant;
  ports.ActualiserSemainesCoursPlannings = [&] { journal += "plannings "; };
  ports.SynchroniserListesRessources = [&](bool td, bool classe, bool groupe) {
    journal += std::string("listes ") + (td ? "1" : "0") + (classe ? "1" : "0") + (groupe ? "1" : "0") + " ";
  };
  InstallerPortsGrilleCours(ports);
  auto clic = [&](int32_t ligne, Qt::KeyboardModifiers touches) {
    journal.clear();
    TBlocShape* s = ShapeDuBloc(g, ligne);
    if (s) QTest::mouseClick(s, Qt::LeftButton, touches, s->rect().center());
    return journal;
  };
  EXPECT_EQ(clic(1, {}), "plannings listes 111 ");
  EXPECT_EQ(clic(2, Qt::ControlModifier), "listes 111 ") << "two courses: the plannings are left alone";
  EXPECT_EQ(clic(2, Qt::ControlModifier | Qt::AltModifier), "") << "Ctrl with Alt does nothing";
  // A class filter that leaves the pressed row's resource out.
  g.ParenteClasse.Mode = 2;
  g.ParenteClasse.Ressources = {Grille().Ressource() + 1000};
  EXPECT_EQ(clic(1, {}), "plannings listes 101 ");
  g.ParenteClasse = {};
  // Weeks all locked: nothing to work, the press ends before.
  const auto verrou = PortsParametresUtilisateur().SemainesVerrouillees;
  PortsParametresUtilisateur().SemainesVerrouillees = [] { return TD::Plage(1, 52); };
  EXPECT_EQ(CoursDeLaFiche(&fiche), std::vector<uint32_t>{a});
  EXPECT_EQ(clic(2, {}), "");
  PortsParametresUtilisateur().SemainesVerrouillees = verrou;
  InstallerPortsGrilleCours(avant);
}

// The reservation requests of the courses, so that the selection of
// requests can be seen following the courses pressed on the grid.
class SelectionEtDemandes : public BasePlacement {
 protected:
  void EnregistrerAutresTables() override {
    BasePlacement::EnregistrerAutresTables();
    EnregistrerTablesDemandesReservation();
  }
  void TearDown() override {
    ViderInfosListes();
    BasePlacement::TearDown();
    XiDemandeReservation = XiDemandeReservationDestinataire = nullptr;
  }
  uint32_t DemandePour(uint32_t cours) {
    TypeDemandeReservationXi d;
    InitialiserDemandeReservation(d);
    d.Demandeur = prof;
    d.Cours = cours;
    d.Place = PlaceAucune;
    uint32_t n = 0;
    EXPECT_FALSE(Table("DEMRESERVATION")->CreerArticle(&d, n));
    return n;
  }
};

TEST_F(SelectionEtDemandes, LaDemandeDuCoursSuitLaSelection) {
  const uint32_t a = CoursDe30(22, 2), b = CoursDe30(44, 2);
  CoursDe30(66, 2);  // a course without request
  const uint32_t da = DemandePour(a), db = DemandePour(b);
  ASSERT_TRUE(da && db);
  meilleure = 86;
  TGrilleZoom& g = Grille();
  auto clic = [&](int32_t ligne, Qt::KeyboardModifiers touches) {
    TBlocShape* s = ShapeDuBloc(g, ligne);
    ASSERT_NE(s, nullptr);
    QTest::mouseClick(s, Qt::LeftButton, touches, s->rect().center());
  };
  struct Cas {
    const char* nom;
    int32_t ligne;
    Qt::KeyboardModifiers touches;
    std::vector<uint32_t> demandes;
  };
  const std::vector<Cas> cas = {
      {"a plain press: the course's request alone", 1, {}, {da}},
      {"another course replaces it", 2, {}, {db}},
      {"Ctrl adds a course and its request", 1, Qt::ControlModifier, {da, db}},
      {"Ctrl takes them out again", 1, Qt::ControlModifier, {db}},
      {"a course without request lets go of the others", 3, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    clic(c.ligne, c.touches);
    EXPECT_EQ(InfosListe(10).Selection, c.demandes);
    EXPECT_EQ(InfosListe(10).SelectionRetenue, c.demandes);
  }
}

// A resize lays the cells out again: the marker and the frame follow them,
// and keep the visibility they had.
TEST_F(SelectionMarqueur, LeMarqueurSuitLesCellulesAuRedimensionnement) {
  CoursDe30(22, 2);
  meilleure = 66;
  TGrilleZoom& g = Grille(700, 520);
  TBlocShape* s = ShapeDuBloc(g, 1);
  ASSERT_NE(s, nullptr);
  QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
  TBlocMeilleurePlace* marqueur = g.BlocMeilleurePlace();
  TBlocDeplacement* cadre = g.BlocDeplacement();
  ASSERT_TRUE(marqueur->EstVisible());
  ASSERT_TRUE(cadre->EstVisible());
  const QRect avant = marqueur->ShapeCourante()->geometry();
  g.resize(980, 760);
  QApplication::processEvents();
  const QRect apres = marqueur->ShapeCourante()->geometry();
  EXPECT_NE(apres, avant) << "the cells grew";
  marqueur->Positionner();
  EXPECT_EQ(marqueur->ShapeCourante()->geometry(), apres) << "already on its cells";
  EXPECT_TRUE(marqueur->EstVisible());
  EXPECT_TRUE(cadre->EstVisible());
}

TEST_F(SelectionMarqueur, DeuxGrillesDeLAffichage) {
  const uint32_t a = CoursDe30(22, 2);
  meilleure = 66;
  TGrilleZoom& g1 = Grille();
  TGrilleZoom& g2 = Emploi(salle);
  g2.FicheCours = &fiche;
  EnregistrerGrille(egAffichageGrilles, &g2);
  TBlocShape* s = ShapeDuBloc(g1, 1);
  QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
  EXPECT_TRUE(g1.BlocMeilleurePlace()->EstVisible());
  EXPECT_FALSE(g2.BlocMeilleurePlace()->EstVisible()) << "the room takes no part in the course";
  Relation(a, salle, Sem(1, 30));
  g2.ActualiserLignes();
  g1.EchapperGrille();
  QTest::mouseClick(ShapeDuBloc(g1, 1), Qt::LeftButton, {}, ShapeDuBloc(g1, 1)->rect().center());
  EXPECT_TRUE(g2.BlocMeilleurePlace()->EstVisible()) << "now it does: the marker is mirrored";
  EXPECT_TRUE(g2.BlocDeplacement()->EstVisible());
  EXPECT_EQ(g2.BlocMeilleurePlace()->Debut(), 66u);
}

TEST_F(SelectionMarqueur, LesAutresGrillesSuiventLeCadreDeplace) {
  CoursDe30(22, 2);
  meilleure = 66;
  TGrilleZoom& g1 = Grille();
  TGrilleZoom& g2 = Emploi(prof);
  g2.FicheCours = &fiche;
  EnregistrerGrille(egAffichageGrilles, &g2);
  TGrilleZoom& planning = Emploi(prof);  // a grid of another screen
  planning.FicheCours = &fiche;
  EnregistrerGrille(egPlanningJour, &planning);
  TBlocShape* s = ShapeDuBloc(g1, 1);
  ASSERT_NE(s, nullptr);
  QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
  TBlocDeplacement* b1 = g1.BlocDeplacement();
  TBlocDeplacement* b2 = g2.BlocDeplacement();
  ASSERT_TRUE(b2->EstVisible());
  const uint32_t debutPlanning = planning.BlocDeplacement()->Debut();

  TBlocShape* cadre = b1->ShapeCourante();
  const QPoint depart = cadre->rect().center();
  QTest::mousePress(cadre, Qt::LeftButton, {}, depart);
  GlisserVers(cadre, depart + QPoint(2 * g1.ColWidth(), 3 * g1.RowHeight()));
  ASSERT_EQ(b1->DebutCandidat, 65u);
  EXPECT_EQ(b2->Debut(), 65u) << "the other grid of the display follows each step";
  EXPECT_EQ(b2->DebutCandidat, 65u);
  EXPECT_EQ(b2->JourneeCourante()->IndiceDansGrille(), b1->JourneeCourante()->IndiceDansGrille());
  QTest::mouseRelease(cadre, Qt::LeftButton, {}, cadre->rect().center());
  EXPECT_EQ(b2->Debut(), b1->Debut());
  EXPECT_EQ(b2->NumeroCours, b1->NumeroCours) << "a drop there checks the same course";
  EXPECT_EQ(planning.BlocDeplacement()->Debut(), debutPlanning) << "another screen's grid does not";

  // The marker likewise, on the row at the same position.
  g1.BlocMeilleurePlace()->SetDebut(44);
  g1.BlocMeilleurePlace()->SetJourneeCourante(g1.Ligne(2));
  RepliquerMeilleurePlace(g1);
  EXPECT_EQ(g2.BlocMeilleurePlace()->Debut(), 44u);
  EXPECT_EQ(g2.BlocMeilleurePlace()->JourneeCourante(), g2.Ligne(2));
}

TEST_F(SelectionMarqueur, CacheEtVisibiliteDuMarqueur) {
  const uint32_t a = CoursDe30(22, 2);
  meilleure = 66;
  TGrilleZoom& g = Grille();
  TBlocShape* s = ShapeDuBloc(g, 1);
  QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
  const int32_t apresSelection = recherches;
  EXPECT_EQ(g.MeilleurePlace(a).place, 66u);
  EXPECT_EQ(g.MeilleurePlace(a).place, 66u);
  EXPECT_EQ(recherches, apresSelection) << "kept while the course is unchanged";
  Changer(a, [](TypeCoursXi& c) { c.nombreSemaines = 29; });
  g.MeilleurePlace(a);
  EXPECT_EQ(recherches, apresSelection + 1) << "recomputed once the course changed";
  g.OublierMeilleurePlace();
  g.MeilleurePlace(a);
  EXPECT_EQ(recherches, apresSelection + 2);

  // The course sits on its best place on every week of the marker's row: no marker.
  meilleure = 22;
  g.OublierMeilleurePlace();
  EXPECT_FALSE(g.MarqueurVisible(a));
  g.BlocMeilleurePlace()->Afficher(a);
  EXPECT_FALSE(g.BlocMeilleurePlace()->EstVisible());
  meilleure = 66;
  g.OublierMeilleurePlace();
  EXPECT_TRUE(g.BlocMeilleurePlace()->Afficher(a));
  EXPECT_TRUE(g.BlocMeilleurePlace()->EstVisible());
  vt::essai::GarderCapture(g.grab(), "grille_meilleure_place.png");

  // The hatched area: the frame keeps 60 % of the inner width at 80 %
  // (94 - 2 x 18), the hatching one pixel less on each side.
  struct Cas {
    int32_t largeur, pourcent, epaisseur, attendu;
  };
  for (const Cas& c : std::vector<Cas>{{100, 100, 2, 92}, {100, 80, 2, 56}, {60, 80, 4, 26}}) {
    const QRect r = ZoneHachuree(QRect(0, 0, c.largeur, 40), c.epaisseur, c.pourcent);
    EXPECT_EQ(r.width(), c.attendu) << c.largeur << " at " << c.pourcent << "%";
  }
}

TEST(CouleursCellule, PatchEtNombres) {
  const uint64_t tout = Sem(1, 10);
  struct Cas {
    const char* nom;
    TEtatCellule e;
    uint32_t gauche, droite;
    int32_t libres, toleres;
  };
  auto etat = [&](uint64_t r, uint64_t q, uint64_t f, int32_t n, bool possible) {
    TEtatCellule e;
    e.S = tout;
    e.R = r;
    e.Q = q;
    e.F = f;
    e.n = n;
    e.Possible = possible;
    return e;
  };
  TEtatCellule rouge = etat(Sem(1, 8), 0, 0, 10, false);
  rouge.Indispo = rouge.IndispoTotale = true;
  rouge.Cellule = CelluleIndispoTotale;
  const std::vector<Cas> cas = {
      {"nothing needed: the cell's colour", etat(0, 0, 0, 0, false), CelluleGrilleSemaine, CelluleGrilleSemaine, 0, 0},
      {"possible: two near-white halves, no count", etat(0, 0, tout, 10, true), CelluleLibre, CelluleLibre, 0, 0},
      {"too few weeks left on an unavailable cell: red", rouge, CelluleIndispoTotale, CelluleIndispoTotale, 0, 0},
      {"some tolerated, some to free", etat(Sem(1, 2), Sem(3, 4), Sem(5, 10), 8, false), CelluleTolere, CelluleLibre, 6,
       2},
      {"courses to move, nothing tolerated", etat(0, 0, 0, 10, false), CelluleDeplacer, CelluleLibre, 0, 0},
  };
  for (const Cas& c : cas) {
    const TCouleursCellule r = CouleursCellule(c.e);
    EXPECT_EQ(r.Gauche, c.gauche) << c.nom;
    EXPECT_EQ(r.Droite, c.droite) << c.nom;
    EXPECT_EQ(r.Libres, c.libres) << c.nom;
    EXPECT_EQ(r.Toleres, c.toleres) << c.nom;
  }
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// What the course sheet learns of the moving block: the block when it shows
// and after each step of a drag, at its candidate place; its weeks and
// whether they reach beyond the processing weeks; nothing once it is gone.
TEST_F(SelectionMarqueur, LaFicheSuitLeCadreDeplace) {
  struct Avis {
    bool bloc;
    uint32_t debut;
    uint64_t semaines;
    bool partiel;
  };
  std::vector<Avis> avis;
  TypePortsGrilleCours avant = PortsGrilleCours();
  TypePortsGrilleCours ports = avant;
  ports.FicheCoursBlocDeplacement = [&avis](TBlocDeplacement* b) {
    avis.push_back(b ? Avis{true, b->DebutCandidat, b->DomaineDeplacement().Semaines(), b->SurDomainePartiel()}
                     : Avis{false, 0, 0, false});
  };
  InstallerPortsGrilleCours(ports);
  CoursDe30(22, 2);
  meilleure = 66;
  TGrilleZoom& g = Grille();
  TBlocShape* s = ShapeDuBloc(g, 1);
  ASSERT_NE(s, nullptr);
  QTest::mouseClick(s, Qt::LeftButton, {}, s->rect().center());
  ASSERT_FALSE(avis.empty());
  EXPECT_TRUE(avis.back().bloc) << "shown";
  EXPECT_FALSE(avis.back().partiel);

  TBlocDeplacement* b = g.BlocDeplacement();
  TBlocShape* cadre = b->ShapeCourante();
  const QPoint depart = cadre->rect().center();
  QTest::mousePress(cadre, Qt::LeftButton, {}, depart);
  avis.clear();
  GlisserVers(cadre, depart + QPoint(2 * g.ColWidth(), 0));
  ASSERT_FALSE(avis.empty()) << "each step of the candidate is told";
  EXPECT_TRUE(avis.back().bloc);
  EXPECT_EQ(avis.back().debut, b->DebutCandidat);
  EXPECT_NE(avis.back().debut, 22u);
  const uint32_t premier = avis.back().debut;
  GlisserVers(cadre, depart + QPoint(4 * g.ColWidth(), 0));
  EXPECT_NE(avis.back().debut, premier);
  EXPECT_EQ(avis.back().debut, b->DebutCandidat);
  QTest::mouseRelease(cadre, Qt::LeftButton, {}, cadre->rect().center());

  // Processing weeks of its own narrower than the weeks the user selected:
  // the candidate is checked on weeks beyond them.
  const TypeDomaineHebdomadaire propres = ParametresTraitement().SemainesTraitement;
  ParametresTraitement().SemainesTraitement = TD::Plage(1, 10);
  EXPECT_TRUE(b->SurDomainePartiel());
  EXPECT_NE(b->DomaineDeplacement().Semaines() & ~TD::Plage(1, 10).Semaines(), 0u);
  EXPECT_EQ(b->DomaineDeplacement().Semaines() & TD::Plage(11, 30).Semaines(), 0u)
      << "never the course's own weeks left out of the processing";
  ParametresTraitement().SemainesTraitement = propres;
  EXPECT_FALSE(b->SurDomainePartiel());

  // The grid goes while the sheet knows its block.
  avis.clear();
  grilles_.pop_back();
  ASSERT_EQ(avis.size(), 1u);
  EXPECT_FALSE(avis.back().bloc);
  InstallerPortsGrilleCours(avant);
}

}  // namespace
}  // namespace vt::essai
