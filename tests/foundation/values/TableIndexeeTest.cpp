/*
 * Checks a table that stores records under numbers starting at 1, with sorted indexes and hooks
 * attached to it. Additions, changes and removals go through the table, which keeps its active
 * indexes in step. A unique index or an active hook can refuse an operation, and then the records
 * and the other indexes stay as they were. An index switched off is empty and is rebuilt from the
 * records when it is switched on. The hook test compares the complete journal of calls, so their
 * order is part of what is checked.
 */
#include "foundation/values/TableIndexee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

struct Personne {
  std::string nom;
  int32_t age = 0;
};
using Table = _TEMPLATE_TABLE<Personne>;
using Numeros = std::vector<uint32_t>;

// Gives a negative, zero or positive result, as the indexes expect. The subtraction relies on ages
// small enough for their difference to fit in 32 bits.
int32_t ParAge(const Personne& a, const Personne& b) { return a.age - b.age; }
int32_t ParNom(const Personne& a, const Personne& b) { return a.nom.compare(b.nom); }

// Collects the numbers in use, in ascending order. The iterator starts before the first record, so
// Suivant must succeed before Courant is read.
Numeros Vivants(const Table& t) {
  Numeros n;
  for (auto i = t.CreerIterateur(); i.Suivant();) n.push_back(i.Courant());
  return n;
}

TEST(TableIndexee, NumbersGrowthAndReuseGreatestFirst) {
  Table t;
  uint32_t n = 0;
  for (uint32_t attendu = 1; attendu <= 3; ++attendu) {
    EXPECT_TRUE(t.Ajouter({"p", int32_t(attendu)}, n));
    EXPECT_EQ(n, attendu);
  }
  // The array grows ahead of need: three records already have room for ten.
  EXPECT_EQ(t.Longueur(), 10u);
  for (int i = 4; i <= 11; ++i) t.Ajouter({"p", i});
  // The eleventh record no longer fits in 10, so the new length is the 11 needed, plus half of
  // that rounded down, plus 1.
  EXPECT_EQ(t.Longueur(), 17u);  // 11 + 5 + 1

  EXPECT_TRUE(t.Supprimer(2));
  EXPECT_TRUE(t.Supprimer(11));
  EXPECT_FALSE(t.Supprimer(11));
  EXPECT_FALSE(t.EstValide(2));
  EXPECT_EQ(t.Nombre(), 9u);
  EXPECT_EQ(Vivants(t), Numeros({1, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The freed numbers 11 and 2 are handed out again, greatest first. A new number, 12, is made
  // once none is left.
  for (uint32_t attendu : {11u, 2u, 12u}) {
    t.Ajouter({"q", 0}, n);
    EXPECT_EQ(n, attendu);
  }
  EXPECT_EQ(t.Enregistrement(2).nom, "q");
  // Numbers stop at 12, so changing record 13 is refused and does not create it.
  EXPECT_FALSE(t.Modifier(13, {"r", 0}));

  // A record of the table itself is copied before the array grows.
  for (int i = 0; i < 6; ++i) t.Ajouter(t.Enregistrement(1));
  // The six additions take numbers 13 to 18. The array has 17 places, so the last one makes it
  // grow while its argument still refers to a record inside the old array.
  EXPECT_EQ(t.Enregistrement(18).nom, "p");

  t.Vider();
  EXPECT_EQ(t.Nombre(), 0u);
  // The growth for record 18 gave 18 + 9 + 1 = 28, and emptying the table does not shrink it.
  EXPECT_EQ(t.Longueur(), 28u);  // the array keeps its length
  t.Ajouter({"r", 0}, n);
  EXPECT_EQ(n, 1u);
}

TEST(TableIndexee, IndexesOrderEqualKeysByNumber) {
  Table t;
  // Both indexes exist before the records, so the additions below place each number one at a time.
  auto* ages = t.CreerIndex(false, ParAge);
  auto* decroissant = t.CreerIndex(false, ParAge, true);
  for (int age : {30, 20, 30, 10, 30}) t.Ajouter({"p", age});
  EXPECT_EQ(ages->Liste(), Numeros({4, 2, 1, 3, 5}));
  // Descending order reverses the keys but not the ties: records 1, 3 and 5, all aged 30, still
  // come by ascending number.
  EXPECT_EQ(decroissant->Liste(), Numeros({1, 3, 5, 2, 4}));
  uint32_t n = 0;
  EXPECT_TRUE(ages->Chercher({"", 30}, n));
  // Among equal keys the search returns the first in the index, here record 1 of 1, 3 and 5.
  EXPECT_EQ(n, 1u);
  EXPECT_FALSE(ages->Chercher({"", 25}, n));
  // A failed search resets the number to 0, which no record has.
  EXPECT_EQ(n, 0u);

  // The same key stays in place; another key moves to its sorted place.
  EXPECT_TRUE(t.Modifier(3, {"autre", 30}));
  EXPECT_EQ(ages->Liste(), Numeros({4, 2, 1, 3, 5}));
  EXPECT_TRUE(t.Modifier(1, {"p", 5}));
  EXPECT_TRUE(t.Modifier(4, {"p", 40}));
  // The ages of records 1 to 5 are now 5, 20, 30, 40 and 30, so 1 moves to the front and 4 to the
  // end.
  EXPECT_EQ(ages->Liste(), Numeros({1, 2, 3, 5, 4}));
  EXPECT_EQ(decroissant->Liste(), Numeros({4, 3, 5, 2, 1}));
  t.Supprimer(3);
  EXPECT_EQ(ages->Liste(), Numeros({1, 2, 5, 4}));
  Personne trouve;
  EXPECT_TRUE(ages->ChercherEnregistrement({"", 30}, n, trouve));
  // Record 1 has changed age and record 3 is gone, so 5 is the one record left with age 30.
  EXPECT_EQ(n, 5u);
  EXPECT_EQ(trouve.age, 30);
}

TEST(TableIndexee, UniqueIndexRefusesDuplicatesAndLeavesTheTable) {
  Table t;
  auto* noms = t.CreerIndex(true, ParNom);
  auto* ages = t.CreerIndex(false, ParAge);
  t.Ajouter({"b", 2});
  t.Ajouter({"a", 1});
  // Starts at a value no addition gives here, so the 0 below shows that a refusal writes the
  // number.
  uint32_t n = 99;
  EXPECT_FALSE(t.Ajouter({"a", 3}, n));
  EXPECT_EQ(n, 0u);
  // The name "a" belongs to record 2, so record 1 may not take it, and its age is left unchanged
  // as well.
  EXPECT_FALSE(t.Modifier(1, {"a", 0}));
  EXPECT_EQ(t.Nombre(), 2u);
  EXPECT_EQ(t.Enregistrement(1).nom, "b");
  EXPECT_EQ(noms->Liste(), Numeros({2, 1}));
  EXPECT_EQ(ages->Liste(), Numeros({2, 1}));
  // A record does not clash with itself in a unique index. The new age 0 moves it ahead of record
  // 2, aged 1.
  EXPECT_TRUE(t.Modifier(1, {"b", 0}));  // its own key again
  EXPECT_EQ(ages->Liste(), Numeros({1, 2}));
}

TEST(TableIndexee, SwitchingAnIndexOnRebuildsIt) {
  Table t;
  for (const char* nom : {"c", "a", "c", "b"}) t.Ajouter({nom, 0});
  auto* unique = t.CreerIndex(true, ParNom);  // over duplicates: off and empty
  EXPECT_FALSE(unique->Actif());
  EXPECT_TRUE(unique->Liste().empty());
  auto* noms = t.CreerIndex(false, ParNom);
  EXPECT_EQ(noms->Liste(), Numeros({2, 4, 1, 3}));

  noms->SetActif(false);
  EXPECT_TRUE(noms->Liste().empty());
  t.Ajouter({"0", 0});  // unseen while off
  EXPECT_TRUE(noms->Liste().empty());
  // Record 3 held the second "c". Renaming it removes the duplicate, so the unique index can now
  // be switched on.
  t.Modifier(3, {"d", 0});
  unique->SetActif(true);
  // The rebuild reads the whole table and so picks up record 5, added while the index was off.
  EXPECT_EQ(unique->Liste(), Numeros({5, 2, 4, 1, 3}));
  noms->SetActif(true);
  EXPECT_EQ(noms->Liste(), Numeros({5, 2, 4, 1, 3}));
}

// An integer key rebuilds the same lists as the comparison, in both
// directions, with equal keys by number, over freed and reused numbers; a
// unique one over duplicates stays off; the records added afterwards are
// placed by the comparison.
TEST(TableIndexee, IntegerKeysRebuildTheComparisonsOrder) {
  Table t;
  for (int age : {30, -20, 30, 10, 0, -20, 7}) t.Ajouter({"p", age});
  t.Supprimer(4);
  t.Ajouter({"q", 10});  // number 4 again
  // Adding 2^40 makes negative ages positive before the unsigned conversion: -20 becomes 2^40 -
  // 20, still below the key for 0. A direct conversion would put negative ages last.
  const auto cle = [](const Personne& p) { return uint64_t(int64_t(p.age) + (int64_t(1) << 40)); };
  for (bool descendant : {false, true}) {
    auto* compare = t.CreerIndex(false, ParAge, descendant);
    auto* parCles = t.CreerIndex(false, ParAge, descendant);
    // The key serves when the index is rebuilt, so the index is switched off, given its key and
    // switched on again.
    parCles->SetActif(false);
    parCles->DefinirCle(cle);
    parCles->SetActif(true);
    EXPECT_EQ(parCles->Liste(), compare->Liste()) << descendant;
    t.Ajouter({"r", 8});
    t.Modifier(1, {"p", -30});
    EXPECT_EQ(parCles->Liste(), compare->Liste()) << descendant;
  }
  // Records 2 and 6 are both aged -20, so the unique index cannot become active, by comparison
  // here or by keys below.
  auto* unique = t.CreerIndex(true, ParAge);
  EXPECT_FALSE(unique->Actif());
  unique->DefinirCle(cle);
  unique->SetActif(true);
  EXPECT_FALSE(unique->Actif());
  EXPECT_TRUE(unique->Liste().empty());
  Table distincts;
  for (int age : {3, 1, 2}) distincts.Ajouter({"p", age});
  auto* u = distincts.CreerIndex(true, ParAge);
  u->SetActif(false);
  u->DefinirCle(cle);
  u->SetActif(true);
  EXPECT_EQ(u->Liste(), Numeros({2, 3, 1}));
  // After a rebuild by keys the unique index still refuses an age already present.
  EXPECT_FALSE(distincts.Ajouter({"p", 2}));
}

// Records the calls it receives.
class Espion : public _TEMPLATE_HOOK<Personne> {
 public:
  // The journal is held by reference and must outlive the hook. With refuser set, the hook answers
  // no to every question asked before an operation.
  explicit Espion(std::vector<std::string>& journal, bool refuser = false) : journal_(journal), refuser_(refuser) {}
  bool AvantAjout(const Personne& p, uint32_t n) override { return Note("AvantAjout " + p.nom + " " + std::to_string(n)); }
  void ApresAjout(uint32_t n) override { Note("ApresAjout " + std::to_string(n)); }
  bool AvantModification(uint32_t n, const Personne&) override { return Note("AvantModification " + std::to_string(n)); }
  void ApresModification(uint32_t n) override { Note("ApresModification " + std::to_string(n)); }
  bool AvantSuppression(uint32_t n) override { return Note("AvantSuppression " + std::to_string(n)); }
  void ApresSuppression() override { Note("ApresSuppression"); }
  void Liberer() override { Note("Liberer"); }
  void Vider() override { Note("Vider"); }

 private:
  // Records the call first and answers afterwards, so refused operations appear in the journal
  // too.
  bool Note(const std::string& appel) {
    journal_.push_back(appel);
    return !refuser_;
  }
  std::vector<std::string>& journal_;
  bool refuser_;
};

// Table that logs each record it releases before handing it to the base class, which shows where
// releases fall among the hook calls.
class TableLiberante : public Table {
 public:
  // Turning libererAuVidage_ on makes Vider release the records, which is where "Libere c" comes
  // from.
  explicit TableLiberante(std::vector<std::string>& journal) : journal_(journal) { libererAuVidage_ = true; }
  // The release must happen here: once the base destructor runs, virtual calls no longer reach
  // this class's LibererEnregistrement.
  ~TableLiberante() override { LibererEnregistrements(); }
  void LibererEnregistrement(Personne& p) override {
    journal_.push_back("Libere " + p.nom);
    Table::LibererEnregistrement(p);
  }

 private:
  std::vector<std::string>& journal_;
};

TEST(TableIndexee, HooksAreAskedAndToldWhileActive) {
  std::vector<std::string> journal;
  Espion espion(journal), refus(journal, true);
  {
    // The table lives in an inner block so that its destruction is in the journal before the
    // comparison. The hooks are declared outside because the table still calls them while it is
    // destroyed.
    TableLiberante t(journal);
    t.AjouterHook(&espion);
    EXPECT_TRUE(t.Ajouter({"a", 0}));  // a bare hook starts off
    espion.SetActif(true);
    t.Ajouter({"b", 0});
    t.Modifier(2, {"c", 0});
    t.Supprimer(1);
    t.AjouterHook(&refus);
    refus.SetActif(true);
    // Removing record 1 freed its number, so "d" is offered number 1. The first hook accepts and
    // the second refuses, which logs the question twice and gives no ApresAjout.
    EXPECT_FALSE(t.Ajouter({"d", 0}));
    EXPECT_EQ(t.Nombre(), 1u);
    refus.SetActif(false);
    t.Vider();
    t.Ajouter({"e", 0});
  }
  // Record "a" is missing from the additions because the hook was still off. The two closing
  // Liberer entries show that a hook is told of the table's end even when switched off, as refus
  // is by then.
  const std::vector<std::string> attendu = {
      "AvantAjout b 2", "ApresAjout 2", "AvantModification 2", "ApresModification 2", "AvantSuppression 1",
      "Libere a", "ApresSuppression", "AvantAjout d 1", "AvantAjout d 1", "Libere c", "Vider",
      "AvantAjout e 1", "ApresAjout 1", "Libere e", "Liberer", "Liberer"};
  EXPECT_EQ(journal, attendu);
}

}  // namespace
}  // namespace vt
