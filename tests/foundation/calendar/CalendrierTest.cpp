/*
 * Checks the date functions and the calendar methods that count weeks and months from a chosen
 * start date instead of 1 January. Dates are day numbers whose fraction is the time of day, so
 * adding 1 moves to the next day. Results come back either as return values or through reference
 * arguments, which is why many tests declare plain variables first and pass them in. Two week
 * numberings live side by side: weeks since the start date, and ISO weeks, chosen by a Boolean
 * argument.
 */
#include "foundation/calendar/Calendrier.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

// Week 1 starts on this day, which is also ISO week 36 of 2007, so the two numberings are easy to
// tell apart in the expected values.
const TDateTime Rentree2007 = EncoderDate(2007, 9, 3);  // a Monday

TEST(Dates, CivilDatesAndIsoWeeks) {
  EXPECT_EQ(EncoderDate(1899, 12, 30), 0.0);
  // Day 0 is 30 December 1899, so 1 January 1900 is day 2. January adds 31 and February 28, since
  // 1900 is not a leap year, which gives 61.
  EXPECT_EQ(EncoderDate(1900, 3, 1), 61.0);
  int32_t a, m, j;
  // The added 0.9 is a late hour of the same day and must not push the decoded date to 1 March.
  DecoderDate(EncoderDate(2024, 2, 29) + 0.9, a, m, j);
  EXPECT_EQ((std::tuple{a, m, j}), (std::tuple{2024, 2, 29}));
  EXPECT_THROW(EncoderDate(2023, 2, 29), EConvertError);
  EXPECT_EQ(JourDeLaSemaineIso(Rentree2007), 1);
  int32_t annee;
  EXPECT_EQ(SemaineIso(EncoderDate(2008, 12, 29), &annee), 1);  // belongs to 2009
  EXPECT_EQ(annee, 2009);
  // An ISO week belongs to the year of its Thursday. Sunday 3 January 2010 closes a week whose
  // Thursday is 31 December 2009, hence week 53 of 2009.
  EXPECT_EQ(SemaineIso(EncoderDate(2010, 1, 3), &annee), 53);
  EXPECT_EQ(annee, 2009);
  TDateTime lundi;
  EXPECT_TRUE(LundiDeSemaineIso(2009, 53, lundi));
  EXPECT_EQ(lundi, EncoderDate(2009, 12, 28));
  // 2008 has 52 ISO weeks. The Monday after the last one, 29 December 2008, already opens week 1
  // of 2009, so the request is refused.
  EXPECT_FALSE(LundiDeSemaineIso(2008, 53, lundi));
  // A number too large for any calendar day answers day 0, so callers get a defined value where a
  // plain conversion to an integer would overflow.
  EXPECT_EQ(JourEntier(1e300), 0);
}

TEST(Dates, ShortTextIsTheDayZeroPadded) {
  EXPECT_EQ(TexteJJMMAAAA(EncoderDate(2024, 2, 29) + 0.9), "29/02/2024");  // the time of day is dropped
  EXPECT_EQ(TexteJJMMAAAA(EncoderDate(1, 1, 1)), "01/01/0001");
  EXPECT_EQ(TexteJJMMAAAA(EncoderDate(9999, 12, 31)), "31/12/9999");
  EXPECT_EQ(TexteJJMMAAAA(1e300), "30/12/1899");  // outside the calendar: day 0
}

TEST(Calendrier, WeekIndexFromTheStartDate) {
  struct Cas {
    TDateTime date;
    int32_t semaine;
  };
  // The week is the day difference divided by 7, rounded down, plus 1. 2 September is one day
  // early: -1/7 rounds down to -1 and gives week 0, whereas truncation would give 0 and wrongly
  // week 1. 26 August is 8 days early, which gives -2 + 1 = -1.
  const Cas cas[] = {{EncoderDate(2007, 9, 3), 1},  {EncoderDate(2007, 9, 9) + 0.99, 1}, {EncoderDate(2007, 9, 10), 2},
                     {EncoderDate(2007, 9, 2), 0},  {EncoderDate(2007, 8, 27), 0},       {EncoderDate(2007, 8, 26), -1}};
  for (const auto& c : cas) EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(false, Rentree2007, c.date), c.semaine) << c.date;
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(true, Rentree2007, Rentree2007), 36);
  int32_t semaine, jour;
  // 12 September is 9 days after the start: one full week and 2 days. The week counts from 1 but
  // the day from 0, so Wednesday is 2.
  TMethodesCalendrier::SemaineEtJour(Rentree2007, EncoderDate(2007, 9, 12), semaine, jour);
  EXPECT_EQ(semaine, 2);
  EXPECT_EQ(jour, 2);
  EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(1, true, Rentree2007), "36");
  // Week 18 starts 17 * 7 = 119 days after 3 September 2007, on 31 December, which is the Monday
  // of ISO week 1 of 2008.
  EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(18, true, Rentree2007), "1");
  EXPECT_EQ(TMethodesCalendrier::LibelleSemaine(18, false, Rentree2007), "18");
  // Here 1 gives the start date plus 7 days, the Monday of what NumeroSemaine calls week 2.
  // Passing a week number from that method unchanged would land one week late.
  EXPECT_EQ(TMethodesCalendrier::DateDeSemaineEnTexte(1, Rentree2007), "10/09/2007");
}

TEST(Calendrier, NearestMonday) {
  // Thursday is 3 days after its Monday and 4 before the next, so it goes back; Friday is 4 after
  // and 3 before, so it goes forward. With an odd week length there is never a tie.
  TDateTime jeudi = EncoderDate(2007, 9, 6), vendredi = EncoderDate(2007, 9, 7), dimanche = EncoderDate(2007, 9, 9);
  EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(jeudi), jeudi - 3);
  EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(vendredi), vendredi + 3);
  EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(dimanche), dimanche + 1);
  EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(Rentree2007), Rentree2007);
}

TEST(Calendrier, MonthsByPosition) {
  TDateTime debut = EncoderDate(2007, 9, 1);
  int32_t a, m, premier, nombre;
  // Month ranks count from the month of the start date, so rank 13 is that month one year later. A
  // year starting on 1 September ends on 31 August, which leaves the thirteenth month no days.
  TMethodesCalendrier::DecomposerMois(13, debut, a, m, premier, nombre);
  EXPECT_EQ((std::tuple{a, m, premier, nombre}), (std::tuple{2008, 9, 1, 0}));
  TMethodesCalendrier::DecomposerMois(1, Rentree2007, a, m, premier, nombre);
  // The last value is the number of the month's last day in the year, not a count from the third:
  // it stays 30 although the year begins on 3 September.
  EXPECT_EQ((std::tuple{a, m, premier, nombre}), (std::tuple{2007, 9, 3, 30}));
  TMethodesCalendrier::DecomposerMois(6, Rentree2007, a, m, premier, nombre);
  EXPECT_EQ((std::tuple{a, m, premier, nombre}), (std::tuple{2008, 2, 1, 29}));
  // The thirteenth month takes the days cut off the first: 1 and 2 September 2008.
  EXPECT_EQ(TMethodesCalendrier::NombreJoursDuMoisDeRang(13, Rentree2007), 2);
  EXPECT_EQ(TMethodesCalendrier::NumeroDuMois(5, Rentree2007), 1);
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(2, false, Rentree2007), EncoderDate(2007, 10, 1));
  // 1 November 2007 is a Thursday. With the flag set the answer is a Monday, 29 October, so the
  // result can lie in the month before the one asked for.
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(3, true, Rentree2007), EncoderDate(2007, 10, 29));
  // NomDuMois takes the calendar number, not the rank: 2 is February here, while rank 2 of this
  // year is October.
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(2, true, true), "Février");
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(12, false, false), "déc.");
  EXPECT_EQ(TMethodesCalendrier::NomDuMois(8, true, true), "Août");
}

TEST(Calendrier, WeeksOfMonthsAndMonthOfWeeks) {
  int32_t premiere, derniere;
  TDateTime milieu = EncoderDate(2007, 9, 12);
  TMethodesCalendrier::SemainesDuMois(1, false, milieu, premiere, derniere);
  // A start date in the middle of a week does not shift the numbering: the first month still
  // begins with week 1.
  EXPECT_EQ(premiere, 1);
  TMethodesCalendrier::SemainesDuMois(1, false, Rentree2007, premiere, derniere);
  EXPECT_EQ((std::pair{premiere, derniere}), (std::pair{1, 4}));  // 3 to 30 September
  TMethodesCalendrier::SemainesDuMois(13, true, Rentree2007, premiere, derniere);
  // Rank 13 covers 1 and 2 September 2008, which are 364 and 365 days after the start and would
  // fall in week 53. The answer is held at 52, the last week a domain can store.
  EXPECT_EQ(derniere, 52);

  // Every week of the year belongs to exactly one month, months in order.
  int32_t precedente = 0, positionPrecedente = 0;
  for (int32_t w = 1; w <= 52; ++w) {
    int32_t position, mois;
    TMethodesCalendrier::MoisDeLaSemaine(w, Rentree2007, position, mois, premiere, derniere);
    EXPECT_LE(premiere, w) << w;
    EXPECT_GE(derniere, w) << w;
    EXPECT_GE(position, positionPrecedente) << w;
    if (position != positionPrecedente) {
      // When the month changes, its first week must directly follow the last week of the month
      // before, so there is no gap and no overlap. The starting value 0 makes the same check
      // require the first month to begin at week 1.
      EXPECT_EQ(premiere, precedente + 1) << w;
      positionPrecedente = position;
    }
    precedente = derniere;
    EXPECT_EQ(mois, TMethodesCalendrier::NumeroDuMois(position, Rentree2007)) << w;
  }
  int32_t position, mois;
  // 29 October to 4 November 2007: four days in November.
  TMethodesCalendrier::MoisDeLaSemaine(9, Rentree2007, position, mois, premiere, derniere);
  // The Monday of week 9 is in October, yet the week goes to November, rank 3. November therefore
  // begins at week 9 and October stops at week 8.
  EXPECT_EQ((std::tuple{position, mois, premiere}), (std::tuple{3, 11, 9}));
}

}  // namespace
}  // namespace vt
