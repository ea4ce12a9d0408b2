/*
 * Checks key to value maps, where reading an absent key gives an empty or zero value instead of
 * failing. Walks follow the keys, or the values if the map was initialised with a value index, in
 * either direction. Maps and iterators are independent once copied or created. Other tests cover
 * values that are themselves lists, sets or records. Parcourir drains an iterator into pairs so
 * that a whole walk can be compared at once.
 */
#include "foundation/values/Mapping.h"

#include <gtest/gtest.h>

#include "foundation/values/MappingCardinalInfosPositionCours.h"

namespace vt {
namespace {

template <class It>
std::vector<std::pair<int64_t, int64_t>> Parcourir(It it) {
  // int64_t holds both the unsigned and the signed 32-bit keys and values without loss, so one
  // helper serves both map types.
  std::vector<std::pair<int64_t, int64_t>> r;
  it.Reset();
  while (it.MoveNext()) r.emplace_back(int64_t(it.Clef()), int64_t(it.Valeur()));
  return r;
}
using Paires = std::vector<std::pair<int64_t, int64_t>>;

TEST(Mapping, DefineReplaceAndAbsentKeys) {
  TMappingCardinalCardinal m;
  EXPECT_EQ(m.Valeur(7), 0u);
  m.Definir(7, 70);
  // The largest unsigned key must sort last; as a signed number it would be -1 and come first.
  m.Definir(4294967295u, 1);
  m.Definir(3, 30);
  m.Definir(7, 71);
  // Four writes but three keys: the second write to 7 replaces its value.
  EXPECT_EQ(m.NombreElements(), 3);
  EXPECT_EQ(m.Valeur(7), 71u);
  EXPECT_EQ(m.Valeur(8), 0u);
  EXPECT_TRUE(m.Contient(4294967295u));
  EXPECT_FALSE(m.Contient(0));
  EXPECT_EQ(Parcourir(m.IterateurCles()), (Paires{{3, 30}, {7, 71}, {4294967295, 1}}));
  // The second argument reverses the walk; this one still follows the keys, not the values.
  EXPECT_EQ(Parcourir(m.IterateurValeurs(false, true)), (Paires{{4294967295, 1}, {7, 71}, {3, 30}}));

  m.Vider();
  EXPECT_EQ(m.NombreElements(), 0);
  EXPECT_FALSE(m.Contient(7));
  // An emptied map accepts pairs again, and the old keys do not come back.
  m.Definir(9, 90);
  EXPECT_EQ(Parcourir(m.IterateurCles()), (Paires{{9, 90}}));
  EXPECT_TRUE(Parcourir(TMappingCardinalCardinal().IterateurCles(false, true)).empty());
}

TEST(Mapping, WalkByValueNeedsTheValueIndex) {
  for (bool index : {false, true}) {
    TMappingIntegerInteger m;
    // Decides whether the map keeps a value index, the only difference between the two passes.
    m.Initialiser(index);
    m.Definir(-1, 5);
    m.Definir(2, -3);
    m.Definir(1, 5);
    m.Definir(0, 7);
    // With 7 key 0 would come last by value; with 4 it must sit between -3 and 5.
    m.Definir(0, 4);  // moves in the value order
    int32_t v = 0;
    EXPECT_TRUE(m.TrouverValeur(2, v));
    EXPECT_EQ(v, -3);
    EXPECT_FALSE(m.TrouverValeur(3, v));
    Paires parCle{{-1, 5}, {0, 4}, {1, 5}, {2, -3}};
    Paires parValeur{{2, -3}, {0, 4}, {-1, 5}, {1, 5}};  // equal values by key
    // Without the index a request for value order is still answered, but in key order.
    EXPECT_EQ(Parcourir(m.IterateurCles(true)), index ? parValeur : parCle) << index;
    Paires inverse(parValeur.rbegin(), parValeur.rend());
    Paires inverseCles(parCle.rbegin(), parCle.rend());
    EXPECT_EQ(Parcourir(m.IterateurCles(true, true)), index ? inverse : inverseCles) << index;
  }
}

TEST(Mapping, ValuesAndIteratorsSurviveLaterChanges) {
  TMappingCardinalCardinal m;
  m.Definir(1, 10);
  // The iterator and the copy both date from when the map held only (1, 10). From here each side
  // changes alone, and three different contents must result.
  auto it = m.IterateurCles();
  TMappingCardinalCardinal copie = m;
  m.Definir(1, 11);
  m.Definir(0, 5);
  copie.Definir(2, 20);
  EXPECT_EQ(Parcourir(it), (Paires{{1, 10}}));
  EXPECT_EQ(Parcourir(copie.IterateurCles()), (Paires{{1, 10}, {2, 20}}));
  EXPECT_EQ(Parcourir(m.IterateurCles()), (Paires{{0, 5}, {1, 11}}));
}

TEST(Mapping, ListAndSetValues) {
  TMappingCardinalEnsembleCardinal ensembles;
  EXPECT_EQ(ensembles.Valeur(1).Count(), 0);
  ensembles.AjouterValeur(1, 5u);
  ensembles.AjouterValeur(1, 5u);
  ensembles.AjouterValeur(1, 2u);
  // The repeated 5 is kept once and the values come out sorted; the list version below keeps both.
  EXPECT_TRUE(ensembles.Valeur(1).EqualsArray({2, 5}));
  EXPECT_TRUE(ensembles.ContientValeur(1, 2u));
  EXPECT_FALSE(ensembles.ContientValeur(1, 3u));
  EXPECT_FALSE(ensembles.ContientValeur(2, 2u));

  TMappingCardinalListeCardinal listes;
  listes.AjouterValeur(3, 5u);
  TListeCardinal avant = listes.Valeur(3);
  listes.AjouterValeur(3, 5u);
  // Starts with a 9 to show that the array is replaced, not extended. The absent key further down
  // empties it.
  TCardinalDynArray t{9};
  listes.ValeurEnTableau(3, t);
  EXPECT_EQ(t, (TCardinalDynArray{5, 5}));
  EXPECT_EQ(avant.Count(), 1);  // the value copied out keeps its items
  listes.ValeurEnTableau(4, t);
  EXPECT_TRUE(t.empty());

  TMappingInt64ListeInteger parInt64;
  parInt64.AjouterValeur(-5, -1);
  parInt64.AjouterValeur(-5, 2);
  // An absent key gives no iterator at all, rather than an empty one.
  EXPECT_FALSE(parInt64.IterateurValeur(6).has_value());
  auto it = parInt64.IterateurValeur(-5);
  // Stops the test here if there is no iterator, since dereferencing an empty optional is
  // undefined.
  ASSERT_TRUE(it.has_value());
  TIntegerDynArray vus;
  while (it->HasNext()) vus.push_back(it->Next());
  EXPECT_EQ(vus, (TIntegerDynArray{-1, 2}));
}

TEST(Mapping, CoursePositionsCopiedWhole) {
  TMappingCardinalInfosPositionCours m;
  m.Initialiser(false);
  TypeInfosPositionCours absent = m.Valeur(12);
  EXPECT_EQ(absent.Place, 0u);
  EXPECT_EQ(absent.Etat, 0);
  EXPECT_TRUE(absent.Domaine.EstVide());
  TypeInfosPositionCours p{77, 3, TypeDomaineHebdomadaire::Plage(2, 4)};
  m.Definir(12, p);
  // Checked first because an absent key reads as an all-zero record, which would blur the cause of
  // a failure below.
  ASSERT_TRUE(m.Contient(12));
  TypeInfosPositionCours lu = m.Valeur(12);
  EXPECT_EQ(lu.Place, 77u);
  EXPECT_EQ(lu.Etat, 3);
  EXPECT_EQ(lu.Domaine, TypeDomaineHebdomadaire::Plage(2, 4));
}

}  // namespace
}  // namespace vt
