/*
 * Checks a doubly linked chain of untyped pointers and a growable list of pointers, both numbered
 * from 1. The chain cases build a run of letters, apply an operation and read the chain back as
 * text in both directions, so a link broken on either side shows up. The list cases follow the
 * capacity as items are added, then check the messages of refused calls and the removal of null
 * entries.
 */
#include "ui/lists/core/Chaine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vt {
namespace {

// The chain's values in order, as letters (the pointers carry chars).
std::string Lire(const TypeChaine* c) {
  std::string s;
  for (const TypeMaillon* m = c->Premier; m; m = m->Suivant) s += *static_cast<const char*>(m->Valeur);
  // Walking back must give the same chain.
  std::string inverse;
  for (const TypeMaillon* m = c->Dernier; m; m = m->Precedent) inverse.insert(inverse.begin(), *static_cast<const char*>(m->Valeur));
  EXPECT_EQ(s, inverse);
  return s;
}

// The links point into this array, so it must outlive them. X sits at index 8, after the eight
// letters Chaine can hand out; a length above 8 would put X itself in the starting chain.
const char Lettres[] = "ABCDEFGHX";

TypeChaine* Chaine(int n) {
  TypeChaine* c = CreerChaine();
  for (int i = 0; i < n; ++i) {
    TypeMaillon* m = CreerMaillon();
    m->Valeur = const_cast<char*>(&Lettres[i]);
    InsererMaillon(m, i + 1, c);
  }
  return c;
}

TEST(Chaine, InsertionsExtractionsEtPositions) {
  struct Cas {
    int longueur;
    int position;
    const char* attendu;
  };
  // X is inserted at the position in a chain of A, B, C...
  const Cas cas[] = {
      {0, 1, "X"},       // first of an empty chain: first and last
      {5, 3, "ABXCDE"},  // before the former third
      {5, 9, "ABCDEX"},  // past the end: last
      {5, 1, "XABCDE"},
      {5, 0, "XABCDE"},   // 0 taken as 1
      {5, -1, "ABCDEX"},  // negative: a very large position
      {2, 3, "ABX"},
  };
  for (const Cas& k : cas) {
    TypeChaine* c = Chaine(k.longueur);
    TypeMaillon* x = CreerMaillon();
    x->Valeur = const_cast<char*>(&Lettres[8]);
    InsererMaillon(x, k.position, c);
    EXPECT_EQ(Lire(c), k.attendu) << k.longueur << " @" << k.position;
    EXPECT_EQ(NombreMaillons(c), k.longueur + 1);
    // The round trip holds wherever the link landed: asked for 9 in a chain of 5, X becomes the
    // sixth and is found there.
    EXPECT_EQ(MaillonA(PositionMaillon(x, c), c), x);
    DetruireChaine(c);
    EXPECT_EQ(c, nullptr);
  }

  TypeChaine* c = Chaine(5);
  TypeChaine* autre = Chaine(2);
  EXPECT_EQ(PositionMaillon(autre->Premier, c), 0);
  RetirerMaillon(autre->Premier, c);  // not in c: left alone
  EXPECT_EQ(Lire(c), "ABCDE");
  EXPECT_EQ(MaillonA(0, c), c->Premier);
  EXPECT_EQ(MaillonA(6, c), nullptr);
  TypeMaillon* e = ExtraireMaillon(5, c);
  EXPECT_EQ(*static_cast<char*>(e->Valeur), 'E');
  EXPECT_EQ(e->Precedent, nullptr);
  EXPECT_EQ(Lire(c), "ABCD");
  // An extracted link is no longer in the chain and has to be destroyed on its own. Link b below
  // is still chained, and destroying it also unlinks it.
  DetruireMaillon(e, c);
  TypeMaillon* b = MaillonA(2, c);
  DetruireMaillon(b, c);
  EXPECT_EQ(Lire(c), "ACD");
  EXPECT_EQ(ExtraireMaillon(9, c), nullptr);
  DetruireChaine(c);
  DetruireChaine(autre);
}

TEST(KvdList, CroissanceErreursEtCompactage) {
  TKvdList l;
  std::vector<int32_t> capacites;
  // Only the addresses are stored and compared; the integers are never read.
  int valeurs[77];
  for (int i = 0; i < 77; ++i) {
    EXPECT_EQ(l.Ajouter(&valeurs[i]), i + 1);
    if (capacites.empty() || capacites.back() != l.Capacite()) capacites.push_back(l.Capacite());
  }
  // The capacity grows by 4 up to 12, by 16 up to 76, then by a quarter: the 77th item finds 76
  // places full, and 76 + 19 gives 95.
  EXPECT_EQ(capacites, (std::vector<int32_t>{4, 8, 12, 28, 44, 60, 76, 95}));
  EXPECT_EQ(l.Element(1), &valeurs[0]);

  struct Erreur {
    std::function<void()> appel;
    const char* message;
  };
  const Erreur erreurs[] = {
      {[&] { l.Element(0); }, "Indice de liste hors limites (0)"},
      {[&] { l.Element(78); }, "Indice de liste hors limites (78)"},
      {[&] { l.Supprimer(-2); }, "Indice de liste hors limites (-2)"},
      {[&] { l.SetCapacite(10); }, "Capacité de liste hors limites (10)"},
      {[&] { l.SetCapacite(TKvdList::TailleMaximale + 1); }, "Capacité de liste hors limites (134217728)"},
      {[&] { l.SetNombre(-1); }, "Compte de liste hors limites (-1)"},
  };
  for (const Erreur& e : erreurs) {
    try {
      e.appel();
      ADD_FAILURE() << e.message;
    } catch (const EListError& x) {
      EXPECT_EQ(x.Message(), e.message);
    }
  }
  EXPECT_EQ(l.Nombre(), 77);

  TKvdList m;
  int a = 1, b = 2;
  m.Ajouter(nullptr);
  m.Ajouter(&a);
  m.Ajouter(nullptr);
  m.Ajouter(&b);
  m.Compacter();
  ASSERT_EQ(m.Nombre(), 2);
  EXPECT_EQ(m.Element(1), &a);
  EXPECT_EQ(m.Element(2), &b);
  m.Supprimer(1);
  EXPECT_EQ(m.Element(1), &b);
  m.SetNombre(5);  // new positions are nil
  EXPECT_EQ(m.Element(5), nullptr);
  m.Vider();
  EXPECT_EQ(m.Capacite(), 0);
}

}  // namespace
}  // namespace vt
