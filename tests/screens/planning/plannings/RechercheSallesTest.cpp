// The free-room search over a small base: which rooms are candidates by the
// room choice, capacity, site, room groups and the course's own rooms; how
// placed courses and partly free weeks shape the free places; and the
// search window driven by the planner's clicks (saved as a picture).

#include <QTest>
#include <QApplication>
#include <QWheelEvent>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

#include "ui/toolkit/weeks/EditeurSemaines.h"

#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "data/familles/EnregistrementFamilles.h"
#include "data/familles/SupFamille.h"
#include "data/familles/SupSousFamille.h"
#include "ui/lists/multi/ArbreSkinne.h"
#include <algorithm>
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Sessions.h"
#include "base/users/Utilisateurs.h"
#include "tests/ui/grid/week/BaseGrille.h"
#include "ui/grid/control/GrilleSkinnee.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

class RechercheSalles : public BaseGrille {
 protected:
  void SetUp() override {
    BaseGrille::SetUp();
    grande = Salle("A30", 1, 30, 3);
    petite = Salle("C10", 1, 10, 3);
    autreSite = Salle("D40", 1, 40, 4);
    groupe = Salle("GROUPE", 2, 0, 3);
    g1 = Salle("G1", 1, 0, 3);
    g2 = Salle("G2", 1, 0, 3);
    Lier(groupe, g1);
    Lier(groupe, g2);
  }
  std::vector<uint32_t> Trouvees(const TCriteresSalles& c, uint32_t duree = 2, uint64_t semaines = Sem(1, 2)) {
    TCadrePlacesLibres cadre;
    cadre.placesParJour = PlacesParJour();
    cadre.nombreJours = 6;
    cadre.duree = duree;
    cadre.voulues = semaines;
    TPlacesLibres p(cadre);
    ParcourirSallesCandidates(c, p);
    std::vector<uint32_t> r;
    for (const TSalleTrouvee& s : p.Salles()) r.push_back(s.salle);
    return r;
  }
  uint32_t grande = 0, petite = 0, autreSite = 0, groupe = 0, g1 = 0, g2 = 0;
};

// The administrator logged in while it stands: nobody's rights are those of
// consultation, under which the search does not place.
struct AdministrateurConnecte {
  AdministrateurConnecte() {
    DemarrerUtilisateurs();
    InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
    LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "essai");
    EXPECT_TRUE(ChercherProfilServeurParNom(NomProfilServeurParDefaut));
    DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
    DefinirLoginCourant(std::string(LoginSuperviseur));
    EXPECT_FALSE(DroitVisualiserReservationSalles());
  }
  ~AdministrateurConnecte() {
    FermerSessionUtilisateur();
    TerminerUtilisateurs();
  }
};

TEST_F(RechercheSalles, SallesCandidates) {
  struct Cas {
    const char* nom;
    TCriteresSalles criteres;
    std::vector<uint32_t> attendues;
  };
  TCriteresSalles toutes;
  TCriteresSalles capacite;
  capacite.capacite = 20;
  TCriteresSalles site;
  site.site = 4;
  TCriteresSalles selection;
  selection.choix = 0;
  selection.selection = {groupe, petite};
  TCriteresSalles extraites;
  extraites.choix = 1;
  extraites.Extraite = [this](uint32_t s) { return s == grande || s == groupe; };
  TCriteresSalles duCours;
  duCours.sallesDuCours = {grande, salle};
  const std::vector<Cas> cas = {
      {"all rooms, never a room group, by name", toutes, {grande, salle, petite, autreSite, g1, g2}},
      {"a room without capacity always passes", capacite, {grande, salle, autreSite, g1, g2}},
      {"another site", site, {autreSite}},
      {"a selected room group gives a row per room", selection, {groupe, groupe, petite}},
      {"extracted rooms, never a room group", extraites, {grande}},
      {"the course's own rooms are left out", duCours, {petite, autreSite, g1, g2}},
  };
  for (const Cas& c : cas) {
    std::vector<uint32_t> t = Trouvees(c.criteres);
    std::vector<uint32_t> a = c.attendues;
    if (c.criteres.choix != 0) {
      std::sort(t.begin(), t.end());
      std::sort(a.begin(), a.end());
    }
    EXPECT_EQ(t, a) << c.nom;
  }
}

TEST_F(RechercheSalles, CoursPlacesEtSemainesPartiellementLibres) {
  CoursPlace(2, 4, E::Pose, Sem(1, 30), {grande});  // A30 busy Monday 2-5, every week
  CoursPlace(40, 2, E::Pose, Sem(2, 2), {petite});  // C10 busy Wednesday 0-1, week 2 only
  CoursPlace(60, 2, E::Pose, Sem(1, 2), {g1});      // a room of the group: the group has one left
  TCadrePlacesLibres cadre;
  cadre.placesParJour = 20;
  cadre.nombreJours = 6;
  cadre.duree = 2;
  cadre.voulues = Sem(1, 2);
  TCriteresSalles c;
  c.choix = 0;
  c.selection = {grande, petite, groupe};
  TPlacesLibres p(cadre);
  ParcourirSallesCandidates(c, p);
  auto salles = [&](uint32_t place) {
    std::vector<uint32_t> r;
    for (const TSallePlace& s : p.Place(place)) r.push_back(p.Salles()[s.ligne].salle);
    std::sort(r.begin(), r.end());
    return r;
  };
  EXPECT_EQ(salles(3), (std::vector<uint32_t>{petite, groupe, groupe})) << "A30 busy";
  EXPECT_EQ(salles(40), (std::vector<uint32_t>{grande, groupe, groupe})) << "C10 busy in one wanted week";
  ASSERT_EQ(p.Place(60).size(), 4u);
  for (const TSallePlace& s : p.Place(60))
    if (p.Salles()[s.ligne].salle == groupe) {
      EXPECT_EQ(s.disponible, 1u) << "one room of two left";
    }
  for (const TSallePlace& s : p.Place(0))
    if (p.Salles()[s.ligne].salle == grande) {
      EXPECT_EQ(s.score, 115u) << "A30: its course starts just after";
    }

  // Free at least one week: C10 is listed at Wednesday 0 with week 1 only.
  c.auMoinsUneSemaine = true;
  TPlacesLibres q(cadre);
  ParcourirSallesCandidates(c, q);
  bool vue = false;
  for (const TSallePlace& s : q.Place(40))
    if (q.Salles()[s.ligne].salle == petite) {
      vue = true;
      EXPECT_EQ(s.semaines, Sem(1, 1));
    }
  EXPECT_TRUE(vue);
  EXPECT_TRUE(q.CouvreVoulues(40)) << "the other rooms cover week 2";
}

TEST_F(RechercheSalles, FenetreDeRecherche) {
  AdministrateurConnecte administrateur;
  CoursPlace(2, 4, E::Pose, Sem(1, 30), {grande});
  CoursPlace(44, 4, E::Pose, Sem(1, 30), {salle});
  TFicRechercheSallesLibres f(nullptr, 7);
  EXPECT_TRUE(f.CreationCours()) << "from the room list a course is to be created";
  f.resize(900, 620);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.SetDuree(4);
  f.SetCapacite(20);
  f.SetSemainesVoulues(Sem(1, 2));
  f.SetChoixSalles(2);
  EXPECT_FALSE(f.GrilleSalles()->isEnabled());
  // The day grid on the right, 5 pixels from the edge, over the height but
  // for its title; the criteria and the rooms' lists on its left.
  const QRect grille = f.GrilleSalles()->geometry();
  EXPECT_EQ(grille.right(), f.width() - 1 - 5);
  EXPECT_LE(grille.top(), 30);
  EXPECT_EQ(grille.bottom(), f.height() - 1 - 4);
  EXPECT_GT(grille.left(), f.BoutonRechercher()->mapTo(&f, f.BoutonRechercher()->rect().topRight()).x());
  EXPECT_GT(grille.left(), f.ListeSemaines()->geometry().right());
  EXPECT_GT(grille.left(), f.BoutonPlacer()->geometry().right()) << "the button under the lists";
  EXPECT_EQ(f.BoutonPlacer()->geometry().top() - f.ListeCumul()->geometry().bottom() - 1, 10)
      << "the cumulated weeks 10 pixels above the button";
  QTest::mouseClick(f.BoutonRechercher(), Qt::LeftButton);
  ASSERT_NE(f.Resultats(), nullptr);
  EXPECT_TRUE(f.Resultats()->Trouve());
  EXPECT_TRUE(f.GrilleSalles()->isEnabled());
  EXPECT_FALSE(f.BoutonRechercher()->isEnabled());
  // Monday 2 (a course of 4 places): A30 is busy; B12, D40 (40 seats) and
  // the group's rooms are free; C10 is too small.
  EXPECT_EQ(f.Cellule(0, 2).nombre, 4u);
  EXPECT_EQ(f.Cellule(0, 17).nombre, 0u) << "a course of 4 places cannot start at slot 17";
  EXPECT_EQ(f.Cellule(0, 17).couleur, 0x00E1E1E1u) << "covered by an earlier start";

  // The planner clicks Monday slot 2 on the day grid.
  TGrille* cellules = f.GrilleSalles()->findChild<TGrille*>();
  ASSERT_NE(cellules, nullptr);
  const TRect r = f.GrilleSalles()->RectangleCellule({0, 2});
  QTest::mouseClick(cellules, Qt::LeftButton, Qt::NoModifier, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
  EXPECT_EQ(f.PlaceChoisie(), 2u);
  TKvdStringList* salles = f.ListeSalles()->Liste();
  TKvdStringList* semaines = f.ListeSemaines()->Liste();
  ASSERT_EQ(salles->RowCount() - salles->FixedRows(), 4);
  EXPECT_EQ(semaines->RowCount() - semaines->FixedRows(), 4) << "the editors' list row for row";
  for (const char* id : {"1", "2", "4", "5"}) EXPECT_GE(f.ListeSalles()->IndiceColonne(id), 0) << id;
  EXPECT_EQ(f.ListeSalles()->LargeurColonneNommee("2"), 90);
  EXPECT_EQ(f.ListeSemaines()->LargeurColonneNommee("3"), 475);
  EXPECT_EQ(f.Cellule(0, 3).couleur, 0x000000FFu) << "the chosen span in red: every wanted week covered";
  EXPECT_FALSE(f.BoutonPlacer()->isEnabled());
  auto cellule = [](TQLSkinListe* l, const char* id, int32_t rang) {
    return l->Liste()->RectangleCellule(l->PositionAffichageColonne(l->IndiceColonne(id)) - 1,
                                        l->Liste()->FixedRows() + rang);
  };
  // Each room has its own week editor laid over its row's cell.
  for (size_t i = 0; i < 4; ++i) {
    TQLSkinCustomDomaine* e = f.EditeurSalle(i);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible()) << i;
    EXPECT_TRUE(cellule(f.ListeSemaines(), "3", int32_t(i)).contains(e->geometry())) << i;
  }
  const uint32_t premiere = f.Resultats()->Salles()[f.SallesAffichees()[0].ligne].salle;
  QTest::mouseClick(salles->viewport(), Qt::LeftButton, Qt::NoModifier, cellule(f.ListeSalles(), "2", 0).center());
  EXPECT_TRUE(f.Resultats()->Salles()[f.SallesAffichees()[0].ligne].coche) << "a click on its name ticks the room";
  EXPECT_EQ(f.Resultats()->Salles()[f.SallesAffichees()[0].ligne].salle, premiere) << "the rows keep their order";
  EXPECT_TRUE(f.BoutonPlacer()->isEnabled()) << "a ticked room with weeks";
  EXPECT_EQ(f.TexteCumul().left(3).toStdString(), "11 ");
  // The cumulated row: the ticked room's weeks, their counts as its text,
  // its editor over the row's cell.
  ASSERT_NE(f.DomaineCumul(), nullptr);
  EXPECT_EQ(f.DomaineCumul()->Domaine().Semaines(), Sem(1, 2));
  EXPECT_EQ(QString::fromStdString(f.DomaineCumul()->TexteDomaine()).left(3).toStdString(), "11 ");
  EXPECT_TRUE(f.DomaineCumul()->isVisible());
  EXPECT_TRUE(cellule(f.ListeCumul(), "3", -f.ListeCumul()->Liste()->FixedRows()).contains(f.DomaineCumul()->geometry()));
  // The ticked room's editor is edited within its free weeks, the others
  // are read-only.
  auto* editeur = f.EditeurSalle(0);
  ASSERT_NE(editeur, nullptr);
  EXPECT_EQ(editeur->Domaine().Semaines(), Sem(1, 2));
  EXPECT_FALSE(editeur->DomaineActif().EstVide());
  auto* autre = f.EditeurSalle(1);
  ASSERT_NE(autre, nullptr);
  EXPECT_TRUE(autre->DomaineActif().EstVide()) << "an unticked room's weeks are not edited";
  // A second click on the capacity cell unticks it, a third ticks it again.
  QTest::mouseClick(salles->viewport(), Qt::LeftButton, Qt::NoModifier, cellule(f.ListeSalles(), "5", 0).center());
  EXPECT_FALSE(f.Resultats()->Salles()[f.SallesAffichees()[0].ligne].coche);
  EXPECT_FALSE(f.BoutonPlacer()->isEnabled());
  QTest::mouseClick(salles->viewport(), Qt::LeftButton, Qt::NoModifier, cellule(f.ListeSalles(), "2", 0).center());
  ASSERT_TRUE(f.Resultats()->Salles()[f.SallesAffichees()[0].ligne].coche);
  editeur = f.EditeurSalle(0);
  editeur->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(Sem(1, 1) | Sem(40, 40)));
  editeur->SurPostModificationDomaine(editeur);
  EXPECT_EQ(f.TexteCumul().left(3).toStdString(), "10 ") << "week 2 left out; week 40 is not free";
  EXPECT_TRUE(f.BoutonPlacer()->isEnabled());
  editeur->SetDomaine({});
  editeur->SurPostModificationDomaine(editeur);
  EXPECT_FALSE(f.BoutonPlacer()->isEnabled()) << "no week kept, nothing to place";
  editeur->SetDomaine(TypeDomaineHebdomadaire::DepuisEntier64(Sem(1, 2)));
  editeur->SurPostModificationDomaine(editeur);
  QTest::qWait(20);
  EXPECT_FALSE(f.ListeCochesADroite()->isVisible()) << "every row in view: the ticks stand once";
  EXPECT_TRUE(vt::essai::GarderCapture(f.grab(), "shots-M/salles_libres.png"));

  // Lists lower than their rows: the wheel over the editors scrolls both
  // lists together, the editors laid again over the rows now in view.
  f.resize(900, 400);
  QApplication::processEvents();
  ASSERT_LT(semaines->VisibleRowCount(), semaines->RowCount() - semaines->FixedRows()) << "rows out of view";
  EXPECT_TRUE(f.ListeCochesADroite()->isVisible()) << "the ticks again right of the editors";
  const QPoint milieu = semaines->viewport()->rect().center();
  QWheelEvent molette(milieu, semaines->viewport()->mapToGlobal(milieu), {}, {0, -120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
  QApplication::sendEvent(semaines->viewport(), &molette);
  QApplication::processEvents();
  ASSERT_GT(semaines->LigneHaut(), semaines->FixedRows());
  EXPECT_EQ(salles->LigneHaut(), semaines->LigneHaut()) << "the rooms follow the editors";
  EXPECT_EQ(f.ListeCochesADroite()->Liste()->LigneHaut(), semaines->LigneHaut()) << "so do the ticks on the right";
  const size_t haut = size_t(semaines->LigneHaut() - semaines->FixedRows());
  EXPECT_FALSE(f.EditeurSalle(0)->isVisible()) << "the first row is out of view";
  EXPECT_TRUE(f.EditeurSalle(haut)->isVisible());
  EXPECT_TRUE(cellule(f.ListeSemaines(), "3", int32_t(haut)).contains(f.EditeurSalle(haut)->geometry()));
  vt::essai::GarderCapture(f.grab(), "shots-M/salles_libres_defilees.png");
  f.resize(900, 620);

  // A course that would run past the day's end chooses no place.
  EXPECT_FALSE(f.ChoisirPlace(18));
  EXPECT_EQ(f.PlaceChoisie(), PlaceNonChoisie);
  // Empty wanted weeks: nothing is searched.
  f.SetSemainesVoulues(0);
  EXPECT_FALSE(f.Rechercher());
  EXPECT_TRUE(f.BoutonRechercher()->isEnabled());
}

TEST_F(RechercheSalles, SansCoursAPlacer) {
  TFicRechercheSallesLibres f(nullptr, 8);
  EXPECT_FALSE(f.CreationCours());
  f.Actualiser(1);
  EXPECT_TRUE(f.Message()->isVisibleTo(&f)) << "no course in the sheet";
  EXPECT_FALSE(f.Rechercher());
  // Placing: the titles name the course's criteria and rooms.
  for (auto [nom, texte] : {std::pair{"LabelCritereRecherche", " Critères de recherche du cours"},
                            std::pair{"LabelChoixSalles", " Choix des salles du cours"}}) {
    auto* titre = f.findChild<TQLSkinPanelTitre*>(nom);
    ASSERT_NE(titre, nullptr) << nom;
    EXPECT_EQ(titre->Caption().toStdString(), texte);
  }
}

// From the booking requests: one request the user may answer is searched
// for; none, several, or one he may not answer leave the message.
TEST_F(RechercheSalles, DemandesDeReservationSelectionnees) {
  struct TCas {
    std::vector<uint32_t> demandes;
    const char* message;
  };
  for (const TCas& c : {TCas{{}, "Sélectionnez une demande de réservation dans la liste"},
                        TCas{{3, 4}, "La recherche ne porte que sur une seule demande de réservation"},
                        TCas{{3}, "Sélectionnez une demande de réservation dans la liste"}}) {
    TFicRechercheSallesLibres::DemandesSelectionnees() = [&] { return c.demandes; };
    TFicRechercheSallesLibres f(nullptr, 10);
    EXPECT_FALSE(f.CreationCours());
    f.Actualiser(1);
    EXPECT_TRUE(f.Message()->isVisibleTo(&f));
    EXPECT_EQ(f.Message()->text().toStdString(), c.message);
    EXPECT_EQ(f.DemandeCherchee(), 0u);
    EXPECT_FALSE(f.Rechercher());
  }
  TFicRechercheSallesLibres::DemandesSelectionnees() = nullptr;
}

}  // namespace
}  // namespace vt::essai

namespace vt::essai {
namespace {

// The rubric tree of the free-room search: the room families that have
// sub-families, a booking request's rubrics ticked at first.
class RubriquesSalles : public RechercheSalles {
 protected:
  void EnregistrerAutresTables() override {
    RechercheSalles::EnregistrerAutresTables();
    EnregistrerTablesFamillesEtEleves();
  }
  uint32_t Famille(const std::string& nom, TypeGenresFamilles genres) {
    TypeFamilleXi f;
    InitialiserFamille(f);
    f.Nom.Definir(nom);
    f.Genres = genres;
    uint32_t n = 0;
    return Table("FAMILLE")->CreerArticle(&f, n) ? 0 : n;
  }
  uint32_t SousFamille(uint32_t famille, const std::string& nom) {
    TypeSousFamilleXi s;
    InitialiserSousFamille(s);
    s.Famille = famille;
    s.Nom.Definir(nom);
    uint32_t n = 0;
    return Table("SOUSFAMILLE")->CreerArticle(&s, n) ? 0 : n;
  }
};

TEST_F(RubriquesSalles, ArbreDesFamillesDeSalles) {
  TFicRechercheSallesLibres f(nullptr, 7);
  f.RemplirRubriques({});
  EXPECT_FALSE(f.Rubriques()->isEnabled()) << "no room family: the tree stays unused";
  EXPECT_TRUE(f.RubriquesCochees().empty());

  const uint32_t equipement = Famille("Equipement", TypeGenresFamilles{GF_Salles});
  const uint32_t video = SousFamille(equipement, "Vidéo");
  const uint32_t son = SousFamille(equipement, "Son");
  Famille("Vide", TypeGenresFamilles{GF_Salles});  // without sub-family: no folder
  const uint32_t matieres = Famille("Domaines", TypeGenresFamilles{GF_Matieres});
  SousFamille(matieres, "Lettres");  // not a room family
  f.RemplirRubriques({son});
  EXPECT_TRUE(f.Rubriques()->isEnabled());
  EXPECT_EQ(f.Rubriques()->Arbre()->topLevelItemCount(), 1);
  std::vector<int32_t> valeurs = f.Rubriques()->Valeurs();
  std::sort(valeurs.begin(), valeurs.end());
  std::vector<int32_t> attendues{int32_t(video), int32_t(son)};
  std::sort(attendues.begin(), attendues.end());
  EXPECT_EQ(valeurs, attendues);
  EXPECT_EQ(f.RubriquesCochees(), (std::vector<uint32_t>{son})) << "the request's rubric ticked";
  f.Rubriques()->ModifierValeurNoeud(int32_t(video), true);
  EXPECT_EQ(f.RubriquesCochees().size(), 2u);
  f.resize(900, 700);
  f.show();
  QTest::qWait(20);
  vt::essai::GarderCapture(f.grab(), "shots-M/salles_libres_rubriques_vides.png");
  f.Actualiser(1);
  EXPECT_TRUE(f.Rubriques()->isEnabled());
  vt::essai::GarderCapture(f.grab(), "shots-M/salles_libres_rubriques.png");
}

}  // namespace
}  // namespace vt::essai
