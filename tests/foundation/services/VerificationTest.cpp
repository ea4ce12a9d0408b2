/*
 * Checks how a verification request travels down a tree of verifiable nodes and how failures and
 * stops come back up. Test structures log their name, keep the options that reached them, then
 * pass, fail, ask for a stop or throw as told. Nodes chain the failures of their children into one
 * result, while a stop is reported through a flag on the request itself. The last test runs the
 * same structures from the service, during idle passes.
 */
#include "foundation/services/Verification.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/services/AffichageResultat.h"
#include "foundation/services/RamasseMiettes.h"

namespace vt {
namespace {

std::vector<std::string> verifies;

// A structure whose check fails, stops the run or raises when told to.
class TStructure : public TCustomVerifiable {
  VT_CLASSE(TStructure, TCustomVerifiable)
 public:
  enum Comportement { Juste, Fausse, Arreter, Lever };
  TStructure(std::string nom, Comportement comportement) : nom_(std::move(nom)), comportement_(comportement) {}
  TResultat* Verifier(TOptionsVerification* options) override {
    // Logged before acting, so a structure that fails or throws still appears in the order of
    // checks.
    verifies.push_back(nom_);
    Recues = options->Options;
    switch (comportement_) {
      case Fausse: return Nouveau<TErreur>(nom_);
      case Arreter: options->Arret = true; return nullptr;
      // The flag is raised before the throw, so the test can see that it reaches the caller's
      // request even when an exception carries the run out.
      case Lever: options->Arret = true; throw std::runtime_error(nom_);
      default: return nullptr;
    }
  }
  TypeOptionsVerification Recues;

 private:
  std::string nom_;
  Comportement comportement_;
};

TOptionsVerification* Demande(TypeOptionsVerification options, TypePorteeVerification portee = OV_Globale) {
  return Nouveau<TOptionsVerification>(portee, true, options);
}

struct Verification : ::testing::Test {
  void SetUp() override { verifies.clear(); }
  // The tests delete neither their requests nor the results they get; this collector runs after
  // each test, so no pointer to one should be kept beyond it.
  void TearDown() override { TSingletonRamasseMiettes::Executer(); }
};

TEST_F(Verification, OptionsThatDoNotMeetCheckNothing) {
  TCustomVerifiable noeud;
  noeud.Add(Nouveau<TStructure>("a", TStructure::Fausse));
  noeud.SetOptions(OV_Globale, {OV_AvecTrace});
  // Children are checked with the options that node and request share. Trace on one side and
  // correction on the other leave none, so the failing child is not even called.
  EXPECT_EQ(noeud.Verifier(Demande({OV_AvecCorrection})), nullptr);
  EXPECT_EQ(noeud.Verifier(nullptr), nullptr);
  EXPECT_TRUE(verifies.empty());
  // The other scope keeps its own options.
  EXPECT_TRUE(noeud.GetOptions(OV_Partielle) == TCustomVerifiable::OptionsParDefaut);
}

TEST_F(Verification, FailuresAreChainedAndTheNodeSwitchesItselfOff) {
  TCustomVerifiable noeud;
  auto* b = Nouveau<TStructure>("b", TStructure::Juste);
  noeud.Add(Nouveau<TStructure>("a", TStructure::Fausse));
  noeud.Add(b);
  noeud.Add(Nouveau<TStructure>("c", TStructure::Fausse));
  int32_t changements = 0;
  noeud.OnChangement = [&](IVerifiable*) { ++changements; };

  TResultat* r = noeud.Verifier(Demande({OV_AvecCorrection, OV_AvecMessage, OV_Supplementaire}));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->Message(), "TCustomVerifiable.Verifier");
  EXPECT_EQ(r->NombreResultats(), 2);
  EXPECT_EQ(verifies, (std::vector<std::string>{"a", "b", "c"}));
  // OV_Supplementaire was requested but is not among the node's default options, so the child
  // receives the two options common to both.
  EXPECT_TRUE(b->Recues == (TypeOptionsVerification{OV_AvecCorrection, OV_AvecMessage}));

  // A failure switches the node off, which fires OnChangement once. Until it is switched on again,
  // it returns null without checking its children.
  EXPECT_FALSE(noeud.GetActive());
  EXPECT_EQ(changements, 1);
  EXPECT_EQ(noeud.Verifier(Demande({OV_AvecCorrection})), nullptr);
  noeud.SetActive(true);
  EXPECT_NE(noeud.Verifier(Demande({OV_AvecCorrection})), nullptr);
}

TEST_F(Verification, StopOnErrorAndStopRequestsReachTheCaller) {
  TCustomVerifiable surErreur;
  surErreur.AjouterOptions(OV_Globale, {OV_ArretSurErreur});
  surErreur.Add(Nouveau<TStructure>("a", TStructure::Fausse));
  surErreur.Add(Nouveau<TStructure>("b", TStructure::Fausse));
  // Stop-on-error is set on the node as well as in the request, since an option on one side only
  // would be filtered out. The first failure is still reported.
  TResultat* r = surErreur.Verifier(Demande({OV_ArretSurErreur, OV_AvecCorrection}));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NombreResultats(), 1);
  EXPECT_EQ(verifies, (std::vector<std::string>{"a"}));

  // A stop asked two levels down stops the siblings and reaches the top.
  verifies.clear();
  TCustomVerifiable racine;
  auto* milieu = Nouveau<TCustomVerifiable>();
  milieu->Add(Nouveau<TStructure>("profond", TStructure::Arreter));
  milieu->Add(Nouveau<TStructure>("voisin", TStructure::Juste));
  racine.Add(milieu);
  racine.Add(Nouveau<TStructure>("suivant", TStructure::Juste));
  TOptionsVerification* demande = Demande({OV_AvecCorrection});
  // A stop is not a failure, so the result is null as it would be after a full run; a caller has
  // to read Arret to tell the two apart.
  EXPECT_EQ(racine.Verifier(demande), nullptr);
  EXPECT_TRUE(demande->Arret);
  EXPECT_EQ(verifies, (std::vector<std::string>{"profond"}));
  EXPECT_EQ(racine.Verifier(demande), nullptr);  // a stopped run checks nothing more
  EXPECT_EQ(verifies.size(), 1u);

  // Also when the check raises.
  TCustomVerifiable levant;
  levant.Add(Nouveau<TStructure>("levant", TStructure::Lever));
  TOptionsVerification* autre = Demande({OV_AvecCorrection});
  EXPECT_THROW(levant.Verifier(autre), std::runtime_error);
  EXPECT_TRUE(autre->Arret);
}

TEST_F(Verification, OptionTexts) {
  struct Cas {
    TypeOptionsVerification options;
    const char* texte;
  } cas[] = {
      {TCustomVerifiable::OptionsParDefaut, "[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"},
      {{OV_AvecMessage, OV_Supplementaire}, "[OV_AvecMessage..Inconnu]"},
      {{OV_ArretSurErreur}, "[OV_ArretSurErreur]"},
      {{}, "[]"},
  };
  // Options that follow one another are written as first..last, even when there are just two:
  // OV_AvecMessage and OV_Supplementaire give a range. The latter has no text of its own and shows
  // as Inconnu.
  for (const auto& c : cas) EXPECT_EQ(TChaineVerification::OptionsEnTexte(c.options), c.texte);
  EXPECT_EQ(TChaineVerification::NomPortee(OV_Partielle), "OV_Partielle");

  TCustomVerifiable noeud;
  TCustomTraceur traceur;
  EXPECT_EQ(noeud.TracerProprietes(&traceur),
            "VerificationActive = True\r\n"
            "Options [OV_Globale] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n"
            "Options [OV_Partielle] = [OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]\r\n");
}

class TEcouteurVerification : public TObjetAbonne {
  VT_CLASSE(TEcouteurVerification, TObjetAbonne)
 public:
  // The result goes with the idle pass that made it: its text is kept.
  bool Recevoir(TObject*, TypeEventId evenement, TObject* parametre) override {
    auto* r = dynamic_cast<TResultat*>(parametre);
    // The cast gives null for a missing parameter or one of another type, and an empty text is
    // then recorded.
    Recus.push_back({evenement, r ? TexteResultat(r) : std::string()});
    return true;
  }
  std::vector<std::pair<TypeEventId, std::string>> Recus;
};

TEST_F(Verification, ServiceChecksEveryStructureOnceActivated) {
  TEcouteurVerification ecouteur;
  TSingletonVerifiables::Abonner(&ecouteur, {EvenementVerificationEchec});
  EXPECT_FALSE(TSingletonVerifiables::GetActif());  // registered inactive
  EXPECT_EQ(TSingletonVerifiables::GetPorteeParDefaut(), OV_Globale);

  TStructure a("a", TStructure::Fausse), b("b", TStructure::Fausse), c("c", TStructure::Arreter);
  TObjetInterfacable autre;
  EXPECT_FALSE(TSingletonVerifiables::AjouterInterface(autre.Identite()));
  for (TStructure* s : {&a, &c, &b}) EXPECT_TRUE(TSingletonVerifiables::AjouterInterface(static_cast<IVerifiable*>(s)));

  TServicesApplication::Executer(0);
  EXPECT_TRUE(verifies.empty());

  TSingletonVerifiables::SetActif(true);
  TServicesApplication::Executer(0);
  // Neither a failure nor a stop ends the service's run.
  EXPECT_EQ(verifies, (std::vector<std::string>{"a", "c", "b"}));
  // One event covers the whole pass: a and b failed and are both in its text, while c only asked
  // for a stop and adds nothing.
  ASSERT_EQ(ecouteur.Recus.size(), 1u);
  EXPECT_EQ(ecouteur.Recus[0].first, EvenementVerificationEchec);
  EXPECT_EQ(ecouteur.Recus[0].second, "TServiceVerifiables.Verifier\r\n\r\nDétail :\r\n\r\na\r\nb");

  TSingletonVerifiables::SetOptions(OV_Globale, {OV_AvecTrace});
  verifies.clear();
  TServicesApplication::Executer(0);
  // This second pass did check a again, so a failure does not switch the service off as it does a
  // node.
  EXPECT_TRUE(a.Recues == TypeOptionsVerification{OV_AvecTrace});

  TSingletonVerifiables::Desabonner(&ecouteur);
  // The structures live on this test's stack, so the service must let go of them before they
  // disappear.
  for (TStructure* s : {&a, &b, &c}) EXPECT_TRUE(TSingletonVerifiables::RetirerInterface(static_cast<IVerifiable*>(s)));
  TSingletonVerifiables::SetActif(false);
  TSingletonVerifiables::Finaliser();
}

}  // namespace
}  // namespace vt
