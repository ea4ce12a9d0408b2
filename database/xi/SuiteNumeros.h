#pragma once
// A sequence of 32-bit numbers kept in blocks of bounded size. Inserting or
// removing at any position moves one block's numbers, not the whole
// sequence's, and reading by position stays a binary search over the block
// starts; so an index of a million records keeps its insertions and deletions
// cheap while it is read and searched like one sorted list.
//
// The blocks are an index list's (TSuiteCles) with no key bytes beside the
// numbers; this adds the reads of a sequence kept in increasing order.

#include <cstdint>
#include <vector>

#include "database/xi/SuiteCles.h"

namespace vt {

class TSuiteNumeros {
 public:
  // Most numbers a block holds; a full block splits in two.
  static constexpr uint32_t TailleBloc = TSuiteCles::TailleBloc;

  uint32_t Nombre() const noexcept { return suite_.Nombre(); }
  bool EstVide() const noexcept { return suite_.EstVide(); }

  // The number at a 0-based position (< Nombre()).
  uint32_t operator[](uint32_t i) const noexcept { return suite_[i]; }
  uint32_t Premier() const noexcept { return suite_.Premier(); }
  uint32_t Dernier() const noexcept { return suite_.Dernier(); }

  // The first position whose number does not satisfy avant(number); the
  // numbers that satisfy it must come first. Nombre() when all do.
  template <class P>
  uint32_t Partition(P avant) const {
    return suite_.Partition([&avant](uint32_t v, const uint8_t*) { return avant(v); });
  }
  // The same with a predicate that also receives the number's position.
  template <class P>
  uint32_t PartitionIndexee(P avant) const {
    return suite_.PartitionIndexee([&avant](uint32_t v, const uint8_t*, uint32_t i) { return avant(v, i); });
  }

  // For a sequence in increasing order: the position of the first number not
  // below v, and whether v is there.
  uint32_t BorneInferieure(uint32_t v) const {
    return Partition([v](uint32_t x) { return x < v; });
  }
  bool Contient(uint32_t v) const {
    if (EstVide() || v < Premier() || v > Dernier()) return false;
    uint32_t i = BorneInferieure(v);
    return i < Nombre() && (*this)[i] == v;
  }

  // Inserts v before position i (i = Nombre() appends).
  void Inserer(uint32_t i, uint32_t v) { suite_.Inserer(i, v, nullptr); }
  void Ajouter(uint32_t v) { Inserer(Nombre(), v); }

  // Removes the number at position i (< Nombre()).
  void Supprimer(uint32_t i) { suite_.Supprimer(i); }
  void SupprimerDernier() { Supprimer(Nombre() - 1); }

  // Moves the number at position de to position vers (both < Nombre()).
  void Deplacer(uint32_t de, uint32_t vers) {
    if (de == vers) return;
    uint32_t v = (*this)[de];
    Supprimer(de);
    Inserer(vers, v);
  }

  void Vider() noexcept { suite_.Vider(); }

  // Replaces the content by the given numbers, in their order.
  void Construire(const std::vector<uint32_t>& numeros) {
    suite_.Construire(numeros, [](uint32_t, uint8_t*) {});
  }

  // Calls f(number) for each number in order.
  template <class F>
  void PourChaque(F f) const {
    suite_.PourChaque(f);
  }
  std::vector<uint32_t> EnTableau() const { return suite_.EnTableau(); }

 private:
  TSuiteCles suite_;  // no key bytes; a sequence moved from is left empty
};

}  // namespace vt
