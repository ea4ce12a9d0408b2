#pragma once
// User texts looked up by key. Every text the program shows has a key; the
// code declares each key once with its French default text. TraduireCle gives
// the text of a key from the translation dictionary (Dictionnaire.h): the
// language module's text, else the declared default; an unknown key gives "".
//
// The declared keys with their defaults are the program's resource-string
// list: the dictionary reads them as such, so a key that the language module
// lacks still answers its default.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// A key with its default text; declaring one registers it. Both are
// literals: they are kept by address for the whole run.
class TChaineRessource {
 public:
  TChaineRessource(const char* cle, const char* defaut);
  const char* Cle() const noexcept { return cle_; }
  const char* Defaut() const noexcept { return defaut_; }
  // The current text of the key.
  std::string Texte() const;
  operator std::string() const { return Texte(); }

 private:
  const char* cle_;
  const char* defaut_;
};

// Declares a resource string at namespace scope.
#define VT_TEXTE(Cle, Defaut) inline const ::vt::TChaineRessource Cle{#Cle, Defaut};

// The text of a key in a code page (0: the program's own UTF-8).
std::string TraduireCle(std::string_view cle, int32_t pageDeCode = 0);
// The default text declared for a key, or nullptr.
const char* TexteParDefaut(std::string_view cle);
// Every declared key, for checks that a language module covers them all.
std::vector<std::string> ClesDeclarees();
// The declared keys and defaults in the layout of a resource-string list:
// "#define NAME NUMBER" lines (numbers from 65535 down, in key order), then a
// STRINGTABLE of the texts in double quotes, with \\, \" , \r and \n escapes.
std::string TexteDRCProgramme();

// A lookup that answers before the dictionary once installed (a text, or
// nothing when it does not hold the key); for tests and tools.
using TRechercheTraduction = std::function<bool(std::string_view cle, std::string& texte)>;
void InstallerRechercheTraduction(TRechercheTraduction recherche);

}  // namespace vt
