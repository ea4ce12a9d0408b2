// Every test of the internal menu's suites, registered as a GoogleTest test
// named after its suite, its class and its method, and run as the runner
// window runs it: a fresh empty test base, the test, the whole base verified.

#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "diagnostics/selftests/rules/TestAutoParametresBase.h"
#include "diagnostics/servicetests/rules/SuitesTests.h"
#include "tests/diagnostics/servicetests/rules/ProgrammeInterne.h"

namespace vt {
namespace {

// Tests that fail on faults of the layers they check, outside these folders:
// each still runs; while it fails it is skipped with its fault, so that a
// mend shows as a pass.
const std::map<std::string, std::string> DefautsConnus = {};

class TestInterne : public ::testing::Test {
 public:
  explicit TestInterne(TTestMethode* test) : test_(test) {}
  void TestBody() override {
    essai::PreparerProgramme();
    essai::LiberationBaseProgramme liberation;
    std::unique_ptr<TEchecTest> echec = test_->ExecuterSeul();
    if (!echec) return;
    const auto connu = DefautsConnus.find(test_->Parent()->Nom() + "." + test_->Nom());
    if (connu != DefautsConnus.end()) GTEST_SKIP() << connu->second << " (" << echec->Message << ")";
    ADD_FAILURE() << echec->Classe << " : " << echec->Message;
  }

 private:
  TTestMethode* test_;
};

// The suites live as long as the program: their tests are run from it.
struct Enregistrement {
  std::unique_ptr<TTestSuite> suites[3] = {TTestsServices::Suite(), TTestsCalcul::Suite(), TTestsParametresBase::Suite()};
  Enregistrement() {
    for (auto& suite : suites)
      for (TTestMethode* test : TestsDe(*suite)) {
        const std::string nomSuite = suite->Nom() + "/" + test->Parent()->Nom();
        ::testing::RegisterTest(nomSuite.c_str(), test->Nom().c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [test]() -> ::testing::Test* { return new TestInterne(test); });
      }
  }
};
const Enregistrement enregistrement;

}  // namespace
}  // namespace vt
