// The debugger journal folds repeated runs of entries into boxed groups.

#include <gtest/gtest.h>

#include "database/transactions/Publisher.h"
#include "diagnostics/debug/JournalDebogueur.h"

namespace vt {
namespace {

// Closing line of a folded group. The lines of an inner group take the outer group's "| " in
// front, so the nested case below expects "| " + Fin for the inner end and a bare Fin for the
// outer one.
const std::string Fin = "+--------------------";

TEST(JournalDebogueur, RepeatedRunsAreFoldedIntoGroups) {
  struct Cas {
    std::vector<std::string> entrees, lignes;
  };
  const Cas cas[] = {
      {{}, {}},
      {{"A", "B", "C"}, {"A", "B", "C"}},
      {{"A", "B", "A", "B", "A", "B", "C"}, {"+--- x 3", "| A", "| B", Fin, "C"}},
      {{"C", "A", "A"}, {"C", "+--- x 2", "| A", Fin}},
      // Groups of groups.
      {{"A", "A", "B", "A", "A", "B"}, {"+--- x 2", "| +--- x 2", "| | A", "| " + Fin, "| B", Fin}},
      // Texts are compared as kept: cut to 255 characters.
      {{std::string(255, 'x') + "1", std::string(255, 'x') + "2"}, {"+--- x 2", "| " + std::string(255, 'x'), Fin}},
  };
  for (const Cas& c : cas) {
    TJournalDebogueur journal;
    for (const std::string& e : c.entrees) journal.Ajouter(e);
    EXPECT_EQ(journal.Replier(), c.lignes);
    // Folding also consumes the entries: the journal must be empty once Replier has returned.
    EXPECT_TRUE(journal.EstVide());
  }
}

TEST(JournalDebogueur, WrittenToTheDebuggersChannel) {
  std::vector<std::string> sortie;
  // The lambda holds sortie by reference, so the previous output is put back before this test's
  // locals go.
  const TSortieDebogueur precedente =
      InstallerSortieDebogueur([&](const std::string& ligne) { sortie.push_back(ligne); });
  TJournalDebogueur journal;
  // Emptying a journal without entries sends no line to the output.
  journal.Vider();
  EXPECT_TRUE(sortie.empty());
  journal.Ajouter("X");
  journal.Ajouter("X");
  journal.Vider();
  InstallerSortieDebogueur(precedente);
  EXPECT_EQ(sortie, (std::vector<std::string>{"+--- x 2", "| X", Fin}));
}

}  // namespace
}  // namespace vt
