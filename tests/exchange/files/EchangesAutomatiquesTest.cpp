/*
 * Installs recording functions in the shared table of automatic exchanges and checks that a run
 * calls them in a fixed order, whatever order they were assigned in, passing each the moment's
 * number.
 */
#include "exchange/files/EchangesAutomatiques.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(EchangesAutomatiques, OrdreDesEchanges) {
  // The table outlives the test, so a copy is kept and put back at the end.
  const TypeEchangesAutomatiques avant = EchangesAutomatiquesInstalles();
  std::vector<std::string> journal;
  auto& e = EchangesAutomatiquesInstalles();
  e = {};
  e.ImportProfesseurs = [&](int32_t m) { journal.push_back("professeurs " + std::to_string(m)); };
  e.ExportSQL = [&](int32_t m) {
    journal.push_back("sql " + std::to_string(m));
    // A slot replaced during the run does not change this run.
    EchangesAutomatiquesInstalles().ExportCours = nullptr;
  };
  e.ExportCours = [&](int32_t m) { journal.push_back("cours " + std::to_string(m)); };
  e.ExportVerdane = [&](int32_t m) { journal.push_back("verdane " + std::to_string(m)); };
  ExecuterEchangesAutomatiques(MomentEchangeEnregistrement);
  EXPECT_EQ(journal, (std::vector<std::string>{"sql 1", "verdane 1", "cours 1", "professeurs 1"}));
  journal.clear();
  ExecuterEchangesAutomatiques(MomentEchangeFermeture);
  // The course export, cleared during the first run, is now skipped.
  EXPECT_EQ(journal, (std::vector<std::string>{"sql 0", "verdane 0", "professeurs 0"}));
  EchangesAutomatiquesInstalles() = avant;
}

}  // namespace
}  // namespace vt
