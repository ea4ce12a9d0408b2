#pragma once
// TMethodesChaine: small operations on texts (padding, trimming, cutting at a
// separator, removal of characters, folding to ASCII). Texts are UTF-8;
// lengths count characters, not bytes. CopierDansTableau writes a stored
// character array, so it converts to Windows-1252 there.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "foundation/object/ObjetInterfacable.h"

namespace vt {

class TMethodesChaine : public TClasseNonInstanciable {
  VT_CLASSE(TMethodesChaine, TClasseNonInstanciable)
 public:
  // The text followed by spaces up to n characters; a longer text is unchanged.
  static std::string CompleterADroite(std::string_view texte, int32_t longueur);
  // Copies the text (as Windows-1252) into the array, filling the rest with
  // spaces; answers the number of characters that did not fit.
  static int32_t CopierDansTableau(std::string_view texte, std::span<char> tableau);
  // Removes every occurrence of each character listed in `caracteres`.
  static std::string SupprimerCaracteres(std::string_view texte, std::string_view caracteres);
  // Leading, trailing or both: spaces and tabs; answers how many went.
  static int32_t SupprimerEspacesDebut(std::string& texte);
  static int32_t SupprimerEspacesFin(std::string& texte);
  static int32_t SupprimerEspaces(std::string& texte);
  // The text before the first separator; the text keeps what follows it. With
  // no separator the head is the whole text and the text becomes empty.
  static std::string ExtraireJusquaCaractere(std::string& texte, char32_t caractere);
  static std::string ExtraireJusquaChaine(std::string& texte, std::string_view separateur);
  // US-ASCII: accented Latin letters lose their accent, other characters
  // outside ASCII become "?".
  static std::string EnAscii(std::string_view texte);
  // The first character of EnAscii, in upper case; empty for an empty text.
  static std::string InitialeAscii(std::string_view texte);
  // Every line break (CR LF, and a lone LF or CR as an editor gives them)
  // replaced by the text given, e.g. "<BR>".
  static std::string RemplacerSautsDeLigne(std::string_view texte, std::string_view par);
  static bool EstChiffre(char32_t caractere) noexcept { return caractere >= '0' && caractere <= '9'; }
};

}  // namespace vt
