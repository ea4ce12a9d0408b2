#pragma once
// Sets of small ordinals with the stored layout of the original program: bit
// n of the set is bit (n mod 8) of byte n / 8. NbOctets defaults to the bytes
// the ordinals 0..Taille-1 need; a stored layout may give more.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace vt {

template <class E, unsigned Taille, unsigned NbOctets = (Taille + 7) / 8>
class TEnsemble {
  static_assert(NbOctets * 8 >= Taille);

 public:
  using Element = E;
  static constexpr unsigned Cardinalite = Taille;

  constexpr TEnsemble() = default;
  constexpr TEnsemble(std::initializer_list<E> elements) {
    for (E e : elements) Inclure(e);
  }

  constexpr bool Contient(E e) const noexcept {
    unsigned n = Rang(e);
    return n < Taille && (octets_[n / 8] >> (n % 8)) & 1u;
  }
  constexpr TEnsemble& Inclure(E e) noexcept {
    unsigned n = Rang(e);
    if (n < Taille) octets_[n / 8] = uint8_t(octets_[n / 8] | (1u << (n % 8)));
    return *this;
  }
  constexpr TEnsemble& Exclure(E e) noexcept {
    unsigned n = Rang(e);
    if (n < Taille) octets_[n / 8] = uint8_t(octets_[n / 8] & ~(1u << (n % 8)));
    return *this;
  }
  constexpr bool EstVide() const noexcept {
    for (uint8_t o : octets_)
      if (o) return false;
    return true;
  }

  // Union, difference, intersection.
  friend constexpr TEnsemble operator+(TEnsemble a, const TEnsemble& b) noexcept {
    for (unsigned i = 0; i < NbOctets; ++i) a.octets_[i] = uint8_t(a.octets_[i] | b.octets_[i]);
    return a;
  }
  friend constexpr TEnsemble operator-(TEnsemble a, const TEnsemble& b) noexcept {
    for (unsigned i = 0; i < NbOctets; ++i) a.octets_[i] = uint8_t(a.octets_[i] & ~b.octets_[i]);
    return a;
  }
  friend constexpr TEnsemble operator*(TEnsemble a, const TEnsemble& b) noexcept {
    for (unsigned i = 0; i < NbOctets; ++i) a.octets_[i] = uint8_t(a.octets_[i] & b.octets_[i]);
    return a;
  }
  friend constexpr bool operator==(const TEnsemble& a, const TEnsemble& b) noexcept {
    for (unsigned i = 0; i < NbOctets; ++i)
      if (a.octets_[i] != b.octets_[i]) return false;
    return true;
  }
  // a <= b: every element of a is in b.
  friend constexpr bool operator<=(const TEnsemble& a, const TEnsemble& b) noexcept { return (a - b).EstVide(); }

  const uint8_t* Octets() const noexcept { return octets_; }
  uint8_t* Octets() noexcept { return octets_; }

 private:
  static constexpr unsigned Rang(E e) noexcept {
    if constexpr (std::is_enum_v<E>) return unsigned(static_cast<std::underlying_type_t<E>>(e));
    else return unsigned(e);
  }
  uint8_t octets_[NbOctets] = {};
};

}  // namespace vt
