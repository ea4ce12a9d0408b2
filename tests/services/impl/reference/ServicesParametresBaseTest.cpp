#include <gtest/gtest.h>

#include <algorithm>

#include "base/temps/Grille.h"
#include "services/impl/ServicesParametresBase.h"
#include "tests/base/parametres/ParametresEssai.h"
#include "tests/base/users/UtilisateursEssai.h"

namespace vt {
namespace {

class ServicesParametresBase : public essai::UtilisateursEssai {
 protected:
  void SetUp() override {
    UtilisateursEssai::SetUp();
    ChargerDefauts();
    DefinirNumeroProfilCourant(ProfilBidon());
    DefinirLoginCourant("SPR");
    TListeProxiesServicesInvocables* proxies = t.b.base->ListeProxiesServices();
    Nouveau<TServiceDemiPension>(proxies, t.b.base);
    Nouveau<TServiceLibelleHeure>(proxies, t.b.base);
    Nouveau<TServiceParametresConfiguration>(proxies, t.b.base);
    Nouveau<TServiceGestionProxies>(proxies);
    demiPension = ServiceDemiPensionDeListe(proxies);
    libelles = ServiceLibelleHeureDeListe(proxies);
    configuration = ServiceParametresConfigurationDeListe(proxies);
    InstallerPortsServicesParametresBase(
        {[this](TListeProxiesServicesInvocables*) { ++effectifs; }, nullptr});
  }
  void TearDown() override {
    demiPension = nullptr;
    libelles = nullptr;
    configuration = nullptr;
    InstallerPortsServicesParametresBase({});
    UtilisateursEssai::TearDown();
  }
  // Every label of the day shown on screen, then the array change; the
  // (place, end) labels left hidden.
  std::vector<uint32_t> FinsMasquees(const TCardinalDynArray& places, const TBooleanDynArray& fins) {
    for (uint32_t p = 0; p < PlacesParJour(); ++p) {
      t.libelles->ModifierVisibleEcran(H_Debut, p, true);
      t.libelles->ModifierVisibleEcran(H_Fin, p, true);
    }
    libelles->ModifierTableauVisibleEcran(places, TBooleanDynArray(places.size(), true), fins);
    std::vector<uint32_t> masquees;
    for (uint32_t p = 0; p < PlacesParJour(); ++p)
      if (!t.libelles->EstVisibleEcran(H_Fin, p)) masquees.push_back(p);
    return masquees;
  }

  essai::BaseParametres t;
  IPtr<IServiceDemiPension> demiPension;
  IPtr<IServiceLibelleHeure> libelles;
  IPtr<IServiceParametresConfiguration> configuration;
  int effectifs = 0;
};

TEST_F(ServicesParametresBase, HalfBoardFollowsItsResourceKinds) {
  demiPension->ModifierGenresRessources({TypeGenreRessource::Salle});
  EXPECT_TRUE(t.demiPension->Activation);
  demiPension->ModifierGenresRessources({});
  EXPECT_FALSE(t.demiPension->Activation);
  EXPECT_TRUE(t.demiPension->GenresRessources.EstVide());
  // The set keeps a pause's place in one byte: a larger place is refused, not cut.
  demiPension->ModifierPausePlace(1, 7);
  EXPECT_THROW(demiPension->ModifierPausePlace(1, 263), EResultat);
  EXPECT_EQ(t.demiPension->PausePlace(1), 7);
}

TEST_F(ServicesParametresBase, EndLabelsOfTheScreensRows) {
  struct Cas {
    TCardinalDynArray places;
    TBooleanDynArray fins;  // false hides
    std::vector<uint32_t> masquees;
  };
  const uint32_t derniere = PlacesParJour() - 1;
  const Cas cas[] = {
      // With place 0 on screen, the end of place p - 1 comes from the row before.
      {{0, 1, 2}, {false, true, true}, {0}},
      {{0, 1, 2}, {true, false, true}, {1}},
      // Without it, from the same row; the first row sets no end.
      {{4, 5, 6}, {false, true, false}, {5}},
      {{4, 5, 6}, {true, false, true}, {4}},
      // Before the day's last place the end is not set.
      {{derniere - 1, derniere}, {false, false}, {}},
      {{}, {}, {}},
  };
  for (const Cas& c : cas) EXPECT_EQ(FinsMasquees(c.places, c.fins), c.masquees) << c.places.size();
  // Arrays shorter than the places are refused before anything changes.
  EXPECT_THROW(libelles->ModifierTableauVisibleEcran({1, 2}, {false, false}, {false}), EResultat);
  EXPECT_TRUE(t.libelles->EstVisibleEcran(H_Debut, 1));
}

TEST_F(ServicesParametresBase, RightsOfTheTimeParameters) {
  ConnecterEnConsultation("lecteur");
  // A value given again asks for no right; a change does.
  configuration->ModifierConserverTrace(t.configuration->ConserverTrace());
  EXPECT_THROW(configuration->ModifierConserverTrace(!t.configuration->ConserverTrace()), EResultat);
  EXPECT_THROW(demiPension->ModifierDebut(t.demiPension->Debut + 1), EResultat);
  const std::string libelle = t.libelles->LireLibelle(H_Debut, 0);
  EXPECT_THROW(libelles->ModifierHoraire(H_Debut, 0, "07h00"), EResultat);
  EXPECT_EQ(t.libelles->LireLibelle(H_Debut, 0), libelle);
}

TEST_F(ServicesParametresBase, ConfigurationAndProxies) {
  configuration->ModifierGestionEffectif(!t.configuration->GestionEffectifSaisi());
  EXPECT_EQ(effectifs, 1);
  const std::string avant = essai::BaseParametres::Ecrire(t.configuration);
  configuration->SupprimerLesJournauxInutiles();
  EXPECT_EQ(essai::BaseParametres::Ecrire(t.configuration), avant);
  // The proxy list's own contract is handed to clients of kind 1 only; the
  // other contracts to every kind.
  auto gestion = ServiceDeListe<IServiceGestionProxies>(t.b.base->ListeProxiesServices());
  auto services = [&](uint32_t genre) {
    TypeTableauProxies proxies;
    gestion->TableauProxies(proxies, genre);
    std::vector<std::string> noms;
    for (TProxyServiceInvocable* p : proxies) noms.push_back(p->Service.EnTexte());
    return noms;
  };
  const std::string propre = IServiceGestionProxies::IID.EnTexte(), autre = IServiceDemiPension::IID.EnTexte();
  const auto pour1 = services(1), pour2 = services(2);
  EXPECT_EQ(pour1.size(), 4u);
  EXPECT_NE(std::find(pour1.begin(), pour1.end(), propre), pour1.end());
  EXPECT_EQ(std::find(pour2.begin(), pour2.end(), propre), pour2.end());
  EXPECT_NE(std::find(pour2.begin(), pour2.end(), autre), pour2.end());
}

}  // namespace
}  // namespace vt
