// Week sets written as dates with the product's weekdays (1 Monday .. 7).

#include <gtest/gtest.h>

#include "foundation/calendar/TextesSemainesJours.h"
#include "tests/domain/SemainesEssai.h"

namespace vt::essai {
namespace {

using D = TypeDomaineHebdomadaire;

// 2 November 2026 is a Monday: week 1 starts there.
TDateTime Nov(int jour) { return EncoderDate(2026, 11, 1) + (jour - 1); }

// Weekdays count from 1 here, while TMethodesDomaine takes offsets from 0. Tuesday of week 2 is
// weekday 2: 2 November plus 7 days plus 1 gives the 10th.
TEST(TextesSemaines, WeekdaysBecomeOffsetsAndEmptySetsReadQuestionMark) {
  struct Cas {
    const char* nom;
    int operation;  // 0 single date, 1 range, 2 runs
    D semaines;
    int premier, dernier;
    const char* format;
    const char* attendu;
  };
  // In the two-run case weeks 1 to 3 end on Friday 20 November, and weeks 6 to 8 go from Monday 7
  // December to Friday 25 December. The same dash separates the ends of a run and the runs
  // themselves.
  const Cas cas[] = {
      {"single date, Tuesday of week 2", 0, essai::Semaines({2, 3}), 2, 2, "dd mmm yyyy", "10 nov. 2026"},
      {"one week, same weekdays: 'le'", 1, essai::Semaines({1}), 3, 3, "duau dd mmm", "le 04 nov."},
      {"range Monday to Friday", 1, essai::Semaines({1, 2}), 1, 5, "duau dd mmm", "du 02 au 13 nov."},
      {"two runs joined", 2, essai::Semaines({1, 2, 3, 6, 7, 8}), 1, 5, "tiret dd mmm", "02 nov. - 20 nov. - 07 déc. - 25 déc."},
      {"empty single date", 0, D{}, 1, 1, "le dd mm", "?"},
      {"empty range", 1, D{}, 1, 5, "duau dd mm", "?"},
      {"empty runs", 2, D{}, 1, 5, "tiret dd mm", "?"},
  };
  for (const Cas& c : cas) {
    std::string texte;
    // The result comes back through the string argument. Nov(2) is the Monday on which week 1
    // starts; another start date would move each expected text.
    if (c.operation == 0) TMethodesDomaineVT::LibelleDateDomaine(c.semaines, c.premier, texte, c.format, Nov(2));
    if (c.operation == 1)
      TMethodesDomaineVT::LibelleDomaineDates(c.semaines, c.premier, texte, c.format, c.dernier, Nov(2));
    if (c.operation == 2)
      TMethodesDomaineVT::LibelleDomaineDatesTiret(c.semaines, c.premier, texte, c.format, c.dernier, Nov(2));
    EXPECT_EQ(texte, c.attendu) << c.nom;
  }
}

}  // namespace
}  // namespace vt::essai
