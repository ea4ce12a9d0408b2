// A network exchange runs on a thread of its own: the caller's thread shows
// the wait window only when the exchange lasts, keeps its events moving, and
// raises the exchange's flag when the planner interrupts or the time is out.

#include "foundation/services/EchangeReseau.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/foundation/services/FenetreEchangeEssai.h"

namespace vt {
namespace {

using namespace std::chrono_literals;

TEST(EchangeReseau, FenetreInterruptionEtDelai) {
  struct Cas {
    const char* nom;
    std::chrono::milliseconds duree;  // of the exchange, unless stopped
    bool interrompre;
    int32_t delai;
    TIssueEchange issue;
    int montrees;
  } cas[] = {
      {"court: no window", 0ms, false, 10, TIssueEchange::Termine, 0},
      {"long: a window, the events move", 700ms, false, 10, TIssueEchange::Termine, 1},
      {"interrupted", 20s, true, 60, TIssueEchange::Interrompu, 1},
      {"out of time", 20s, false, 1, TIssueEchange::DelaiDepasse, 1},
  };
  for (const Cas& k : cas) {
    essai::TFenetreEchangeEssai fenetre;
    fenetre.interrompre = k.interrompre;
    std::thread::id fil;
    bool arrete = false;
    const auto debut = std::chrono::steady_clock::now();
    const TIssueEchange issue = ExecuterEchangeReseau("Échange en cours", k.delai, [&](const std::atomic<bool>& arreter) {
      fil = std::this_thread::get_id();
      const auto fin = std::chrono::steady_clock::now() + k.duree;
      while (!arreter && std::chrono::steady_clock::now() < fin) std::this_thread::sleep_for(5ms);
      arrete = arreter;
    });
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_EQ(issue, k.issue) << k.nom;
    EXPECT_NE(fil, std::this_thread::get_id()) << k.nom;
    EXPECT_EQ(fenetre.montrees, k.montrees) << k.nom;
    EXPECT_EQ(arrete, k.issue != TIssueEchange::Termine) << k.nom;
    if (k.montrees && !k.interrompre) {
      EXPECT_GT(fenetre.pompes, 0) << k.nom;
    }
    EXPECT_LT(duree, 5s) << k.nom;
  }
  EXPECT_EQ(MessageIssueEchange(TIssueEchange::DelaiDepasse, 30), "Le serveur n'a pas répondu dans le délai de 30 secondes.");
  EXPECT_EQ(MessageIssueEchange(TIssueEchange::Termine, 30), "");
}

// What the exchange raises reaches the caller, once its thread has ended.
TEST(EchangeReseau, ExceptionTransmise) {
  EXPECT_THROW(ExecuterEchangeReseau("x", 5, [](const std::atomic<bool>&) { throw std::runtime_error("panne"); }),
               std::runtime_error);
}

}  // namespace
}  // namespace vt
