/*
 * Checks the week set itself: its text form, its reader, its set operations and its storage as
 * bytes or as a 64-bit integer. A set takes 7 bytes, where week w is bit w, so bits 0 and 53 to 55
 * exist without naming a week. Much of the checking is about those stray bits, which raw
 * conversions keep and which comparison, text and stored form ignore. Texts are read in two
 * stages, first into a list of numbers and then into a set, and the two stages accept different
 * ranges.
 */
#include "foundation/calendar/Domaine.h"

#include <gtest/gtest.h>

#include "foundation/calendar/Calendrier.h"

namespace vt {
namespace {

// Builds a set from listed weeks, giving the tests values that do not depend on the text reader
// they check.
TypeDomaineHebdomadaire S(std::initializer_list<int> semaines) {
  TypeDomaineHebdomadaire d;
  for (int w : semaines) d.Inclure(w);
  return d;
}
const TDateTime Rentree2007Domaine = EncoderDate(2007, 9, 3);

TEST(Domaine, TextForm) {
  struct Cas {
    TypeDomaineHebdomadaire d;
    const char* texte;
  };
  const Cas cas[] = {{DomaineVide, "[]"},
                     {S({1, 2, 3, 5, 8, 9}), "[1..3,5,8..9]"},
                     {DomainePlein, "[1..52]"},
                     {S({52}), "[52]"},
                     {S({1, 52}), "[1,52]"}};
  for (const auto& c : cas) {
    EXPECT_EQ(DomaineEnTexte(c.d), c.texte);
    // Each text is also read back, so writing and reading must stay exact inverses for sets
    // numbered from the start date.
    EXPECT_EQ(TMethodesDomaine::DomaineDepuisTexte(c.texte, false, Rentree2007Domaine), c.d) << c.texte;
  }
  TypeDomaineHebdomadaire parasite = S({4});
  parasite.octets[6] = 0xF0;  // bits 52 to 55: only week 52 counts
  EXPECT_EQ(DomaineEnTexte(parasite), "[4,52]");
  // The order follows the year of the calendar, not the printed numbers: weeks 1, 2 and 18 print
  // as ISO 36, 37 and 1, with 1 last.
  EXPECT_EQ(TMethodesDomaine::DomaineEnTexteCalendrier(S({1, 2, 18}), true, Rentree2007Domaine), "[36..37,1]");
  // The label names the first and last week and does not show that weeks 3 and 4 are missing, so
  // it cannot be read back into the same set.
  EXPECT_EQ(TMethodesDomaine::LibelleSemaines(S({2, 5}), false, Rentree2007Domaine), "semaine 2 - 5");
  EXPECT_EQ(TMethodesDomaine::LibelleSemaines(S({3}), true, Rentree2007Domaine), "semaine 38");
}

TEST(Domaine, ReadingWeekLists) {
  struct Cas {
    const char* texte;
    std::vector<int32_t> semaines;  // empty with lu false: refused
    bool lu;
  };
  // The list reader works with week numbers up to 53. A range whose end is below its start wraps
  // after 53, so 50..2 gives 50 to 53, then 1 and 2. Single values 0 and 53 are accepted, but a
  // range may not start at 0. A chained "1..3..5" adds 5 without filling in 4.
  const Cas cas[] = {
      {"[ 3 , 5..7 ]", {3, 5, 6, 7}, true},
      {"  [50..2]", {50, 51, 52, 53, 1, 2}, true},
      {"[0,1,53]", {0, 1, 53}, true},
      {"[1..3..5]", {1, 2, 3, 5}, true},
      {"[]", {}, true},
      {"[ ]", {}, true},
      {"[3,5", {}, false},
      {"3,5]", {}, false},
      {"[3,x]", {}, false},
      {"[3]]", {}, false},
      {"[1,,2]", {}, false},
      {"[5..]", {}, false},
      {"[99999999999]", {}, false},
      // Ranges that could never reach their end once they wrap after 53.
      {"[1..60]", {}, false},
      {"[60..61]", {}, false},
      {"[0..3]", {}, false},
  };
  for (const auto& c : cas) {
    TListeInteger liste;
    // The list starts with a leftover value, so the comparison below also proves that the reader
    // empties it, even when the text is refused.
    liste.Add(99);
    std::string erreur;
    EXPECT_EQ(TMethodesDomaine::ListeSemainesDepuisTexte(c.texte, liste, &erreur), c.lu) << c.texte;
    EXPECT_EQ(liste.ToArray(), c.semaines) << c.texte;
    // An error text must be present exactly when the reader answers false.
    EXPECT_EQ(erreur.empty(), c.lu) << c.texte;
  }
  std::string erreur;
  // A refused text gives the same empty set as "[]", so a caller who must tell them apart has to
  // look at the error text.
  EXPECT_EQ(TMethodesDomaine::DomaineDepuisTexte("[1..60]", false, Rentree2007Domaine, &erreur), DomaineVide);
  EXPECT_EQ(erreur, "La plage de semaines 1..60 sort des semaines 1 à 53");
  // The list reader accepts 0 and 53, but a set holds weeks 1 to 52, so both are dropped without
  // refusing the text.
  EXPECT_EQ(TMethodesDomaine::DomaineDepuisTexte("[0,1,53]", false, Rentree2007Domaine), S({1}));
}

TEST(Domaine, ReadingIsoWeekNumbers) {
  // ISO 36 is the start week; 1 falls in the next calendar year (week 18);
  // 53 names no week of 2008 and is skipped; 35 is in August 2008 (week 52).
  EXPECT_EQ(TMethodesDomaine::DomaineDepuisTexte("[36,37,1,53,35]", true, Rentree2007Domaine), S({1, 2, 18, 52}));
}

TEST(Domaine, SingleDomainOperations) {
  TypeDomaineHebdomadaire d = S({2, 3, 4, 9, 10});
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(d, 4), 9);
  // The set has five weeks, so a sixth does not exist, and ranks count from 1. Both cases answer
  // 0, which is not a week.
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(d, 6), 0);
  EXPECT_EQ(TMethodesDomaine::NiemeSemaine(d, 0), 0);
  EXPECT_EQ(TMethodesDomaine::RangSemaine(4, S({2, 4})), 2);
  // Week 3 is not in the set. The rank is the number of weeks before it plus one, so it gets the
  // same rank as week 4, and the result does not tell whether the week is present.
  EXPECT_EQ(TMethodesDomaine::RangSemaine(3, S({2, 4})), 2);
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(d, 2), S({2, 3}));
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(d, 9), d);
  int32_t p, dn;
  bool seule;
  TMethodesDomaine::AnalyserPremierePlage(d, p, seule, dn);
  // The flag says whether the first run is the whole set. Here 9 and 10 follow the run 2 to 4, so
  // it is false; for 50 to 52 it is true.
  EXPECT_EQ((std::tuple{p, seule, dn}), (std::tuple{2, false, 4}));
  TMethodesDomaine::AnalyserPremierePlage(S({50, 51, 52}), p, seule, dn);
  EXPECT_EQ((std::tuple{p, seule, dn}), (std::tuple{50, true, 52}));
  TMethodesDomaine::PremierePlage(DomaineVide, p, dn);
  EXPECT_EQ((std::pair{p, dn}), (std::pair{0, 0}));
  EXPECT_FALSE(TMethodesDomaine::EstIntervalle(d));
  EXPECT_TRUE(TMethodesDomaine::EstIntervalle(S({7})));
  // An empty set is not an interval, although a single week is one.
  EXPECT_FALSE(TMethodesDomaine::EstIntervalle(DomaineVide));
  TypeDomaineHebdomadaire e = d;
  TMethodesDomaine::EnleverSemaines(3, 9, e);
  EXPECT_EQ(e, S({2, 10}));
  // Bounds in the wrong order remove nothing; they are not swapped.
  TMethodesDomaine::EnleverSemaines(10, 2, e);
  EXPECT_EQ(e, S({2, 10}));
  EXPECT_EQ(PremiereSemaineDomaine(DomaineVide), 0);
  EXPECT_EQ(DerniereSemaineDomaine(DomaineVide), 0);
  EXPECT_EQ(DerniereSemaineDomaine(d), 10);
  EXPECT_EQ(NombreSemainesDomaine(DomainePlein), 52);
  EXPECT_EQ(IntersectionDomaines(d, S({4, 5, 10})), S({4, 10}));
  EXPECT_EQ(TMethodesDomaine::DepuisEntier64(TMethodesDomaine::EnEntier64(d)), d);
}

// The run-time word form against the constant byte form: every one of the
// 7 bytes in its place both ways, stray bits (0, 53 to 55) kept by the raw
// conversions and dropped by the weeks, an eighth byte ignored.
TEST(Domaine, SixtyFourBitConversionsKeepEveryByte) {
  constexpr uint64_t Valeurs[] = {0x0123456789ABCDEFull, 0x00FFFFFFFFFFFFFFull, 0x0000000180000001ull,
                                  0x00E0000000000001ull, 0xFF80000000000000ull, 0};
  // These are built at compile time, the loop below builds the same values at run time, and both
  // ways must agree byte for byte.
  constexpr TypeDomaineHebdomadaire Constantes[] = {
      TypeDomaineHebdomadaire::DepuisEntier64(Valeurs[0]), TypeDomaineHebdomadaire::DepuisEntier64(Valeurs[1]),
      TypeDomaineHebdomadaire::DepuisEntier64(Valeurs[2]), TypeDomaineHebdomadaire::DepuisEntier64(Valeurs[3]),
      TypeDomaineHebdomadaire::DepuisEntier64(Valeurs[4]), TypeDomaineHebdomadaire::DepuisEntier64(Valeurs[5])};
  for (std::size_t k = 0; k < std::size(Valeurs); ++k) {
    const uint64_t v = Valeurs[k];
    SCOPED_TRACE(k);
    const TypeDomaineHebdomadaire d = TypeDomaineHebdomadaire::DepuisEntier64(v);
    for (int i = 0; i < 7; ++i) {
      // Byte i holds bits 8i to 8i + 7, lowest first, whatever the byte order of the machine. Week
      // 52 is therefore bit 4 of byte 6.
      EXPECT_EQ(d.octets[i], uint8_t(v >> (8 * i)));
      EXPECT_EQ(d.octets[i], Constantes[k].octets[i]);
    }
    EXPECT_EQ(d.EnEntier64(), v & 0x00FFFFFFFFFFFFFFull);
    EXPECT_EQ(d.Semaines(), v & TypeDomaineHebdomadaire::MasqueSemaines);
    // Emptiness is judged on the weeks, not on the bytes: for 0xFF80000000000000 bit 55 is still
    // stored, yet the set counts as empty.
    EXPECT_EQ(d.EstVide(), (v & TypeDomaineHebdomadaire::MasqueSemaines) == 0);
  }
}

TEST(Domaine, PerTypeMethods) {
  TypeDomaineHebdomadaire a = S({1}), b = S({2});
  EXPECT_EQ(TMethodesDomaine::Comparer(a, b), -1);  // as numbers: week 2 weighs more
  // With 1 as the third argument the same pair is ordered the other way round.
  EXPECT_EQ(TMethodesDomaine::Comparer(a, b, 1), 1);
  TypeDomaineHebdomadaire parasite = a;
  // Bit 0 names no week, so the two sets differ in their bytes but must still compare as equal. A
  // plain memory comparison would fail here.
  parasite.octets[0] |= 1;
  EXPECT_EQ(TMethodesDomaine::Comparer(a, parasite), 0);
  EXPECT_TRUE(DomainesEgaux(a, parasite));
  TypeDomaineHebdomadaire v = b;
  TMethodesDomaine::Vider(v);
  EXPECT_TRUE(TMethodesDomaine::EstVide(v));
  EXPECT_EQ(TMethodesDomaine::ReferenceClasse().NomClasse(), "TMethodesDomaine");
  auto info = TMethodesDomaine::MetaInfo();
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Nom(), "TypeDomaine");

  EXPECT_EQ(methodes::Domaine::Texte(S({1, 2})), "[1..2]");

  // Through a formatter: one 64-bit integer, bits outside weeks 1 to 52 cleared.
  struct Formateur {
    // Written by EcrireInt64 and given back by LireInt64, so one object serves for a full round
    // trip.
    int64_t stocke = 0;
    bool echec = false;
    int32_t EcrireInt64(int64_t v) { stocke = v; return 8; }
    // The value is filled in even on failure. The final check can then expect an empty set only if
    // the reader looks at the negative return code.
    int32_t LireInt64(int64_t& v) { v = stocke; return echec ? -1 : 8; }
  } f;
  TypeDomaineHebdomadaire avecParasite = S({1, 52});
  avecParasite.octets[0] |= 1;
  methodes::Domaine::Ecrire(avecParasite, &f, nullptr);
  EXPECT_EQ(f.stocke, int64_t((1ull << 1) | (1ull << 52)));
  EXPECT_EQ(methodes::Domaine::Lire(&f, nullptr), S({1, 52}));
  f.echec = true;
  EXPECT_EQ(methodes::Domaine::Lire(&f, nullptr), DomaineVide);
}

}  // namespace
}  // namespace vt
