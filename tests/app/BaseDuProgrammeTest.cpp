// A base of the program with every unit registered as at start-up, saved to
// disk and read again.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/Demarrage.h"
#include "base/creation/ParametrageCreation.h"
#include "base/parametres/ParametresConfiguration.h"
#include "base/parametres/ParametresDemiPension.h"
#include "base/temps/Grille.h"
#include "base/product/RegistresProduit.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "domain/ParametresTemps.h"
#include "domain/placement/Diagnostics.h"
#include "domain/sites/Sites.h"
#include "foundation/services/Patience.h"
#include "tests/data/tables/BaseTables.h"
#include "ui/grid/week/MeilleurePlaceGrille.h"

namespace vt {
namespace {

using G = TypeGenreRessource;

class BaseDuProgramme : public essai::BaseSurDisque {
 protected:
  void SetUp() override {
    essai::BaseSurDisque::SetUp();
    // Waits run plainly here, whatever screens an earlier test left installed.
    patiences_ = InstallerCrochetsPatience({});
    EnregistrerUnites();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(Chemin("Base.vlt"), {}, nullptr, nullptr);
  }
  void TearDown() override {
    base_.reset();
    OublierRegistresProduit();
    InstallerCrochetsPatience(patiences_);
    essai::BaseSurDisque::TearDown();
  }
  TCrochetsPatience patiences_;
  IPtr<IResultat> Relire() {
    base_->Enregistrer(nullptr);
    base_.reset();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    return base_->Lire(Chemin("Base.vlt"), {}, nullptr);
  }
  uint32_t SiteDeLaSalle(const std::string& nom) {
    EXPECT_TRUE(ChercherRessource(G::Salle, "", nom, "")) << nom;
    return XiRessource->salle.site;
  }

  TPossede<essai::TBaseTables> base_;
};

// A new room, and the default room, sit on the base's default site; both
// read back on it, with no error.
TEST_F(BaseDuProgramme, SallesReluesSurLeSiteParDefaut) {
  const uint32_t site = NumeroSiteParDefaut();
  ASSERT_NE(site, 0u);
  TypeRessourceXi r;
  InitialiserRessource(r, G::Salle, 30);
  r.nom.Definir("S101");
  uint32_t n = 0;
  ASSERT_FALSE(base_->TableParNom("RESSOURCE")->CreerArticle(&r, n));
  EXPECT_EQ(SiteDeLaSalle("S101"), site);
  ASSERT_TRUE(ChercherRessourceParDefautDuGenre(G::Salle));
  EXPECT_EQ(XiRessource->salle.site, site);

  IPtr<IResultat> erreurs = Relire();
  EXPECT_EQ(essai::Messages(erreurs.get()), "");
  EXPECT_EQ(SiteDeLaSalle("S101"), NumeroSiteParDefaut());
  ASSERT_TRUE(ChercherRessourceParDefautDuGenre(G::Salle));
  EXPECT_EQ(XiRessource->salle.site, NumeroSiteParDefaut());
  EXPECT_NE(NumeroSiteParDefaut(), 0u);
}

// What the grid dialog chose for a new base is what the base holds, and
// reads back from its file: its working days (Sunday too: 190 is Monday to
// Friday and Sunday), places per day and hours. Its lunch break is counted
// on its own grid, never on the grid of the base made before it (a 32-place
// day's break, 12 to 20, lies outside a 12-place day).
TEST_F(BaseDuProgramme, UneBaseNeuveGardeLaGrilleChoisie) {
  struct Cas {
    uint8_t jours;
    uint32_t placesParHeure, heures;
    std::vector<uint32_t> dejeuner;  // start, end, length
  };
  for (const Cas& cas : {Cas{62, 4, 8, {12, 20, 4}}, Cas{14, 1, 12, {5, 7, 1}}, Cas{126, 2, 10, {8, 12, 2}},
                         Cas{190, 2, 10, {8, 12, 2}}}) {
    SCOPED_TRACE(int(cas.jours));
    TSupParametrageCreationBase creation;
    creation.JoursOuvres = cas.jours;
    creation.PlacesParHeure = cas.placesParHeure;
    creation.HeuresParJour = cas.heures;
    creation.NomFichier = Chemin("Neuve.vlt");
    base_.reset();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(creation.NomFichier, {}, nullptr, &creation);
    auto verifier = [&](const char* quand) {
      SCOPED_TRACE(quand);
      const TParametresTemps* temps = ParametresTempsDe(base_.get());
      ASSERT_NE(temps, nullptr);
      EXPECT_EQ(temps->JoursOuvres().Jours(), cas.jours);
      EXPECT_EQ(TTempsVT::JoursOuvres().Jours(), cas.jours);
      EXPECT_EQ(PlacesParJour(), cas.placesParHeure * cas.heures);
      EXPECT_EQ(HeuresParJour(), cas.heures);
      EXPECT_EQ(NombrePlaces(), uint32_t(TJourVT::NombreJours(cas.jours)) * cas.placesParHeure * cas.heures);
      const TParametresDemiPension* dejeuner = ParametresDemiPensionDe(base_.get());
      ASSERT_NE(dejeuner, nullptr);
      EXPECT_EQ((std::vector<uint32_t>{dejeuner->Debut, dejeuner->Fin, dejeuner->Duree}), cas.dejeuner);
      // The site pauses too: the middle of the day and its last place.
      auto* sites = dynamic_cast<TParametresSite*>(base_->DictionnaireParametres()->Parametres("SIT"));
      ASSERT_NE(sites, nullptr);
      const uint32_t parJour = cas.placesParHeure * cas.heures;
      EXPECT_EQ(sites->PausePosition[1], parJour < 8 ? 3 : parJour / 2);
      EXPECT_EQ(sites->PausePosition[2], std::max(parJour, sites->PausePosition[1] + 3) - 1);
    };
    verifier("créée");
    base_->Enregistrer(nullptr);
    base_.reset();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    IPtr<IResultat> erreurs = base_->Lire(creation.NomFichier, {}, nullptr);
    EXPECT_EQ(essai::Messages(erreurs.get()), "");
    verifier("relue");
  }
}

// The placement state (the diagnostics of every place, the per-place tables)
// is sized on the grid of the base read, not on the grid in force before its
// parameters were read: a base of 5 days of 8 places, then one of 6 days of
// 24 places, then the first again.
TEST_F(BaseDuProgramme, LEtatDePlacementSuitLaGrilleDeLaBaseLue) {
  struct Cas {
    const char* nom;
    uint8_t jours;
    uint32_t placesParHeure, heures;
  };
  const std::vector<Cas> bases = {{"Petite.vlt", 62, 1, 8}, {"Grande.vlt", 126, 2, 12}};
  for (const Cas& cas : bases) {
    TSupParametrageCreationBase creation;
    creation.JoursOuvres = cas.jours;
    creation.PlacesParHeure = cas.placesParHeure;
    creation.HeuresParJour = cas.heures;
    creation.NomFichier = Chemin(cas.nom);
    base_.reset();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    base_->CreerVide(creation.NomFichier, {}, nullptr, &creation);
    base_->Enregistrer(nullptr);
  }
  for (const Cas& cas : {bases[0], bases[1], bases[0]}) {
    SCOPED_TRACE(cas.nom);
    base_.reset();
    base_.reset(Nouveau<essai::TBaseTables>());
    DefinirNetBaseApplication(0, base_.get());
    IPtr<IResultat> erreurs = base_->Lire(Chemin(cas.nom), {}, nullptr);
    EXPECT_EQ(essai::Messages(erreurs.get()), "");
    const uint32_t places = uint32_t(TJourVT::NombreJours(cas.jours)) * cas.placesParHeure * cas.heures;
    ASSERT_EQ(NombrePlaces(), places);
    ASSERT_TRUE(DonneesPlacementPresentes());
    ASSERT_NE(DiagnosticsCourants(), nullptr);
    EXPECT_EQ(DiagnosticsCourants()->NombrePlaces(), places);
    ASSERT_NE(TableauParPlaceGrilles(), nullptr);
    EXPECT_EQ(TableauParPlaceGrilles()->Nombre(), places);
  }
}

}  // namespace
}  // namespace vt
