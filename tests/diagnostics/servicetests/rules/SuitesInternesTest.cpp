// Every test of the internal menu's suites, registered as a GoogleTest test
// named after its suite, its class and its method, and run as the runner
// window runs it: a fresh empty test base, the test, the whole base verified.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/EnregistrementMoteur.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/SupNetBase.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBaseApplication.h"
#include "diagnostics/servicetests/rules/SuitesTests.h"
#include "foundation/services/DossiersApplication.h"
#include "tests/base/users/UtilisateursEssai.h"

namespace vt {
namespace {

// The program's start as far as the tests need it: the engine registered,
// base 0 made on demand, the supervisor logged in, and a temporary folder
// of this process's own, since two test programs may run at once.
void PreparerProgramme() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  EnregistrerUnitesMoteur();
  InstallerFabriqueNetBase([](int32_t index) -> TNetBase* {
    if (index != 0) return nullptr;
    return Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                         &TSupNetControleBaseAvecParametres::ReferenceClasse());
  });
  essai::ConnecterSuperviseurEssai();
  static std::string dossier = (std::filesystem::temp_directory_path() / "vt-tests-internes-XXXXXX").string();
  ASSERT_NE(::mkdtemp(dossier.data()), nullptr);
  InstallerRepertoireTemporaire([] { return dossier + "/"; });
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
  });
}

class TestInterne : public ::testing::Test {
 public:
  explicit TestInterne(TTestMethode* test) : test_(test) {}
  void TestBody() override {
    PreparerProgramme();
    if (std::unique_ptr<TEchecTest> echec = test_->ExecuterSeul())
      ADD_FAILURE() << echec->Classe << " : " << echec->Message;
  }

 private:
  TTestMethode* test_;
};

// The suites live as long as the program: their tests are run from it.
struct Enregistrement {
  std::unique_ptr<TTestSuite> suites[2] = {TTestsServices::Suite(), TTestsCalcul::Suite()};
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
