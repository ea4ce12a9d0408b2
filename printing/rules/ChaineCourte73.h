#pragma once
// Texts of at most 73 characters in a fixed record (the long labels of
// classes and rooms): a length byte and 73 code-page bytes.

#include <string>

#include "foundation/object/ChaineCourte.h"

namespace vt {

using TypeChaineCourte73 = TypeChaineCourte<73>;
static_assert(sizeof(TypeChaineCourte73) == 74);

inline std::string ChaineCourte73VersChaine(const TypeChaineCourte73& v) { return v.Texte(); }
// A longer text is cut at 73 characters; the unused bytes are zero.
inline void ChaineVersChaineCourte73(std::string_view texte, TypeChaineCourte73& v) { v.Definir(texte); }
template <unsigned N>
void ChaineCourte73DepuisChaineCourte(const TypeChaineCourte<N>& court, TypeChaineCourte73& v) {
  v = TypeChaineCourte73();
  std::string_view octets = court.Octets();
  if (octets.size() > 73) octets = octets.substr(0, 73);
  std::memcpy(v.caracteres, octets.data(), octets.size());
  v.longueur = uint8_t(octets.size());
}
inline std::string ConcatenerChaineCourte73(const std::string& texte, const TypeChaineCourte73& v) {
  return texte + v.Texte();
}
// Same length and same bytes: case and accents count.
inline bool ChaineCourte73Egale(const TypeChaineCourte73& a, const TypeChaineCourte73& b) {
  return a.Octets() == b.Octets();
}
inline bool ChaineCourte73Differente(const TypeChaineCourte73& a, const TypeChaineCourte73& b) {
  return !ChaineCourte73Egale(a, b);
}

}  // namespace vt
