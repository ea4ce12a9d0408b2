/*
 * Checks which thread gets which data object from a store, and who frees the stored objects. A
 * per-thread store hands each calling thread its own list, and a purge clears the lists of
 * finished threads. The tests count destructions through a witness object, which shows whether a
 * list was freed with its objects or without them.
 */
#include "foundation/services/StockageDonnees.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace vt {
namespace {

// Counts its own destructions.
class TTemoin : public TObject {
  VT_CLASSE(TTemoin, TObject)
 public:
  explicit TTemoin(int* detruits) : detruits_(detruits) {}
  ~TTemoin() override { ++*detruits_; }

 private:
  int* detruits_;
};

TObjectList* ListeStockage(TStockageDonnees& s) { return static_cast<TObjectList*>(s.Donnees()); }

TEST(StockageParThread, OneDataObjectPerThread) {
  auto* stockage = Nouveau<TStockageObjetsParThread>(true);
  TObject* ici = stockage->Donnees();
  EXPECT_EQ(stockage->Donnees(), ici);
  TObject* ailleurs = std::async(std::launch::async, [&] { return stockage->Donnees(); }).get();
  EXPECT_NE(ailleurs, ici);
  // The second thread has already ended, yet its entry still counts: nothing is dropped until
  // Nettoyer is called.
  EXPECT_EQ(stockage->NombreThreads(), 2);
  Detruire(stockage);

  // The interface store has one list for every thread.
  auto* commun = Nouveau<TStockageInterfaces>();
  TObject* d = commun->Donnees();
  EXPECT_EQ(std::async(std::launch::async, [&] { return commun->Donnees(); }).get(), d);
  Detruire(commun);
}

TEST(StockageParThread, ObjectsOfAFinishedThreadMoveToTheThreadThatPurges) {
  int detruits = 0;
  auto* stockage = Nouveau<TStockageObjetsParThread>(true);
  auto* deja = Nouveau<TTemoin>(&detruits);
  ListeStockage(*stockage)->Add(deja);
  std::thread([&] {
    ListeStockage(*stockage)->Add(Nouveau<TTemoin>(&detruits));
    ListeStockage(*stockage)->Add(Nouveau<TTemoin>(&detruits));
    ListeStockage(*stockage)->Add(deja);  // held by both: moved once
  }).join();
  EXPECT_EQ(stockage->NombreThreads(), 2);

  stockage->Nettoyer();
  EXPECT_EQ(stockage->NombreThreads(), 1);
  EXPECT_EQ(detruits, 0);  // the finished list went without its objects
  // The caller held deja and the finished thread held two new objects plus deja, so the merged
  // list has 1 + 2 = 3 entries. A second entry for deja would have it freed twice.
  EXPECT_EQ(ListeStockage(*stockage)->Count(), 3);
  Detruire(stockage);  // the caller's list owns them now
  EXPECT_EQ(detruits, 3);
}

TEST(StockageParThread, NonOwningStoreFreesFinishedListsOnly) {
  int detruits = 0;
  TTemoin temoin(&detruits);
  auto* stockage = Nouveau<TStockageObjetsParThread>(false);
  std::thread([&] { ListeStockage(*stockage)->Add(&temoin); }).join();
  stockage->Nettoyer();
  // The caller never asked for its own list and a non-owning store has nothing to hand over, so
  // the purge leaves no entry at all.
  EXPECT_EQ(stockage->NombreThreads(), 0);
  EXPECT_EQ(detruits, 0);
  Detruire(stockage);
  EXPECT_EQ(detruits, 0);
}

TEST(StockageParThread, DestructionLeavesTheObjectsOfALiveThreadAlone) {
  int detruits = 0;
  auto* stockage = Nouveau<TStockageObjetsParThread>(true);
  ListeStockage(*stockage)->Add(Nouveau<TTemoin>(&detruits));
  TTemoin* sien = nullptr;
  // pret tells that the thread has filled its list; fin keeps that thread alive while the store is
  // destroyed. Its object is left to the test, which frees it after the join.
  std::promise<void> pret, fin;
  std::thread vivant([&] {
    sien = Nouveau<TTemoin>(&detruits);
    ListeStockage(*stockage)->Add(sien);
    pret.set_value();
    fin.get_future().wait();
  });
  pret.get_future().wait();
  Detruire(stockage);
  EXPECT_EQ(detruits, 1);  // the caller's object only
  fin.set_value();
  vivant.join();
  Detruire(sien);
}

}  // namespace
}  // namespace vt
