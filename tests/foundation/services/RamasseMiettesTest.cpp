/*
 * Covers the collector that frees temporary objects and the separate notion of collectable
 * structures, trees or services whose Collecter walks their members. Temporary objects write their
 * name into a shared list as they are destroyed, so the list gives the order of freeing. An object
 * registers itself with the collector, can be taken back by its caller, and otherwise goes at the
 * next pass. The collectable tests look at which options reach the leaves and how their failures
 * are gathered into one result.
 */
#include "foundation/services/RamasseMiettes.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/services/Collectable.h"

namespace vt {
namespace {

// At namespace scope because destructors running inside the collector's pass must reach it.
std::vector<std::string> liberes;

// A temporary object that says when it goes, and may leave others behind.
class TTemporaireEssai : public TObjetTemporaire {
  VT_CLASSE(TTemporaireEssai, TObjetTemporaire)
 public:
  // With collecte true the object is registered as it is built; with false it stays out until
  // SetCollecte(true).
  TTemporaireEssai(std::string nom, bool collecte = true) : TObjetTemporaire(collecte, false, nullptr), nom_(std::move(nom)) {}
  ~TTemporaireEssai() override {
    liberes.push_back(nom_);
    // Creates a new object while a pass may be under way. That object is registered too but has an
    // empty Laisser, so the chain stops after one step.
    if (!Laisser.empty()) Nouveau<TTemporaireEssai>(Laisser);
  }
  std::string Laisser;

 private:
  std::string nom_;
};

void Collecter() { TSingletonRamasseMiettes::Executer(); }
// Gives the object's place in the collector's list, or -1 when it is not registered.
int32_t Rang(TObject* objet) { return TSingletonRamasseMiettes::Service(true)->IndiceDe(objet); }

struct RamasseMiettes : ::testing::Test {
  void SetUp() override {
    // The pass comes before the clearing: objects left by an earlier test write their names as
    // they go, and those must not count here.
    Collecter();
    liberes.clear();
  }
};

TEST_F(RamasseMiettes, FreesLastRegisteredFirstAndWhatTheyLeave) {
  Nouveau<TTemporaireEssai>("A");
  Nouveau<TTemporaireEssai>("B")->Laisser = "B'";
  Nouveau<TTemporaireEssai>("C");
  Collecter();
  // C was registered last and goes first. Destroying B registers B', which is now the latest and
  // so goes before A, in the same pass.
  EXPECT_EQ(liberes, (std::vector<std::string>{"C", "B", "B'", "A"}));
  EXPECT_TRUE(TSingletonRamasseMiettes::GetActif());
}

TEST_F(RamasseMiettes, TakenBackOrFreedEarlierObjectsAreLeftAlone) {
  auto* garde = Nouveau<TTemporaireEssai>("gardé");
  auto* tot = Nouveau<TTemporaireEssai>("tôt");
  int32_t rang = Rang(garde);
  garde->SetCollecte(true);  // already registered: nothing changes
  EXPECT_EQ(Rang(garde), rang);

  // Once taken back, the object belongs to the caller, who must destroy it, as done below after
  // the pass has spared it.
  garde->SetCollecte(false);
  EXPECT_FALSE(garde->GetCollecte());
  EXPECT_EQ(Rang(garde), -1);
  Detruire(tot);  // leaves the list as it goes
  EXPECT_EQ(Rang(tot), -1);
  Collecter();
  EXPECT_EQ(liberes, (std::vector<std::string>{"tôt"}));
  Detruire(garde);
  EXPECT_EQ(liberes, (std::vector<std::string>{"tôt", "gardé"}));

  auto* plusTard = Nouveau<TTemporaireEssai>("plus tard", false);
  EXPECT_EQ(Rang(plusTard), -1);
  plusTard->SetCollecte(true);
  // Only registration matters here, not the exact place.
  EXPECT_GE(Rang(plusTard), 0);
  Collecter();
  EXPECT_EQ(liberes.back(), "plus tard");
}

TEST_F(RamasseMiettes, ObjectsOfAFinishedThreadAreFreedByTheNextPass) {
  // The join makes sure the thread has ended before the checks. Its end alone does not free the
  // object: the list is still empty until this thread runs a pass.
  std::thread([] {
    Nouveau<TTemporaireEssai>("fil");
  }).join();
  EXPECT_TRUE(liberes.empty());
  Collecter();
  EXPECT_EQ(liberes, (std::vector<std::string>{"fil"}));
}

TEST_F(RamasseMiettes, ACollectableAwaitingItsEndIsNotCollectedAnyMore) {
  auto* structure = Nouveau<TCustomCollectable>();
  EXPECT_TRUE(structure->GetCollecteActive());
  // Handing a structure over to be freed switches off its own collecting, so it is not walked
  // while it waits.
  EXPECT_TRUE(TSingletonRamasseMiettes::AjouterObjet(structure));
  EXPECT_FALSE(structure->GetCollecteActive());
  Collecter();  // frees it
  EXPECT_EQ(Rang(structure), -1);
}

// A leaf that records its collections and fails when told to.
class TFeuille : public TCustomCollectable {
  VT_CLASSE(TFeuille, TCustomCollectable)
 public:
  TFeuille(std::string nom, bool echoue) : nom_(std::move(nom)), echoue_(echoue) {}
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override {
    Recues.push_back(options);
    // The result is passed by reference and touched only on failure, so a leaf that succeeds
    // leaves the caller's pointer as it was.
    if (echoue_) resultat = Nouveau<TErreur>(nom_);
  }
  std::vector<TypeOptionsCollecte> Recues;

 private:
  std::string nom_;
  bool echoue_;
};

TEST(Collectable, NodePassesCommonOptionsAndChainsFailures) {
  TCustomCollectable noeud;
  auto* a = Nouveau<TFeuille>("a", true);
  auto* b = Nouveau<TFeuille>("b", false);
  auto* c = Nouveau<TFeuille>("c", true);
  // The test hands the leaves to the node and does not destroy them itself.
  noeud.Add(a), noeud.Add(b), noeud.Add(c);
  int32_t rappels = 0;
  // Called once per collection, not once per leaf, and after the leaves: the result already holds
  // the failures of a and c.
  noeud.OnCollecte = [&](ICollectable* n, TResultat* r) {
    ++rappels;
    EXPECT_EQ(n, static_cast<ICollectable*>(&noeud));
    EXPECT_EQ(r->NombreResultats(), 2);
  };

  TResultat* resultat = nullptr;
  noeud.Collecter({OC_Globale, OC_AvecDestruction, OC_AvecTrace}, resultat);
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->Message(), "TCustomCollectable.Collecter");
  EXPECT_EQ(resultat->NombreResultats(), 2);
  EXPECT_EQ(rappels, 1);
  ASSERT_EQ(b->Recues.size(), 1u);
  // The node passes on what the request and its own options have in common. Its defaults lack
  // OC_AvecDestruction, so of the three options asked for, OC_Globale and OC_AvecTrace reach the
  // leaf.
  EXPECT_TRUE(b->Recues[0] == (TypeOptionsCollecte{OC_Globale, OC_AvecTrace}));

  // Options that do not meet the node's, or an inactive node: nothing at all.
  TResultat* rien = nullptr;
  noeud.Collecter({OC_AvecDestruction}, rien);
  noeud.SetCollecteActive(false);
  noeud.Collecter({OC_Globale}, rien);
  EXPECT_EQ(rien, nullptr);
  // Still one call, the one made before: neither the unmatched option nor the inactive node
  // reached the leaf.
  EXPECT_EQ(b->Recues.size(), 1u);

  // Option changes made on the node go down to its leaves.
  noeud.AjouterOptions({OC_AvecDestruction});
  EXPECT_TRUE(a->GetOptions().Contient(OC_AvecDestruction));
  noeud.RetirerOptions({OC_Globale});
  EXPECT_FALSE(c->GetOptions().Contient(OC_Globale));
  TSingletonRamasseMiettes::Executer();
}

TEST(Collectable, OptionTextsAndTrace) {
  // Neighbouring options are joined by "..", even when there are just two of them, and separate
  // ones by a comma.
  struct Cas {
    TypeOptionsCollecte options;
    const char* texte;
  } cas[] = {
      {TCustomCollectable::OptionsParDefaut, "[OC_Globale,OC_AvecTrace..OC_AvecMessage]"},
      {{}, "[]"},
      {{OC_Globale, OC_AvecDestruction, OC_AvecMessage}, "[OC_Globale..OC_AvecDestruction,OC_AvecMessage]"},
      {{OC_AvecDestruction}, "[OC_AvecDestruction]"},
  };
  for (const auto& c : cas) EXPECT_EQ(TChaineCollectable::OptionsEnTexte(c.options), c.texte);
  // A value outside the named options gives a fixed text instead of failing.
  EXPECT_EQ(TChaineCollectable::NomOption(TypeOptionCollecte(7)), "Inconnu");

  TCustomCollectable noeud;
  noeud.Add(Nouveau<TCustomCollectable>());
  TCustomTraceur traceur;
  // Each level indents by two spaces: the node's properties stand at two, the child's name at two
  // and its properties at four.
  EXPECT_EQ(noeud.Tracer(0, &traceur),
            "TCustomCollectable\r\n"
            "  Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
            "  CollecteActive = True\r\n"
            "  TCustomCollectable\r\n"
            "    Options = [OC_Globale,OC_AvecTrace..OC_AvecMessage]\r\n"
            "    CollecteActive = True\r\n");
  // Switching the trace off on the node silences its child as well.
  noeud.SetTraceActive(false);
  EXPECT_EQ(noeud.EnTexte(), "");
}

TEST(Collectable, ServiceCollectsEveryRegisteredStructureWithItsOwnOptions) {
  auto* service = Nouveau<TServiceCollectables>("essai", Nouveau<TStockageInterfacesParThread>());
  service->Stockage()->Proprietaire = service;
  EXPECT_TRUE(service->GetOptions() == TypeOptionsCollecte{OC_Globale});

  // The leaves live on the stack and belong to the test. The service is destroyed further down
  // while both still exist.
  TFeuille a("a", true), b("b", true);
  TObjetInterfacable pasCollectable;
  // An object that does not offer ICollectable is refused, and so is a leaf that is already
  // registered.
  EXPECT_FALSE(service->Ajouter(pasCollectable.Identite()));
  EXPECT_TRUE(service->Ajouter(static_cast<ICollectable*>(&a)));
  EXPECT_TRUE(service->Ajouter(static_cast<ICollectable*>(&b)));
  EXPECT_FALSE(service->Ajouter(static_cast<ICollectable*>(&a)));

  TResultat* rien = nullptr;
  service->Collecter({OC_AvecTrace}, rien);  // does not meet [OC_Globale]
  EXPECT_EQ(rien, nullptr);

  service->SetActif(true);
  auto* resultat = dynamic_cast<TResultat*>(service->Executer());
  ASSERT_NE(resultat, nullptr);
  EXPECT_EQ(resultat->Message(), "TServiceCollectables.Collecter");
  EXPECT_EQ(resultat->NombreResultats(), 2);
  // One call only: the unmatched request made earlier did not get as far as the leaves.
  ASSERT_EQ(a.Recues.size(), 1u);
  EXPECT_TRUE(a.Recues[0] == TypeOptionsCollecte{OC_Globale});

  service->AjouterOptions({OC_AvecDestruction});
  // The service passes new options on to its structures but keeps its own at [OC_Globale].
  EXPECT_TRUE(b.GetOptions().Contient(OC_AvecDestruction));
  EXPECT_FALSE(service->GetOptions().Contient(OC_AvecDestruction));
  service->SetCollecteActive(false);
  // Collecting and being active go together: switching off the first switches off the second.
  EXPECT_FALSE(service->GetActif());
  EXPECT_TRUE(service->Retirer(static_cast<ICollectable*>(&a)));
  Detruire(service);
  TSingletonRamasseMiettes::Executer();
}

}  // namespace
}  // namespace vt
