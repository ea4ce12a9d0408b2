#pragma once
// The weeks of a mask one by one, in order, for the placement evaluations
// that count or mark something per week.

#include <bit>
#include <cstdint>
#include <utility>

#include "domain/placement/Semaines64.h"

namespace vt {

// Calls f(semaine) for each week of the mask, the week being its bit's
// index (from 1); bits outside the weeks of the year are ignored.
template <class F>
void PourChaqueSemaine(uint64_t semaines, F&& f) {
  semaines &= TypeDomaineHebdomadaire::MasqueSemaines;
  while (semaines) {
    int s = std::countr_zero(semaines);
    semaines &= semaines - 1;
    f(s);
  }
}

template <class F>
void PourChaqueSemaine(const TypeDomaineHebdomadaire& semaines, F&& f) {
  PourChaqueSemaine(Masque64(semaines), std::forward<F>(f));
}

}  // namespace vt
