/*
 * Checks the fixed arrays that hold one integer per week (1 to 52) or per month (1 to 13). Weeks
 * are chosen by a domain and months by a bit mask, and both kinds of array raise ERangeError
 * outside their bounds. The last test joins the two by spreading a value per week over the months
 * in which the weeks fall, counted from a given start date.
 */
#include <gtest/gtest.h>

#include "database/model/ValeursHebdomadaires.h"
#include "foundation/object/Exceptions.h"

namespace vt {
namespace {

TypeDomaineHebdomadaire Semaines(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int s : semaines) d.Inclure(s);
  return d;
}

TEST(ValeurHebdomadaire, DomainOperations) {
  TFixedArrayOfValeurHebdomadaire t;
  EXPECT_EQ(t.Minimum(), 0);
  t.Ecrire(40, 99);
  t.AffecterDomaine(3, TypeDomaineHebdomadaire::Plage(1, 4));
  EXPECT_EQ(t.Lire(40), 0);  // emptied first
  EXPECT_EQ(t.SommeDomaine(Semaines({2, 3})), 6);

  TFixedArrayOfValeurHebdomadaire autre;
  autre.Ecrire(1, -7);
  autre.Ecrire(52, 5);
  t.AjouterTableauDomaine(autre, Semaines({1, 52}));
  // Week 1 held 3 and receives -7, giving -4. Week 52 was 0 and receives 5.
  EXPECT_EQ(t.Lire(1), -4);
  EXPECT_EQ(t.Lire(52), 5);
  EXPECT_EQ(t.Minimum(), -4);

  TypeDomaineHebdomadaire positives = Semaines({30});
  t.DomaineValeursPositives(DomainePlein, positives);
  // The output domain is replaced, not extended: the 30 put in beforehand is gone. Week 1 is left
  // out because it holds -4.
  EXPECT_EQ(positives, Semaines({2, 3, 4, 52}));
  t.DomaineValeursPositives(DomaineVide, positives);
  EXPECT_TRUE(positives.EstVide());

  TFixedArrayOfValeurHebdomadaire copie;
  copie.Assigner(t);
  EXPECT_EQ(copie.Lire(52), 5);
  copie.Vider();
  EXPECT_EQ(copie.SommeDomaine(DomainePlein), 0);

  EXPECT_THROW(t.Lire(0), ERangeError);
  EXPECT_THROW(t.Ecrire(53, 1), ERangeError);
}

TEST(ValeurMensuelle, MasksAndBounds) {
  TFixedArrayOfValeurMensuelle a, b;
  for (int m = 1; m <= 13; ++m) b.Ecrire(m, m);
  a.AjouterMois(b, uint16_t(1u << 1 | 1u << 13 | 1u << 0 | 1u << 14));  // bits 0 and 14 name no month
  EXPECT_EQ(a.Lire(1), 1);
  EXPECT_EQ(a.Lire(13), 13);
  // Bit m selects month m, and mask bits without a month add nothing: 1 + 13 = 14.
  EXPECT_EQ(a.SommeMois(0xFFFF), 14);
  EXPECT_EQ(b.SommeMois(uint16_t(1u << 2 | 1u << 3)), 5);
  EXPECT_THROW(a.Lire(14), ERangeError);
  EXPECT_THROW(a.Ecrire(0, 1), ERangeError);
}

TEST(ValeurMensuelle, SpreadOverTheMonthsOfTheYear) {
  TFixedArrayOfValeurMensuelle t;
  const TDateTime premierSeptembre = EncoderDate(2025, 9, 1);
  // Weeks 1 to 5 begin in September; week 19 begins on 5 January.
  t.RepartirParMois(2, Semaines({1, 5, 19}), 0, premierSeptembre);
  // Weeks 1 and 5 both fall in month 1 and add 2 each; week 19 falls in month 5.
  EXPECT_EQ(t.Lire(1), 4);
  EXPECT_EQ(t.Lire(5), 2);
  EXPECT_EQ(t.SommeMois(0xFFFF), 6);

  // Week 5 begins on Monday 29 September, but its Friday is in October.
  t.RepartirParMoisJour(1, Semaines({5}), false, 5, premierSeptembre);
  EXPECT_EQ(t.Lire(2), 1);
  // The 4 left by the previous spread is gone, so each of these calls starts by emptying the
  // array.
  EXPECT_EQ(t.Lire(1), 0);

  // Week 52 falls on 20 August of the next year: month 13.
  t.RepartirParMois(1, Semaines({52}), 0, EncoderDate(2025, 8, 28));
  EXPECT_EQ(t.Lire(13), 1);

  t.RepartirParMoisJour(1, DomainePlein, true, 1, premierSeptembre);
  EXPECT_EQ(t.SommeMois(0xFFFF), 0);
  // A value is planted so that the zero sum below shows the array being emptied even when nothing
  // is spread.
  t.Ecrire(3, 8);
  t.RepartirParMois(1, DomainePlein, -1, premierSeptembre);
  EXPECT_EQ(t.SommeMois(0xFFFF), 0);
}

}  // namespace
}  // namespace vt
