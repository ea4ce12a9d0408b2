#pragma once
// Small routines that many units call: line-break conversions and wrapping of
// long lines (HTML pages, scripts, mail bodies), the array helpers of
// TypesUtiles, GUID texts and the text form of sets of small numbers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/object/Ensemble.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

enum TypeSautDeLigne : uint8_t {
  SDL_CRLF = 0,        // CR LF
  SDL_LF = 1,          // LF
  SDL_CR = 2,          // CR
  SDL_BR = 3,          // "<BR/>"
  SDL_AntiSlashN = 4,  // backslash and n, as in a script string
};

std::string_view SautDeLigne(TypeSautDeLigne genre) noexcept;

// Every line break of the text, whatever its form (CR LF, lone CR, lone LF),
// becomes the text of the kind.
std::string ConvertirSautsDeLigne(std::string_view texte, TypeSautDeLigne genre);

// Wraps the text so that no line is longer than the width (in bytes), putting
// the separator between lines. Existing separators are kept and each line is
// wrapped on its own; a line is cut after its last space within the width, or
// at the width when it has none (never inside a UTF-8 character). A width of
// zero or less gives the text unchanged.
std::string CouperTexte(std::string_view texte, std::string_view separateur, int32_t largeur);
std::string CouperTexteEnLignes(std::string_view texte, int32_t largeur, TypeSautDeLigne genre);

// TypesUtiles.
TCardinalDynArray CreerTableauCardinaux(std::initializer_list<uint32_t> valeurs);
// The numbers joined by ", ".
std::string TexteEntiers(std::initializer_list<int32_t> valeurs);

class TQLFactoryGUID {
 public:
  // A new random GUID in its 38-character form with braces, drawn from the
  // system's cryptographic source; empty when the system cannot give one.
  static std::string NouveauGUID();
};

// A set of the numbers 0 to 255 in its stored layout (32 bytes).
using TypeEnsembleOctets = TEnsemble<uint8_t, 256>;

class TEncodageSetOf {
 public:
  // Runs of members: "[1..3,7]"; the empty set gives "[]".
  static std::string EnTexte(const TypeEnsembleOctets& ensemble);
  // Reads what EnTexte writes ("[1..3, 7]" too). False for a malformed text
  // or a number outside 0 to 255; the members read before stay in the set.
  static bool DepuisTexte(std::string_view texte, TypeEnsembleOctets& ensemble);
};

}  // namespace vt
