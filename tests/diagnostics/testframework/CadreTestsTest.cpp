// The framework over test-case classes that record what runs: the order of
// set-ups, methods and tear-downs, what a failure, an error and a test not
// written yet tell the listener, the ticks, and the suites' order.

#include "diagnostics/testframework/CadreTests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

std::vector<std::string> journal;

class TEssaiCadre : public TTestCase {
 public:
  void SetUp() override {
    journal.push_back("SetUp");
    if (echecSetUp) throw std::runtime_error("préparation");
  }
  void TearDown() override {
    journal.push_back("TearDown");
    if (echecTearDown) Fail("");
  }
  void Reussi() { journal.push_back("Reussi"); }
  void Echoue() { Check(false, "Modification impossible"); }
  void Erreur() { throw std::logic_error("panne"); }
  void NonEcrit() { throw ETestNonImplemente("à venir"); }
  VT_TESTS(TEssaiCadre, Reussi, Echoue, Erreur, NonEcrit)

  static inline bool echecSetUp = false;
  static inline bool echecTearDown = false;
};

class TEcoute : public ITestListener {
 public:
  void DebutSuite(const TTest& t) override { evenements.push_back("[" + t.Nom()); }
  void FinSuite(const TTest& t) override { evenements.push_back(t.Nom() + "]"); }
  void DebutTest(const TTest& t) override { evenements.push_back(t.Nom()); }
  void AjouterEchec(const TEchecTest& e) override { echecs.push_back(e); }
  std::vector<std::string> evenements;
  std::vector<TEchecTest> echecs;
};

class CadreTests : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    TEssaiCadre::echecSetUp = TEssaiCadre::echecTearDown = false;
  }
};

// The declared methods, in their order, under a suite named after the class.
TEST_F(CadreTests, SuiteOfAClassListsItsMethodsInOrder) {
  auto suite = SuiteDe<TEssaiCadre>();
  EXPECT_EQ(suite->Nom(), "TEssaiCadre");
  std::vector<std::string> noms;
  for (const auto& e : suite->Enfants()) noms.push_back(e->Nom());
  EXPECT_EQ(noms, (std::vector<std::string>{"Reussi", "Echoue", "Erreur", "NonEcrit"}));
  EXPECT_EQ(suite->Enfants()[1]->NomComplet(), "TEssaiCadre.Echoue");
}

// Each outcome as the listener hears it: nothing for a success, a failure
// with the check's message, an error with the exception's class, and a test
// not written yet told apart.
TEST_F(CadreTests, OutcomesReachTheListener) {
  auto suite = SuiteDe<TEssaiCadre>();
  TEcoute ecoute;
  suite->Executer(ecoute);
  EXPECT_EQ(ecoute.evenements,
            (std::vector<std::string>{"[TEssaiCadre", "Reussi", "Echoue", "Erreur", "NonEcrit", "TEssaiCadre]"}));
  ASSERT_EQ(ecoute.echecs.size(), 3u);
  struct Attendu {
    const char* test;
    bool erreur, nonImplemente;
    const char* classe;
    const char* message;
  } attendus[] = {{"Echoue", false, false, "ETestFailure", "Modification impossible"},
                  {"Erreur", true, false, "std::logic_error", "panne"},
                  {"NonEcrit", false, true, "ETestNonImplemente", "à venir"}};
  for (size_t i = 0; i < 3; ++i) {
    const TEchecTest& e = ecoute.echecs[i];
    EXPECT_EQ(e.Test->Nom(), attendus[i].test);
    EXPECT_EQ(e.Erreur, attendus[i].erreur) << attendus[i].test;
    EXPECT_EQ(e.NonImplemente, attendus[i].nonImplemente) << attendus[i].test;
    EXPECT_EQ(e.Classe, attendus[i].classe);
    EXPECT_EQ(e.Message, attendus[i].message);
  }
  // A fresh object for each test, its tear-down run after a failure too.
  EXPECT_EQ(journal, (std::vector<std::string>{"SetUp", "Reussi", "TearDown", "SetUp", "TearDown", "SetUp",
                                               "TearDown", "SetUp", "TearDown"}));
}

// A tear-down that fails fails a test that passed, with its own message;
// after a failed test it adds nothing. A set-up that raises skips the test
// and its tear-down.
TEST_F(CadreTests, SetUpAndTearDownFailures) {
  auto suite = SuiteDe<TEssaiCadre>();
  auto& tests = suite->Enfants();
  TEssaiCadre::echecTearDown = true;
  auto echec = static_cast<TTestMethode&>(*tests[0]).ExecuterSeul();
  ASSERT_TRUE(echec);
  EXPECT_FALSE(echec->Erreur);
  EXPECT_EQ(echec->Message, "");
  echec = static_cast<TTestMethode&>(*tests[1]).ExecuterSeul();
  ASSERT_TRUE(echec);
  EXPECT_EQ(echec->Message, "Modification impossible");

  journal.clear();
  TEssaiCadre::echecSetUp = true;
  echec = static_cast<TTestMethode&>(*tests[0]).ExecuterSeul();
  ASSERT_TRUE(echec);
  EXPECT_TRUE(echec->Erreur);
  EXPECT_EQ(journal, (std::vector<std::string>{"SetUp"}));
}

// Only ticked tests run; an unticked suite runs nothing below it; nested
// suites keep their order and their counts.
TEST_F(CadreTests, TicksAndNestedSuites) {
  TTestSuite racine("Racine");
  racine.Ajouter(SuiteDe<TEssaiCadre>());
  auto& seconde = static_cast<TTestSuite&>(racine.Ajouter(std::make_unique<TTestSuite>("Seconde")));
  seconde.Ajouter(SuiteDe<TEssaiCadre>());
  EXPECT_EQ(racine.NombreTests(false), 8);
  racine.Enfants()[0]->Enfants()[1]->DefinirActif(false);
  racine.Enfants()[0]->Enfants()[2]->DefinirActif(false);
  seconde.DefinirActif(false);
  EXPECT_EQ(racine.NombreTests(true), 2);
  TEcoute ecoute;
  racine.Executer(ecoute);
  EXPECT_EQ(ecoute.evenements, (std::vector<std::string>{"[Racine", "[TEssaiCadre", "Reussi", "NonEcrit",
                                                         "TEssaiCadre]", "Racine]"}));
  EXPECT_EQ(TestsDe(racine).size(), 8u);
  EXPECT_EQ(TestsDe(racine)[4]->NomComplet(), "Racine.Seconde.TEssaiCadre.Reussi");
}

}  // namespace
}  // namespace vt
