#pragma once
// Zero-filled memory blocks, for stores that manage raw storage themselves.

#include <cstddef>

namespace vt {

// A new block of that size filled with zeros; nullptr for size 0.
void* AllouerMemoireZero(size_t taille);
// Resizes to a new zero-filled block that keeps the first min(old, new) bytes;
// nothing when the sizes are equal; the block becomes nullptr for size 0.
void RedimensionnerMemoireZero(void*& bloc, size_t ancienneTaille, size_t nouvelleTaille);
// Frees the block and clears the variable.
void LibererMemoire(void*& bloc, size_t taille = 0);

}  // namespace vt
