/*
 * Checks two containers: a list that keeps insertion order and repeats, and a set kept sorted
 * without repeats. Both accept negative indexes from the end when reading, throw ERangeError
 * outside their range, and report an absent value as -(count + 1). Copies and iterators keep the
 * content they were made from, whatever happens later to the source. The tests therefore change a
 * container after copying it and compare both sides.
 */
#include "foundation/values/Liste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

TEST(Liste, GrowsTo20ThenByHalfPlusOne) {
  TListeCardinal l;
  EXPECT_EQ(l.Capacity(), 0);
  struct Cas {
    // A running total, not the number added by this row.
    int ajouts;
    int capacite;
  };
  // 20, then 20 + 10 + 1, then 31 + 15 + 1.
  const Cas cas[] = {{1, 20}, {20, 20}, {21, 31}, {31, 31}, {32, 47}};
  int faits = 0;
  for (const auto& c : cas) {
    // Carries on from the previous row, so the last one adds a single item to reach 32. Add
    // returns the index of the new item.
    for (; faits < c.ajouts; ++faits) EXPECT_EQ(l.Add(uint32_t(faits * 10)), faits);
    EXPECT_EQ(l.Capacity(), c.capacite) << c.ajouts << " ajouts";
  }
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  // Clear drops the items but keeps the storage; Release gives the storage back too.
  EXPECT_EQ(l.Capacity(), 47);
  l.Release();
  EXPECT_EQ(l.Capacity(), 0);
}

TEST(Liste, IndexesNegativeAndOutOfRange) {
  TListeCardinal l;
  l.AddArray({5, 6, 7});
  EXPECT_EQ(l.GetItem(-1), 7u);
  EXPECT_EQ(l.GetItem(-3), 5u);
  // 3 is the first index past the end and -4 the first before the start of a three-item list.
  for (int32_t mauvais : {3, -4, 100}) {
    EXPECT_THROW(l.GetItem(mauvais), ERangeError) << mauvais;
    EXPECT_THROW(l.SetItem(mauvais, 1), ERangeError) << mauvais;
  }
  try {
    l.GetItem(3);
  } catch (const ERangeError& e) {
    EXPECT_STREQ(e.what(), "Erreur de vérification d'étendue");
  }
  EXPECT_TRUE(l.Equals([] { TListeCardinal t; t.AddArray({5, 6, 7}); return t; }()));
  // Extract and Insert refuse an index outside the list rather than reading past it.
  EXPECT_THROW(l.Extract(3), ERangeError);
  // The count itself, 3, would be accepted as an append; 4 would leave a gap.
  EXPECT_THROW(l.Insert(4, 1), ERangeError);
}

TEST(Liste, SearchAndRemoval) {
  TListeCardinal l;
  l.AddArray({4, 8, 4});
  EXPECT_EQ(l.IndexOf(9), -4);  // absent: -(count + 1)
  // The search starts at index 1 and so passes over the first 4.
  EXPECT_EQ(l.IndexOf(4, 1), 2);
  EXPECT_FALSE(l.Contains(9));
  EXPECT_LT(l.Remove(9), 0);
  EXPECT_EQ(l.Count(), 3);
  // Returns the index of the item removed; only the first 4 goes.
  EXPECT_EQ(l.Remove(4), 0);
  EXPECT_EQ(l.ToArray(), (TCardinalDynArray{8, 4}));

  TListeObjet objets;  // identity, not content
  TObject a, b;
  // The list holds plain pointers and must not free them, since a and b are on the stack.
  objets.Add(&a);
  EXPECT_EQ(objets.IndexOf(&b), -2);
  EXPECT_EQ(objets.IndexOf(&a), 0);
}

TEST(Liste, InsertExtractMove) {
  TListeCardinal l;
  l.AddArray({1, 2, 3, 4, 5});
  l.Insert(0, 0);
  l.Insert(6, 6);   // the count appends
  l.Insert(-1, 9);  // before the last
  EXPECT_EQ(l.ToArray(), (TCardinalDynArray{0, 1, 2, 3, 4, 5, 9, 6}));
  // After the three insertions -2 designates the 9, just before the final 6.
  EXPECT_EQ(l.Extract(-2), 9u);
  EXPECT_EQ(l.Extract(0), 0u);
  EXPECT_EQ(l.ToArray(), (TCardinalDynArray{1, 2, 3, 4, 5, 6}));
  // The target is the item's index in the result: 1 ends at index 3, and the items between shift
  // down by one.
  l.Move(0, 3);
  EXPECT_EQ(l.ToArray(), (TCardinalDynArray{2, 3, 4, 1, 5, 6}));
  l.Move(5, 1);
  EXPECT_EQ(l.ToArray(), (TCardinalDynArray{2, 6, 3, 4, 1, 5}));
}

TEST(Liste, CopyOnWriteKeepsValuesAndIteratorsIndependent) {
  TListeCardinal a;
  a.AddArray({1, 2, 3});
  TListeCardinal b = a;
  // Both iterators are created before a changes, so they must go on showing 1, 2, 3.
  auto avant = a.IteratorFwd();
  auto arriere = a.IteratorRev();
  // The first write after the copy: a has to separate from b and from the iterators before
  // changing an item.
  a.SetItem(0, 10);
  a.Add(4);
  TListeCardinal c;
  a.CopyTo(c, true);
  // c was filled from a just before; it must keep its four items when a is emptied.
  a.Clear();
  c.SetItem(1, 20);

  EXPECT_EQ(b.ToArray(), (TCardinalDynArray{1, 2, 3}));
  EXPECT_EQ(c.ToArray(), (TCardinalDynArray{10, 20, 3, 4}));
  TCardinalDynArray vus;
  avant.Reset();
  while (avant.HasNext()) vus.push_back(avant.Next());
  EXPECT_EQ(vus, (TCardinalDynArray{1, 2, 3}));
  vus.clear();
  arriere.Reset();
  while (arriere.MoveNext()) vus.push_back(arriere.Current());
  EXPECT_EQ(vus, (TCardinalDynArray{3, 2, 1}));
  EXPECT_EQ(avant.ClassName(), "TIterateurListeFwd");

  // A list added to itself appends its own items once.
  b.AddList(b);
  EXPECT_EQ(b.ToArray(), (TCardinalDynArray{1, 2, 3, 1, 2, 3}));
}

TEST(Liste, StringsJoinAndCompareCaseSensitive) {
  struct Cas {
    std::vector<std::string> items;
    std::string texte;
  };
  // A separator is added only once the text is no longer empty. An empty item in the middle
  // therefore shows as ", , " while a leading one leaves no trace.
  const Cas cas[] = {{{"a", "", "b"}, "a, , b"}, {{"", "a"}, "a"}, {{}, ""}, {{"x"}, "x"}};
  for (const auto& c : cas) {
    TListeString l;
    l.AssignArray(c.items);
    EXPECT_EQ(l.ToText(), c.texte);
  }
  TListeString l;
  l.Add("Nom");
  EXPECT_LT(l.IndexOf("NOM"), 0);
}

TEST(Liste, BooleansAndDomains) {
  TListeBoolean l;
  l.AddArray({true, false, true});
  l.SetItem(1, true);
  // SetItem turned the only false into true, so the search now fails with -(3 + 1).
  EXPECT_EQ(l.IndexOf(false), -4);
  EXPECT_EQ(l.Extract(0), true);

  TListeDomaine d;
  TypeDomaineHebdomadaire s1;
  s1.Inclure(1);
  d.Add(s1);
  TypeDomaineHebdomadaire avecBitParasite = s1;
  avecBitParasite.octets[0] |= 1;  // bit 0 is not a week
  // Found at index 0 although the raw bytes differ: equality ignores bits that are not weeks.
  EXPECT_EQ(d.IndexOf(avecBitParasite), 0);
}

TEST(Ensemble, AddKeepsSortedWithoutRepeats) {
  TEnsembleCardinal e;
  EXPECT_TRUE(e.Add(5));
  EXPECT_TRUE(e.Add(1));
  EXPECT_TRUE(e.Add(4294967295u));  // unsigned order
  EXPECT_FALSE(e.Add(5));
  EXPECT_EQ(e.ToArray(), (TCardinalDynArray{1, 5, 4294967295u}));
  EXPECT_EQ(e.Capacity(), 6);
  e.AddArray({2, 3, 4, 6});
  // Seven values no longer fit in 6 places, and the capacity goes to 12.
  EXPECT_EQ(e.Capacity(), 12);
  EXPECT_EQ(e.IndexOf(4), 3);
  // Even a value that belongs in the middle gives -(count + 1); unlike a usual binary search, the
  // result does not tell where to insert. Here 7 would precede 4294967295.
  EXPECT_EQ(e.IndexOf(7), -(e.Count() + 1));
  EXPECT_TRUE(e.Remove(4));
  EXPECT_FALSE(e.Remove(4));
  EXPECT_FALSE(TEnsembleCardinal().Contains(0));
  EXPECT_EQ(e.GetItem(-1), 4294967295u);
  EXPECT_THROW(e.GetItem(e.Count()), ERangeError);

  TEnsembleInteger signes;
  signes.AddArray({3, -2, 0});
  EXPECT_EQ(signes.ToArray(), (TIntegerDynArray{-2, 0, 3}));
  TEnsembleString textes;
  textes.AddArray({"b", "B", "a"});
  // Strings sort by byte, so capitals come before lower case and "b" and "B" are distinct.
  EXPECT_EQ(textes.ToArray(), (TStringDynArray{"B", "a", "b"}));
}

TEST(Ensemble, Algebra) {
  // Builds a set from values in any order.
  auto de = [](std::initializer_list<uint32_t> v) {
    TEnsembleCardinal e;
    e.AddArray(v);
    return e;
  };
  TEnsembleCardinal a = de({1, 3, 5, 7}), b = de({3, 4, 5, 9});
  TEnsembleCardinal r;
  a.UnionInto(b, r);
  EXPECT_TRUE(r.EqualsArray({1, 3, 4, 5, 7, 9}));
  // r still holds the union; each operation must replace the content of its result, not add to it.
  a.IntersectInto(b, r);
  EXPECT_TRUE(r.EqualsArray({3, 5}));
  a.DifferenceInto(b, r);
  EXPECT_TRUE(r.EqualsArray({1, 7}));

  TEnsembleCardinal u = a;
  EXPECT_EQ(u.Union(b), 2);  // 4 and 9 were new
  EXPECT_TRUE(a.EqualsArray({1, 3, 5, 7}));
  u.Intersect(de({9, 1, 2}));
  // u was {1, 3, 4, 5, 7, 9} after the union, and only 1 and 9 are also in the other set.
  EXPECT_TRUE(u.EqualsArray({1, 9}));
  // Writing into a must not disturb the values still being read from it.
  a.UnionInto(b, a);  // the result may be one of the two
  EXPECT_TRUE(a.EqualsArray({1, 3, 4, 5, 7, 9}));

  struct Cas {
    TEnsembleCardinal x, y;
    bool sousEnsemble;
  };
  // The rows cover the empty set, a candidate larger than the other set, and a value, 8, missing
  // between two that are present.
  const Cas cas[] = {{de({}), de({}), true},
                     {de({}), de({1}), true},
                     {de({1, 2}), de({1}), false},
                     {de({2, 9}), de({1, 2, 5, 9}), true},
                     {de({2, 8}), de({1, 2, 5, 9}), false}};
  for (const auto& c : cas) EXPECT_EQ(c.x.IsSubsetOf(c.y), c.sousEnsemble);
  EXPECT_TRUE(de({1, 2}).NotEquals(de({1, 3})));
  EXPECT_TRUE(de({1, 2}).Equals(de({2, 1})));
}

TEST(Ensemble, AssignSortedRefusesDescendingValues) {
  TEnsembleCardinal e;
  // An equal neighbour is dropped without complaint; only a descending step is refused.
  e.AssignSorted({1, 2, 2, 5});
  EXPECT_TRUE(e.EqualsArray({1, 2, 5}));
  try {
    e.AssignSorted({1, 3, 2});
    // Without this the test would pass when nothing is thrown.
    FAIL();
  } catch (const ERangeError& erreur) {
    EXPECT_STREQ(erreur.what(), "Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted");
  }
  // After the refusal the set is empty: neither the old {1, 2, 5} nor the 1 and 3 accepted before
  // the error remain.
  EXPECT_EQ(e.Count(), 0);
}

TEST(Ensemble, IteratorWalksTheSetAsCreated) {
  TEnsembleCardinal e;
  e.AddArray({2, 1});
  // Created while the set is {1, 2}. The later Add and Clear must not reach it, and it can be read
  // without a Reset.
  auto it = e.IteratorFwd();
  e.Add(0);
  TEnsembleCardinal copie;
  copie.AssignSet(e);
  e.Clear();
  TCardinalDynArray vus;
  while (it.HasNext()) vus.push_back(it.Next());
  EXPECT_EQ(vus, (TCardinalDynArray{1, 2}));
  EXPECT_TRUE(copie.EqualsArray({0, 1, 2}));
  EXPECT_EQ(it.ClassName(), "TIterateurEnsembleFwd");
}

}  // namespace
}  // namespace vt
