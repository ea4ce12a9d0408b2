/*
 * Keeps object pointers in a caller-chosen order and frees them on removal while the ownership
 * flag is set; the flag is read at the moment of removal, so changing it affects items already
 * stored. Access by index outside the list throws EListError, whereas calls that take a pointer
 * search linearly, act on the first match and report a miss by their result.
 */
#pragma once
// TObjectList: an ordered list of objects that may own (and then free) them.

#include <cstdint>
#include <vector>

#include "foundation/object/Classe.h"
#include "foundation/object/Exceptions.h"

namespace vt {

class TObjectList : public TObject {
  VT_CLASSE(TObjectList, TObject)
 public:
  explicit TObjectList(bool possedeObjets = true);
  TObjectList(const TObjectList&) = delete;
  TObjectList& operator=(const TObjectList&) = delete;
  ~TObjectList() override;

  bool OwnsObjects() const noexcept { return possede_; }
  void DefinirOwnsObjects(bool v) noexcept { possede_ = v; }
  int32_t Count() const noexcept { return int32_t(items_.size()); }
  TObject* Items(int32_t i) const {
    Verifier(i);
    return items_[size_t(i)];
  }
  int32_t Add(TObject* o) {
    items_.push_back(o);
    return Count() - 1;
  }
  // i may equal Count(), which appends: with 3 items, 3 is accepted and 4 throws.
  void Insert(int32_t i, TObject* o) {
    if (i < 0 || i > Count()) throw EListError("Index de liste hors limites (" + std::to_string(i) + ")");
    items_.insert(items_.begin() + i, o);
  }
  int32_t IndexOf(const TObject* o) const noexcept {
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == o) return int32_t(i);
    return -1;
  }
  // Removes the item at i, freeing it when the list owns its items.
  void Delete(int32_t i) {
    Verifier(i);
    TObject* o = items_[size_t(i)];
    // Erased before the object is freed, so a destructor that looks at the list no longer finds
    // it.
    items_.erase(items_.begin() + i);
    if (possede_) Detruire(o);
  }
  int32_t Remove(TObject* o) {
    int32_t i = IndexOf(o);
    if (i >= 0) Delete(i);
    return i;
  }
  // Removes without freeing.
  TObject* Extract(TObject* o) {
    int32_t i = IndexOf(o);
    if (i < 0) return nullptr;
    items_.erase(items_.begin() + i);
    return o;
  }
  void Clear() noexcept {
    std::vector<TObject*> anciens;
    // The items leave the list first, so destructors run against an empty list and cannot disturb
    // the loop.
    anciens.swap(items_);
    if (possede_)
      for (TObject* o : anciens) Detruire(o);
  }
  auto begin() const noexcept { return items_.begin(); }
  auto end() const noexcept { return items_.end(); }

 private:
  void Verifier(int32_t i) const {
    if (i < 0 || i >= Count()) throw EListError("Index de liste hors limites (" + std::to_string(i) + ")");
  }
  std::vector<TObject*> items_;
  bool possede_;
};

// Generated once, in Classe.cpp.
VT_CLASSE_EXTERNE(TObjectList)

}  // namespace vt
