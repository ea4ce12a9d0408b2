#pragma once
// A sequence of 32-bit numbers kept in blocks of bounded size. Inserting or
// removing at any position moves one block's numbers, not the whole
// sequence's, and reading by position stays a binary search over the block
// starts; so an index of a million records keeps its insertions and deletions
// cheap while it is read and searched like one sorted list.
//
// The sequence does not order anything itself: callers insert at the positions
// their own order gives, and search with a predicate that holds for a prefix
// of the sequence (Partition).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "database/xi/DebutsBlocs.h"

namespace vt {

class TSuiteNumeros {
 public:
  // Most numbers a block holds; a full block splits in two.
  static constexpr uint32_t TailleBloc = 1024;

  TSuiteNumeros() = default;
  TSuiteNumeros(const TSuiteNumeros&) = default;
  TSuiteNumeros& operator=(const TSuiteNumeros&) = default;
  // A sequence moved from is left empty.
  TSuiteNumeros(TSuiteNumeros&& autre) noexcept { *this = std::move(autre); }
  TSuiteNumeros& operator=(TSuiteNumeros&& autre) noexcept {
    if (this != &autre) {
      blocs_ = std::move(autre.blocs_);
      debuts_ = std::move(autre.debuts_);
      nombre_ = autre.nombre_;
      cache_ = 0;
      autre.Vider();
    }
    return *this;
  }

  uint32_t Nombre() const noexcept { return nombre_; }
  bool EstVide() const noexcept { return nombre_ == 0; }

  // The number at a 0-based position (< Nombre()).
  uint32_t operator[](uint32_t i) const noexcept {
    size_t b = Bloc(i);
    return blocs_[b][i - debuts_[b]];
  }
  uint32_t Premier() const noexcept { return blocs_.front().front(); }
  uint32_t Dernier() const noexcept { return blocs_.back().back(); }

  // The first position whose number does not satisfy avant(number); the
  // numbers that satisfy it must come first. Nombre() when all do.
  template <class P>
  uint32_t Partition(P avant) const {
    return PartitionIndexee([&avant](uint32_t v, uint32_t) { return avant(v); });
  }
  // The same with a predicate that also receives the number's position.
  template <class P>
  uint32_t PartitionIndexee(P avant) const {
    size_t bas = 0, haut = blocs_.size();
    while (bas < haut) {
      size_t milieu = (bas + haut) / 2;
      if (avant(blocs_[milieu].front(), debuts_[milieu])) bas = milieu + 1;
      else haut = milieu;
    }
    if (bas == 0) return 0;
    size_t b = bas - 1;  // its first number satisfies the predicate
    const std::vector<uint32_t>& bloc = blocs_[b];
    uint32_t debut = debuts_[b];
    uint32_t g = 1, d = uint32_t(bloc.size());
    while (g < d) {
      uint32_t m = (g + d) / 2;
      if (avant(bloc[m], debut + m)) g = m + 1;
      else d = m;
    }
    return debut + g;
  }

  // For a sequence in increasing order: the position of the first number not
  // below v, and whether v is there.
  uint32_t BorneInferieure(uint32_t v) const {
    return Partition([v](uint32_t x) { return x < v; });
  }
  bool Contient(uint32_t v) const {
    if (nombre_ == 0 || v < Premier() || v > Dernier()) return false;
    uint32_t i = BorneInferieure(v);
    return i < nombre_ && (*this)[i] == v;
  }

  // Inserts v before position i (i = Nombre() appends).
  void Inserer(uint32_t i, uint32_t v) {
    if (blocs_.empty()) {
      blocs_.emplace_back(1, v);
      debuts_.push_back(0);
      nombre_ = 1;
      return;
    }
    size_t b = i == nombre_ ? blocs_.size() - 1 : Bloc(i);
    uint32_t local = i - debuts_[b];
    if (blocs_[b].size() >= TailleBloc) {
      if (b + 1 == blocs_.size() && local == blocs_[b].size()) {
        // Appending: start a new block rather than leave two half-empty ones.
        blocs_.emplace_back(1, v);
        debuts_.push_back(nombre_);
        ++nombre_;
        return;
      }
      Scinder(b);
      if (local >= blocs_[b].size()) {
        local -= uint32_t(blocs_[b].size());
        ++b;
      }
    }
    blocs_[b].insert(blocs_[b].begin() + local, v);
    Decaler(b + 1, 1);
    ++nombre_;
  }
  void Ajouter(uint32_t v) { Inserer(nombre_, v); }

  // Removes the number at position i (< Nombre()).
  void Supprimer(uint32_t i) {
    size_t b = Bloc(i);
    std::vector<uint32_t>& bloc = blocs_[b];
    bloc.erase(bloc.begin() + (i - debuts_[b]));
    --nombre_;
    if (bloc.empty()) {
      blocs_.erase(blocs_.begin() + std::ptrdiff_t(b));
      debuts_.erase(debuts_.begin() + std::ptrdiff_t(b));
      Decaler(b, -1);
      cache_ = 0;
      return;
    }
    Decaler(b + 1, -1);
    // Fold a block that has grown small into its neighbour, so that deletions
    // do not leave many small blocks behind.
    if (bloc.size() < TailleBloc / 8) {
      if (b + 1 < blocs_.size() && bloc.size() + blocs_[b + 1].size() <= TailleBloc / 2) Fondre(b);
      else if (b > 0 && bloc.size() + blocs_[b - 1].size() <= TailleBloc / 2) Fondre(b - 1);
    }
  }
  void SupprimerDernier() { Supprimer(nombre_ - 1); }

  // Moves the number at position de to position vers (both < Nombre()).
  void Deplacer(uint32_t de, uint32_t vers) {
    if (de == vers) return;
    uint32_t v = (*this)[de];
    Supprimer(de);
    Inserer(vers, v);
  }

  void Vider() noexcept {
    blocs_.clear();
    debuts_.clear();
    nombre_ = 0;
    cache_ = 0;
  }

  // Replaces the content by the given numbers, in their order.
  void Construire(const std::vector<uint32_t>& numeros) {
    Vider();
    constexpr size_t remplissage = TailleBloc * 3 / 4;
    for (size_t i = 0; i < numeros.size(); i += remplissage) {
      size_t fin = std::min(numeros.size(), i + remplissage);
      blocs_.emplace_back(numeros.begin() + std::ptrdiff_t(i), numeros.begin() + std::ptrdiff_t(fin));
      debuts_.push_back(uint32_t(i));
    }
    nombre_ = uint32_t(numeros.size());
  }

  // Calls f(number) for each number in order.
  template <class F>
  void PourChaque(F f) const {
    for (const auto& bloc : blocs_)
      for (uint32_t v : bloc) f(v);
  }
  std::vector<uint32_t> EnTableau() const {
    std::vector<uint32_t> t;
    t.reserve(nombre_);
    PourChaque([&t](uint32_t v) { t.push_back(v); });
    return t;
  }

 private:
  size_t Bloc(uint32_t i) const noexcept {
    return blocs::BlocDe(debuts_, cache_, i, [this](size_t b) { return blocs_[b].size(); });
  }
  void Decaler(size_t depuis, int32_t delta) noexcept { blocs::DecalerDebuts(debuts_, depuis, delta); }
  void Scinder(size_t b) {
    std::vector<uint32_t>& bloc = blocs_[b];
    size_t moitie = bloc.size() / 2;
    std::vector<uint32_t> suite(bloc.begin() + std::ptrdiff_t(moitie), bloc.end());
    bloc.resize(moitie);
    uint32_t debut = debuts_[b] + uint32_t(moitie);
    blocs_.insert(blocs_.begin() + std::ptrdiff_t(b + 1), std::move(suite));
    debuts_.insert(debuts_.begin() + std::ptrdiff_t(b + 1), debut);
  }
  // Appends block b + 1 to block b.
  void Fondre(size_t b) {
    blocs_[b].insert(blocs_[b].end(), blocs_[b + 1].begin(), blocs_[b + 1].end());
    blocs_.erase(blocs_.begin() + std::ptrdiff_t(b + 1));
    debuts_.erase(debuts_.begin() + std::ptrdiff_t(b + 1));
    cache_ = 0;
  }

  std::vector<std::vector<uint32_t>> blocs_;  // never an empty block
  std::vector<uint32_t> debuts_;              // position of each block's first number
  uint32_t nombre_ = 0;
  mutable size_t cache_ = 0;
};

}  // namespace vt
