#pragma once
// The program's start as far as the internal tests need it: a GUI
// application, the engine registered, base 0 made on demand, the supervisor logged in, and a
// temporary folder of this process's own, since two test programs may run
// at once.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/EnregistrementMoteur.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/SupNetBase.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBaseApplication.h"
#include "diagnostics/servicetests/rules/TestService.h"
#include "foundation/services/DossiersApplication.h"
#include "tests/base/users/UtilisateursEssai.h"

namespace vt::essai {

inline void PreparerProgramme() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  EnregistrerUnitesMoteur();
  // The header's logo test draws a word, which needs the fonts of a GUI
  // application, as in the program; kept to the end, never destroyed.
  if (!QCoreApplication::instance()) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "tests-internes";
    static char* argv[] = {nom, nullptr};
    new QGuiApplication(argc, argv);
  }
  InstallerFabriqueNetBase([](int32_t index) -> TNetBase* {
    if (index != 0) return nullptr;
    return Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                         &TSupNetControleBaseAvecParametres::ReferenceClasse());
  });
  // Freed at each set-up, as the program frees it; the factory makes the next.
  InstallerBaseApplicationTests([] { LibererNetBasesApplication(); }, {});
  ConnecterSuperviseurEssai();
  static std::string dossier = (std::filesystem::temp_directory_path() / "vt-tests-internes-XXXXXX").string();
  ASSERT_NE(::mkdtemp(dossier.data()), nullptr);
  InstallerRepertoireTemporaire([] { return dossier + "/"; });
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(dossier, ec);
  });
}

// The application's base freed at the end of a test, while everything it
// reaches still lives: freed at exit it would outlive the engine's statics.
struct LiberationBaseProgramme {
  ~LiberationBaseProgramme() { LibererNetBasesApplication(); }
};

}  // namespace vt::essai
