// Step 9: the base saved, the program left by Fichier > Quitter and started
// again on it; everything the steps before wrote in the facts file is there.

#include <optional>

#include "base/fichiers/GestionnaireFichier.h"
#include "tests/road/Faits.h"
#include "tests/road/Route.h"

namespace vt::route {
namespace {

TEST_F(Route, Etape9_Reprise) {
  std::optional<Programme> programme;
  programme.emplace();
  ASSERT_NE(Reprendre(*programme, 9), nullptr);
  ASSERT_NE(Relancer(programme, 9), nullptr);
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee());
  VerifierFaits(Dossier());
  ecran_->close();
}

}  // namespace
}  // namespace vt::route
