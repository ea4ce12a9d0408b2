/*
 * Exercises the site service: creation, renaming, deletion, travel times, activation parameters
 * and the tables of its proxy's arguments. Every test starts with a default site, created by the
 * fixture if the base has none. Calls go straight to the service object, except at the end of the
 * last test, which passes through the proxy. Effects are then read back with the site functions
 * and the course and room helpers, not from the service's own answers.
 */
#include "services/impl/ImplServiceVT_Site.h"

#include <gtest/gtest.h>

#include "base/product/RegistresProduit.h"
#include "data/ressources/AccesRessources.h"
#include "domain/sites/SingletonSites.h"
#include "services/impl/ImplServiceVT_Salle.h"
#include "services/invocation/InvocationServices.h"
#include "tests/services/impl/Refus.h"
#include "tests/services/impl/TablesArguments.h"
#include "tests/services/impl/cours/BaseServiceCours.h"
#include "tests/Valeur.h"

namespace vt {
namespace {

using essai::Refus;

// Adds the site tables and the site and room services to the course fixture. The base class's
// set-up must run first, since the services are built on its base.
class ServiceSites : public essai::ServiceCours {
 protected:
  void EnregistrerAutresTables() override {
    ServiceCours::EnregistrerAutresTables();
    // The table is tied to the address of a global pointer, which TearDown sets back to null so
    // that the next test does not inherit it.
    EnregistrerClasseTable("SITE", TNetSite::ReferenceClasse(), &XiSites);
    EnregistrerClasseTable("TRAJETSITE", TNetTrajetSite::ReferenceClasse(), &XiTrajetsSites);
    EnregistrerFabriqueParametres("TParametresSite",
                                  [](TNetBase* base) -> TParametresBase* { return Nouveau<TParametresSite>(base); });
  }
  void SetUp() override {
    ServiceCours::SetUp();
    sites = Nouveau<TServiceSite>(base_->ListeProxiesServices(), base_.get());
    // The room step of a deletion goes through the room service.
    Nouveau<TServiceSalle>(base_->ListeProxiesServices(), base_.get());
    garde = IPtr<IInterface>(static_cast<IServiceSite*>(sites));
    // Created only when absent, so that the travel counts of the tests do not include a second
    // default site.
    if (NumeroSiteParDefaut() == 0) CreerSiteParDefaut();
    defaut = NumeroSiteParDefaut();
    ASSERT_NE(defaut, 0u);
  }
  // The interface is dropped before the base is torn down, and the globals after it.
  void TearDown() override {
    garde = nullptr;
    ServiceCours::TearDown();
    XiSites = XiTrajetsSites = nullptr;
  }
  uint32_t NouveauSite(const std::string& nom) {
    uint32_t n = 0;
    EXPECT_FALSE(sites->Creer(nom, TColor(5), n));
    return n;
  }
  static std::vector<uint32_t> TrajetsDe(uint32_t site) {
    std::vector<uint32_t> t;
    ListerTrajetsDuSite(site, t);
    return t;
  }

  // A plain pointer used for the calls; garde holds the reference to the same object for the
  // length of the test.
  TServiceSite* sites = nullptr;
  IPtr<IInterface> garde;
  uint32_t defaut = 0;
};

// A new site adds two travels for each site already there. With only the default site, Nord adds
// 2; Sud then finds two sites and adds 4, hence 6 in all. The 40-character name also shows that
// names are cut to 30.
TEST_F(ServiceSites, CreationJoinsEveryOtherSiteBothWays) {
  const uint32_t avant = NombreTrajetsSites();
  const uint32_t nord = NouveauSite("Nord");
  EXPECT_EQ(NombreTrajetsSites(), avant + 2);
  const uint32_t sud = NouveauSite(std::string(40, 'S'));
  EXPECT_EQ(LireNomSite(sud), std::string(30, 'S'));
  EXPECT_EQ(NombreTrajetsSites(), avant + 6);
  for (auto [a, b] : {std::pair{nord, sud}, std::pair{sud, nord}, std::pair{defaut, sud}, std::pair{sud, defaut}}) {
    const uint32_t t = TrajetEntre(a, b);
    ASSERT_NE(t, 0u) << a << "->" << b;
    EXPECT_EQ(DureeTrajet(t), 0);
  }
  // The two directions are separate records: setting one to 25 leaves the way back at 0.
  ASSERT_FALSE(sites->ModifierDureeTrajet(TrajetEntre(nord, sud), 25));
  EXPECT_EQ(DureeTrajet(TrajetEntre(nord, sud)), 25);
  EXPECT_EQ(DureeTrajet(TrajetEntre(sud, nord)), 0);
}

TEST_F(ServiceSites, TheDefaultSiteKeepsItsNameButNotItsColour) {
  EXPECT_EQ(Refus([&] { sites->ModifierNom(defaut, "Autre"); }), "TResultatBaseArticleParDefaut");
  EXPECT_FALSE(sites->ModifierCouleur(defaut, TColor(9)));
  EXPECT_EQ(LireCouleurSite(defaut), 9);
  EXPECT_EQ(Refus([&] { sites->ModifierNom(999, "X"); }), "TResultatBaseArticleInexistant");
}

// Courses go to site 0, travels naming the site go, the others stay.
TEST_F(ServiceSites, DeletionCascadesToCoursesAndTravels) {
  const uint32_t nord = NouveauSite("Nord");
  const uint32_t sud = NouveauSite("Sud");
  const uint32_t cours = NouveauCours();
  // The record is read whole and written back with only the site changed, so the course keeps its
  // other fields.
  TypeCoursXi c = LireCours(cours);
  c.site = nord;
  ASSERT_FALSE(Cours()->ModifierArticle(cours, &c));

  ASSERT_FALSE(sites->Supprimer(nord, false));
  EXPECT_EQ(Valeur(LireCours(cours).site), 0u);
  EXPECT_TRUE(TrajetsDe(nord).empty());
  EXPECT_NE(TrajetEntre(sud, defaut), 0u);
  // Three sites had 6 travels; the 4 naming Nord are gone, leaving the two between Sud and the
  // default site.
  EXPECT_EQ(NombreTrajetsSites(), 2u);
  EXPECT_EQ(Refus([&] { sites->Supprimer(nord, false); }), "TResultatBaseArticleInexistant");
}

TEST_F(ServiceSites, TheDefaultSiteGoesOnlyWhenForced) {
  NouveauSite("Nord");
  // Counted before the refused deletion, to show that a refusal leaves both the travels and the
  // default site as they were.
  const uint32_t trajets = NombreTrajetsSites();
  EXPECT_EQ(Refus([&] { sites->Supprimer(defaut, false); }), "TResultatBaseArticleParDefaut");
  EXPECT_EQ(NombreTrajetsSites(), trajets);
  EXPECT_EQ(NumeroSiteParDefaut(), defaut);
  ASSERT_FALSE(sites->Supprimer(defaut, true));
  EXPECT_TRUE(TrajetsDe(defaut).empty());
  // With only two sites, both travels name the default one, so none is left.
  EXPECT_EQ(NombreTrajetsSites(), 0u);
}

// The rooms of a deleted site go to the default site through the room
// service; those of the default site, deleted by force, go to site 0.
TEST_F(ServiceSites, DeletionMovesTheRoomsThroughTheRoomService) {
  const uint32_t nord = NouveauSite("Nord");
  // One room on each site: after the first deletion both are on the default site, so the forced
  // one has to move two rooms.
  const uint32_t a = Salle("N1", 1, 0, nord), b = Salle("N2", 1, 0, defaut);
  ASSERT_FALSE(sites->Supprimer(nord, false));
  EXPECT_EQ(SiteDeLaSalle(a), defaut);
  EXPECT_EQ(SiteDeLaSalle(b), defaut);
  ASSERT_FALSE(sites->Supprimer(defaut, true));
  EXPECT_EQ(SiteDeLaSalle(a), 0u);
  EXPECT_EQ(SiteDeLaSalle(b), 0u);
}

TEST_F(ServiceSites, ParametersGoStraightToTheBase) {
  // Pauses are numbered from 1 in the service and from 0 in the arrays: pause 2 is entry 1. Pause
  // 4 must not spill into the entries checked below, and 7 is used for it alone so that a stray
  // write can be recognised.
  sites->ModifierActivation(TypeGenreActivation::SurPauses);
  sites->ModifierActivationPause(2, true);
  sites->ModifierPositionPause(2, 6);
  sites->ModifierActivationPause(4, true);
  sites->ModifierPositionPause(4, 7);
  sites->ModifierMaxChangementsProf(3);
  sites->ModifierMaxChangementsEleves(4);
  // Read from the site singleton, so the values seen are those the base holds.
  TParametresSite* p = Sites().Parametres();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Activation, TypeGenreActivation::SurPauses);
  EXPECT_TRUE(p->PauseActive[1]);
  EXPECT_EQ(p->PausePosition[1], 6u);
  EXPECT_FALSE(p->PauseActive[0] || p->PauseActive[2]);
  EXPECT_NE(p->PausePosition[0], 7u);
  EXPECT_NE(p->PausePosition[2], 7u);
  EXPECT_EQ(p->MaxChangementsProf, 3u);
  EXPECT_EQ(p->MaxChangementsEleves, 4u);
}

TEST_F(ServiceSites, EachArticleNumberArgumentHasItsTable) {
  TListeProxiesServicesInvocables* liste = base_->ListeProxiesServices();
  TProxyAutoService* proxy = essai::ProxyDe(liste, IServiceSite::IID);
  // A pause is a place of the day, not an article.
  essai::VerifierTables<IServiceSite>(proxy,
                                     {"ModifierActivationPause.ANumeroPause", "ModifierPositionPause.ANumeroPause"});
  EXPECT_EQ(essai::TableArgument(proxy, "Creer", "ANumeroCree"), "SITE");
  EXPECT_EQ(essai::TableArgument(proxy, "ModifierDureeTrajet", "ANumeroTrajetSite"), "TRAJETSITE");
  EXPECT_EQ(essai::TableArgument(proxy, "ModifierActivationPause", "ANumeroPause"), "");

  // Through the proxy the created number comes back as the site's number,
  // and the colour arrives whole.
  proxy->Invocateur = TNetInvocateurService::CreerInvocateur(nullptr, liste->IdentifiantReseau(), 0);
  uint32_t cree = 0;
  // The three colour bytes all differ, so a swapped or lost byte would show in the value read
  // back.
  EXPECT_FALSE(proxy->Appeler<&IServiceSite::Creer>(std::string("Est"), TColor(0x00ABCDEF), cree));
  // Removed before the ASSERT below, which could leave the test early with the invoker still in
  // place.
  proxy->Invocateur = nullptr;
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(LireNomSite(cree), "Est");
  EXPECT_EQ(LireCouleurSite(cree), 0x00ABCDEF);
}

}  // namespace
}  // namespace vt
