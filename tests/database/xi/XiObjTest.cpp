/*
 * Exercises the record store directly, without the table functions above it: numbering and reuse
 * of numbers, creation order, a unique and a non-unique index, nested transactions, cloning and
 * growth. Magasin builds a store with both indexes and turns it into plain vectors and maps, so a
 * test can change records and then compare whole states. Transaction tests take a snapshot first
 * and expect it back after a rollback. The last test replays random steps on a model made of
 * standard containers. The copy routine counts its calls in a global shared by the stores that use
 * it.
 */
#include "database/xi/XiObj.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {
namespace {

#pragma pack(push, 1)
// Packed, so the indexes can address the fields by offsetof with no padding between them: cle at
// 0, groupe at 4. The text belongs to a stored record only when the store has the copy and clear
// routines; without them the pointer is just bytes.
struct Article {
  uint32_t cle;
  uint32_t groupe;
  std::string* texte;  // a managed value, for the stores that copy with routines
};
#pragma pack(pop)

// A store with a unique index on cle (number 1) and a non-unique index on
// groupe (number 2).
struct Magasin {
  // A maximum of 0 means no limit. Each index gets its field definition before AjouterIndex hands
  // it to the store, so it knows its key before any record arrives.
  explicit Magasin(int32_t maximum = 0, TXi::TypeRoutineCopie copie = nullptr,
                   TXi::TypeRoutineLiberation liberation = nullptr)
      : xi(Nouveau<TXi>(maximum, uint32_t(sizeof(Article)), copie, liberation)) {
    unique = Nouveau<TIndexComparaisonChamps>(xi, 1, 1, true);
    unique->DefinirChamp(1, ComparerCardinal, offsetof(Article, cle), 4);
    xi->AjouterIndex(unique);
    groupe = Nouveau<TIndexComparaisonChamps>(xi, 2, 1, false);
    groupe->DefinirChamp(1, ComparerCardinal, offsetof(Article, groupe), 4);
    xi->AjouterIndex(groupe);
  }
  // Only the store is destroyed here; the two index pointers are views for the tests and must not
  // be used afterwards.
  ~Magasin() { Detruire(xi); }

  // Returns the number given to the record, or 0 when the store refuses it. The record is a local,
  // so the store has to keep its own copy.
  uint32_t Ajouter(uint32_t cle, uint32_t g = 0) {
    Article a{cle, g, nullptr};
    return xi->Ajouter(&a);
  }
  // Replaces the whole record, text included: the null pointer here means that a record with a
  // text loses it, which the rollback tests rely on.
  bool Modifier(uint32_t numero, uint32_t cle, uint32_t g = 0) {
    Article a{cle, g, nullptr};
    return xi->Modifier(numero, &a);
  }
  // No check of the number: ask for a record in use. The reference points into the store, so read
  // it again after a change instead of keeping it.
  const Article& Lire(uint32_t numero) const { return *reinterpret_cast<const Article*>(xi->AdresseLecture(numero)); }
  static std::vector<uint32_t> Ordre(TIndexXi& index) {
    TListeCardinal l;
    index.Lister(l);
    return l.ToArray();
  }
  std::vector<uint32_t> Libres() const { return xi->Libres().EnTableau(); }
  // Every number in use with its key, for comparing whole states.
  std::map<uint32_t, std::pair<uint32_t, uint32_t>> Contenu() const {
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> c;
    // Numbers start at 1 and may have gaps below the highest, hence the test of each number
    // instead of a count of records.
    for (uint32_t n = 1; n <= xi->PlusGrandNumero(); ++n)
      if (xi->Valide(n)) c[n] = {Lire(n).cle, Lire(n).groupe};
    return c;
  }

  TXi* xi;
  TIndexComparaisonChamps* unique;
  TIndexComparaisonChamps* groupe;
};

using Numeros = std::vector<uint32_t>;

// The expected step is the smaller of 1024 records and what fits in 262144 bytes, at least 1, and
// no more than a positive maximum. For 276 bytes, 262144 / 276 gives 949; for 3000000 bytes the
// quotient is 0 and becomes 1. A size of zero must not be used as a divisor.
TEST(Xi, GrowthStepIsAtMost256KiBAndNeverZero) {
  struct Cas {
    int32_t maximum;
    uint32_t taille;
    uint32_t pas;
  };
  const Cas cas[] = {
      {0, 64, 1024},            // no maximum: 1024 records
      {-1, 276, 949},           // 262144 / 276
      {10, 64, 10},             // grows at once to the maximum
      {2000000000, 4, 65536},   // size x maximum overflows 32 bits
      {2000000000, 3000000, 1}, // one record above 256 KiB: still one per step
      {0, 0, 1024},
  };
  for (const auto& c : cas) {
    TXi* xi = Nouveau<TXi>(c.maximum, c.taille);
    EXPECT_EQ(xi->PasCroissance(), c.pas) << c.maximum << " x " << c.taille;
    Detruire(xi);
  }
  // With a maximum of 10 the first insertion allocates all ten slots, since the step is cut down
  // to the maximum.
  Magasin m(10);
  m.Ajouter(1);
  EXPECT_EQ(m.xi->SlotsAlloues(), 10u);
}

TEST(Xi, FreedNumbersAreReusedSmallestFirstAndTrimmedFromTheTop) {
  Magasin m;
  for (uint32_t c = 1; c <= 5; ++c) EXPECT_EQ(m.Ajouter(c), c);
  EXPECT_TRUE(m.xi->Supprimer(3));
  EXPECT_EQ(m.Libres(), Numeros({3}));
  EXPECT_EQ(m.Ajouter(30), 3u);

  // Number 3 lies below the highest and joins the free list, while 5 is the highest and simply
  // disappears, leaving 4 on top.
  EXPECT_TRUE(m.xi->Supprimer(3));
  EXPECT_TRUE(m.xi->Supprimer(5));
  EXPECT_EQ(m.Libres(), Numeros({3}));
  EXPECT_EQ(m.xi->PlusGrandNumero(), 4u);
  // Removing 4 uncovers the free number 3, which is trimmed as well. The highest is then 2, the
  // list is empty, and the next insertion gets 3 by extension and not by reuse.
  EXPECT_TRUE(m.xi->Supprimer(4));
  EXPECT_EQ(m.Libres(), Numeros({}));
  EXPECT_EQ(m.xi->Nombre(), 2u);
  EXPECT_EQ(m.Ajouter(6), 3u);
  EXPECT_EQ(Magasin::Ordre(m.xi->IndexCreation()), Numeros({1, 2, 3}));

  Magasin seul;
  seul.Ajouter(1);
  EXPECT_TRUE(seul.xi->Supprimer(1));
  EXPECT_EQ(seul.Libres(), Numeros({}));
  EXPECT_EQ(seul.Ajouter(2), 1u);
}

TEST(Xi, CreationOrderCountsAroundFreedNumbers) {
  Magasin m;
  for (uint32_t c = 1; c <= 9; ++c) m.Ajouter(c);
  for (uint32_t n : {2u, 3u, 7u}) m.xi->Supprimer(n);
  TIndexCreation& creation = m.xi->IndexCreation();
  const Numeros vivants = {1, 4, 5, 6, 8, 9};
  EXPECT_EQ(Magasin::Ordre(creation), vivants);
  // Checks both directions of the same mapping. With 2, 3 and 7 freed, record 8 has rank 5: three
  // freed numbers lie below it, and 8 - 3 = 5.
  for (uint32_t rang = 1; rang <= vivants.size(); ++rang) {
    EXPECT_EQ(creation.ArticleDeRang(rang), vivants[rang - 1]);
    EXPECT_EQ(creation.RangArticle(vivants[rang - 1]), rang);
  }
  // Zero is the answer for what does not exist: rank 0, rank 7 of six records, the freed number 3,
  // and number 10 above the highest.
  EXPECT_EQ(creation.ArticleDeRang(0), 0u);
  EXPECT_EQ(creation.ArticleDeRang(7), 0u);
  EXPECT_EQ(creation.RangArticle(3), 0u);
  EXPECT_EQ(creation.RangArticle(10), 0u);
}

TEST(Xi, RefusalsLeaveTheirCodeAndChangeNothing) {
  Magasin m(3);
  EXPECT_EQ(m.Ajouter(10, 1), 1u);
  EXPECT_EQ(m.Ajouter(20, 1), 2u);

  // A duplicate key in the unique index.
  EXPECT_EQ(m.Ajouter(10, 5), 0u);
  EXPECT_EQ(m.xi->DernierCode(), CodeXiAjoutRefuse);
  ASSERT_NE(m.xi->IndexRefus(), nullptr);
  EXPECT_EQ(m.xi->IndexRefus()->Numero(), 1);
  // Record 2 would take the key of record 1. The refusal has to come before anything is written,
  // so record 2 still reads 20 afterwards.
  EXPECT_FALSE(m.Modifier(2, 10, 1));
  EXPECT_EQ(m.xi->DernierCode(), CodeXiModificationRefusee);
  EXPECT_EQ(m.xi->IndexRefus()->Numero(), 1);
  EXPECT_EQ(m.Lire(2).cle, 20u);

  // Its own unchanged key is accepted, and clears the refusing index.
  EXPECT_TRUE(m.Modifier(2, 20, 7));
  EXPECT_EQ(m.xi->DernierCode(), CodeXiReussi);
  EXPECT_EQ(m.xi->IndexRefus(), nullptr);

  // Number 9 was not given out and 0 is no record number; each operation reports its own invalid
  // code, distinct from a refusal by an index.
  EXPECT_FALSE(m.Modifier(9, 1));
  EXPECT_EQ(m.xi->DernierCode(), CodeXiModificationInvalide);
  EXPECT_FALSE(m.xi->Supprimer(0));
  EXPECT_EQ(m.xi->DernierCode(), CodeXiSuppressionInvalide);

  EXPECT_EQ(m.Ajouter(30), 3u);
  // Key 40 is not in use, so only the maximum of 3 can cause this refusal, and the code says so.
  EXPECT_EQ(m.Ajouter(40), 0u);
  EXPECT_EQ(m.xi->DernierCode(), CodeXiPlein);
  EXPECT_EQ(m.xi->Nombre(), 3u);
  EXPECT_EQ(Magasin::Ordre(*m.unique), Numeros({1, 2, 3}));
  // The groups are now 1, 7 and 0 for records 1, 2 and 3, hence 3, 1, 2. The refused attempts left
  // no trace in either index.
  EXPECT_EQ(Magasin::Ordre(*m.groupe), Numeros({3, 1, 2}));

  // A refusal does not materialise a pending transaction.
  m.xi->DebuterTransaction();
  // One refusal for lack of room and one for a duplicate key. Neither writes, so the begun
  // transaction stays a pending count and no level is saved.
  EXPECT_EQ(m.Ajouter(40), 0u);
  EXPECT_FALSE(m.Modifier(1, 20));
  EXPECT_EQ(m.xi->NiveauxSauves(), 0u);
  EXPECT_EQ(m.xi->DebutsEnAttente(), 1u);
}

TEST(Xi, EqualKeysOfANonUniqueIndexComeByNumber) {
  Magasin m;
  for (uint32_t c = 1; c <= 6; ++c) m.Ajouter(c, c % 2 ? 5 : 3);  // 2, 4, 6 in group 3
  EXPECT_EQ(Magasin::Ordre(*m.groupe), Numeros({2, 4, 6, 1, 3, 5}));
  EXPECT_TRUE(m.Modifier(5, 5, 1));  // re-keyed to the front
  EXPECT_TRUE(m.Modifier(2, 2, 5));  // and one to the back of its new group
  m.xi->Supprimer(3);
  EXPECT_EQ(m.Ajouter(7, 5), 3u);  // the freed number comes back among its group
  // Group 1 holds 5, group 3 holds 4 and 6, group 5 holds 1, 2 and 3. Within a group the number
  // decides, not the time of arrival: 3 was inserted last and 2 moved in late.
  EXPECT_EQ(Magasin::Ordre(*m.groupe), Numeros({5, 4, 6, 1, 2, 3}));
  Article cle{0, 5, nullptr};
  // Only groupe is part of this index, so the zero in cle has no effect. Three records have a
  // smaller group, which puts the first of group 5 at rank 4.
  EXPECT_EQ(m.groupe->RangCle(&cle, 0), 4u);  // the first of group 5
  EXPECT_TRUE(m.groupe->Verifier());
  EXPECT_EQ(m.groupe->RangArticle(6), 3u);
}

TEST(Xi, NestedTransactionsRestoreRecordsIndexesAndNumbers) {
  Magasin m;
  for (uint32_t c = 1; c <= 8; ++c) m.Ajouter(c * 10, c % 3);
  m.xi->Supprimer(4);
  const auto avant = m.Contenu();
  const auto ordreUnique = Magasin::Ordre(*m.unique), ordreGroupe = Magasin::Ordre(*m.groupe);
  const auto libres = m.Libres();

  // Begin, begin, one insertion, commit, rollback.
  m.xi->DebuterTransaction();
  m.xi->DebuterTransaction();
  EXPECT_EQ(m.Ajouter(5, 9), 4u);
  // The inner commit hands the insertion to the outer level instead of making it final, so the
  // rollback below still has to remove record 4 and free its number again.
  m.xi->ValiderTransaction();
  EXPECT_EQ(m.Lire(4).cle, 5u);
  m.xi->AnnulerTransaction();
  EXPECT_EQ(m.Contenu(), avant);
  EXPECT_EQ(m.Libres(), libres);
  EXPECT_EQ(Magasin::Ordre(*m.unique), ordreUnique);
  EXPECT_EQ(Magasin::Ordre(*m.groupe), ordreGroupe);
  EXPECT_EQ(m.xi->NiveauxSauves(), 0u);

  // The outer level keeps its change when the inner one rolls back.
  m.xi->DebuterTransaction();
  EXPECT_TRUE(m.Modifier(1, 11, 2));
  m.xi->DebuterTransaction();
  EXPECT_TRUE(m.xi->Supprimer(2));
  EXPECT_TRUE(m.Modifier(1, 95, 0));
  // The inner level has now deleted 2, reused its number for another key and changed 1 a second
  // time. Its rollback must bring record 1 back to 11, the outer level's value, and not to the
  // original 10.
  EXPECT_EQ(m.Ajouter(1, 1), 2u);
  EXPECT_EQ(m.xi->NiveauxSauves(), 2u);
  m.xi->AnnulerTransaction();
  EXPECT_EQ(m.Lire(1).cle, 11u);
  EXPECT_EQ(m.Lire(2).cle, 20u);
  EXPECT_TRUE(m.unique->Verifier());
  EXPECT_TRUE(m.groupe->Verifier());
  m.xi->ValiderTransaction();
  EXPECT_EQ(m.xi->NiveauxSauves(), 0u);
  // The expected end state is the snapshot with the outer level's single change, since the inner
  // level left nothing.
  auto attendu = avant;
  attendu[1] = {11, 2};
  EXPECT_EQ(m.Contenu(), attendu);
  EXPECT_EQ(Magasin::Ordre(*m.unique), Numeros({1, 2, 3, 5, 6, 7, 8}));
}

// Copy and clear routines that count their calls and own a heap value.
int copies = 0;
// The destination must already hold null or a text of its own, because that text is deleted first.
// Source and destination must be different records: the delete comes before the source text is
// read.
void CopierArticle(const void* source, void* destination) {
  ++copies;
  auto* d = static_cast<Article*>(destination);
  const auto* s = static_cast<const Article*>(source);
  delete d->texte;
  *d = *s;
  // The assignment above has copied the source's pointer. It is replaced by a separate string, or
  // both records would delete the same text.
  d->texte = s->texte ? new std::string(*s->texte) : nullptr;
}
void LibererArticle(void* article) {
  auto* a = static_cast<Article*>(article);
  delete a->texte;
  // Cleared so that a later copy into the same place can delete the pointer without effect.
  a->texte = nullptr;
}

TEST(Xi, RollbackOfADeleteWhoseNumberWasReusedBringsBothBack) {
  Magasin m;
  for (uint32_t c = 1; c <= 6; ++c) m.Ajouter(c * 10, c % 2);
  m.xi->Supprimer(2);
  const auto avant = m.Contenu();
  const auto libres = m.Libres();
  const auto ordreUnique = Magasin::Ordre(*m.unique), ordreGroupe = Magasin::Ordre(*m.groupe);

  m.xi->DebuterTransaction();
  EXPECT_TRUE(m.xi->Supprimer(4));
  EXPECT_EQ(m.Ajouter(7, 1), 2u);   // the smallest freed number
  EXPECT_EQ(m.Ajouter(8, 0), 4u);   // the one this level freed
  EXPECT_TRUE(m.xi->Supprimer(5));
  EXPECT_TRUE(m.xi->Supprimer(6));  // the highest: freed 5 goes with it
  EXPECT_EQ(m.Libres(), Numeros({}));
  EXPECT_EQ(m.xi->PlusGrandNumero(), 4u);
  // Key 40 belonged to record 4 before the transaction and now sits in record 5, while 4 holds key
  // 8. The rollback has to move the key back between records without the unique index seeing two
  // owners.
  EXPECT_EQ(m.Ajouter(40, 0), 5u);  // 4's old key is free again
  m.xi->AnnulerTransaction();

  EXPECT_EQ(m.Contenu(), avant);
  EXPECT_EQ(m.Libres(), libres);
  EXPECT_EQ(Magasin::Ordre(*m.unique), ordreUnique);
  EXPECT_EQ(Magasin::Ordre(*m.groupe), ordreGroupe);
  EXPECT_EQ(m.Ajouter(99), 2u);
}

TEST(Xi, ANestedLevelCommittedIntoItsParentGoesWithIt) {
  Magasin m(0, CopierArticle, LibererArticle);
  std::string texte = "t";
  for (uint32_t c = 1; c <= 4; ++c) {
    Article a{c, 0, &texte};
    m.xi->Ajouter(&a);
  }
  const auto avant = m.Contenu();
  // The rollback pass runs first because it leaves the store as it was, so the commit pass starts
  // from the same four records.
  for (bool valider : {false, true}) {
    m.xi->DebuterTransaction();
    EXPECT_TRUE(m.Modifier(1, 10, 1));
    m.xi->DebuterTransaction();
    EXPECT_TRUE(m.Modifier(2, 20, 1));
    EXPECT_TRUE(m.xi->Supprimer(3));
    m.xi->ValiderTransaction();  // into the outer level
    EXPECT_EQ(m.xi->NiveauxSauves(), 1u);
    EXPECT_EQ(m.Lire(2).cle, 20u);
    if (!valider) {
      m.xi->AnnulerTransaction();  // undoes the inner level's changes too
      EXPECT_EQ(m.Contenu(), avant);
      // Modifier had put a null text in record 2, so finding the string again shows that owned
      // values are restored along with the plain fields.
      EXPECT_EQ(*m.Lire(2).texte, "t");
      EXPECT_EQ(Magasin::Ordre(*m.groupe), Numeros({1, 2, 3, 4}));
      continue;
    }
    m.xi->ValiderTransaction();
    EXPECT_EQ(m.xi->NiveauxSauves(), 0u);
    EXPECT_FALSE(m.xi->Valide(3));
    // Record 3 is gone and the keys are 4, 10 and 20 for records 4, 1 and 2. By group, 4 is still
    // in 0 and the others are in 1, which gives the same order.
    EXPECT_EQ(Magasin::Ordre(*m.unique), Numeros({4, 1, 2}));
    EXPECT_EQ(Magasin::Ordre(*m.groupe), Numeros({4, 1, 2}));
  }
}

// Every record of a non-unique index under one key: the order is the numbers'
// whatever way the records came there, the few placed one by one or the many
// placed in one pass, and a rollback gives back the same list.
TEST(Xi, ANonUniqueGroupWithEveryKeyEqualIsInNumberOrder) {
  // A small and a large count, so that both ways of placing records mentioned above are run.
  for (uint32_t nombre : {5u, 300u}) {
    Magasin m;
    for (uint32_t c = 1; c <= nombre; ++c) m.Ajouter(c, 7);
    Numeros tous(nombre);
    for (uint32_t n = 1; n <= nombre; ++n) tous[n - 1] = n;
    EXPECT_EQ(Magasin::Ordre(*m.groupe), tous);
    Article cle{0, 7, nullptr};
    EXPECT_EQ(m.groupe->RangCle(&cle, 0), 1u);

    m.xi->DebuterTransaction();
    // Out of the group and back, from the last record down, with a deletion
    // among them.
    for (uint32_t n = nombre; n >= 1; --n) EXPECT_TRUE(m.Modifier(n, n, 3));
    EXPECT_TRUE(m.xi->Supprimer(2));
    for (uint32_t n = nombre; n >= 3; --n) EXPECT_TRUE(m.Modifier(n, n, 7));
    // Record 1 returns last although it must be listed first, so an order by arrival would show
    // here.
    EXPECT_TRUE(m.Modifier(1, 1, 7));
    Numeros sans2 = tous;
    sans2.erase(sans2.begin() + 1);
    EXPECT_EQ(Magasin::Ordre(*m.groupe), sans2) << nombre;
    EXPECT_TRUE(m.groupe->Verifier());
    m.xi->AnnulerTransaction();
    EXPECT_EQ(Magasin::Ordre(*m.groupe), tous) << nombre;
    EXPECT_EQ(m.groupe->RangArticle(nombre), nombre);
  }
}

TEST(Xi, TransactionsCopyOnlyWhatTheyWrite) {
  Magasin m(0, CopierArticle, LibererArticle);
  std::string texte = "sept";
  for (uint32_t c = 1; c <= 8; ++c) {
    Article a{c, 0, &texte};
    m.xi->Ajouter(&a);
  }
  // A level with no change is a counter.
  copies = 0;
  m.xi->DebuterTransaction();
  m.xi->AnnulerTransaction();
  EXPECT_EQ(copies, 0);
  EXPECT_EQ(m.xi->NiveauxSauves(), 0u);

  // Modify 7, delete 7, commit: 7 stays deleted and is not copied back.
  m.xi->DebuterTransaction();
  Article a{70, 0, &texte};
  EXPECT_TRUE(m.xi->Modifier(7, &a));
  // The changed record is held in an overlay as long as the level is open; this count is the
  // number of records in it.
  EXPECT_EQ(m.xi->NombreSurcouche(), 1u);
  EXPECT_TRUE(m.xi->Supprimer(7));
  m.xi->ValiderTransaction();
  // The one copy is the modification itself. Saving the level, deleting 7 and committing add none.
  EXPECT_EQ(copies, 1);
  EXPECT_FALSE(m.xi->Valide(7));
  EXPECT_EQ(m.Libres(), Numeros({7}));
  EXPECT_EQ(*m.Lire(6).texte, "sept");
}

TEST(Xi, CloneReadsLikeTheSourceAndIsIndependent) {
  Magasin m(0, CopierArticle, LibererArticle);
  std::string texte = "x";
  for (uint32_t c = 1; c <= 5; ++c) {
    Article a{c * 10, c % 2, &texte};
    m.xi->Ajouter(&a);
  }
  m.xi->Supprimer(2);
  m.xi->DebuterTransaction();
  m.Modifier(3, 33, 1);  // the clone sees the state as it reads now

  // Taken while a level is open. The clone holds the modified key 33 as settled content with no
  // saved level, so it has nothing to roll back.
  TXi* copie = m.xi->Cloner();
  EXPECT_EQ(copie->NiveauxSauves(), 0u);
  EXPECT_EQ(copie->Nombre(), 4u);
  EXPECT_EQ(copie->Libres().EnTableau(), Numeros({2}));
  ASSERT_EQ(copie->Indexes().size(), 2u);
  EXPECT_EQ(Magasin::Ordre(*copie->Indexes()[0]), Numeros({1, 3, 4, 5}));
  EXPECT_EQ(reinterpret_cast<const Article*>(copie->AdresseLecture(3))->cle, 33u);

  // Rolling back the source gives 30 again there, while the clone keeps 33 and reuses the freed
  // number 2 for itself.
  m.xi->AnnulerTransaction();
  Article a{1, 0, nullptr};
  EXPECT_EQ(copie->Ajouter(&a), 2u);
  EXPECT_EQ(Magasin::Ordre(*copie->Indexes()[0]), Numeros({2, 1, 3, 4, 5}));
  EXPECT_EQ(m.Lire(3).cle, 30u);
  EXPECT_EQ(m.xi->Nombre(), 4u);
  Detruire(copie);
}

TEST(Xi, RecordTakenFromTheStoreItselfSurvivesGrowth) {
  TXi* xi = Nouveau<TXi>(0, 8);
  const uint64_t modele = 0x0102030405060708ull;
  xi->Ajouter(&modele);
  const uint32_t pas = xi->PasCroissance();
  // The source is an address inside the store that is being extended. When the first step of slots
  // is full, the insertion grows the store, and the content must arrive intact even if the records
  // move. In all pas + 2 records exist, each a copy of the first.
  for (uint32_t i = 0; i < pas + 1; ++i) ASSERT_NE(xi->Ajouter(xi->AdresseLecture(1)), 0u);
  EXPECT_GT(xi->SlotsAlloues(), pas);
  EXPECT_EQ(*reinterpret_cast<const uint64_t*>(xi->AdresseLecture(pas + 2)), modele);
  Detruire(xi);
}

// Random changes and nested transactions against a plain model of the store:
// numbering, records and both index orders must match after every step.
TEST(Xi, RandomChangesAndTransactionsMatchAModel) {
  struct Modele {
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> vivants;  // number -> (cle, groupe)
    std::set<uint32_t> libres;
    // Numbers run from 1 without holes outside the free set, so the two sizes add up to the
    // highest number: records 1 and 3 with 2 free give 3.
    uint32_t Haut() const { return uint32_t(vivants.size() + libres.size()); }
  };
  for (bool avecRoutines : {false, true}) {
    Magasin m(0, avecRoutines ? CopierArticle : nullptr, avecRoutines ? LibererArticle : nullptr);
    std::mt19937 alea(avecRoutines ? 7 : 11);
    Modele modele;
    // One full copy of the model for each open transaction, the innermost last.
    std::vector<Modele> sauves;
    auto au = [&](uint32_t n) { return uint32_t(alea() % n); };
    for (int pas = 0; pas < 4000; ++pas) {
      const uint32_t cle = au(300), g = au(7);
      std::string texte = std::to_string(cle);
      Article a{cle, g, &texte};
      // Tells whether no other record holds the drawn key. The given number is left out of the
      // search, so a record may keep its own key; 0 leaves out none.
      auto cleLibre = [&](uint32_t numero) {
        for (const auto& [n, v] : modele.vivants)
          if (n != numero && v.first == cle) return false;
        return true;
      };
      switch (au(10)) {
        case 0: case 1: case 2: {
          // The smallest free number comes first. With none free the numbers have no gap, so the
          // next one is the count plus one.
          uint32_t attendu = modele.libres.empty() ? uint32_t(modele.vivants.size()) + 1 : *modele.libres.begin();
          uint32_t n = m.xi->Ajouter(&a);
          if (!cleLibre(0)) {
            ASSERT_EQ(n, 0u);
            ASSERT_EQ(m.xi->DernierCode(), CodeXiAjoutRefuse);
            break;
          }
          ASSERT_EQ(n, attendu);
          modele.libres.erase(n);
          modele.vivants[n] = {cle, g};
          break;
        }
        case 3: case 4: {
          // Draws from 0 to the highest number plus one, so that 0 and a number never reached are
          // tried as well as freed ones.
          uint32_t n = au(modele.Haut() + 2);
          bool fait = m.xi->Modifier(n, &a);
          bool attendu = modele.vivants.count(n) && cleLibre(n);
          ASSERT_EQ(fait, attendu) << "modification de " << n;
          if (fait) modele.vivants[n] = {cle, g};
          break;
        }
        case 5: case 6: {
          uint32_t n = au(modele.Haut() + 2);
          bool fait = m.xi->Supprimer(n);
          ASSERT_EQ(fait, modele.vivants.count(n) == 1) << "suppression de " << n;
          if (!fait) break;
          // Read before the erase, which would lower the sum by one and make a removal just below
          // the top look like a removal of the top.
          uint32_t haut = modele.Haut();
          modele.vivants.erase(n);
          if (n < haut) {
            modele.libres.insert(n);
          } else {
            // The top was removed: free numbers above the highest record left are dropped. With 1
            // and 4 in use and 2 and 3 free, removing 4 leaves 1 and an empty set.
            uint32_t suivant = modele.vivants.empty() ? 0 : modele.vivants.rbegin()->first;
            while (!modele.libres.empty() && *modele.libres.rbegin() > suivant) modele.libres.erase(*modele.libres.rbegin());
          }
          break;
        }
        case 7:
          m.xi->DebuterTransaction();
          sauves.push_back(modele);
          break;
        case 8:
          if (sauves.empty()) break;
          // The model keeps its current state on commit and only the innermost snapshot goes; the
          // outer ones still allow a rollback of everything since.
          m.xi->ValiderTransaction();
          sauves.pop_back();
          break;
        case 9:
          if (sauves.empty()) break;
          m.xi->AnnulerTransaction();
          modele = sauves.back();
          sauves.pop_back();
          break;
      }
      // The full comparison is costly, so it runs on one step in sixteen and on each of the last
      // ten.
      if (pas % 16 != 0 && pas < 3990) continue;
      ASSERT_EQ(m.xi->Nombre(), modele.vivants.size()) << "pas " << pas;
      ASSERT_EQ(m.Libres(), Numeros(modele.libres.begin(), modele.libres.end())) << "pas " << pas;
      Numeros parCle, parGroupe, creation;
      for (const auto& [n, v] : modele.vivants) {
        creation.push_back(n);
        ASSERT_EQ(m.Lire(n).cle, v.first);
        ASSERT_EQ(m.Lire(n).groupe, v.second);
        // The text drawn at each step is a local string. Without routines the store keeps only its
        // address, which no longer points to a string, so the text is read only when the store
        // made its own copy.
        if (avecRoutines) {
          ASSERT_EQ(*m.Lire(n).texte, std::to_string(v.first));
        }
      }
      parCle = parGroupe = creation;
      // Builds an ordering on one field with the number as tie-break, the rule the indexes follow.
      // The field reader is captured by value because the comparison outlives this call.
      auto selon = [&](auto champ) {
        return [&, champ](uint32_t x, uint32_t y) {
          auto a = champ(modele.vivants.at(x)), b = champ(modele.vivants.at(y));
          return a < b || (a == b && x < y);
        };
      };
      std::sort(parCle.begin(), parCle.end(), selon([](const auto& v) { return v.first; }));
      std::sort(parGroupe.begin(), parGroupe.end(), selon([](const auto& v) { return v.second; }));
      ASSERT_EQ(Magasin::Ordre(m.xi->IndexCreation()), creation) << "pas " << pas;
      ASSERT_EQ(Magasin::Ordre(*m.unique), parCle) << "pas " << pas;
      ASSERT_EQ(Magasin::Ordre(*m.groupe), parGroupe) << "pas " << pas;
      for (uint32_t rang = 1; rang <= parGroupe.size(); rang += 7) ASSERT_EQ(m.groupe->RangArticle(parGroupe[rang - 1]), rang);
    }
    // Destruction rolls back whatever is still open.
  }
}

}  // namespace
}  // namespace vt
