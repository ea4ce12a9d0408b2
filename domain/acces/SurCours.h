#pragma once
// A routine that reads the current course, run on a given course: the
// course table's cursor is put back where it was after it, whatever it
// returns or throws.

#include <cstdint>

#include "data/cours/EnregistrementCours.h"
#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"

namespace vt {

template <class F>
auto SurCours(uint32_t cours, F&& f) {
  EmpilerPositionCours();
  struct Retour {
    ~Retour() { DepilerPositionCours(); }
  } retour;
  XiLire(XiCours, cours);
  return f();
}

}  // namespace vt
