#pragma once
// The start the diagnostics benchmarks make as the program makes it, once
// the engine's units are registered: the application's base made by the
// single-user class, the users' base read with the supervisor logged in
// (under the test profile when there is one), and the temporary files in a
// folder of their own, which the benchmark removes at its end.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/SupNetBase.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/services/DossiersApplication.h"

namespace vt::banc {

// The temporary folder ("vt-banc-<nom>-..."), empty when it could not be made.
inline std::string DemarrerBancDiagnostics(const std::string& nom) {
  InstallerFabriqueNetBase([](int32_t index) -> TNetBase* {
    if (index != 0) return nullptr;
    return Nouveau<TSupNetBaseMonoposte>(0, &TSupSessionDeTravailMonoposte::ReferenceClasse(),
                                         &TSupNetControleBaseAvecParametres::ReferenceClasse());
  });
  DemarrerUtilisateurs();
  InstallerRoutinesApresDefauts({CreerProfilServeurParDefaut, {}, CreerGroupesParDefautApplication, {}});
  LireBaseUtilisateurs("", MettreAJourDroitsGroupe, "banc");
  if (ChercherProfilServeurParNom("Bidon")) DefinirNumeroProfilCourant(XiProfilsServeurs->Numero);
  DefinirLoginCourant("SPR");
  std::string dossier = (std::filesystem::temp_directory_path() / ("vt-banc-" + nom + "-XXXXXX")).string();
  if (!::mkdtemp(dossier.data())) return {};
  InstallerRepertoireTemporaire([dossier] { return dossier + "/"; });
  return dossier;
}

}  // namespace vt::banc
