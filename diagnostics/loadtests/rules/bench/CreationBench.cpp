// What the creation loop of the load tests costs around the service: 1,000
// teachers made by the teachers' creation test (draws, read-back, log,
// captured messages), against 1,000 bare calls of the teachers' service on
// the same kind of fresh base, in the same run. Prints the figures.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <array>
#include <vector>

#include "app/EnregistrementMoteur.h"
#include "base/ControleBase.h"
#include "base/SessionsDeTravail.h"
#include "base/product/SupNetBase.h"
#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBaseApplication.h"
#include "diagnostics/servicetests/rules/bench/DemarrageDeBanc.h"
#include "diagnostics/loadtests/rules/ConsoleTestsCharge.h"
#include "diagnostics/loadtests/rules/GestionnaireTestsCharge.h"
#include "diagnostics/loadtests/rules/TestsChargeGenres.h"
#include "diagnostics/servicetests/rules/TestService.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/text/Aleatoire.h"
#include "services/contrats/ServiceVT_Professeur.h"

using namespace vt;

namespace {

using Horloge = std::chrono::steady_clock;

double Secondes(Horloge::time_point debut) {
  return std::chrono::duration<double>(Horloge::now() - debut).count();
}

constexpr int Nombre = 1000;

// The same calls with names of the same shape, drawn beforehand.
double AppelsNus() {
  CreerBaseVideDeTests();
  std::vector<std::array<std::string, 3>> noms;
  for (int i = 0; i < Nombre; ++i)
    noms.push_back({TTestDeCharge::NomAleatoire("PC_", 16), TTestDeCharge::NomAleatoire("PN_", 30),
                    TTestDeCharge::NomAleatoire("PP_", 30)});
  IPtr<IServiceProfesseur> service = ServiceProfesseur();
  const auto debut = Horloge::now();
  for (const auto& [code, nom, prenom] : noms) {
    uint32_t n = 0;
    Exiger(service->Creer(code, nom, prenom, n));
  }
  return Secondes(debut);
}

double Tirages() {
  const auto debut = Horloge::now();
  size_t total = 0;
  for (int i = 0; i < Nombre; ++i)
    total += TTestDeCharge::NomAleatoire("PC_", 16).size() + TTestDeCharge::NomAleatoire("PN_", 30).size() +
             TTestDeCharge::NomAleatoire("PP_", 30).size();
  return total ? Secondes(debut) : 0;
}

double TestDeCreation() {
  CreerBaseVideDeTests();
  TConsoleTestsCharge console;
  console.ChoisirNombreEntites(16);  // 1000
  auto gestionnaire = std::make_shared<TGestionnaireTestDeChargeVT>();
  EnregistrerCreationsParGenre(console, gestionnaire);
  TTestDeChargePtr professeurs = console.TrouverTest("TTestDeChargeCreationProfesseurs");
  const auto debut = Horloge::now();
  professeurs->Executer(true);
  const double s = Secondes(debut);
  if (professeurs->Etat() != ETC_Reussi) std::printf("création : état %d\n", int(professeurs->Etat()));
  return s;
}

}  // namespace

int main() {
  EnregistrerUnitesMoteur();
  InstallerBaseApplicationTests([] { LibererNetBasesApplication(); }, {});
  const std::string dossier = banc::DemarrerBancDiagnostics("charge");
  if (dossier.empty()) return 1;

  // Alternated, the best of seven each, so that neither side has the warm caches alone.
  double nus = 1e9, test = 1e9;
  for (int tour = 0; tour < 7; ++tour) {
    nus = std::min(nus, AppelsNus());
    test = std::min(test, TestDeCreation());
  }
  std::printf("%d professeurs : appels nus %.3f s, test de création %.3f s, rapport %.3f (tirages des noms %.3f s)\n",
              Nombre, nus, test, test / nus, Tirages());
  LibererNetBasesApplication();
  std::error_code ec;
  std::filesystem::remove_all(dossier, ec);
  return 0;
}
