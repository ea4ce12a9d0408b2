#pragma once
// Fixed-length short strings of stored layouts: a length byte, then N bytes of
// Windows-1252 text (N+1 bytes in all). The text is UTF-8 inside the program
// and converted at this boundary.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "foundation/text/Cp1252.h"

namespace vt {

#pragma pack(push, 1)
template <unsigned N>
struct TypeChaineCourte {
  static_assert(N >= 1 && N <= 255);
  uint8_t longueur = 0;
  char caracteres[N] = {};

  // The stored bytes (code page), bounded by the capacity whatever the length byte says.
  std::string_view Octets() const noexcept { return {caracteres, longueur <= N ? longueur : N}; }
  // The text, as UTF-8.
  std::string Texte() const { return Cp1252VersUtf8(Octets()); }
  // Stores a UTF-8 text, cut to N code-page bytes; the rest is zero-filled.
  void Definir(std::string_view texte) {
    std::string octets = Utf8VersCp1252(texte);
    if (octets.size() > N) octets.resize(N);
    std::memset(caracteres, 0, N);
    std::memcpy(caracteres, octets.data(), octets.size());
    longueur = uint8_t(octets.size());
  }
  static TypeChaineCourte De(std::string_view texte) {
    TypeChaineCourte c;
    c.Definir(texte);
    return c;
  }
};
#pragma pack(pop)

using TypeChaineCourte30 = TypeChaineCourte<30>;
using TypeChaineCourte32 = TypeChaineCourte<32>;
using TypeChaineCourte255 = TypeChaineCourte<255>;
static_assert(sizeof(TypeChaineCourte30) == 31);

}  // namespace vt
