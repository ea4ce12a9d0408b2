/*
 * Checks how services run, report their results and are scheduled. A test service runs whatever
 * function the test gives it and writes its name in a shared journal, which shows the order of the
 * runs, while a subscriber records the events sent out. The fixture clears the journal first and
 * takes its services out of the application's static registry before freeing them. The last part
 * builds a service on demand behind a static facade and checks which calls bring it into being.
 */
#include "foundation/services/ServiceQuarlo.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {
namespace {

std::vector<std::string> journal;

// A service whose work is given by the test.
class TServiceEssai : public TServiceObjets {
  VT_CLASSE(TServiceEssai, TServiceObjets)
 public:
  // The store is made non-owning (false), because the tests put stack objects in it that must not
  // be freed with the service.
  TServiceEssai(std::string nom) : TServiceObjets(nom, Nouveau<TStockageObjetsParThread>(false)) {
    Stockage()->Proprietaire = this;
  }
  std::function<TObject*()> Travail;
  int32_t Runs = 0;

 protected:
  TObject* Traiter() override {
    // Counted and logged before the work starts, so a run that throws still shows in Runs and in
    // the journal.
    ++Runs;
    journal.push_back(GetNom());
    return Travail ? Travail() : nullptr;
  }
};

class TEcouteur : public TObjetAbonne {
  VT_CLASSE(TEcouteur, TObjetAbonne)
 public:
  bool Recevoir(TObject*, TypeEventId evenement, TObject* parametre) override {
    Recus.push_back({evenement, parametre});
    return true;
  }
  std::vector<std::pair<TypeEventId, TObject*>> Recus;
};

struct Services : ::testing::Test {
  void SetUp() override { journal.clear(); }
  void TearDown() override {
    for (auto* s : crees) {
      // The registry is static and outlives the test, so a service must leave it before being
      // freed, or a later pass could call a dead one. Services that a test never registered go
      // through the same call.
      TServicesApplication::Retirer(s->InterfaceService());
      Detruire(s);
    }
  }
  TServiceEssai* Creer(const std::string& nom) {
    crees.push_back(Nouveau<TServiceEssai>(nom));
    return crees.back();
  }
  std::vector<TServiceEssai*> crees;
};

TEST_F(Services, RunPublishesItsResultAndGuardsAgainstReentry) {
  TServiceEssai* s = Creer("s");
  TEcouteur ecouteur;
  s->Abonner(&ecouteur, {EvenementServiceResultat, EvenementServiceActivation});
  TObject rapport;
  s->Travail = [&]() -> TObject* {
    // The inner call returns null without reaching Travail, which would otherwise recurse without
    // end. The outer run alone counts and publishes: one run, one event.
    EXPECT_EQ(s->Executer(), nullptr);  // from inside its own run
    return &rapport;
  };
  EXPECT_EQ(s->Executer(), &rapport);
  EXPECT_EQ(s->Runs, 1);
  ASSERT_EQ(ecouteur.Recus.size(), 1u);
  EXPECT_EQ(ecouteur.Recus[0], std::make_pair(EvenementServiceResultat, &rapport));
  // The listener dies with this test body, before TearDown frees the service, so it has to
  // unsubscribe here.
  s->Desabonner(&ecouteur);
}

TEST_F(Services, SingleRunSwitchesItselfOffAndSaysSo) {
  TServiceEssai* s = Creer("unique");
  TEcouteur ecouteur;
  s->Abonner(&ecouteur, {EvenementServiceActivation});
  TServicesApplication::Enregistrer(s->InterfaceService(), 0, 1, true);
  s->SetExecutionUnique(true);
  // Drops any event sent while the service was being set up, so that what is counted below comes
  // from the two passes.
  ecouteur.Recus.clear();
  TServicesApplication::Executer(0);
  TServicesApplication::Executer(0);
  EXPECT_EQ(s->Runs, 1);
  EXPECT_FALSE(s->GetActif());
  ASSERT_EQ(ecouteur.Recus.size(), 1u);
  EXPECT_EQ(ecouteur.Recus[0], std::make_pair(EvenementServiceActivation, static_cast<TObject*>(nullptr)));
  s->Desabonner(&ecouteur);
}

TEST_F(Services, AFailedRunStaysMarkedAsRunning) {
  TServiceEssai* s = Creer("panne");
  s->Travail = []() -> TObject* { throw std::runtime_error("panne"); };
  EXPECT_THROW(s->Executer(), std::runtime_error);
  // The exception leaves the running mark set, so the next call is turned away like a reentrant
  // one: it returns null and Runs stays at 1.
  EXPECT_TRUE(s->EnCours());
  EXPECT_EQ(s->Executer(), nullptr);
  EXPECT_EQ(s->Runs, 1);
}

TEST_F(Services, IdlePassRunsActiveServicesByPriority) {
  TServiceEssai* bas = Creer("bas");
  TServiceEssai* haut = Creer("haut");
  TServiceEssai* inactif = Creer("inactif");
  TServiceEssai* autreGenre = Creer("autreGenre");
  EXPECT_TRUE(TServicesApplication::Enregistrer(bas->InterfaceService(), 0, 2, true));
  EXPECT_TRUE(TServicesApplication::Enregistrer(haut->InterfaceService(), 0, 1, true));
  EXPECT_TRUE(TServicesApplication::Enregistrer(inactif->InterfaceService(), 0, 0, false));
  EXPECT_TRUE(TServicesApplication::Enregistrer(autreGenre->InterfaceService(), 1, 0, true));
  // Registered again: moved to priority 0, still one entry.
  EXPECT_FALSE(TServicesApplication::Enregistrer(haut->InterfaceService(), 0, 0, false));

  TServicesApplication::Executer(0);
  // The smaller priority number runs first. haut runs although its second registration passed
  // false, so that argument does not switch off a service already registered. inactif has priority
  // 0 but is skipped, and autreGenre waits for a pass of its own kind, 1.
  EXPECT_EQ(journal, (std::vector<std::string>{"haut", "bas"}));
  journal.clear();
  TServicesApplication::Executer(1);
  EXPECT_EQ(journal, (std::vector<std::string>{"autreGenre"}));

  TServicesApplication::DesactiverTout();
  EXPECT_FALSE(bas->GetActif());
  EXPECT_FALSE(autreGenre->GetActif());
  EXPECT_TRUE(TServicesApplication::Retirer(bas->InterfaceService()));
  EXPECT_FALSE(TServicesApplication::Retirer(bas->InterfaceService()));
}

TEST_F(Services, ObjectAndInterfaceLists) {
  TServiceEssai* s = Creer("objets");
  TObject a, b;
  EXPECT_TRUE(s->Ajouter(&a));
  EXPECT_FALSE(s->Ajouter(&a));
  EXPECT_TRUE(s->Ajouter(&b));
  EXPECT_EQ(s->IndiceDe(&b), 1);
  EXPECT_TRUE(s->Retirer(&a));
  EXPECT_FALSE(s->Retirer(&a));
  EXPECT_EQ(s->IndiceDe(&a), -1);

  class TServiceInterfacesEssai : public TServiceInterfaces {
   public:
    using TServiceInterfaces::TServiceInterfaces;
    TObject* Traiter() override { return nullptr; }
  };
  auto* i = Nouveau<TServiceInterfacesEssai>("interfaces");
  TEcouteur x;
  EXPECT_TRUE(i->Ajouter(x.Identite()));
  EXPECT_FALSE(i->Ajouter(x.Identite()));
  EXPECT_EQ(i->Interfaces()->Count(), 1);
  EXPECT_TRUE(i->Retirer(x.Identite()));
  EXPECT_FALSE(i->Retirer(x.Identite()));
  Detruire(i);  // frees its own store
}

// A holder whose service the tests watch.
class TServiceDuSingleton : public TServiceObjets {
 public:
  using TServiceObjets::TServiceObjets;
  TObject* Traiter() override { return nullptr; }
};
// Null means not created yet. Finaliser sets both back to null, so a later call can build them
// afresh.
TServiceDuSingleton* serviceDuSingleton = nullptr;
TStockageObjetsParThread* stockageDuSingleton = nullptr;

class TSingletonEssai : public TSingletonServiceObjets<TSingletonEssai> {
  VT_CLASSE(TSingletonEssai, TSingletonServiceObjets<TSingletonEssai>)
 public:
  static IPtr<IServiceObjets> Service(bool creer) {
    if (!serviceDuSingleton && creer) {
      stockageDuSingleton = Nouveau<TStockageObjetsParThread>(false);
      serviceDuSingleton = Nouveau<TServiceDuSingleton>("TSingletonEssai", stockageDuSingleton);
    }
    return serviceDuSingleton ? IPtr<IServiceObjets>(serviceDuSingleton) : nullptr;
  }
  static void Finaliser() {
    // The service goes before the store it was built on.
    FreeAndNil(serviceDuSingleton);
    FreeAndNil(stockageDuSingleton);
  }
};

TEST(SingletonService, OnlyOperationsThatNeedTheServiceCreateIt) {
  // With no service there is nothing to switch off, unsubscribe or remove, so these calls return
  // without building one and the getter answers false.
  TSingletonEssai::SetActif(false);
  TSingletonEssai::SetExecutionUnique(false);
  TSingletonEssai::Desabonner(nullptr);
  TSingletonEssai::Notifier(1, nullptr);
  EXPECT_FALSE(TSingletonEssai::RetirerObjet(nullptr));
  EXPECT_FALSE(TSingletonEssai::GetActif());
  EXPECT_EQ(serviceDuSingleton, nullptr);

  TObject objet;
  EXPECT_TRUE(TSingletonEssai::AjouterObjet(&objet));
  ASSERT_NE(serviceDuSingleton, nullptr);
  TSingletonEssai::SetActif(true);
  EXPECT_TRUE(TSingletonEssai::GetActif());
  EXPECT_TRUE(TSingletonEssai::RetirerObjet(&objet));
  TSingletonEssai::Finaliser();
}

}  // namespace
}  // namespace vt
