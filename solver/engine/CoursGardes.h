#pragma once
// The course records the evaluations read, kept between them. Every
// evaluation reads the record of each course that competes with it for one
// of its resources, and the evaluations that follow one another meet mostly
// the same courses: a record is copied from the course store once, and again
// only after the store changed it (a placement, a move, a split, a removal,
// the rollback of a trial: the store tells its indexes of each, undoing
// included). Watched like the relation store (EcouteStore.h); the processing
// after a base is read, which fills the store without its indexes, drops
// every kept record.
//
// The contexts of evaluation point at the kept records instead of copying
// them, so a record given never changes while a context lives: a course that
// changes meanwhile gets a new record, and the former one is released when
// the last context goes.

#include <cstdint>
#include <memory>
#include <vector>

#include "data/cours/EnregistrementCours.h"
#include "domain/placement/EcouteStore.h"

namespace vt {

class TCoursGardes final : public IGardienStore {
 public:
  static TCoursGardes& Instance();

  // The course's record as the store holds it now; nil when it cannot be
  // read. The numbers of temporary courses (from the top of the range down)
  // are read each time.
  const TypeCoursXi* Lire(uint32_t cours) {
    // Inline: the discovery of cousins asks it for every neighbour.
    if (store_ && xi_ == XiCours && cours < parCours_.size() && parCours_[cours].aJour) return parCours_[cours].cours;
    return LireDuStore(cours);
  }

  // A context that may hold records begins and ends.
  void Retenir() noexcept { ++vivants_; }
  void Relacher();

  // Every kept record dropped.
  void Reinitialiser() noexcept { ToutOublier(nullptr); }

  // Told by the watching index.
  void ArticleChange(uint32_t numero, const void*) noexcept override {
    if (numero < parCours_.size()) parCours_[numero].aJour = false;
  }
  void ToutOublier(const void* store) noexcept override;

  // Records allocated, current and waiting for the last context to go.
  std::size_t NombreEnregistrements() const noexcept { return tous_.size() - libres_.size(); }

 private:
  struct TGarde {
    bool aJour = false;
    TypeCoursXi* cours = nullptr;  // nil: the course cannot be read
  };
  const TypeCoursXi* LireDuStore(uint32_t cours);
  TypeCoursXi* Allouer();
  // A record no longer current: free at once without a context, else when
  // the last one goes.
  void Retirer(TypeCoursXi* cours);

  std::vector<TGarde> parCours_;
  std::vector<std::unique_ptr<TypeCoursXi>> tous_;
  std::vector<TypeCoursXi*> libres_;
  std::vector<TypeCoursXi*> retires_;
  uint32_t vivants_ = 0;
  const void* store_ = nullptr;
  const void* xi_ = nullptr;
};

}  // namespace vt
