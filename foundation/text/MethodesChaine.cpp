/*
 * Edits UTF-8 texts: padding, trimming, splitting, removing characters and reducing to ASCII.
 * Where characters matter, a text is walked by code point, LireCodePoint moving the index past the
 * bytes it read; spaces, line breaks and separators are handled as bytes, since ASCII bytes never
 * occur inside a longer UTF-8 sequence. The trimming and extracting methods change the text they
 * are given and answer what was removed or its count, while the others build a new text.
 */
#include "foundation/text/MethodesChaine.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Cp1252.h"

namespace vt {

namespace {

int32_t NombreCaracteres(std::string_view texte) {
  int32_t n = 0;
  for (size_t i = 0; i < texte.size();) {
    LireCodePoint(texte, i);
    ++n;
  }
  return n;
}

bool EstEspace(char c) noexcept { return c == ' ' || c == '\t'; }

// The unaccented letters of U+00C0..U+00FF ("" where none stands for it).
constexpr const char* Latin1SansAccent[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",  // C0-CF
    "D", "N", "O", "O", "O", "O", "O", "",   "O", "U", "U", "U", "U", "Y", "",  "ss", // D0-DF
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",  // E0-EF
    "d", "n", "o", "o", "o", "o", "o", "",   "o", "u", "u", "u", "u", "y", "",  "y"}; // F0-FF

// Characters without a replacement are copied from their original bytes, not encoded again. A
// replacement may be longer than one letter: "Œuvre à" becomes "OEuvre a".
std::string SansAccents(std::string_view texte) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    size_t debut = i;
    char32_t cp = LireCodePoint(texte, i);
    const char* remplacement = nullptr;
    // An empty entry, as for × (D7), means no replacement: the character stays, it is not dropped.
    if (cp >= 0xC0 && cp <= 0xFF && *Latin1SansAccent[cp - 0xC0]) remplacement = Latin1SansAccent[cp - 0xC0];
    else if (cp == 0x152) remplacement = "OE";
    else if (cp == 0x153) remplacement = "oe";
    else if (cp == 0x160) remplacement = "S";
    else if (cp == 0x161) remplacement = "s";
    else if (cp == 0x17D) remplacement = "Z";
    else if (cp == 0x17E) remplacement = "z";
    else if (cp == 0x178) remplacement = "Y";
    if (remplacement) r += remplacement;
    else r.append(texte.substr(debut, i - debut));
  }
  return r;
}

}  // namespace

std::string TMethodesChaine::CompleterADroite(std::string_view texte, int32_t longueur) {
  std::string r(texte);
  // The length counts characters, not bytes: "é" takes two bytes but still gets two spaces to
  // reach 3.
  int32_t n = NombreCaracteres(texte);
  if (n < longueur) r.append(size_t(longueur - n), ' ');
  return r;
}

int32_t TMethodesChaine::CopierDansTableau(std::string_view texte, std::span<char> tableau) {
  // Converted first, so that the array is filled and cut in single-byte characters. "ABCDE" into 3
  // places stores "ABC" and answers 2, the bytes left out; "AB" into 4 is followed by two spaces
  // and answers 0.
  std::string octets = Utf8VersCp1252(texte);
  size_t copies = std::min(octets.size(), tableau.size());
  std::memcpy(tableau.data(), octets.data(), copies);
  std::fill(tableau.begin() + ptrdiff_t(copies), tableau.end(), ' ');
  return int32_t(octets.size() - copies);
}

std::string TMethodesChaine::SupprimerCaracteres(std::string_view texte, std::string_view caracteres) {
  // The list is decoded so that whole characters are compared; a byte search would also hit other
  // letters sharing a lead byte, as é and è do.
  std::u32string liste;
  for (size_t i = 0; i < caracteres.size();) liste += LireCodePoint(caracteres, i);
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    size_t debut = i;
    char32_t cp = LireCodePoint(texte, i);
    if (liste.find(cp) == std::u32string::npos) r.append(texte.substr(debut, i - debut));
  }
  return r;
}

int32_t TMethodesChaine::SupprimerEspacesDebut(std::string& texte) {
  size_t n = 0;
  while (n < texte.size() && EstEspace(texte[n])) ++n;
  texte.erase(0, n);
  return int32_t(n);
}

int32_t TMethodesChaine::SupprimerEspacesFin(std::string& texte) {
  size_t n = 0;
  while (n < texte.size() && EstEspace(texte[texte.size() - 1 - n])) ++n;
  texte.resize(texte.size() - n);
  return int32_t(n);
}

int32_t TMethodesChaine::SupprimerEspaces(std::string& texte) {
  // The start goes first: a text of spaces alone is emptied and counted here, and the second call
  // then adds 0.
  int32_t n = SupprimerEspacesDebut(texte);
  return n + SupprimerEspacesFin(texte);
}

std::string TMethodesChaine::ExtraireJusquaChaine(std::string& texte, std::string_view separateur) {
  // "a;b;c" cut at ";" answers "a" and leaves "b;c". Without a separator, the whole text is
  // answered and texte becomes empty, so repeated calls come to an end. An empty separator is
  // treated as not found, because find would match it at 0 and nothing would ever be consumed.
  size_t p = separateur.empty() ? std::string::npos : texte.find(separateur);
  std::string tete;
  if (p == std::string::npos) {
    tete.swap(texte);
  } else {
    tete = texte.substr(0, p);
    texte.erase(0, p + separateur.size());
  }
  return tete;
}

std::string TMethodesChaine::ExtraireJusquaCaractere(std::string& texte, char32_t caractere) {
  std::string separateur;
  AjouterCodePoint(separateur, caractere);
  return ExtraireJusquaChaine(texte, separateur);
}

std::string TMethodesChaine::RemplacerSautsDeLigne(std::string_view texte, std::string_view par) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size(); ++i) {
    const char c = texte[i];
    if (c != '\r' && c != '\n') {
      r += c;
      continue;
    }
    r += par;
    // A carriage return and the line feed after it count as one break; in the reverse order they
    // count as two.
    if (c == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
  }
  return r;
}

std::string TMethodesChaine::EnAscii(std::string_view texte) {
  // Accents go before the conversion, so that é reaches it as a plain e.
  std::string ascii = SansAccents(texte);
  if (ascii.empty()) return ascii;
  TChaineUnicode c;
  c.SetUtf8(ascii);
  return c.GetTexte(20127);
}

std::string TMethodesChaine::InitialeAscii(std::string_view texte) {
  std::string ascii = EnAscii(texte);
  if (ascii.empty()) return ascii;
  // One letter is kept even when the replacement has two: "œuvre" gives "O".
  char c = ascii[0];
  if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return std::string(1, c);
}

}  // namespace vt
