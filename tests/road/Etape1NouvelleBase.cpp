// Step 1: a new base with its grid, made from the Fichier menu; the
// establishment's identity, hours, holidays, calendars and periods in the
// settings window.

#include "tests/road/Route.h"

namespace vt::route {
namespace {

TEST_F(Route, Etape1_NouvelleBase) {
  // The road begins again: the bases, facts and users of an earlier run go.
  fs::remove_all(Dossier());
  fs::create_directories(Dossier() / "config");
  Programme programme;
  ASSERT_NE(Demarrer(programme, ""), nullptr);
  Capturer(1, "demarrage");
}

}  // namespace
}  // namespace vt::route
