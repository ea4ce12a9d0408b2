#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DossierEssai.h"
#include "foundation/services/AvancerPatience.h"
#include "foundation/services/InstanceUnique.h"

namespace vt {
namespace {

// Points the runtime folder at a test folder for the time of a test.
class DossierExecution {
 public:
  explicit DossierExecution(const std::string& chemin) {
    if (const char* v = std::getenv("XDG_RUNTIME_DIR")) ancien_ = v, avait_ = true;
    ::setenv("XDG_RUNTIME_DIR", chemin.c_str(), 1);
  }
  ~DossierExecution() {
    if (avait_) ::setenv("XDG_RUNTIME_DIR", ancien_.c_str(), 1);
    else ::unsetenv("XDG_RUNTIME_DIR");
  }

 private:
  std::string ancien_;
  bool avait_ = false;
};

struct Activations {
  int nombre = 0;
  std::string classe, titre;
};

TEST(AutreInstanceActive, FirstCallKeepsTheMarkLaterCallsFindItAndActivate) {
  essai::DossierEssai dossier;
  DossierExecution execution(dossier.Chemin().string());
  Activations a;
  auto avant = InstallerActivationAutreInstance([&](const std::string& c, const std::string& t) {
    ++a.nombre;
    a.classe = c;
    a.titre = t;
  });
  EXPECT_FALSE(AutreInstanceActive("VELTARO essai", "TEcranPrincipalMonoposte"));
  EXPECT_EQ(a.nombre, 0);
  // The lock belongs to the open file: the same process finds it taken.
  EXPECT_TRUE(AutreInstanceActive("VELTARO essai", "TEcranPrincipalMonoposte"));
  EXPECT_EQ(a.nombre, 1);
  EXPECT_EQ(a.classe, "TEcranPrincipalMonoposte");
  EXPECT_EQ(a.titre, "");
  // Another name is another instance; a name cannot leave the folder.
  EXPECT_FALSE(AutreInstanceActive("../autre/nom", ""));
  EXPECT_TRUE(std::filesystem::exists(dossier.Chemin() / ".._autre_nom.instance"));
  EXPECT_TRUE(AutreInstanceActive("../autre/nom", ""));
  EXPECT_EQ(a.classe, "TApplication");
  EXPECT_FALSE(a.titre.empty());
  InstallerActivationAutreInstance(std::move(avant));
}

TEST(AutreInstanceActive, AMarkThatCannotBeOpenedAnswersTrueWithoutActivating) {
  essai::DossierEssai dossier;
  DossierExecution execution(dossier.Chemin().string());
  // A folder in the mark's place: it cannot be opened for writing, as
  // another user's mark could not.
  std::filesystem::create_directory(dossier.Chemin() / "occupe.instance");
  int activations = 0;
  auto avant = InstallerActivationAutreInstance([&](const std::string&, const std::string&) { ++activations; });
  EXPECT_TRUE(AutreInstanceActive("occupe", "X"));
  EXPECT_EQ(activations, 0);
  InstallerActivationAutreInstance(std::move(avant));
}

TEST(AvancerPatience, RunsTheInstalledPumpAndNothingWithoutOne) {
  auto avant = InstallerAvancerPatience(nullptr);
  AvancerPatience();  // returns at once
  int appels = 0;
  InstallerAvancerPatience([&] { ++appels; });
  AvancerPatience();
  AvancerPatience();
  EXPECT_EQ(appels, 2);
  InstallerAvancerPatience(std::move(avant));
}

}  // namespace
}  // namespace vt
