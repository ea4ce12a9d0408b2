#pragma once
// The group (a resource of genre group) made of exactly a given set of
// resources: the exports that need one group for several classes or parts
// take the existing one before making their own.

#include <cstdint>

#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The first group, by record number, whose components are exactly that set
// (numbers in any order, duplicates ignored); 0 when none. Every group is
// examined; an empty set matches no group.
uint32_t ChercherGroupeDeComposition(const TCardinalDynArray& composition);

}  // namespace vt
