#pragma once
// User texts looked up by key. Every text the program shows has a key; the
// code declares each key once with its French default text. TraduireCle gives
// the text of a key: the translation dictionary's when one is loaded and
// holds the key, otherwise the declared default; an unknown key gives "".

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// A key with its default text; declaring one registers it.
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

std::string TraduireCle(std::string_view cle);
// The default text declared for a key, or nullptr.
const char* TexteParDefaut(std::string_view cle);
// Every declared key, for checks that a language module covers them all.
std::vector<std::string> ClesDeclarees();

// The dictionary answers first once installed (a text, or nothing when it
// does not hold the key).
using TRechercheTraduction = std::function<bool(std::string_view cle, std::string& texte)>;
void InstallerRechercheTraduction(TRechercheTraduction recherche);

}  // namespace vt
