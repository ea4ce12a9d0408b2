/*
 * Plants in a store an index that passes additions, changes and removals on to a keeper.
 * SuivreStore adds it when it meets a store other than the one watched; from then on the store's
 * own calls to its indexes drive the keeper's ArticleChange and ToutOublier.
 */
#include "domain/placement/EcouteStore.h"

#include "database/xi/Xi.h"
#include "database/xi/XiObj.h"

namespace vt {

namespace {

class TIndexEcoute : public TIndexXi {
  VT_CLASSE(TIndexEcoute, TIndexXi)
 public:
  // Without a keeper: the mute copy of a clone.
  TIndexEcoute(TXi* xi, IGardienStore* gardien) noexcept : TIndexXi(xi), gardien_(gardien) {}
  // Names its own store, so that a keeper which has moved on to another can ignore the notice.
  ~TIndexEcoute() override {
    if (gardien_) gardien_->ToutOublier(xi_);
  }

  bool PeutAjouter(uint32_t numero, const void* article) override {
    Noter(numero, article);
    return true;
  }
  // Both versions are told because a change may move the record to another owner: from owner 3 to
  // owner 5, both lists must go stale.
  bool PeutModifier(uint32_t numero, const void* ancien, const void* nouveau) override {
    Noter(numero, ancien);
    Noter(numero, nouveau);
    return true;
  }
  bool AvantSuppression(uint32_t numero, const void* article) override {
    Noter(numero, article);
    return true;
  }
  // A change that another index refused has been heard all the same: a copy
  // read again for nothing, never a copy out of date.
  void ApresModification(uint32_t numero) override { Noter(numero, xi_->AdresseLecture(numero)); }

  int32_t Comparer(const void*, const void*) const override { return 0; }
  TIndexXi* Cloner(TXi* xi) const override { return Nouveau<TIndexEcoute>(xi, nullptr); }
  uint32_t ArticleDeRang(uint32_t) override { return 0; }
  uint32_t RangArticle(uint32_t) override { return 0; }
  uint32_t RangCle(const void*, uint32_t) override { return 0; }
  void Lister(TListeCardinal&) override {}
  void Vider() override {
    if (gardien_) gardien_->ToutOublier(nullptr);
  }

 private:
  void Noter(uint32_t numero, const void* article) const noexcept {
    if (gardien_ && article) gardien_->ArticleChange(numero, article);
  }

  IGardienStore* gardien_;
};

}  // namespace

const void* SuivreStore(void* xi, const void* suivi, IGardienStore& gardien) {
  if (!xi) {
    gardien.ToutOublier(nullptr);
    return nullptr;
  }
  TOldXi& store = ObjetXi(xi);
  // Already listened to: a second index would report each change twice.
  if (suivi == &store) return suivi;
  gardien.ToutOublier(nullptr);
  store.AjouterIndex(Nouveau<TIndexEcoute>(&store, &gardien));
  return &store;
}

}  // namespace vt
