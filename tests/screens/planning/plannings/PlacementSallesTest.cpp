// Placing the course of the course sheet from the free-room search: the
// ticked rooms join the course and the course takes the chosen place, in one
// user operation; a refused place keeps the rooms and says so.

#include <gtest/gtest.h>

#include <QComboBox>
#include <algorithm>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "services/impl/ServiceCours.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "tests/ui/grid/week/BasePlacement.h"
#include "tests/Captures.h"

namespace vt::essai {
namespace {

// Fixture for tests that drive the free-room search window without showing it. The course sheet,
// the user parameters, the site activation and the static hooks are global, so a change made to
// them outlives the window, and each test or TearDown has to put it back.
class PlacementSalles : public BasePlacement {
 protected:
  void SetUp() override {
    // The base fixture is set up first and torn down last, so the room is created and the sheet
    // emptied while its data still exist.
    BasePlacement::SetUp();
    grande = Salle("A30", 1, 30);
    ParametresUtilisateur().DefinirSemainesSelectionnees(TypeDomaineHebdomadaire::Plage(1, 30));
  }
  void TearDown() override {
    FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    ReinitialiserParametresUtilisateur();
    BasePlacement::TearDown();
  }
  void Charger(uint32_t cours) {
    // Resets the sheet to the same weeks, 1 to 30, that SetUp selects. Tests call this before the
    // window's Actualiser, which takes its course from the sheet.
    FicheCours().Initialiser(TypeDomaineHebdomadaire::Plage(1, 30));
    FicheCours().ChargerCours(cours, true, false);
  }
  // Walks the course's relations and keeps the resources whose kind is a room. The callback gets
  // no argument: it reads the current relation, which is why the number is copied out at once.
  // Callers compare the whole vector, so an extra room fails the test as surely as a missing one.
  std::vector<uint32_t> Salles(uint32_t cours) {
    std::vector<uint32_t> r;
    ParcourirRelationsDuCours(
        cours,
        [&] {
          if (TRessource::Genre(RelationCoursCourante().ressource) == G::Salle) r.push_back(RelationCoursCourante().ressource);
          return false;
        },
        true);
    return r;
  }
  // Ticks the room in the list of the chosen place.
  static bool Cocher(TFicRechercheSallesLibres& f, uint32_t salle) {
    // Two indexes are in play: i is the position in the displayed list, while ligne is the row in
    // the search results, where the room number is held. BasculerSalle takes the displayed
    // position.
    for (size_t i = 0; i < f.SallesAffichees().size(); ++i)
      if (f.Resultats()->Salles()[f.SallesAffichees()[i].ligne].salle == salle) {
        f.BasculerSalle(static_cast<int32_t>(i));
        // Leaves straight after the tick, because ticking may reorder the displayed list and i
        // would then point at another room.
        return true;
      }
    return false;
  }
  uint32_t grande = 0;
};

TEST_F(PlacementSalles, PlaceLeCoursAvecLaSalleCochee) {
  const uint32_t c = CoursDe30(0, 2, E::APoser);
  Charger(c);
  TFicRechercheSallesLibres f(nullptr, 8);
  f.Actualiser(1);
  ASSERT_EQ(f.CoursCherche(), c);
  EXPECT_EQ(f.Duree(), 2u);
  f.SetChoixSalles(2);
  ASSERT_TRUE(f.Rechercher());
  ASSERT_TRUE(f.ChoisirPlace(6));
  ASSERT_FALSE(f.SallesAffichees().empty());
  ASSERT_TRUE(Cocher(f, grande));
  ASSERT_TRUE(f.PlacerCours());
  ASSERT_EQ(f.CoursCherche(), c) << "the sheet holds the course placed";
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(c, x));
  EXPECT_EQ(x.place, 6u);
  EXPECT_TRUE(EstPlace(x.etat));
  EXPECT_EQ(Salles(c), (std::vector<uint32_t>{grande}));
}

TEST_F(PlacementSalles, SiteSeulementAvecLaGestionDesSites) {
  const uint32_t c = CoursDe30(0, 2, E::APoser);
  Charger(c);
  TFicRechercheSallesLibres f(nullptr, 8);
  f.Actualiser(1);
  // The window is never shown, so isVisible would be false in any case; isVisibleTo tells whether
  // the combo would appear if its window did.
  EXPECT_FALSE(f.ComboSite()->isVisibleTo(&f)) << "no site management: no site to choose";
  EXPECT_EQ(f.SiteChoisi(), 0u);

  TParametresSite* parametres = Nouveau<TParametresSite>(base_.get());
  base_->DictionnaireParametres()->Ajouter(parametres);
  ASSERT_TRUE(Sites().ModifierActivation(TypeGenreActivation::ToutMoment, true));
  // The same window is refreshed, which shows that the site choice follows the activation without
  // building a new window.
  f.Actualiser(1);
  EXPECT_TRUE(f.ComboSite()->isVisibleTo(&f));
  ASSERT_GE(f.ComboSite()->count(), 1);
  EXPECT_EQ(f.ComboSite()->itemText(0).toStdString(), "Tous");
  EXPECT_EQ(f.SiteChoisi(), 0u) << "a course without a site: all sites";
  f.resize(900, 600);
  vt::essai::GarderCapture(f.grab(), "x72_salles_site.png");
  // Every room: the base's rooms are not in the rooms' list extraction.
  f.SetChoixSalles(2);
  ASSERT_TRUE(f.Rechercher());
  Sites().ModifierActivation(TypeGenreActivation::Aucune, true);
}

// With the room from SetUp, the capacities created here are 30, 10 and 50, in an order that is
// neither ascending nor descending, so the expected order has to come from the sort.
TEST_F(PlacementSalles, OrdreDesSallesSelonLeCritereDeLaListe) {
  Salle("B10", 1, 10);
  Salle("C50", 1, 50);
  const uint32_t c = CoursDe30(0, 2, E::APoser);
  Charger(c);
  TFicRechercheSallesLibres f(nullptr, 8);
  f.Actualiser(1);
  f.SetChoixSalles(2);
  // Lists the capacities in display order, going from the displayed entry to its result row, then
  // to the room record.
  const auto capacites = [&f] {
    std::vector<uint32_t> r;
    for (const TSallePlace& x : f.SallesAffichees()) {
      TypeRessourceXi salle{};
      TRessource::Lire(f.Resultats()->Salles()[x.ligne].salle, salle);
      r.push_back(static_cast<uint32_t>(salle.effectifSaisi));
    }
    return r;
  };
  // The criterion is a static hook shared by all windows, hence the reset to an empty function at
  // the end of the test.
  TFicRechercheSallesLibres::CritereTriSalles() = [] { return uint8_t(4); };
  ASSERT_TRUE(f.Rechercher());
  ASSERT_TRUE(f.ChoisirPlace(6));
  std::vector<uint32_t> v = capacites();
  ASSERT_GE(v.size(), 3u);
  // Reading backwards must give ascending values: 50, 30, 10 reversed is 10, 30, 50. Equal
  // capacities side by side are accepted.
  EXPECT_TRUE(std::is_sorted(v.rbegin(), v.rend())) << "largest capacity first";
  EXPECT_EQ(v.front(), 50u);

  // Criterion 1: a ticked room comes first at once.
  TFicRechercheSallesLibres::CritereTriSalles() = [] { return uint8_t(1); };
  // Choosing the same place again rebuilds the list under the new criterion before its last room
  // is picked.
  ASSERT_TRUE(f.ChoisirPlace(6));
  // The last room is taken so that finding it in front can only come from the tick. Its number is
  // kept rather than its position, which the tick changes.
  const uint32_t derniere = f.Resultats()->Salles()[f.SallesAffichees().back().ligne].salle;
  ASSERT_TRUE(Cocher(f, derniere));
  EXPECT_EQ(f.Resultats()->Salles()[f.SallesAffichees().front().ligne].salle, derniere);
  TFicRechercheSallesLibres::CritereTriSalles() = {};
}

TEST_F(PlacementSalles, PlaceRefuseeGardeLesSallesEtLeDit) {
  const uint32_t c = CoursDe30(0, 2, E::APoser);
  Charger(c);
  TFicRechercheSallesLibres f(nullptr, 8);
  f.Actualiser(1);
  f.SetChoixSalles(2);
  ASSERT_TRUE(f.Rechercher());
  ASSERT_TRUE(f.ChoisirPlace(6));
  ASSERT_TRUE(Cocher(f, grande));
  // The course service refuses the place.
  PortsServiceCours().SemainesPlaceRefusees = [](uint32_t, uint32_t, bool, bool, TypeEnsembleEtatCours) {
    return TypeDomaineHebdomadaire::MasqueSemaines;
  };
  // Emptied so that the last box read below comes from PlacerCours and not from an earlier step.
  boites.clear();
  EXPECT_FALSE(f.PlacerCours());
  ASSERT_FALSE(boites.empty());
  EXPECT_NE(boites.back().texte.find("Impossible de placer le cours"), std::string::npos) << boites.back().texte;
  EXPECT_NE(boites.back().texte.find("A30"), std::string::npos) << "the message names the room that stayed";
  // The room is attached even though PlacerCours returned false: the refusal does not undo the
  // room's addition, and the course itself stays unplaced.
  EXPECT_EQ(Salles(c), (std::vector<uint32_t>{grande}));
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(c, x));
  EXPECT_FALSE(EstPlace(x.etat));
  PortsServiceCours().SemainesPlaceRefusees = nullptr;
}

TEST_F(PlacementSalles, PrendLesSemainesVouluesPuisSuitLaListe) {
  // A course placed at 0 over weeks 1-30, wanted on weeks 1-4 at place 6.
  const uint32_t c = CoursDe30(0, 2, E::Pose);
  Charger(c);
  std::vector<std::pair<uint32_t, std::string>> suivis;
  // The hook records each call in a local vector captured by reference, so it must be cleared
  // before the test ends.
  TFicRechercheSallesLibres::ApresPlacement() = [&](uint32_t n, const std::string& a) { suivis.emplace_back(n, a); };
  TFicRechercheSallesLibres f(nullptr, 8);
  f.Actualiser(1);
  ASSERT_EQ(f.CoursCherche(), c);
  // Set after Actualiser has taken the course from the sheet, narrowing the 30 weeks of the course
  // to the four wanted.
  f.SetSemainesVoulues(Sem(1, 4));
  f.SetChoixSalles(2);
  ASSERT_TRUE(f.Rechercher());
  ASSERT_TRUE(f.ChoisirPlace(6));
  ASSERT_TRUE(Cocher(f, grande));
  boites.clear();
  ASSERT_TRUE(f.PlacerCours()) << (boites.empty() ? std::string() : boites.back().texte);
  // The number is read back from the window, since the course placed on weeks 1 to 4 need not be
  // the one first loaded; the checks below use this number and not c.
  const uint32_t place = f.CoursCherche();
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(place, x));
  EXPECT_EQ(x.place, 6u);
  EXPECT_TRUE(EstPlace(x.etat));
  EXPECT_EQ(x.domaineCours.semaines.Semaines(), Sem(1, 4)) << "the course keeps only the wanted weeks";
  ASSERT_EQ(suivis.size(), 1u);
  // The window was built with kind 8, so the display passed to the hook is the one the table below
  // gives for 8.
  EXPECT_EQ(suivis[0], std::make_pair(place, std::string("PRINCIPAL.COURS.GRILLEEDT")));
  TFicRechercheSallesLibres::ApresPlacement() = nullptr;

  // Pairs a window kind with the display to open after placing; kind 3 has none and yields an
  // empty string.
  struct Cas {
    int32_t genre;
    const char* affichage;
  };
  for (const Cas& k : std::vector<Cas>{{8, "PRINCIPAL.COURS.GRILLEEDT"},
                                       {10, "PRINCIPAL.DEMANDE.GRILLEEDT"},
                                       {7, "PRINCIPAL.SALLES.GRILLEEDT"},
                                       {3, ""}})
    EXPECT_EQ(AffichageApresPlacement(k.genre), k.affichage) << k.genre;
}

TEST_F(PlacementSalles, CreeLeCoursDepuisLesSalles) {
  // The booking subject, without code as the subject service creates it.
  TypeMatiereXi m;
  // The record is declared without an initialiser, so this must run before the label is set and
  // the record is written.
  InitialiserMatiere(m);
  // The label is what the window finds the subject by, so changing this text would break the
  // match.
  m.Libelle.Definir("Réservation de salles");
  uint32_t reservation = 0;
  // CreerArticle returns a value that tests false on success and puts the new record's number in
  // its second argument.
  ASSERT_FALSE(Table("MATIERE")->CreerArticle(&m, reservation));
  TFicRechercheSallesLibres f(nullptr, 7);
  // No course is loaded here, so the duration and weeks are given by hand and must turn up in the
  // course that PlacerCours creates.
  f.SetDuree(3);
  f.SetSemainesVoulues(Sem(1, 4));
  f.SetChoixSalles(2);
  ASSERT_TRUE(f.Rechercher());
  ASSERT_TRUE(f.ChoisirPlace(41));
  ASSERT_TRUE(Cocher(f, grande));
  boites.clear();
  ASSERT_TRUE(f.PlacerCours()) << (boites.empty() ? std::string() : boites.back().texte) << " course " << f.CoursCree();
  TypeCoursXi x{};
  ASSERT_TRUE(TCours::Lire(f.CoursCree(), x));
  EXPECT_EQ(x.matiere, reservation) << "the booking subject found by its name";
  EXPECT_EQ(x.place, 41u);
  EXPECT_EQ(x.duree, 3u);
  EXPECT_EQ(x.domaineCours.semaines.Semaines(), Sem(1, 4));
  EXPECT_EQ(Salles(f.CoursCree()), (std::vector<uint32_t>{grande}));
}

}  // namespace
}  // namespace vt::essai
