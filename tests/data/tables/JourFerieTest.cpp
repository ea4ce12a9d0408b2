/*
 * Tests the holiday table and the calculations built on it: whether a day or week is a holiday,
 * which weeks of a domain are affected, how many working days are lost, and how periods merge or
 * split. The fixture installs a calendar of weeks counted from Monday 2 November 2026, and week n
 * starts on Nov(2) + 7 * (n - 1). Each test creates its holidays through Ferie, then compares the
 * functions with dates worked out by hand or with a day-by-day search. The planning functions at
 * the end only fill lists of deletions and changes; the table itself stays as it was.
 */
#include "data/joursferies/SupJourFerie.h"

#include <gtest/gtest.h>

#include "BaseTables.h"

namespace vt::essai {
namespace {

// 2 November 2026 is a Monday: the year starts there, Monday to Friday worked.
class JoursFeries : public BaseTables {
 protected:
  // The calendar is installed after the base is set up and covers 364 days, that is 52 weeks of 7.
  void SetUp() override {
    EnregistrerTableJoursFeries();
    BaseTables::SetUp();
    TTempsVT::InstallerContexte(&ouvres_, Nov(2), Nov(2) + 364, 0);
  }
  // The context was given the address of ouvres_, a member of this fixture, so it must be
  // withdrawn before the fixture is destroyed.
  void TearDown() override {
    TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
    BaseTables::TearDown();
  }
  // Days are counted from 1 November, so Nov(1) adds nothing. Dates in December are written as an
  // offset, such as Nov(30) + 7 for 7 December.
  static TDateTime Nov(int jour) { return EncoderDate(2026, 11, 1) + (jour - 1); }
  // Gives 0 when the table refuses the holiday, as it does for a second one with the same first
  // day. Overlapping holidays with different first days are accepted.
  uint32_t Ferie(TDateTime debut, TDateTime fin) {
    TypeJourFerieXi j;
    InitialiserJourFerie(j);
    j.DateDebut = debut;
    j.DateFin = fin;
    uint32_t n = 0;
    return Table("JOURFERIE")->CreerArticle(&j, n) ? 0 : n;
  }
  static std::pair<double, double> Jours(const TypeModifJour& m) {
    return {double(m.JourFerie.DateDebut), double(m.JourFerie.DateFin)};
  }
  // 0x3E is binary 111110: bits 1 to 5, one for each day from Monday (1) to Friday (5). Bit 0 is
  // not used for a day here.
  TJoursOuvres ouvres_{0x3E};
};

TEST_F(JoursFeries, DatesTestsAndStoredRecord) {
  EXPECT_FALSE(EstJourFerie(Nov(1))) << "an empty table";
  const uint32_t toussaint = Ferie(Nov(1), Nov(1));
  const uint32_t armistice = Ferie(Nov(11), Nov(11));
  EXPECT_EQ(Ferie(Nov(11), Nov(12)), 0u) << "two holidays cannot start on the same day";
  for (auto [jour, ferie] : std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {10, false}, {11, true}, {12, false}})
    EXPECT_EQ(EstJourFerie(Nov(jour)), ferie) << jour;
  const uint32_t vacances = Ferie(Nov(23), Nov(29));
  EXPECT_TRUE(EstJourFerie(Nov(26))) << "inside a period";
  EXPECT_TRUE(SemaineFeriee(4));
  EXPECT_FALSE(SemaineFeriee(2)) << "one day of the week is no week";
  XiLire(XiJourFerie, toussaint);
  // Called for its side effects alone: the search goes through the holidays and must put the
  // current article back on toussaint.
  EstJourFerie(Nov(26));
  EXPECT_EQ(XiArticleCourant(XiJourFerie), toussaint) << "the current holiday is kept";

  TypeDomaineHebdomadaire tout = TypeDomaineHebdomadaire::Plage(1, 52), feriees;
  SemainesFerieesDuDomaine(tout, feriees);
  EXPECT_EQ(feriees.Semaines(), TypeDomaineHebdomadaire::Plage(4, 4).Semaines());
  // The offset counts from 0: 2 November + 9 is the 11th, and 9 / 7 = 1 full week before it places
  // the day in week 2.
  EXPECT_TRUE(JourFerieDansDomaine(9, tout)) << "11 November: nine days after the first date";
  EXPECT_FALSE(JourFerieDansDomaine(9, TypeDomaineHebdomadaire::Plage(2, 2)));
  // Day 3 is Wednesday. The 11th is the Wednesday of week 2, and the 25th, inside the period from
  // the 23rd to the 29th, that of week 4.
  DomaineJoursFeries(3, tout, feriees, Nov(2));
  EXPECT_EQ(feriees.Semaines(), TypeDomaineHebdomadaire::Plage(2, 2).Semaines() | TypeDomaineHebdomadaire::Plage(4, 4).Semaines());
  EXPECT_EQ(NombreSemainesFerieesDuJour(3, tout, 0x3E, Nov(2)), 2);
  EXPECT_EQ(NombreSemainesFerieesDuJour(3, tout, 0x02, Nov(2)), 0) << "Wednesday is not in the set";
  TypeDomaineHebdomadaire domaine = tout;
  EXPECT_EQ(RetirerSemainesFerieesDuJour(3, domaine, 0x3E, Nov(2)), 2);
  EXPECT_FALSE(domaine.Contient(2) || domaine.Contient(4));

  EXPECT_EQ(Stocke(Table("JOURFERIE"), armistice),
            OctetsDe(Table("JOURFERIE")->IdentDeNumero(armistice)) + OctetsDe(Nov(11)) + OctetsDe(Nov(11)));
  // In version 6.0.0 a record is two 8-byte dates and no IDENT, hence 16 bytes; the conversion has
  // to supply a non-zero IDENT itself.
  auto ancien = Lecteur(base_.get(), TNetJourFerie::ReferenceClasse(), 6, 0, 0);
  ASSERT_EQ(ancien->TailleEnregistrement(), 16u);
  std::vector<uint8_t> xi = Converti(ancien.get(), OctetsDe(Nov(3)) + OctetsDe(Nov(4)));
  TypeJourFerieXi lu;
  std::memcpy(&lu, xi.data(), sizeof lu);
  EXPECT_NE(lu.Ident, 0u);
  EXPECT_EQ(double(lu.DateFin), Nov(4));
  (void)vacances;
}

// The weeks whose weekday is a holiday, found in one walk over the holidays,
// are those a day-by-day test finds: for a year of scattered holidays and
// periods (one across the year's start, one beyond its end), every weekday,
// a reference inside a week, and domains with holes.
TEST_F(JoursFeries, SemainesDuJourFerieesCommeJourParJour) {
  const TDateTime debutAnnee = Nov(2);
  for (auto [de, a] : std::vector<std::pair<int, int>>{{-10, 3}, {11, 11}, {23, 29}, {52, 66}, {100, 100},
                                                     {140, 141}, {200, 213}, {360, 400}})
    ASSERT_NE(Ferie(debutAnnee + de, debutAnnee + a), 0u);
  // The second reference is a Thursday, so the date found for a weekday must not depend on the
  // reference being a Monday.
  for (const TDateTime reference : {debutAnnee, debutAnnee + 3}) {
    for (const uint64_t masque : std::vector<uint64_t>{TypeDomaineHebdomadaire::MasqueSemaines,
                                                       0x0005500FF00AA0F2ull & TypeDomaineHebdomadaire::MasqueSemaines,
                                                       uint64_t(1) << 52}) {
      const auto domaine = TypeDomaineHebdomadaire::DepuisEntier64(masque);
      for (int32_t jour = 1; jour <= 7; ++jour) {
        // The expected set is built the slow way, with one EstJourFerie call for each week of the
        // domain, so it shares no week arithmetic with the single walk.
        TypeDomaineHebdomadaire attendu{}, trouve;
        for (int n = 1; n <= 52; ++n)
          if (domaine.Contient(n) && EstJourFerie(TJourVT::DateJourSemaine(jour, n, reference))) attendu.Inclure(n);
        DomaineJoursFeries(jour, domaine, trouve, reference);
        EXPECT_EQ(trouve.Semaines(), attendu.Semaines()) << "day " << jour << ", mask " << std::hex << masque;
      }
    }
  }
}

// A course is taught in the weeks with a working day off holidays: a week
// whose five working days are holidays is left out, its weekend worked or
// not; a week with one working day left, or one public holiday, stays.
TEST_F(JoursFeries, WeeksOfLessonsLeaveOutTheWeeksWhoseWorkingDaysAreAllHolidays) {
  const auto P = TypeDomaineHebdomadaire::Plage;
  const TypeDomaineHebdomadaire tout = P(1, 52);
  EXPECT_EQ(SemainesDeCours(tout), tout) << "no holiday";
  Ferie(Nov(11), Nov(11));      // week 2: a Wednesday
  Ferie(Nov(23), Nov(27));      // week 4: Monday to Friday
  Ferie(Nov(30), Nov(30) + 3);  // week 5: Monday to Thursday
  Ferie(Nov(30) + 7, Nov(30) + 13);  // week 6: all seven days
  // Week 5 keeps its Friday, 4 December, and so keeps its lessons; week 4 loses all five working
  // days even though its weekend is free.
  for (auto [semaine, sansCours] : std::vector<std::pair<int, bool>>{{1, false}, {2, false}, {4, true}, {5, false}, {6, true}})
    EXPECT_EQ(SemaineSansCours(semaine), sansCours) << semaine;
  TypeDomaineHebdomadaire attendu = tout;
  attendu.Exclure(4).Exclure(6);
  EXPECT_EQ(SemainesDeCours(tout), attendu);
  EXPECT_EQ(SemainesDeCours(P(1, 3)), P(1, 3));
  // If removing the holiday weeks would leave nothing, the domain comes back unchanged. A caller
  // therefore gets an empty domain only from an empty one.
  EXPECT_EQ(SemainesDeCours(P(4, 4)), P(4, 4)) << "nothing but holidays: the weeks as given";
  EXPECT_EQ(SemainesDeCours(DomaineVide), DomaineVide);
}

TEST_F(JoursFeries, WorkingHolidaysAreCappedAndSkipNonWorkingDays) {
  Ferie(Nov(11), Nov(11));
  Ferie(Nov(21), Nov(29));  // a Saturday to a Sunday: five working days
  const TypeDomaineHebdomadaire tout = TypeDomaineHebdomadaire::Plage(1, 52);
  // One day for the 11th, plus Monday 23 to Friday 27, makes 6; the weekends at both ends of the
  // second holiday count for nothing.
  EXPECT_EQ(NombreJoursOuvresFeries(tout, Nov(2), Nov(2) + 364), 6);
  EXPECT_EQ(NombreJoursOuvresFeries(TypeDomaineHebdomadaire::Plage(4, 4), Nov(2), Nov(2) + 364), 5)
      << "a holiday begun before the first week of the domain still counts in it";
  EXPECT_EQ(NombreJoursOuvresFeries(DomaineVide, Nov(2), Nov(2) + 364), 0);
  // The cap: weeks x working days, even when holidays overlap.
  Ferie(Nov(30), Nov(30) + 4);
  // Tuesday to Friday are now covered twice: the two holidays add up to 5 + 4 = 9 working days,
  // but one week of five days caps the count at 5.
  Ferie(Nov(30) + 1, Nov(30) + 4);
  EXPECT_EQ(NombreJoursOuvresFeries(TypeDomaineHebdomadaire::Plage(5, 5), Nov(2), Nov(2) + 364), 5);
}

TEST_F(JoursFeries, PlanningOfMergesAndCuts) {
  const uint32_t a = Ferie(Nov(1), Nov(1));
  const uint32_t b = Ferie(Nov(11), Nov(11));
  TCardinalDynArray numeros;
  TypeJourFerieXi fusion;
  InitialiserJourFerie(fusion);
  // The new interval runs from the 2nd to the 10th. One holiday ends the day before and the other
  // starts the day after, so adjacency is enough to merge and the result runs from the 1st to the
  // 11th.
  JoursFeriesAFusionner(numeros, fusion, Nov(2), Nov(10));
  EXPECT_EQ(numeros, (TCardinalDynArray{a, b})) << "both touch the new interval";
  EXPECT_EQ(double(fusion.DateDebut), Nov(1));
  EXPECT_EQ(double(fusion.DateFin), Nov(11));
  JoursFeriesAFusionner(numeros, fusion, Nov(3), Nov(9));
  EXPECT_TRUE(numeros.empty()) << "a gap of one day on each side";

  const uint32_t c = Ferie(Nov(20), Nov(30));
  TypeListeModifsJours modifs;
  // Taking the 23rd to the 25th out of the 20th to the 30th leaves two parts: the first keeps the
  // holiday's number, the second carries 0.
  JoursFeriesARetirerDePeriode(numeros, modifs, Nov(23), Nov(25));
  ASSERT_EQ(modifs.size(), 2u);
  EXPECT_EQ(modifs[0].Numero, c);
  EXPECT_EQ(Jours(modifs[0]), std::make_pair(Nov(20), Nov(22)));
  EXPECT_EQ(modifs[1].Numero, 0u) << "the second part is created";
  EXPECT_EQ(Jours(modifs[1]), std::make_pair(Nov(26), Nov(30)));
  JoursFeriesARetirerDePeriode(numeros, modifs, Nov(11), Nov(11));
  EXPECT_EQ(numeros, TCardinalDynArray{b}) << "exactly its days";
  EXPECT_TRUE(modifs.empty());
  // The period starts before the holiday and covers its 20th and 21st, so what remains starts on
  // the 22nd. The holiday still runs from the 20th in the table, since the previous plans were not
  // applied.
  JoursFeriesARetirerDePeriode(numeros, modifs, Nov(18), Nov(21));
  ASSERT_EQ(modifs.size(), 1u);
  EXPECT_EQ(Jours(modifs[0]), std::make_pair(Nov(22), Nov(30))) << "its start cut";

  JoursFeriesHorsDates(numeros, modifs, Nov(5), Nov(25));
  EXPECT_EQ(numeros, TCardinalDynArray{a}) << "before the range";
  ASSERT_EQ(modifs.size(), 1u);
  EXPECT_EQ(Jours(modifs[0]), std::make_pair(Nov(20), Nov(25))) << "ends on the last day kept";
  // This holiday overlaps the others and sticks out of the kept range on both sides: the 3rd to
  // the 28th becomes the 5th to the 25th.
  const uint32_t d = Ferie(Nov(3), Nov(28));
  JoursFeriesHorsDates(numeros, modifs, Nov(5), Nov(25));
  ASSERT_EQ(modifs.size(), 2u);
  EXPECT_EQ(modifs[0].Numero, d);
  EXPECT_EQ(Jours(modifs[0]), std::make_pair(Nov(5), Nov(25))) << "a holiday over both bounds keeps what lies between";
}

}  // namespace
}  // namespace vt::essai
