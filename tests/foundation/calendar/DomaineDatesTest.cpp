/*
 * Checks the operations that link a set of weeks to dates, French date texts and months. Week sets
 * are built by hand or from dates, passed with the start date to the method under test, and
 * compared with an expected set, text or bit mask. Weeks and month ranks count from 1, while
 * weekday offsets count from 0 for Monday. Month masks use bit n for rank n, with bit 0 left
 * unused.
 */
#include <gtest/gtest.h>

#include "foundation/calendar/Domaine.h"

namespace vt {
namespace {

using M = TMethodesDomaine;
using D = TypeDomaineHebdomadaire;

// Builds the set from single week numbers, so expected values with gaps can be written as plainly
// as D::Plage writes a single run.
D Semaines(std::initializer_list<int> semaines) {
  D d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

// Monday 2 September 2024: week 27 begins on Monday 3 March 2025.
const TDateTime Debut = EncoderDate(2024, 9, 2);

TEST(DomaineDates, DomainFromDates) {
  // 16 days after the start is Wednesday of week 3: 16 / 7 = 2 full weeks, plus 1.
  const TDateTime semaine3 = Debut + 16;
  EXPECT_TRUE(M::DomaineDeDate(true, true, Debut, Debut - 1).EstVide());
  // The first flag takes the weeks before the date and the second the week of the date itself.
  // Together they give 1 to 3; dropping either one leaves 1 to 2, or 3 alone.
  EXPECT_EQ(M::DomaineDeDate(true, true, Debut, semaine3), D::Plage(1, 3));
  EXPECT_EQ(M::DomaineDeDate(true, false, Debut, semaine3), D::Plage(1, 2));
  EXPECT_EQ(M::DomaineDeDate(false, true, Debut, semaine3), Semaines({3}));
  // 60 weeks later is week 61, past the last week. The earlier weeks are cut to the full set,
  // while the date's own week cannot be stored and gives an empty set.
  EXPECT_EQ(M::DomaineDeDate(true, true, Debut, Debut + 7 * 60), DomainePlein);
  EXPECT_TRUE(M::DomaineDeDate(false, true, Debut, Debut + 7 * 60).EstVide());

  EXPECT_EQ(M::DomaineEntreDates(Debut, semaine3, Debut), D::Plage(1, 3));
  EXPECT_TRUE(M::DomaineEntreDates(Debut, Debut - 1, semaine3).EstVide());
  EXPECT_TRUE(M::DomaineEntreDates(Debut, semaine3, Debut + 7 * 52).EstVide());
}

TEST(DomaineDates, Elargir) {
  D e;
  // Each run grows by the first count before it and the second after it: 5 becomes 4 to 6 and 9
  // becomes 8 to 10.
  EXPECT_TRUE(M::Elargir(1, 1, Semaines({5, 9}), e));
  EXPECT_EQ(e, Semaines({4, 5, 6, 8, 9, 10}));
  // A full set cannot grow, so the answer is false, but the output is still written.
  EXPECT_FALSE(M::Elargir(1, 1, DomainePlein, e));
  EXPECT_EQ(e, DomainePlein);
  // Growth stops at both ends of the year: week 1 gains nothing before it and week 52 nothing
  // after it, with no wrapping round.
  EXPECT_TRUE(M::Elargir(2, 2, Semaines({1, 52}), e));
  EXPECT_EQ(e, Semaines({1, 2, 3, 50, 51, 52}));
  // Runs that merge once widened.
  EXPECT_TRUE(M::Elargir(0, 2, Semaines({3, 6, 7}), e));
  EXPECT_EQ(e, D::Plage(3, 9));
  // A narrowing that does not cover its runs ends too.
  M::Elargir(-5, 0, Semaines({5, 6, 20, 21}), e);
  // With -5 the run 5 to 6 would start at 10 and the run 20 to 21 at 25, both past their own ends.
  // The expected result holds just those two new starts.
  EXPECT_EQ(e, Semaines({10, 25}));
}

TEST(DomaineDates, AppliquerFrequence) {
  D d = D::Plage(1, 10);
  M::AppliquerFrequence(false, d, 2, 1);  // one week in two
  EXPECT_EQ(d, Semaines({1, 3, 5, 7, 9}));
  D e = Semaines({4, 13});
  M::AppliquerFrequence(true, e, 3, 1);
  // With the flag set weeks are added rather than removed: 6, 9 and 12, three apart, fill the gap,
  // and the original weeks 4 and 13 stay.
  EXPECT_EQ(e, Semaines({4, 6, 9, 12, 13}));
  D f = Semaines({4, 13});
  M::AppliquerFrequence(false, f, 0, 1);  // no period: unchanged
  EXPECT_EQ(f, Semaines({4, 13}));
}

TEST(DomaineDates, DatedTexts) {
  struct Cas {
    // TextePlage looks at the two ends of the set. Weeks 16 and 19 give Monday 16 December to
    // Friday 10 January, although weeks 17 and 18 are not in the set.
    D domaine;
    // Weekday offsets: the first applies to the first week and the last to the last week. Weeks 26
    // and 27 with 0 and 4 run from Monday 24 February to Friday 7 March.
    int32_t premier, dernier;
    // The first word picks the linking words and the rest is the date pattern. With "duau" a month
    // or year name shared by both ends is written once, at the end; "au" and "tiret" repeat the
    // full date. A year written "fyy" appears when the ends fall in different years, as in
    // 16/12/24 to 10/01/25, and is dropped for 03/03 to 14/03.
    const char* motif;
    const char* attendu;
  } cas[] = {
      {Semaines({27}), 0, 4, "duau d mmmm yyyy", "du 3 au 7 mars 2025"},
      {Semaines({27}), 2, 2, "duau d mmmm yyyy", "le 5 mars 2025"},  // one week, one day
      {Semaines({26, 27}), 0, 4, "duau d mmmm yyyy", "du 24 février au 7 mars 2025"},
      {Semaines({16, 19}), 0, 4, "duau dd mm fyy", "du 16/12/24 au 10/01/25"},
      {Semaines({27, 28}), 0, 4, "duau dd mm fyy", "du 03/03 au 14/03"},
      {Semaines({16, 19}), 0, 4, "DuAu d mmm yyyy", "du 16 déc. 2024 au 10 janv. 2025"},
      {Semaines({27}), 0, 4, "au dd mm yyyy", "03/03/2025 au 07/03/2025"},
      {Semaines({27}), 0, 4, "entrele d mmmm", "entre le 3 et le 7 mars"},
      {Semaines({27}), 0, 4, "tiret d mmmm yyyy", "3 mars 2025 - 7 mars 2025"},
      {Semaines({27}), 0, 4, "duau jjjj d mmmm", "du lundi 3 au vendredi 7 mars"},
      {DomaineVide, 0, 4, "duau d mmmm yyyy", "?"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(M::TextePlage(Debut, c.domaine, c.premier, c.motif, c.dernier), c.attendu) << c.motif;

  // A single date comes from the first week of the set, so week 30 has no effect: Monday 3 March
  // plus 1 day.
  EXPECT_EQ(M::TexteJour(Debut, Semaines({27, 30}), 1, "le dd mm yyyy"), "le 04/03/2025");
  EXPECT_EQ(M::TexteJour(Debut, Semaines({27}), 6, "jjj d mmmm"), "dim. 9 mars");
  EXPECT_EQ(M::TexteJour(Debut, DomaineVide, 0, "le dd mm yyyy"), "?");
  // Unlike TextePlage, each run of consecutive weeks gets its own range, joined by the given word:
  // week 26 alone, then weeks 28 to 29.
  EXPECT_EQ(M::TexteDomaineDates(Debut, Semaines({26, 28, 29}), 0, "et", "duau d mmmm", 4),
            "du 24 au 28 février et du 10 au 21 mars");
}

TEST(DomaineDates, Months) {
  // September 2024 holds weeks 1 to 5, week 5 (30 September) having four days in October.
  EXPECT_EQ(M::DomaineDuMois(1, Debut), D::Plage(1, 5));
  // Week 5 is also in the previous result: a week that straddles two months is returned for both,
  // so adding up month sizes would count it twice.
  EXPECT_EQ(M::DomaineDuMois(2, Debut), D::Plage(5, 9));
  EXPECT_TRUE(M::DomaineDuMois(0, Debut).EstVide());
  EXPECT_TRUE(M::DomaineDuMois(14, Debut).EstVide());
  EXPECT_EQ(M::DomaineDesMois(uint16_t(1u << 1 | 1u << 2), Debut), D::Plage(1, 9));

  // Week 5 does not set bit 2 here, even though DomaineDuMois returns it for October too. Week 52
  // begins on 25 August 2025, in month 12.
  EXPECT_EQ(M::MoisTouches(Semaines({1, 5, 52}), Debut), uint16_t(1u << 1 | 1u << 12));
  // With the flag set September counts as complete without the shared week 5; the next check,
  // without the flag, requires that week as well.
  EXPECT_EQ(M::MoisComplets(D::Plage(1, 4), true, Debut), uint16_t(1u << 1));
  EXPECT_EQ(M::MoisComplets(D::Plage(1, 4), false, Debut), 0);
  EXPECT_EQ(M::MoisComplets(D::Plage(1, 9), false, Debut), uint16_t(1u << 1 | 1u << 2));
  EXPECT_EQ(M::MoisComplets(DomaineVide, true, Debut), 0);

  const uint16_t mois = uint16_t(1u << 2 | 1u << 5 | 1u << 13);
  EXPECT_EQ(M::NombreMois(mois), 3);
  EXPECT_EQ(M::PremierMois(mois), 2);
  EXPECT_EQ(M::DernierMois(mois), 13);
  // An empty mask answers 0, which is never a valid rank because ranks start at 1.
  EXPECT_EQ(M::PremierMois(0), 0);
  EXPECT_EQ(M::DernierMois(0), 0);
  // The other mask form is shifted down by one, so rank 1 sits in bit 0. Ranks 2, 5 and 13 become
  // bits 1, 4 and 12; mixing the two forms would move each month by one.
  EXPECT_EQ(M::MoisEnMasque(mois), (1 << 1 | 1 << 4 | 1 << 12));
  EXPECT_EQ(M::MasqueEnMois(M::MoisEnMasque(mois)), mois);
}

}  // namespace
}  // namespace vt
