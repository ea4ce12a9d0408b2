#pragma once
// Typed values of the publication settings as the texts the tree stores:
// numbers, booleans, colours as web colours, week domains and sets as
// strings of "0" and "1", hexadecimal bytes, the MD5 digest of a stream.

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TStream;

class THttpChaine {
 public:
  static std::string BooleenEnTexte(bool valeur) { return valeur ? "true" : "false"; }
  // Left-padded with "0" up to the width.
  static std::string EntierEnTexte(int64_t valeur, int32_t largeur = 0);
  // 0 for a text that is not a number.
  static int64_t TexteEnEntier(std::string_view texte);
  // The colour 0x00BBGGRR as "#RRGGBB".
  static std::string CouleurEnTexte(uint32_t couleur);
  // 52 characters, character k for week k.
  static std::string DomaineEnTexte(const TypeDomaineHebdomadaire& domaine);
  // N characters, character k (from 1) for element k.
  static std::string EnsembleEnTexte(const std::bitset<88>& ensemble, int32_t nombre);
  static std::string OctetEnHexa(uint8_t octet);
  // Each pair of hexadecimal digits becomes one character; false for a text
  // that is not hexadecimal.
  static bool HexaEnTexte(std::string_view hexa, std::string& texte);
  // Even length and upper-case hexadecimal digits only; an empty text is.
  static bool EstHexa(std::string_view texte);
  // The digest of the whole stream, from its start, as 32 upper-case
  // hexadecimal digits; the stream's position is kept. The external files'
  // checksum: one digest for the base's files and the settings.
  static std::string EmpreinteMD5(TStream& flux);
};

}  // namespace vt
