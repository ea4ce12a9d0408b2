#pragma once
// The entries of a sorted index: record numbers, each with a copy of its key
// bytes beside it when the index's key is a fixed run of bytes, kept in blocks
// of bounded size. The first entry of every block is also kept in one
// contiguous array, so that a search first runs over that array, then inside a
// single block, and compares keys where they lie instead of fetching a record
// for each probe. Inserting or removing moves one block's entries.
//
// The sequence does not order anything itself: callers insert at the positions
// their own order gives, and search with a predicate that holds for a prefix of
// the sequence (Partition).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace vt {

class TSuiteCles {
 public:
  // Most entries a block holds; a full block splits in two.
  static constexpr uint32_t TailleBloc = 1024;

  TSuiteCles() = default;
  TSuiteCles(const TSuiteCles&) = default;
  TSuiteCles& operator=(const TSuiteCles&) = default;
  // A sequence moved from is left empty, with its key width.
  TSuiteCles(TSuiteCles&& autre) noexcept { *this = std::move(autre); }
  TSuiteCles& operator=(TSuiteCles&& autre) noexcept {
    if (this != &autre) {
      blocs_ = std::move(autre.blocs_);
      nombres_ = std::move(autre.nombres_);
      debuts_ = std::move(autre.debuts_);
      premiers_ = std::move(autre.premiers_);
      nombre_ = autre.nombre_;
      cle_ = autre.cle_;
      largeur_ = autre.largeur_;
      cache_ = 0;
      autre.Vider();
    }
    return *this;
  }

  uint32_t Nombre() const noexcept { return nombre_; }
  bool EstVide() const noexcept { return nombre_ == 0; }
  // Key bytes kept beside each number; 0 when none.
  uint32_t LargeurCle() const noexcept { return cle_; }
  // Only while empty.
  void DefinirLargeurCle(uint32_t largeur) noexcept {
    cle_ = largeur;
    // Entries stay 4-byte aligned, so that numbers read in one load.
    largeur_ = 4 + (largeur + 3) / 4 * 4;
  }

  // The number and the key bytes at a 0-based position (< Nombre()).
  uint32_t operator[](uint32_t i) const noexcept { return Numero(Entree(i)); }
  const uint8_t* Cle(uint32_t i) const noexcept { return Entree(i) + 4; }
  uint32_t Premier() const noexcept { return Numero(premiers_.data()); }
  uint32_t Dernier() const noexcept {
    const size_t b = blocs_.size() - 1;
    return Numero(blocs_[b].data() + size_t(nombres_[b] - 1) * largeur_);
  }
  const uint8_t* CleDerniere() const noexcept {
    const size_t b = blocs_.size() - 1;
    return blocs_[b].data() + size_t(nombres_[b] - 1) * largeur_ + 4;
  }

  // The first position whose entry does not satisfy avant(number, key bytes);
  // the entries that satisfy it must come first. Nombre() when all do.
  template <class P>
  uint32_t Partition(P avant) const {
    return PartitionIndexee([&avant](uint32_t numero, const uint8_t* cle, uint32_t) { return avant(numero, cle); });
  }
  // The same with a predicate that also receives the entry's position.
  template <class P>
  uint32_t PartitionIndexee(P avant) const {
    size_t bas = 0, haut = debuts_.size();
    const uint8_t* premiers = premiers_.data();
    while (bas < haut) {
      size_t milieu = (bas + haut) / 2;
      const uint8_t* e = premiers + milieu * largeur_;
      if (avant(Numero(e), e + 4, debuts_[milieu])) bas = milieu + 1;
      else haut = milieu;
    }
    if (bas == 0) return 0;
    const size_t b = bas - 1;  // its first entry satisfies the predicate
    const uint8_t* bloc = blocs_[b].data();
    const uint32_t debut = debuts_[b];
    uint32_t g = 1, d = nombres_[b];
    while (g < d) {
      uint32_t m = (g + d) / 2;
      const uint8_t* e = bloc + size_t(m) * largeur_;
      if (avant(Numero(e), e + 4, debut + m)) g = m + 1;
      else d = m;
    }
    return debut + g;
  }

  // Inserts a number with its key bytes (LargeurCle() of them, none when 0)
  // before position i (i = Nombre() appends).
  void Inserer(uint32_t i, uint32_t numero, const uint8_t* cle) {
    if (blocs_.empty()) {
      NouveauBloc(0);
      Ecrire(blocs_[0].data(), numero, cle);
      nombres_[0] = 1;
      nombre_ = 1;
      NoterPremier(0);
      return;
    }
    size_t b = i == nombre_ ? blocs_.size() - 1 : Bloc(i);
    uint32_t local = i - debuts_[b];
    if (nombres_[b] >= TailleBloc) {
      if (b + 1 == blocs_.size() && local == nombres_[b]) {
        // Appending: start a new block rather than leave two half-empty ones.
        NouveauBloc(blocs_.size());
        const size_t n = blocs_.size() - 1;
        Ecrire(blocs_[n].data(), numero, cle);
        nombres_[n] = 1;
        debuts_[n] = nombre_;
        ++nombre_;
        NoterPremier(n);
        return;
      }
      Scinder(b);
      if (local >= nombres_[b]) {
        local -= nombres_[b];
        ++b;
      }
    }
    Assurer(b, nombres_[b] + 1);
    uint8_t* bloc = blocs_[b].data();
    uint8_t* place = bloc + size_t(local) * largeur_;
    std::memmove(place + largeur_, place, size_t(nombres_[b] - local) * largeur_);
    Ecrire(place, numero, cle);
    ++nombres_[b];
    if (local == 0) NoterPremier(b);
    Decaler(b + 1, 1);
    ++nombre_;
  }

  // Removes the entry at position i (< Nombre()).
  void Supprimer(uint32_t i) {
    size_t b = Bloc(i);
    const uint32_t local = i - debuts_[b];
    uint8_t* place = blocs_[b].data() + size_t(local) * largeur_;
    std::memmove(place, place + largeur_, size_t(nombres_[b] - local - 1) * largeur_);
    --nombres_[b];
    --nombre_;
    if (nombres_[b] == 0) {
      blocs_.erase(blocs_.begin() + std::ptrdiff_t(b));
      nombres_.erase(nombres_.begin() + std::ptrdiff_t(b));
      debuts_.erase(debuts_.begin() + std::ptrdiff_t(b));
      premiers_.erase(premiers_.begin() + std::ptrdiff_t(b * largeur_),
                      premiers_.begin() + std::ptrdiff_t((b + 1) * largeur_));
      Decaler(b, -1);
      cache_ = 0;
      return;
    }
    if (local == 0) NoterPremier(b);
    Decaler(b + 1, -1);
    // Fold a block that has grown small into its neighbour, so that deletions
    // do not leave many small blocks behind.
    if (nombres_[b] < TailleBloc / 8) {
      if (b + 1 < blocs_.size() && nombres_[b] + nombres_[b + 1] <= TailleBloc / 2) Fondre(b);
      else if (b > 0 && nombres_[b] + nombres_[b - 1] <= TailleBloc / 2) Fondre(b - 1);
    }
  }

  void Vider() noexcept {
    blocs_.clear();
    nombres_.clear();
    debuts_.clear();
    premiers_.clear();
    nombre_ = 0;
    cache_ = 0;
  }

  // Replaces the content by the given numbers, in their order; cle(numero,
  // destination) writes each one's key bytes.
  template <class C>
  void Construire(const std::vector<uint32_t>& numeros, C cle) {
    Vider();
    constexpr size_t remplissage = TailleBloc * 3 / 4;
    for (size_t i = 0; i < numeros.size(); i += remplissage) {
      const size_t fin = std::min(numeros.size(), i + remplissage);
      const size_t b = blocs_.size();
      NouveauBloc(b, uint32_t(fin - i));
      uint8_t* e = blocs_[b].data();
      for (size_t j = i; j < fin; ++j, e += largeur_) {
        std::memcpy(e, &numeros[j], 4);
        if (cle_ != 0) cle(numeros[j], e + 4);
      }
      nombres_[b] = uint32_t(fin - i);
      debuts_[b] = uint32_t(i);
      NoterPremier(b);
    }
    nombre_ = uint32_t(numeros.size());
  }

  // Calls f(number) for each number in order.
  template <class F>
  void PourChaque(F f) const {
    for (size_t b = 0; b < blocs_.size(); ++b) {
      const uint8_t* e = blocs_[b].data();
      for (uint32_t j = 0; j < nombres_[b]; ++j, e += largeur_) f(Numero(e));
    }
  }
  std::vector<uint32_t> EnTableau() const {
    std::vector<uint32_t> t;
    t.reserve(nombre_);
    PourChaque([&t](uint32_t v) { t.push_back(v); });
    return t;
  }

 private:
  static uint32_t Numero(const uint8_t* e) noexcept {
    uint32_t n;
    std::memcpy(&n, e, 4);
    return n;
  }
  void Ecrire(uint8_t* e, uint32_t numero, const uint8_t* cle) const noexcept {
    std::memcpy(e, &numero, 4);
    if (cle_ != 0) std::memcpy(e + 4, cle, cle_);
  }
  const uint8_t* Entree(uint32_t i) const noexcept {
    const size_t b = Bloc(i);
    return blocs_[b].data() + size_t(i - debuts_[b]) * largeur_;
  }
  // The block that holds position i. Walks tend to read neighbouring
  // positions, so the last block found is tried first.
  size_t Bloc(uint32_t i) const noexcept {
    size_t c = cache_;
    if (c < debuts_.size() && i >= debuts_[c] && i - debuts_[c] < nombres_[c]) return c;
    c = size_t(std::upper_bound(debuts_.begin(), debuts_.end(), i) - debuts_.begin()) - 1;
    cache_ = c;
    return c;
  }
  // An empty block at position b with room for the given number of entries.
  void NouveauBloc(size_t b, uint32_t place = 8) {
    blocs_.insert(blocs_.begin() + std::ptrdiff_t(b), std::vector<uint8_t>(size_t(place) * largeur_));
    nombres_.insert(nombres_.begin() + std::ptrdiff_t(b), 0);
    debuts_.insert(debuts_.begin() + std::ptrdiff_t(b), 0);
    premiers_.insert(premiers_.begin() + std::ptrdiff_t(b * largeur_), largeur_, 0);
    cache_ = 0;
  }
  // Room for n entries in block b; a small table's index stays small.
  void Assurer(size_t b, uint32_t n) {
    std::vector<uint8_t>& bloc = blocs_[b];
    if (bloc.size() >= size_t(n) * largeur_) return;
    bloc.resize(std::min<size_t>(size_t(TailleBloc), std::max<size_t>(n, bloc.size() / largeur_ * 2)) * largeur_);
  }
  // Copies block b's first entry among the separators.
  void NoterPremier(size_t b) noexcept { std::memcpy(premiers_.data() + b * largeur_, blocs_[b].data(), largeur_); }
  // Adds delta to the starts of the blocks from `depuis` on.
  void Decaler(size_t depuis, int32_t delta) noexcept {
    uint32_t* d = debuts_.data();
    for (size_t j = depuis, n = debuts_.size(); j < n; ++j) d[j] = uint32_t(int64_t(d[j]) + delta);
  }
  void Scinder(size_t b) {
    const uint32_t moitie = nombres_[b] / 2;
    const uint32_t reste = nombres_[b] - moitie;
    NouveauBloc(b + 1, TailleBloc);
    std::memcpy(blocs_[b + 1].data(), blocs_[b].data() + size_t(moitie) * largeur_, size_t(reste) * largeur_);
    nombres_[b] = moitie;
    nombres_[b + 1] = reste;
    debuts_[b + 1] = debuts_[b] + moitie;
    NoterPremier(b + 1);
  }
  // Appends block b + 1 to block b.
  void Fondre(size_t b) {
    Assurer(b, nombres_[b] + nombres_[b + 1]);
    std::memcpy(blocs_[b].data() + size_t(nombres_[b]) * largeur_, blocs_[b + 1].data(),
                size_t(nombres_[b + 1]) * largeur_);
    nombres_[b] += nombres_[b + 1];
    blocs_.erase(blocs_.begin() + std::ptrdiff_t(b + 1));
    nombres_.erase(nombres_.begin() + std::ptrdiff_t(b + 1));
    debuts_.erase(debuts_.begin() + std::ptrdiff_t(b + 1));
    premiers_.erase(premiers_.begin() + std::ptrdiff_t((b + 1) * largeur_),
                    premiers_.begin() + std::ptrdiff_t((b + 2) * largeur_));
    cache_ = 0;
  }

  std::vector<std::vector<uint8_t>> blocs_;  // room for at least their entries
  std::vector<uint32_t> nombres_;            // entries in each block, never 0
  std::vector<uint32_t> debuts_;             // position of each block's first entry
  std::vector<uint8_t> premiers_;            // each block's first entry
  uint32_t nombre_ = 0;
  uint32_t cle_ = 0;
  uint32_t largeur_ = 4;
  mutable size_t cache_ = 0;
};

}  // namespace vt
