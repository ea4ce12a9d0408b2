#pragma once
// What the evaluations keep from a store between them (the relations of each
// resource, the records of the courses) is kept up to date by an index of
// that store which orders nothing and only hears its changes, undone trials
// included. Its copy in a cloned store is mute, so that a copy never speaks
// for the store it came from.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vt {

class IGardienStore {
 public:
  // A record of the store was added, changed or removed: its number and the
  // record (the former and the new one each told apart).
  virtual void ArticleChange(uint32_t numero, const void* article) noexcept = 0;
  // The store went away or was emptied; nil: whatever store is watched.
  virtual void ToutOublier(const void* store) noexcept = 0;

 protected:
  ~IGardienStore() = default;
};

// The store of handle xi watched for the keeper: the first time it is seen
// (or another store seen in the place of the one watched), the keeper forgets
// everything and the store receives a listening index. Answers the store now
// watched, nil without a store.
const void* SuivreStore(void* xi, const void* suivi, IGardienStore& gardien);

// The lists a keeper holds by record number (a resource's, a course's): each
// read from the store when first asked, and again only once marked stale.
template <class Liste>
class TListesParNumero {
 public:
  // The list of number n; when it is not up to date, emptied and refilled by
  // lire(list).
  template <class Lire>
  const Liste& De(uint32_t n, Lire lire) {
    if (n >= listes_.size()) listes_.resize(std::size_t(n) + 1 + n / 2);
    TEntree& e = listes_[n];
    if (!e.aJour) {
      e.liste.clear();
      lire(e.liste);
      e.aJour = true;
    }
    return e.liste;
  }
  void Perimer(uint32_t n) noexcept {
    if (n < listes_.size()) listes_[n].aJour = false;
  }
  void ToutPerimer() noexcept {
    for (TEntree& e : listes_) e.aJour = false;
  }

 private:
  struct TEntree {
    bool aJour = false;
    Liste liste;
  };
  std::vector<TEntree> listes_;
};

}  // namespace vt
