/*
 * Checks the static operations offered for each value type: comparison, emptiness, clearing and
 * type information. Comparisons give -1, 0 or 1, and mode 1 reverses them. Reals are compared with
 * a tolerance and texts without case. Objects go through their own Comparer when they have one and
 * fall back on addresses otherwise. The last test looks types up by name and checks that synonyms
 * lead to one shared description.
 */
#include "foundation/values/Methodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vt {
namespace {

TEST(Methodes, ComparisonsAscendingAndReversedInModeOne) {
  // Holds the answers for one pair of values in the default mode and in mode 1, with a label for
  // the failure message.
  struct Cas {
    const char* quoi;
    int8_t ascendant;
    int8_t descendant;
  };
  const Cas cas[] = {
      {"cardinal non signé", TMethodesCardinal::Comparer(1u, 4294967295u), TMethodesCardinal::Comparer(1u, 4294967295u, 1)},
      {"integer signé", TMethodesInteger::Comparer(1, -1), TMethodesInteger::Comparer(1, -1, 1)},
      {"int64", TMethodesInt64::Comparer(-5, 3), TMethodesInt64::Comparer(-5, 3, 1)},
      {"booléen", TMethodesBooleen::Comparer(false, true), TMethodesBooleen::Comparer(false, true, 1)},
      {"réel", TMethodesReal::Comparer(1.0, 2.0), TMethodesReal::Comparer(1.0, 2.0, 1)},
      {"texte", TMethodesString::Comparer("abc", "abd"), TMethodesString::Comparer("abc", "abd", 1)},
  };
  // As a signed number 4294967295 would be -1 and the answer would be 1, so -1 proves an unsigned
  // comparison.
  EXPECT_EQ(cas[0].ascendant, -1);
  EXPECT_EQ(cas[1].ascendant, 1);
  for (const auto& c : cas) {
    // Zero is its own opposite, so without this check a comparison stuck at 0 would pass the next
    // one.
    EXPECT_NE(c.ascendant, 0) << c.quoi;
    EXPECT_EQ(c.descendant, -c.ascendant) << c.quoi;
  }
  EXPECT_EQ(TMethodesCardinal::Comparer(3u, 3u, 1), 0);
}

TEST(Methodes, RealTolerances) {
  // The tolerance for doubles near 1 lies between the 1e-13 accepted here and the 1e-11 told apart
  // below.
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-13), 0);
  EXPECT_NE(TMethodesReal::Comparer(1.0, 1.0 + 1e-11), 0);
  EXPECT_EQ(TMethodesReal::Comparer(0.0, 1e-13), 0);  // the absolute floor near zero
  // Singles get a wider tolerance: 0.005 on 100 is a ratio of 0.00005 and counts as equal, while
  // 0.1 on 100 is 0.001 and does not.
  EXPECT_EQ(TMethodesSingle::Comparer(100.0f, 100.005f), 0);
  EXPECT_EQ(TMethodesSingle::Comparer(100.0f, 100.1f), -1);
  EXPECT_EQ(TMethodesDateTime::Comparer(45000.5, 45000.25), 1);
}

TEST(Methodes, TextsCompareWithoutCase) {
  EXPECT_EQ(TMethodesString::Comparer("abc", "ABC"), 0);
  EXPECT_EQ(TMethodesString::Comparer("École", "ecole"), 1);  // accent decides only at the end
  // The last letters, e and f, differ, and that outranks the accent on the first letter, which
  // would have given 1.
  EXPECT_EQ(TMethodesString::Comparer("école", "ecolf"), -1);  // base letters first
  EXPECT_EQ(TMethodesWideString::Comparer(u"Été", u"ÉTÉ"), 0);
}

TEST(Methodes, EmptyValues) {
  // Zero is an ordinary integer and does not count as empty, unlike NaN for reals or null for
  // objects and classes.
  EXPECT_FALSE(TMethodesInteger::EstVide(0));
  EXPECT_TRUE(TMethodesReal::EstVide(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(TMethodesReal::EstVide(0.0));
  EXPECT_TRUE(TMethodesString::EstVide(""));
  std::string s = "x";
  TMethodesString::Vider(s);
  EXPECT_EQ(s, "");
  TObject* o = nullptr;
  EXPECT_TRUE(TMethodesObject::EstVide(o));
  TClass c = nullptr;
  EXPECT_TRUE(TMethodesClass::EstVide(c));
  // A null class sorts before a real one.
  EXPECT_EQ(TMethodesClass::Comparer(c, &TObject::ReferenceClasse()), -1);
}

// Comparable object ordered by its integer. For anything that is not a TNote it answers 1, so a
// note sorts after it, and the mode is applied to that answer too.
class TNote : public TCustomComparable {
  VT_CLASSE(TNote, TCustomComparable)
 public:
  explicit TNote(int v) : valeur(v) {}
  int8_t Comparer(TObject* autre, int32_t mode) override {
    // The cast gives null both for a null argument and for an object of another class, so one test
    // covers the two cases.
    auto* note = dynamic_cast<TNote*>(autre);
    return AppliquerMode(note ? ComparerValeurs(valeur, note->valeur) : int8_t(1), mode);
  }
  int valeur;
};

TEST(Methodes, ObjectsCompareThroughIComparableElseByAddress) {
  TNote* a = Nouveau<TNote>(1);
  TNote* b = Nouveau<TNote>(2);
  TObject* o = Nouveau<TObject>();
  EXPECT_EQ(TMethodesObject::Comparer(a, b), -1);
  EXPECT_EQ(TMethodesObject::Comparer(a, b, 1), 1);
  EXPECT_EQ(TCustomComparable::Comparer(o, b, 0), -1);  // the opposite of b's answer for o
  EXPECT_EQ(TCustomComparable::Comparer(b, o, 0), 1);
  TObject* x = Nouveau<TObject>();
  // Plain objects have no order of their own. Their addresses vary between runs, so the expected
  // sign is worked out from the pointers.
  EXPECT_EQ(TMethodesObject::Comparer(o, x), o < x ? -1 : 1);
  // Vider sets the caller's variable to null, so x is absent from the Detruire calls below.
  TMethodesObject::Vider(x, true);
  EXPECT_EQ(x, nullptr);
  Detruire(a);
  Detruire(b);
  Detruire(o);
}

TEST(Methodes, TypeMetaInformationByNameAndSynonyms) {
  auto cardinal = TMethodesCardinal::MetaInfo();
  ASSERT_TRUE(cardinal);
  // Case is ignored and each synonym must lead to the very same description object, not to an
  // equal copy.
  for (const char* nom : {"CARDINAL", "longword", "LongCard", "uint32"})
    EXPECT_EQ(TSingletonMetaInfo::MetaInfoParNom(nom), cardinal) << nom;
  EXPECT_EQ(TMethodesCardinal::MetaInfo(), cardinal);
  EXPECT_EQ(TSingletonMetaInfo::MetaInfoParNom("double"), TMethodesReal::MetaInfo());
  EXPECT_EQ(TMethodesInterface::MetaInfo()->Nom(), "IINTERFACE");
  EXPECT_EQ(TMethodesObject::MetaInfo()->Nom(), "TOBJECT");
  EXPECT_EQ(TMethodesCardinal::ReferenceClasse().NomClasse(), "TMethodesCardinal");
  // The call goes through a reference to the base metaclass, so the right answer depends on
  // virtual dispatch to the cardinal class.
  const TCustomMethodes::Metaclasse& parReference = TMethodesCardinal::ReferenceClasse();
  EXPECT_EQ(parReference.MetaInfo(), cardinal);  // the virtual class method
}

}  // namespace
}  // namespace vt
