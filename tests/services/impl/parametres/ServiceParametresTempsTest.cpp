/*
 * Tests the service that sets the first date of the year, the locked weeks and automatic closing.
 * The fixture replaces the clock and the two outside ports with its own functions, which read or
 * fill its members, so a test can move the current day, see which holiday range was requested and
 * make that request fail. Changes go through the service and are read from the parameter object
 * and from the TTempsVT context, which must agree on the first date.
 */
#include "services/impl/ServiceParametresTemps.h"

#include <gtest/gtest.h>

#include "base/temps/Grille.h"
#include "domain/ParametresTemps.h"
#include "foundation/calendar/Dates.h"
#include "services/invocation/InvocationServices.h"
#include "tests/base/users/UtilisateursEssai.h"
#include "tests/database/BaseEssai.h"
#include "tests/services/impl/TablesArguments.h"

namespace vt {
namespace {

// 2 September 2024 is a Monday. Dates count in days, so Lundi + 7 is the next Monday and a
// fraction is a time of day.
const TDateTime Lundi = EncoderDate(2024, 9, 2);

class ServiceTemps : public essai::UtilisateursEssai {
 protected:
  void SetUp() override {
    UtilisateursEssai::SetUp();
    ChargerDefauts();
    DefinirNumeroProfilCourant(ProfilBidon());
    DefinirLoginCourant("SPR");
    // The clock reads the member at each call, so a test changes the day by assigning aujourdhui.
    InstallerHorloge([this] { return aujourdhui; });
    temps = Nouveau<TParametresTemps>(b.base);
    b.base->DictionnaireParametres()->Ajouter(temps);
    temps->Initialiser();
    // Set directly on the parameters before the ports are installed, so the tests start with week
    // 30 locked and no port call recorded.
    temps->ModifierPremiereDate(Lundi);
    temps->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Plage(30, 30));
    Nouveau<TServiceParametresTemps>(b.base->ListeProxiesServices(), b.base);
    service = ServiceParametresTemps();
    InstallerPortsParametresTemps({[this](TListeProxiesServicesInvocables* proxies, TDateTime debut, TDateTime fin) {
                                     EXPECT_EQ(proxies, b.base->ListeProxiesServices());
                                     // The range is recorded before the failure is raised, so the
                                     // request counts as made even when echec is set.
                                     feries.push_back({debut, fin});
                                     if (echec) throw Exception("panne");
                                   },
                                   [this](TListeProxiesServicesInvocables*) { ++demandes; }});
  }
  void TearDown() override {
    // The ports and the clock capture this fixture, so they are removed before it disappears.
    InstallerPortsParametresTemps({});
    InstallerHorloge(nullptr);
    service = nullptr;
    UtilisateursEssai::TearDown();
  }
  // A user of his own group of that kind, logged in.
  void ConnecterDansGroupe(TypeGenreGroupeUtilisateurs genre) {
    // The counter gives a new name on each call ("essai1", "essai2"), which avoids a clash when
    // one test logs in several times.
    const std::string nom = "essai" + std::to_string(++connexions);
    ASSERT_TRUE(AjouterGroupeUtilisateurs(nom));
    // Takes a copy of the group just added, changes its kind and writes it back; the user is then
    // put in that group by number.
    TypeGroupeUtilisateurs g = *XiGroupesUtilisateurs;
    g.Genre = genre;
    ASSERT_TRUE(ModifierGroupeUtilisateurs(g));
    ASSERT_TRUE(AjouterUtilisateur(nom));
    ASSERT_TRUE(AffecterUtilisateur(XiUtilisateurs->Numero, g.Numero, ProfilBidon()));
    DefinirLoginCourant(nom);
  }

  essai::BaseEssai b;
  TParametresTemps* temps = nullptr;
  IPtr<IServiceParametresTemps> service;
  TDateTime aujourdhui = Lundi;
  std::vector<std::pair<TDateTime, TDateTime>> feries;
  int demandes = 0;
  bool echec = false;
  int connexions = 0;
};

// A new first date empties the locked weeks and asks once for holidays, over 364 days, which is 52
// weeks of 7.
TEST_F(ServiceTemps, ChangementDeLaPremiereDate) {
  service->ModifierPremiereDate(Lundi + 7);
  EXPECT_DOUBLE_EQ(temps->PremiereDate(), Lundi + 7);
  EXPECT_TRUE(temps->DomaineVerrouillage().EstVide());
  ASSERT_EQ(feries.size(), 1u);
  EXPECT_DOUBLE_EQ(feries[0].first, Lundi + 7);
  EXPECT_DOUBLE_EQ(feries[0].second, Lundi + 7 + 364);
  EXPECT_EQ(demandes, 1);
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), Lundi + 7);
}

TEST_F(ServiceTemps, LaMemeDateNeVideRien) {
  // Clears the shared context first, so that the last check proves the date is published even when
  // it does not change.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  service->ModifierPremiereDate(Lundi);
  EXPECT_TRUE(temps->DomaineVerrouillage().Contient(30));
  EXPECT_TRUE(feries.empty());
  EXPECT_EQ(demandes, 0);
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), Lundi);  // published again
}

TEST_F(ServiceTemps, UnEchecDefaitToutLeChangement) {
  echec = true;
  // The holiday port throws in the middle of the change. The date, the locked weeks and the
  // published context must be as before, with no transaction left open.
  EXPECT_THROW(service->ModifierPremiereDate(Lundi + 7), Exception);
  EXPECT_DOUBLE_EQ(temps->PremiereDate(), Lundi);
  EXPECT_TRUE(temps->DomaineVerrouillage().Contient(30));
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), Lundi);
  EXPECT_EQ(b.base->TransactionCourante(), nullptr);
}

TEST_F(ServiceTemps, ClotureDesSemainesEcoulees) {
  struct Cas {
    TDateTime aujourdhui;
    int derniereVerrouillee;  // weeks 1 to it are locked, 0: none
  };
  // A week counts once it is over: at 6.9 days none is, at 63 days 63 / 7 = 9 are. Day 364 gives
  // 52, and day 2000 stays at 52, the last week.
  const Cas cas[] = {{Lundi - 1, 0}, {Lundi + 6.9, 0}, {Lundi + 63, 9}, {Lundi + 364, 52}, {Lundi + 2000, 52}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.aujourdhui - Lundi);
    // Closing adds to the weeks already locked, so each case starts again from week 30 alone.
    temps->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Plage(30, 30));
    aujourdhui = c.aujourdhui;
    service->CloturerLesSemainesEcoulees();
    // Week 30 must survive the closing: the third case expects weeks 1 to 9 and 30, the first two
    // week 30 only.
    TypeDomaineHebdomadaire attendu = TypeDomaineHebdomadaire::Plage(1, c.derniereVerrouillee).Inclure(30);
    EXPECT_EQ(temps->DomaineVerrouillage().Semaines(), attendu.Semaines());
  }
}

// Its proxy knows its methods, so that a call can reach them over a connection.
TEST_F(ServiceTemps, LeProxyConnaitSesMethodes) {
  TProxyAutoService* proxy = essai::ProxyDe(b.base->ListeProxiesServices(), IServiceParametresTemps::IID);
  ASSERT_TRUE(proxy);
  EXPECT_TRUE(proxy->ChercherMethode("CloturerLesSemainesEcoulees"));
}

TEST_F(ServiceTemps, UnChangementDemandeLeDroitDeModifierLaBase) {
  struct Cas {
    const char* qui;
    std::function<void()> connecter;
    bool permis;
  };
  const Cas cas[] = {
      {"personne", [] { EffacerUtilisateurCourant(); }, false},
      {"consultation", [this] { ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Consultation); }, false},
      {"modification", [this] { ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Modification); }, true},
      {"administration", [this] { ConnecterDansGroupe(TypeGenreGroupeUtilisateurs::GG_Administration); }, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.qui);
    EffacerUtilisateurCourant();
    c.connecter();
    // Goes directly to the parameter object, which works with no user logged in, so each case
    // starts from false and setting true is a real change.
    temps->ModifierClotureAutomatique(false);
    if (c.permis) {
      service->ModifierClotureAutomatique(true);
      EXPECT_TRUE(temps->ClotureAutomatique());
    } else {
      EXPECT_THROW(service->ModifierClotureAutomatique(true), EResultat);
      EXPECT_THROW(service->ModifierPremiereDate(Lundi + 7), EResultat);
      // An empty domain differs from the locked week 30, so this is a change and needs the right.
      EXPECT_THROW(service->ModifierDomaineVerrouillage({}), EResultat);
      EXPECT_FALSE(temps->ClotureAutomatique());
      EXPECT_DOUBLE_EQ(temps->PremiereDate(), Lundi);
      // Nothing to change is no refusal.
      service->ModifierClotureAutomatique(false);
      service->ModifierPremiereDate(Lundi);
    }
  }
}

TEST_F(ServiceTemps, LeTraitementInterneEstPermis) {
  EffacerUtilisateurCourant();
  // With no user logged in, the change is accepted because it runs inside a transaction opened
  // without journal; the "personne" case above is refused outside one.
  TNetTransaction* t = b.base->DebuterTransactionSansJournal();
  service->ModifierClotureAutomatique(true);
  EXPECT_TRUE(temps->ClotureAutomatique());
  t->Valider();
}

TEST(ContratParametresTemps, NumerosEtOrdre) {
  // Fixes the method's position at compile time; the order of the whole interface is checked when
  // the test runs.
  static_assert(NumeroMethode<IServiceParametresTemps>("CloturerLesSemainesEcoulees") == 6);
  EXPECT_TRUE(VerifierOrdreMethodes<IServiceParametresTemps>());
}

}  // namespace
}  // namespace vt
