// Every hook that a lower layer declares is filled at start by the layer that
// implements it, or waits for a layer not built yet and says so in the map of
// the code (docs/ARCHITECTURE.md, "Hooks waiting for a later layer"). The
// program's start and a session opening a base; then every member of every
// hook table is read from the table itself, so that a member added later is
// seen without being listed here.

#include <gtest/gtest.h>

#include <QTest>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/fichiers/GestionnaireFichier.h"
#include "solver/engine/ContexteEval.h"
#include "tests/app/SessionEssai.h"
#include "tests/app/TablesCrochets.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

// Each hook of every table, by "Table.Member", with whether it is filled.
std::map<std::string, bool> CrochetsInstalles() {
  essai::TCrochetsLus crochets;
  essai::LireCrochetsDesCouches(crochets);
  essai::LireCrochetsDesEcrans(crochets);
  return crochets;
}

// The members the map lists as waiting: the first cell of each row of its
// section, "`Table.Member`".
std::set<std::string> CrochetsEnAttente() {
  std::ifstream f(std::string(VT_DOSSIER_SOURCES) + "/docs/ARCHITECTURE.md");
  std::set<std::string> membres;
  std::string ligne;
  bool dansSection = false;
  const std::regex rangee(R"(^\|\s*`([A-Za-z_]\w*\.[\w.\[\]]+)`\s*\|)");
  while (std::getline(f, ligne)) {
    if (ligne.rfind("## ", 0) == 0) dansSection = ligne == "## Hooks waiting for a later layer";
    std::smatch m;
    if (dansSection && std::regex_search(ligne, m, rangee)) membres.insert(m[1]);
  }
  return membres;
}

// The program as it runs: its start, then a session (the application's wait
// screens, the file manager's ports over the main window, the supervisor
// logged in) with a base made as the file manager makes it, opened.
class CrochetsDuProgramme : public essai::SessionSurDisque {};

TEST_F(CrochetsDuProgramme, ChaqueCrochetEstRempliOuAttendUneCoucheUlterieure) {
  essai::Programme programme;
  programme.application.Demarrer();
  CapturerMessages();
  ASSERT_EQ(LancerSession(programme.application, Chemin("Base.vlt"), Crochets([](TPasswordDlgSkinee& d) {
                            QTest::keyClick(d.EditMotDePasse(), Qt::Key_Return);
                            QTest::mouseClick(d.OKBtn(), Qt::LeftButton);
                          })),
            -1);
  ASSERT_TRUE(PortsGestionnaireFichier().BaseChargee && PortsGestionnaireFichier().BaseChargee());
  EXPECT_TRUE(messages.empty()) << messages.front();
  const std::map<std::string, bool> crochets = CrochetsInstalles();
  const std::set<std::string> enAttente = CrochetsEnAttente();
  ASSERT_FALSE(enAttente.empty()) << "the map's list of waiting hooks was not found";
  for (const auto& [membre, rempli] : crochets) {
    if (!rempli)
      EXPECT_TRUE(enAttente.count(membre))
          << membre << " is empty after the start: fill it in its layer's registration, or list it in "
          << "docs/ARCHITECTURE.md under \"Hooks waiting for a later layer\"";
    else
      EXPECT_FALSE(enAttente.count(membre)) << membre << " is filled at start: take it off the waiting list";
  }
  for (const std::string& membre : enAttente)
    EXPECT_TRUE(crochets.count(membre)) << membre << " is listed as waiting but no hook table has it";
  // The ports of one routine, outside the tables.
  EXPECT_TRUE(PortCoursProtege()) << "the solver asks the protection rules whether a cousin course is protected";
  programme.application.EcranPrincipal()->close();
}

}  // namespace
}  // namespace vt
