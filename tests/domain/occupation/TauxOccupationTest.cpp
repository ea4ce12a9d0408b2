// Occupation volumes and rates over a real base (Monday to Friday, 20 places
// of 30 minutes a day): placed, unplaced, holiday and excluded-place cases,
// the texts, room-group peaks, the stored values and the resources a change
// marks as stale.

#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "data/commun/PortsTables.h"
#include "base/parametres/ParametresConfiguration.h"
#include "data/disponibilites/SupDisponibilite.h"
#include "data/familles/SupRelationFamille.h"
#include "data/joursferies/SupJourFerie.h"
#include "domain/cours/Cours.h"
#include "domain/occupation/TauxOccupation.h"
#include "domain/relations/SupRelationCours.h"
#include "foundation/services/CrochetsEcrans.h"
#include "tests/domain/occupation/BaseSemainesOuvrees.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;
using G = TypeGenreRessource;

class TauxOccupation : public BaseSemainesOuvrees {
 protected:
  void EnregistrerAutresTables() override {
    EnregistrerTableJoursFeries();
    BaseSemainesOuvrees::EnregistrerAutresTables();
    EnregistrerTablesDisponibilites();
  }
  void SetUp() override {
    BaseSemainesOuvrees::SetUp();
    PlacesNonComptabilisees().fill(0);
    selection_ = ParametresUtilisateur().SemainesSelectionnees();
    ReinitialiserRessourcesAMettreAJour();
  }
  void TearDown() override {
    PlacesNonComptabilisees().fill(0);
    ParametresUtilisateur().DefinirSemainesSelectionnees(selection_);
    ParametresUtilisateur().DefinirOccupationJoursFeries(false);
    ReinitialiserRessourcesAMettreAJour();
    InstallerPortsTables({});
    InstallerPortDisponibilites({});
    CrochetsCours().RafraichirRessourcesDuCours = nullptr;
    InstallerCalculTauxOccupationRessources({});
    InstallerRafraichissementJoursFeries({});
    InstallerMiseAJourClassementMatiere({});
    InstallerPortsConfiguration({});
    BaseSemainesOuvrees::TearDown();
  }
  // The weekday (1 Monday) of week n is a holiday.
  void Ferie(int32_t jour, int semaine) {
    TypeJourFerieXi j;
    InitialiserJourFerie(j);
    j.DateDebut = j.DateFin = TJourVT::DateJourSemaine(jour, semaine, TTempsVT::PremiereDate());
    uint32_t numero = 0;
    ASSERT_FALSE(Table("JOURFERIE")->CreerArticle(&j, numero));
  }
  void Indisponible(uint32_t ressource, uint32_t debut, uint32_t fin, uint64_t semaines) {
    TypeDisponibiliteXi d{};
    d.Article = ressource;
    d.Genre = GRDisponibilite;
    d.PlaceDebut = debut;
    d.PlaceFin = fin;
    d.Domaine = semaines;
    uint32_t n = 0;
    EXPECT_FALSE(Table("DISPONIBILITERESSOURCE")->CreerArticle(&d, n));
  }
  static TypeCoursXi Lu(uint32_t cours) {
    TypeCoursXi c{};
    EXPECT_TRUE(TCours::Lire(cours, c));
    return c;
  }
  static TypeRessourceXi Ressource(uint32_t n) {
    TypeRessourceXi r{};
    EXPECT_TRUE(TRessource::Lire(n, r));
    return r;
  }
  // Excludes every place of the week but the first n (Monday's first places).
  static void ExclureSaufLesPremieres(uint32_t n) {
    for (uint32_t p = n; p < TaillePlacesNonComptabilisees; ++p)
      MarquerPlaceNonComptabilisee(PlacesNonComptabilisees(), p, true);
  }
  D selection_;
};

// A placed course of 3 places (90 minutes) over 10 weeks, Monday of two of
// them a holiday; an unplaced one of 2 places × 5 weeks spread over 7
// potential weeks (300 minutes: 43 on the first 6 weeks, 42 on the 7th).
TEST_F(TauxOccupation, VolumesDesCoursPlacesNonPlacesEtFeries) {
  Ferie(1, 12);
  Ferie(1, 15);
  const uint32_t place = Cours(Sem(10, 19), Sem(10, 19), TypeEtatCours::Pose, false, 4);
  ModifierCours(place, [](TypeCoursXi& c) { c.duree = 3; });
  const uint32_t libre = Cours(0, Sem(20, 26));
  ModifierCours(libre, [](TypeCoursXi& c) { c.nombreSemaines = 5; });
  const uint32_t sansPotentiel = Cours(0, 0);
  ModifierCours(sansPotentiel, [](TypeCoursXi& c) { c.nombreSemaines = 5; });

  TypeOptionsOccupation sans, avec;
  avec.joursFeries = true;
  struct Cas {
    uint32_t cours;
    D semaines;
    bool nonPlaces;
    const TypeOptionsOccupation& options;
    int64_t minutes;
  } cas[] = {
      {place, DomainePlein, true, sans, 720},
      {place, DomainePlein, true, avec, 900},
      {place, D::Plage(12, 12), true, sans, 0},
      {place, D::Plage(1, 10), true, sans, 90},
      {libre, DomainePlein, true, sans, 300},
      {libre, DomainePlein, false, sans, 0},
      {libre, D::Plage(20, 20), true, sans, 43},
      {libre, D::Plage(26, 26), true, sans, 42},
      {libre, D::Plage(25, 30), true, sans, 85},  // weeks beyond its potential ones count none
      {sansPotentiel, DomainePlein, true, sans, 0},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(VolumeCoursSurSemaines(Lu(c.cours), c.semaines, c.nonPlaces, c.options), c.minutes)
        << c.cours << " " << DerniereSemaineDomaine(c.semaines);
  EXPECT_EQ(MinutesCoursNonPlaceSemaine(Lu(libre), 21), 43);
  EXPECT_EQ(MinutesCoursNonPlaceSemaine(Lu(sansPotentiel), 21), 0);

  // Monday's 6th place (slot 5) left out: 30 minutes less in each counted week.
  MarquerPlaceNonComptabilisee(PlacesNonComptabilisees(), 5, true);
  EXPECT_EQ(VolumeOccupeCoursSurSemaines(Lu(place), DomainePlein, sans), 720 - 8 * 30);
  EXPECT_EQ(VolumeOccupeCoursSurSemaines(Lu(place), DomainePlein, avec), 900 - 10 * 30);
  EXPECT_EQ(VolumeDureeSurSemaines(D::Plage(1, 4), 3), 360);
  EXPECT_EQ(VolumeDureeSurSemaines(D{}, 3), 0);
}

// Rates over 4 available places (2 hours = 7,200 seconds): 3 minutes give
// 2.5, written 2; 21 minutes 17.5, written 18; no place at all gives "-".
TEST_F(TauxOccupation, TextesTauxEtDurees) {
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  const D semaine = D::Plage(10, 10);
  TypeOptionsOccupation o;
  ExclureSaufLesPremieres(4);
  EXPECT_EQ(NombrePlacesDisponibles(ada, semaine, o), 4);
  EXPECT_EQ(TexteTauxOccupation(ada, 3, semaine, 1, "", false, false, o), "  2 %");
  EXPECT_EQ(TexteTauxOccupation(ada, 21, semaine, 1, "", false, false, o), " 18 %");
  EXPECT_EQ(TexteTauxOccupation(ada, 75, semaine, 0, "h", false, false, o), "1h15/2h00");
  EXPECT_EQ(TexteTauxOccupation(ada, 75, semaine, 2, "h", false, true, o), "1,25");
  ExclureSaufLesPremieres(0);
  EXPECT_EQ(TexteTauxOccupation(ada, 3, semaine, 1, "", false, false, o), "-");

  EXPECT_EQ(SecondesVersTexteMinutes(90 * 60 + 31, " "), "1 31");
  EXPECT_EQ(SecondesVersTexteMinutes(90 * 60 + 30, "h"), "1h30");
  const std::string hint = TexteHintTauxOccupation(true, true, o);
  EXPECT_NE(hint.find("\r\n"), std::string::npos);
  EXPECT_NE(hint.find(" - "), std::string::npos);
}

// In partial mode a week whose unavailable and excluded places cover every
// place adds nothing; maxima cap what a week adds.
TEST_F(TauxOccupation, PlacesDisponiblesEnModePartiel) {
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  TypeOptionsOccupation o;
  o.surTotalite = false;
  MarquerPlaceNonComptabilisee(PlacesNonComptabilisees(), 0, true);  // Monday's first place
  Indisponible(ada, 1, 99, Sem(10, 10));
  Indisponible(ada, 20, 99, Sem(11, 11));
  EXPECT_EQ(NombrePlacesIndisponibles(ada, D::Plage(10, 10), o), 99 - 0);
  EXPECT_EQ(NombrePlacesDisponibles(ada, D::Plage(10, 10), o), 0);
  EXPECT_EQ(NombrePlacesDisponibles(ada, D::Plage(11, 11), o), 19);
  EXPECT_EQ(NombrePlacesDisponibles(ada, D::Plage(12, 12), o), 99);
  TypeRessourceXi r = Ressource(ada);
  r.maxHeuresHebdo = 10;
  ASSERT_FALSE(Ressources()->ModifierArticle(ada, &r));
  EXPECT_EQ(NombrePlacesDisponibles(ada, D::Plage(11, 12), o), 20);
}

// The stored values: period then year (or the reverse with the annual
// contribution), a father course adding nothing, its son counting; a room
// group keeps its peak of rooms used at once, written "%2d".
TEST_F(TauxOccupation, ValeursStockeesEtPics) {
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  const uint32_t pere = Cours(Sem(10, 11), Sem(10, 11), TypeEtatCours::Pose, false, 4);
  const uint32_t fils = Cours(Sem(10, 13), Sem(10, 13), TypeEtatCours::Pose, false, 24);
  LierFils(pere, fils);
  Relation(pere, ada, Sem(1, 52));
  Relation(fils, ada, Sem(1, 52));
  ParametresUtilisateur().DefinirSemainesSelectionnees(D::Plage(10, 11));
  RecalculerVolumesRessource(ada);
  EXPECT_EQ(+Ressource(ada).total1, 120u);  // the period: 2 weeks of 60 minutes
  EXPECT_EQ(+Ressource(ada).total2, 240u);  // the year
  EXPECT_EQ(+Ressource(ada).prof.serviceFait, 120);
  TypePortsTables ports;
  ports.ApportEnAnnuel = [] { return true; };
  InstallerPortsTables(ports);
  RecalculerVolumesRessource(ada);
  EXPECT_EQ(+Ressource(ada).total1, 240u);
  EXPECT_EQ(+Ressource(ada).total2, 120u);

  const uint32_t a = Salle("Amphi A");
  const uint32_t b = Salle("Amphi B");
  const uint32_t groupe = Salle("Amphis", 2);
  ASSERT_NE(Lier(groupe, a), 0u);
  ASSERT_NE(Lier(groupe, b), 0u);
  for (uint32_t salle : {a, b}) Relation(Cours(Sem(10, 10), Sem(10, 10), TypeEtatCours::Pose, false, 4), salle, Sem(1, 52));
  RecalculerVolumesRessource(groupe);
  EXPECT_EQ(+Ressource(groupe).total1, 2u);
  EXPECT_EQ(TexteTauxOccupation(groupe, 2, DomainePlein, 1, "", false, false, {}), " 2");
  EXPECT_EQ(VolumeRessourceSemaine(10, groupe), 2);
  EXPECT_EQ(VolumeRessourceSemaine(11, groupe), 0);
  EXPECT_EQ(VolumeRessourceSemaine(10, a), 60);
}

// The week volume of a ghost text leaves holidays out without touching the
// user's choice.
TEST_F(TauxOccupation, FantomeSansJoursFeriesNiChangementDePreference) {
  Ferie(1, 10);
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  Relation(Cours(Sem(10, 11), Sem(10, 11), TypeEtatCours::Pose, false, 4), ada, Sem(1, 52));
  ParametresUtilisateur().DefinirOccupationJoursFeries(true);
  ParametresUtilisateur().MarquerModifie(false);
  EXPECT_EQ(VolumeRessourceSemaine(10, ada), 0);
  EXPECT_EQ(VolumeRessourceSemaine(11, ada), 60);
  EXPECT_EQ(TexteInfoFantomeVolume(11, ada), SupConstVolumeHoraire.Texte() + " : 1 00");
  EXPECT_TRUE(ParametresUtilisateur().OccupationJoursFeries());
  EXPECT_FALSE(ParametresUtilisateur().EstModifie());
}

// A moved course marks only its own resources; a row recomputes a waiting
// resource once; the program's recalculation recomputes every one.
TEST_F(TauxOccupation, UnCoursDeplaceNeMarqueQueSesRessources) {
  int ecrans = 0;  // what the screens installed before keeps running after the values
  InstallerCalculTauxOccupationRessources([&ecrans] { ++ecrans; });
  InstallerTauxOccupation();
  const uint32_t ada = Creer(G::Professeur, "Ada", "ADA");
  const uint32_t bob = Creer(G::Professeur, "Bob", "BOB");
  const uint32_t c1 = Cours(Sem(10, 11), Sem(10, 11), TypeEtatCours::Pose, false, 4);
  Relation(c1, ada, Sem(1, 52));
  Relation(Cours(Sem(10, 11), Sem(10, 11), TypeEtatCours::Pose, false, 44), bob, Sem(1, 52));
  CalculerTauxOccupationRessources();
  EXPECT_EQ(RessourcesAMettreAJour().Ressources.Nombre, 0u);
  EXPECT_EQ(+Ressource(ada).total2, 120u);
  EXPECT_EQ(ecrans, 1);

  ModifierCours(c1, [](TypeCoursXi& c) {
    c.place = 24;
    c.domaineCours.semaines = c.domainePotentiel.semaines = D::Plage(10, 12);
  });
  EXPECT_TRUE(ContientIndice(RessourcesAMettreAJour().Ressources, ada));
  EXPECT_FALSE(ContientIndice(RessourcesAMettreAJour().Ressources, bob));
  MettreAJourRessourceSiNecessaire(ada);
  EXPECT_EQ(+Ressource(ada).total2, 180u);
  EXPECT_EQ(RessourcesAMettreAJour().Ressources.Nombre, 0u) << "its own write marks nothing";
  MettreAJourRessources(false);
  EXPECT_EQ(RessourcesAMettreAJour().Ressources.Nombre, 0u);

  // A holiday concerns every resource.
  Ferie(2, 20);
  EXPECT_TRUE(ContientIndice(RessourcesAMettreAJour().Ressources, ada));
  EXPECT_TRUE(ContientIndice(RessourcesAMettreAJour().Ressources, bob));
}

}  // namespace
}  // namespace vt::essai
