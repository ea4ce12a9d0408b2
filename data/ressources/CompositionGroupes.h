#pragma once
// The group (a resource of genre group) made of exactly a given set of
// resources: the exports that need one group for several classes or parts
// take the existing one before making their own.

#include <cstdint>
#include <map>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The first group, by record number, whose components are exactly that set
// (numbers in any order, duplicates ignored); 0 when none. Every group is
// examined; an empty set matches no group.
uint32_t ChercherGroupeDeComposition(const TCardinalDynArray& composition);

// The same search for a run that asks it for many sets while no group but
// its own changes: every group's components are read once, at the first
// search, instead of at each (the export asked it once per course cut, and
// read every group each time). A group the run makes is told with Noter
// once its components are in.
class TGroupesParComposition {
 public:
  uint32_t Chercher(const TCardinalDynArray& composition);
  void Noter(uint32_t groupe);

 private:
  void Lire();

  bool lu_ = false;
  // For each set of components, sorted, the first group listed with it.
  std::map<TCardinalDynArray, uint32_t> groupes_;
};

}  // namespace vt
