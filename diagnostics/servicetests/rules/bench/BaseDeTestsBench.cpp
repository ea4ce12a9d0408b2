// What a service test costs around its own steps: the fresh test base made
// and the whole base verified, against opening an empty base from its file
// in the same run; then the whole services suite. Prints the figures.

#include <unistd.h>

#include <QGuiApplication>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/EnregistrementMoteur.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/SupNetBase.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "data/commun/bench/MedianeDeBanc.h"
#include "database/bases/NetBaseApplication.h"
#include "diagnostics/servicetests/rules/bench/DemarrageDeBanc.h"
#include "diagnostics/servicetests/rules/SuitesTests.h"
#include "diagnostics/servicetests/rules/TestService.h"
#include "foundation/services/DossiersApplication.h"

using namespace vt;

namespace {

using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

class TTestVide : public TTestService {};

class TEcoute : public ITestListener {
 public:
  void AjouterEchec(const TEchecTest&) override { ++echecs; }
  int echecs = 0;
};

}  // namespace

int main(int argc, char** argv) {
  // The documents' tests draw a word on their pictures, which needs the
  // fonts of a GUI application, as in the program.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  EnregistrerUnitesMoteur();
  const std::string dossier = banc::DemarrerBancDiagnostics("tests");
  if (dossier.empty()) return 1;

  // Medians over the rounds: the machine is shared, and one round held up by
  // another program's disk writes would move a mean.
  constexpr int Tours = 21;
  // A fresh base and its verification, as each test has them.
  const double cadre = banc::Mediane(Tours, [] {
    TTestVide t;
    t.SetUp();
    t.TearDown();
  });
  // The same empty base opened from its file.
  const std::string copie = dossier + "/Copie.vlt";
  std::filesystem::copy_file(FichierBaseTests(), copie, std::filesystem::copy_options::overwrite_existing);
  LibererNetBasesApplication();
  bool lu = true;
  const double ouverture = banc::Mediane(Tours, [&] {
    TPossede<TSupNetBaseMonoposte> base(Nouveau<TSupNetBaseMonoposte>(
        0, &TSupSessionDeTravailMonoposte::ReferenceClasse(), &TSupNetControleBaseAvecParametres::ReferenceClasse()));
    DefinirNetBaseApplication(0, base.get());
    IPtr<IResultat> r = base->Lire(copie, {}, nullptr);
    DefinirNetBaseApplication(0, nullptr);
    if (r && r->EstErreur()) {
      std::fprintf(stderr, "lecture : %s\n", r->Message().c_str());
      lu = false;
    }
  });
  if (!lu) return 1;
  std::printf("set-up + tear-down of a test: %.1f ms; opening the empty base: %.1f ms; ratio %.2f\n", cadre,
              ouverture, cadre / ouverture);

  std::unique_ptr<TTestSuite> suite = TTestsServices::Suite();
  TEcoute ecoute;
  const auto debut = Horloge::now();
  suite->Executer(ecoute);
  std::printf("services suite: %d tests in %.1f s, %d failed\n", suite->NombreTests(false), Secondes(debut),
              ecoute.echecs);
  LibererNetBasesApplication();
  std::filesystem::remove_all(dossier);
  return 0;
}
