#pragma once
// The framework the self-tests run in: test-case classes whose declared
// methods are the tests, a set-up and a tear-down around each, the check that
// fails a test with its message, named nested suites, a listener and a run.
// Without Qt, so that the program's runner window and the test programs run
// the same tests the same way.
//
//   class TTestServiceCalendrier : public TTestServiceVT {
//    public:
//     void TesterCreer();
//     void TesterModifier();
//     VT_TESTS(TTestServiceCalendrier, TesterCreer, TesterModifier)
//   };
//   suite->Ajouter(SuiteDe<TTestServiceCalendrier>());
//
// A failure is an exception: a check deep in a helper ends the test at once,
// and a guard around a test's steps can catch it to reword it.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt {

// A failed check. Any other exception that escapes a test is an error.
class ETestFailure : public std::runtime_error {
 public:
  explicit ETestFailure(const std::string& message) : std::runtime_error(message) {}
};

// A test that says it is not written yet: the runner shows it apart, not
// among the failures.
class ETestNonImplemente : public ETestFailure {
 public:
  using ETestFailure::ETestFailure;
};

class TTestCase {
 public:
  virtual ~TTestCase() = default;
  virtual void SetUp() {}
  virtual void TearDown() {}
  // Raises ETestFailure with the message when the condition is false.
  static void Check(bool condition, const std::string& message = "");
  [[noreturn]] static void Fail(const std::string& message);
};

class TTest;

// One failed test: a failure (a check) or an error (another exception).
struct TEchecTest {
  const TTest* Test = nullptr;
  bool Erreur = false;
  bool NonImplemente = false;
  std::string Classe;  // the exception's class, for the failure list
  std::string Message;
};

// What a run tells as it goes. Each test gets DebutTest, at most one
// AjouterEchec, then FinTest.
class ITestListener {
 public:
  virtual ~ITestListener() = default;
  virtual void DebutSuite(const TTest&) {}
  virtual void FinSuite(const TTest&) {}
  virtual void DebutTest(const TTest&) {}
  virtual void AjouterEchec(const TEchecTest&) {}
  virtual void FinTest(const TTest&) {}
  // Polled between tests: true stops the run.
  virtual bool Arreter() { return false; }
};

// A node of the tree of tests: a suite (named, with children) or one test.
class TTest {
 public:
  virtual ~TTest() = default;
  const std::string& Nom() const noexcept { return nom_; }
  // The names from the root down, joined by dots.
  std::string NomComplet() const;
  TTest* Parent() const noexcept { return parent_; }
  virtual bool EstSuite() const noexcept { return false; }
  const std::vector<std::unique_ptr<TTest>>& Enfants() const noexcept { return enfants_; }
  // Ticked: a run passes over the tests that are not, and over every test of
  // a suite that is not.
  bool Actif() const noexcept { return actif_; }
  void DefinirActif(bool actif) noexcept { actif_ = actif; }
  // The tests below (this one when it is a test), ticked only or all.
  int NombreTests(bool actifsSeulement) const;
  // Runs the ticked tests below, in order.
  virtual void Executer(ITestListener& ecoute) = 0;

 protected:
  friend class TTestSuite;
  explicit TTest(std::string nom) : nom_(std::move(nom)) {}
  std::string nom_;
  TTest* parent_ = nullptr;
  bool actif_ = true;
  std::vector<std::unique_ptr<TTest>> enfants_;
};

class TTestSuite : public TTest {
 public:
  explicit TTestSuite(std::string nom) : TTest(std::move(nom)) {}
  bool EstSuite() const noexcept override { return true; }
  TTest& Ajouter(std::unique_ptr<TTest> test);
  void Executer(ITestListener& ecoute) override;
};

// One method of a test-case class: a new object per run, its set-up, the
// method, its tear-down.
class TTestMethode : public TTest {
 public:
  using TFabrique = std::function<std::unique_ptr<TTestCase>()>;
  using TCorps = std::function<void(TTestCase&)>;
  TTestMethode(std::string nom, TFabrique fabrique, TCorps corps)
      : TTest(std::move(nom)), fabrique_(std::move(fabrique)), corps_(std::move(corps)) {}
  void Executer(ITestListener& ecoute) override;
  // The run of this test alone, ticked or not: its failure, if any.
  std::unique_ptr<TEchecTest> ExecuterSeul() const;

 private:
  TFabrique fabrique_;
  TCorps corps_;
};

// The declared methods of a test-case class, in their order.
template <class T>
struct TMethodeDeclaree {
  const char* Nom;
  void (T::*Methode)();
};

// The suite of a test-case class: one test per declared method, named after
// it, under a suite named after the class.
template <class T>
std::unique_ptr<TTestSuite> SuiteDe() {
  auto suite = std::make_unique<TTestSuite>(T::NomClasseTests());
  for (const TMethodeDeclaree<T>& m : T::MethodesDeclarees()) {
    auto methode = m.Methode;
    suite->Ajouter(std::make_unique<TTestMethode>(
        m.Nom, [] { return std::unique_ptr<TTestCase>(new T()); },
        [methode](TTestCase& objet) { (static_cast<T&>(objet).*methode)(); }));
  }
  return suite;
}

// Every test below the node, in run order.
std::vector<TTestMethode*> TestsDe(TTest& racine);

}  // namespace vt

// The test methods of a class, in order, declared once inside its body.
#define VT_TF_PARENS_ ()
#define VT_TF_DEPLIER_(...) VT_TF_DEPLIER3_(VT_TF_DEPLIER3_(VT_TF_DEPLIER3_(VT_TF_DEPLIER3_(__VA_ARGS__))))
#define VT_TF_DEPLIER3_(...) VT_TF_DEPLIER2_(VT_TF_DEPLIER2_(VT_TF_DEPLIER2_(VT_TF_DEPLIER2_(__VA_ARGS__))))
#define VT_TF_DEPLIER2_(...) VT_TF_DEPLIER1_(VT_TF_DEPLIER1_(VT_TF_DEPLIER1_(VT_TF_DEPLIER1_(__VA_ARGS__))))
#define VT_TF_DEPLIER1_(...) __VA_ARGS__
#define VT_TF_METHODE_(Classe, m) {#m, &Classe::m},
#define VT_TF_CHAQUE_(Classe, a, ...) \
  VT_TF_METHODE_(Classe, a) __VA_OPT__(VT_TF_ENCORE_ VT_TF_PARENS_(Classe, __VA_ARGS__))
#define VT_TF_ENCORE_() VT_TF_CHAQUE_
#define VT_TESTS(Classe, ...)                                                             \
 public:                                                                                  \
  static const char* NomClasseTests() { return #Classe; }                                 \
  static std::vector<::vt::TMethodeDeclaree<Classe>> MethodesDeclarees() {                \
    return {VT_TF_DEPLIER_(VT_TF_CHAQUE_(Classe, __VA_ARGS__))};                          \
  }
