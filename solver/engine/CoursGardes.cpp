/*
 * Serves course records from a table indexed by course number, going to the store only when an
 * entry is stale or was never read. Buffers pass between the table, the retired list and the free
 * list, while tous_ alone owns them, so moving a pointer between lists frees nothing.
 */
#include "solver/engine/CoursGardes.h"

#include "database/xi/Xi.h"

namespace vt {

TCoursGardes& TCoursGardes::Instance() {
  static TCoursGardes instance;
  return instance;
}

const TypeCoursXi* TCoursGardes::LireDuStore(uint32_t cours) {
  store_ = SuivreStore(XiCours, store_, *this);
  xi_ = XiCours;
  if (!store_ || cours == 0) return nullptr;
  TypeCoursXi* lu = Allouer();
  if (!XiLireDans(XiCours, cours, lu)) {
    libres_.push_back(lu);
    lu = nullptr;
  }
  // Real courses are numbered from 1 up, temporary ones from the top down.
  if (cours >= 0x80000000u) {
    if (lu) Retirer(lu);
    return lu;
  }
  // Half as much again is allowed, so rising numbers seldom resize: course 100 makes 151 entries.
  if (cours >= parCours_.size()) parCours_.resize(std::size_t(cours) + 1 + cours / 2);
  TGarde& g = parCours_[cours];
  if (g.cours) Retirer(g.cours);
  g.cours = lu;
  g.aJour = true;
  return lu;
}

TypeCoursXi* TCoursGardes::Allouer() {
  if (libres_.empty()) {
    tous_.push_back(std::make_unique<TypeCoursXi>());
    return tous_.back().get();
  }
  TypeCoursXi* c = libres_.back();
  libres_.pop_back();
  return c;
}

void TCoursGardes::Retirer(TypeCoursXi* cours) {
  if (vivants_ == 0)
    libres_.push_back(cours);
  else
    retires_.push_back(cours);
}

void TCoursGardes::Relacher() {
  if (vivants_ == 0 || --vivants_ != 0) return;
  libres_.insert(libres_.end(), retires_.begin(), retires_.end());
  retires_.clear();
}

void TCoursGardes::ToutOublier(const void* store) noexcept {
  if (store && store != store_) return;
  // The records stay in their slots, since contexts may still point at them; the next reading
  // retires each one.
  for (TGarde& g : parCours_) g.aJour = false;
  if (store) store_ = nullptr;
}

}  // namespace vt
