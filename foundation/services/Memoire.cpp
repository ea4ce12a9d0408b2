/*
 * Hands out zeroed blocks taken from calloc and gives them back with free, so a block must end its
 * life in LibererMemoire or RedimensionnerMemoireZero.
 */
#include "foundation/services/Memoire.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace vt {

void* AllouerMemoireZero(size_t taille) {
  if (taille == 0) return nullptr;
  void* bloc = std::calloc(1, taille);
  if (!bloc) throw std::bad_alloc();
  return bloc;
}

void RedimensionnerMemoireZero(void*& bloc, size_t ancienneTaille, size_t nouvelleTaille) {
  if (ancienneTaille == nouvelleTaille) return;
  // The new block is obtained before the old one is freed, so a bad_alloc leaves bloc unchanged.
  void* nouveau = AllouerMemoireZero(nouvelleTaille);
  if (nouveau && bloc) std::memcpy(nouveau, bloc, std::min(ancienneTaille, nouvelleTaille));
  std::free(bloc);
  bloc = nouveau;
}

void LibererMemoire(void*& bloc, size_t) {
  std::free(bloc);
  bloc = nullptr;
}

}  // namespace vt
