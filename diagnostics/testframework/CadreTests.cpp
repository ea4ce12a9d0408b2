/*
 * Runs a tree of tests and turns whatever a test throws into a failure record for the listener. A
 * suite passes the run down to its children in order. Each leaf builds a new object, so tests
 * share no members, and catches exceptions around its steps, so one failing test does not end the
 * run.
 */
#include "diagnostics/testframework/CadreTests.h"

#include <cxxabi.h>

#include <typeinfo>

namespace vt {

namespace {

// The demangled buffer comes from malloc, hence std::free. "N2vt12ETestFailureE" becomes
// "vt::ETestFailure", then "ETestFailure".
std::string NomClasse(const std::type_info& type) {
  int etat = 0;
  std::unique_ptr<char, void (*)(void*)> nom(abi::__cxa_demangle(type.name(), nullptr, nullptr, &etat), std::free);
  std::string texte = etat == 0 && nom ? nom.get() : type.name();
  if (texte.rfind("vt::", 0) == 0) texte.erase(0, 4);
  return texte;
}

// The exception in flight as a failure of the test.
std::unique_ptr<TEchecTest> EchecCourant(const TTest* test) {
  auto echec = std::make_unique<TEchecTest>();
  echec->Test = test;
  try {
    // Rethrows to recover the type, so this must be called from inside a catch block. The handlers
    // go from most derived to base; otherwise an unwritten test would be recorded as a plain
    // failure.
    throw;
  } catch (const ETestNonImplemente& e) {
    echec->NonImplemente = true;
    echec->Classe = NomClasse(typeid(e));
    echec->Message = e.what();
  } catch (const ETestFailure& e) {
    echec->Classe = NomClasse(typeid(e));
    echec->Message = e.what();
  } catch (const std::exception& e) {
    echec->Erreur = true;
    echec->Classe = NomClasse(typeid(e));
    echec->Message = e.what();
  } catch (...) {
    echec->Erreur = true;
    echec->Classe = "?";
  }
  return echec;
}

}  // namespace

void TTestCase::Check(bool condition, const std::string& message) {
  if (!condition) throw ETestFailure(message);
}

void TTestCase::Fail(const std::string& message) { throw ETestFailure(message); }

std::string TTest::NomComplet() const {
  return parent_ ? parent_->NomComplet() + "." + nom_ : nom_;
}

// An unticked suite hides its ticked children: it counts 0. Suites themselves are not counted.
int TTest::NombreTests(bool actifsSeulement) const {
  if (actifsSeulement && !actif_) return 0;
  if (!EstSuite()) return 1;
  int n = 0;
  for (const auto& e : enfants_) n += e->NombreTests(actifsSeulement);
  return n;
}

TTest& TTestSuite::Ajouter(std::unique_ptr<TTest> test) {
  test->parent_ = this;
  enfants_.push_back(std::move(test));
  return *enfants_.back();
}

void TTestSuite::Executer(ITestListener& ecoute) {
  if (!actif_) return;
  ecoute.DebutSuite(*this);
  for (const auto& e : enfants_) {
    // Each enclosing suite polls again, so a stop unwinds the whole tree, and FinSuite is still
    // sent.
    if (ecoute.Arreter()) break;
    e->Executer(ecoute);
  }
  ecoute.FinSuite(*this);
}

std::unique_ptr<TEchecTest> TTestMethode::ExecuterSeul() const {
  std::unique_ptr<TTestCase> objet;
  try {
    objet = fabrique_();
    objet->SetUp();
  } catch (...) {
    // When set-up throws, neither the body nor TearDown runs.
    return EchecCourant(this);
  }
  std::unique_ptr<TEchecTest> echec;
  try {
    corps_(*objet);
  } catch (...) {
    echec = EchecCourant(this);
  }
  // The tear-down runs after a failure too; its own failure is told only when
  // the test itself passed.
  try {
    objet->TearDown();
  } catch (...) {
    if (!echec) echec = EchecCourant(this);
  }
  return echec;
}

void TTestMethode::Executer(ITestListener& ecoute) {
  if (!actif_) return;
  ecoute.DebutTest(*this);
  if (std::unique_ptr<TEchecTest> echec = ExecuterSeul()) ecoute.AjouterEchec(*echec);
  ecoute.FinTest(*this);
}

std::vector<TTestMethode*> TestsDe(TTest& racine) {
  std::vector<TTestMethode*> tests;
  if (!racine.EstSuite()) {
    // The cast relies on every node that is not a suite being a TTestMethode. Ticks are ignored
    // here.
    tests.push_back(static_cast<TTestMethode*>(&racine));
    return tests;
  }
  for (const auto& e : racine.Enfants()) {
    std::vector<TTestMethode*> sous = TestsDe(*e);
    tests.insert(tests.end(), sous.begin(), sous.end());
  }
  return tests;
}

}  // namespace vt
