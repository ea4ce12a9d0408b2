// What the program does once its start has installed every layer's answers:
// a new base holds the defaults of its parameters, a new teacher the base's
// values, a course made from the sheet its unavailable places, a course read
// without duration a day's places, and a deleted resource takes with it what
// named it.

#include <gtest/gtest.h>

#include <cmath>

#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Grille.h"
#include "data/relations/RelationsCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/programmes/SupProgramme.h"
#include "domain/ParametresTaches.h"
#include "domain/ParametresTemps.h"
#include "domain/acces/AccesCours.h"
#include "domain/cours/Cours.h"
#include "domain/domaines/CreationCours.h"
#include "domain/occupation/Occupation.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "services/contrats/ServiceVT_Cours.h"
#include "services/contrats/ServiceVT_Matiere.h"
#include "services/contrats/ServiceVT_Professeur.h"
#include "services/contrats/ServiceVT_Programme.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "tests/app/ProgrammeEssai.h"

namespace vt {
namespace {

using TD = TypeDomaineHebdomadaire;

class CrochetsRemplis : public essai::ProgrammeSurDisque {
 protected:
  TListeProxiesServicesInvocables* Proxies() { return base_->ListeProxiesServices(); }
  uint32_t Professeur(const char* code) {
    uint32_t prof = 0;
    EXPECT_FALSE(ServiceProfesseurDeListe(Proxies())->Creer(code, code, "Jean", prof));
    return prof;
  }
  uint32_t Matiere() {
    uint32_t matiere = 0;
    EXPECT_FALSE(ServiceMatiereDeListe(Proxies())->Creer("MATH", "Mathématiques", matiere));
    return matiere;
  }
};

// Written and read back, a new base holds the defaults of every parameter
// set: its year starts on the Monday of this week, its exports have their
// file names, its lunch break and half day their places.
TEST_F(CrochetsRemplis, UneNouvelleBaseGardeLesValeursParDefautDeSesParametres) {
  ASSERT_FALSE(Relire());
  TNetBase* base = base_.get();
  const TParametresTemps* temps = ParametresTempsDe(base);
  ASSERT_NE(temps, nullptr);
  const double aujourdhui = std::floor(Maintenant());
  EXPECT_LE(temps->PremiereDate(), aujourdhui);
  EXPECT_GT(temps->PremiereDate(), aujourdhui - 7);

  const TParametresParametresTaches* taches = ParametresTachesDe(base);
  ASSERT_NE(taches, nullptr);
  EXPECT_EQ(taches->ExportSQL().NomFichier, "_VT_SQL.SQL");
  EXPECT_EQ(taches->ExportASCII().NomFichier, "EXPAUTO_CRS");

  const TParametresDemiPension* demiPension = ParametresDemiPensionDe(base);
  ASSERT_NE(demiPension, nullptr);
  EXPECT_EQ(demiPension->Debut, 8u);
  EXPECT_EQ(demiPension->Fin, 12u);
  EXPECT_EQ(demiPension->Duree, 2u);
  EXPECT_EQ(demiPension->GenresRessources, GenresDemiPensionParDefaut());
  // Labels from 8 o'clock, two places an hour: noon is place 8.
  EXPECT_EQ(demiPension->PlaceDemiJournee, 8u);

  const TParametresStatutProfesseur* statuts = ParametresStatutProfesseurDe(base);
  ASSERT_NE(statuts, nullptr);
  EXPECT_EQ(statuts->NbMoisParDefaut, 12);
}

// A new teacher takes the base's mobile prefix and months of work, and
// belongs to whoever created him.
TEST_F(CrochetsRemplis, UnNouveauProfesseurPrendLesValeursDeLaBase) {
  const uint32_t prof = Professeur("DUP");
  TypeRessourceXi r;
  ASSERT_TRUE(TRessource::Lire(prof, r));
  EXPECT_EQ(r.telephonePortableIndicatif.Texte(), "+33");
  EXPECT_EQ(r.prof.nombreMoisDeTravail, 12);
  EXPECT_EQ(r.proprietaire.EnChaine(), "SPR");
}

// A course entered on the sheet with unavailable places is created with them.
TEST_F(CrochetsRemplis, UnCoursDeLaFicheGardeSesPlacesIndisponibles) {
  TypeFicheCreationCours fiche;
  fiche.matiere = Matiere();
  fiche.duree = 2;
  fiche.effectif = 20;
  fiche.ressources = {{Professeur("DUP"), TD::Plage(1, 10)}};
  fiche.semainesCours = TD::Plage(1, 10);
  CreerOccupation(fiche.indisposCours);
  for (uint32_t place : {3u, 4u, 25u}) MarquerPlaceOccupation(fiche.indisposCours, place);
  const uint32_t avant = Nombre("COURS");
  ASSERT_TRUE(CreerCoursDeLaFiche(fiche, false));
  ASSERT_EQ(Nombre("COURS"), avant + 1);

  TypeOccupation lues;
  CreerOccupation(lues);
  LireDisponibilitesCours(lues, TypeGenreDisponibilite::GRDisponibilite);
  EXPECT_EQ(lues, fiche.indisposCours);
}

// A course stored without duration comes back with a day's places, failed.
TEST_F(CrochetsRemplis, UnCoursReluSansDureePrendUneJourneeEnEchec) {
  const uint32_t prof = Professeur("DUP");
  const TD s = TD::Plage(1, 10);
  uint32_t cours = 0;
  ASSERT_FALSE(ServiceCoursDeListe(Proxies())->Creer(Matiere(), 2, {prof}, {s}, true, s, s, 10, false, false, cours));
  TypeCoursXi c{};
  ASSERT_TRUE(TCours::Lire(cours, c));
  c.duree = 0;
  ASSERT_FALSE(base_->TableParNom("COURS")->ModifierArticle(cours, &c));

  ASSERT_FALSE(Relire());
  ASSERT_TRUE(TCours::Lire(cours, c));
  EXPECT_EQ(c.duree, PlacesParJour());
  EXPECT_EQ(c.etat, uint8_t(TypeEtatCours::EnEchec));
}

// A deleted teacher leaves no course relation and no programme behind.
TEST_F(CrochetsRemplis, UneRessourceSupprimeeEmporteCeQuiLaNomme) {
  const uint32_t prof = Professeur("DUP"), autre = Professeur("MAR");
  const TD s = TD::Plage(1, 10);
  uint32_t cours = 0, programme = 0;
  ASSERT_FALSE(
      ServiceCoursDeListe(Proxies())->Creer(Matiere(), 2, {prof, autre}, {s, s}, true, s, s, 10, false, false, cours));
  ASSERT_FALSE(ServiceProgrammeDeListe(Proxies())->Creer(prof, "Programme", programme));
  TCardinalDynArray liste;
  TRelationCours::RelationsDeLaRessource(prof, liste);
  ASSERT_EQ(liste.size(), 1u);
  ASSERT_EQ(ProgrammesDeLaRessource(prof, liste), 1u);

  ASSERT_FALSE(ServiceRessourceDeListe(Proxies())->Supprimer(prof));
  EXPECT_FALSE(TRessource::Existe(prof));
  liste.clear();
  TRelationCours::RelationsDeLaRessource(prof, liste);
  EXPECT_TRUE(liste.empty());
  EXPECT_EQ(ProgrammesDeLaRessource(prof, liste), 0u);
  // The course keeps its other teacher.
  liste.clear();
  TRelationCours::RelationsDuCours(cours, liste);
  EXPECT_EQ(liste.size(), 1u);
}

}  // namespace
}  // namespace vt
