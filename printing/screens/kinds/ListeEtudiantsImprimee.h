#pragma once
// The students display list during a print that walks students: sorted on
// the print's two student keys for the walk, holding every student when all
// of them are printed, and given back to the students tab as it showed it
// when the run ends, also when it fails or is stopped.

#include <cstdint>
#include <vector>

#include "ui/lists/columns/TriCours.h"

namespace vt {

class TListeEtudiantsImprimee {
 public:
  // choix: the panel's data choice (selection, extraction, all).
  explicit TListeEtudiantsImprimee(uint8_t choix);
  ~TListeEtudiantsImprimee();
  TListeEtudiantsImprimee(const TListeEtudiantsImprimee&) = delete;
  TListeEtudiantsImprimee& operator=(const TListeEtudiantsImprimee&) = delete;

  // The students of the choice in the order of the sorted display; without
  // a display, in the choice's own order.
  const std::vector<uint32_t>& Eleves() const noexcept { return eleves_; }

 private:
  std::vector<uint32_t> eleves_;
  // The display's rows and keys as the tab had them: putting them back is
  // what rebuilding it with its shown students and sorting it again on its
  // own keys would give, without walking the base twice more.
  std::vector<TPortsTriEleves::Ligne> gardees_;
  bool actif_ = false;
};

}  // namespace vt
