#pragma once
// However a run of a list print ends (printed, cancelled or failed): the
// wait window closed, then what the run built for itself dropped.

#include <functional>

#include "printing/listes/RapportListe.h"

namespace vt {

struct TFinDeRapport {
  TRapportListeVT& rapport;
  std::function<void()> liberer;
  ~TFinDeRapport() {
    rapport.MasquerPatience();
    if (liberer) liberer();
  }
};

}  // namespace vt
