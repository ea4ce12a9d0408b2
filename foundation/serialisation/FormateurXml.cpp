/*
 * Writes values as escaped UTF-8 text between XML tags, through the same calls as the other
 * formatters. Each typed write converts its value to text and ends in EcrireString, which escapes
 * it; the declaration, header and tags go straight to EcrireTexteBrut, which does not. A stack of
 * open block names lets FermerBloc write the matching end tag. Typed reads convert the text that
 * LireString gives them, which here is empty.
 */
#include "foundation/serialisation/FormateurXml.h"

#include <cmath>
#include <limits>

#include "foundation/serialisation/Proprietes.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"

namespace vt {

TFormateurXml::TFormateurXml(TStream* flux, std::string_view entete, bool possedeFlux)
    : TCustomFormatter(flux, nullptr, possedeFlux) {
  // The declaration goes out before the header because XML allows nothing ahead of it.
  EcrireTexteBrut(DeclarationXml);
  EcrireTexteBrut(entete);
}

int32_t TFormateurXml::EcrireTexteBrut(std::string_view texte) {
  if (texte.empty()) return 0;
  // A partial write counts as a failure. On success the answer is the number of bytes written, so
  // for a string it counts the escaped text.
  if (Flux()->Write(texte.data(), int64_t(texte.size())) != int64_t(texte.size())) return Echec(Flux_RS_ErreurEcriture);
  return int32_t(texte.size());
}

int32_t TFormateurXml::EcrireString(std::string_view valeur) {
  // The one node is reused for each string: SetTexte replaces the previous text, and GetUtf8 gives
  // the form that goes to the stream.
  noeud_.SetTexte(PAGE_DE_CODE_SYSTEME, valeur);
  return EcrireTexteBrut(noeud_.GetUtf8());
}

int32_t TFormateurXml::EcrireWideString(std::u16string_view valeur) { return EcrireString(Utf16VersUtf8(valeur)); }

int32_t TFormateurXml::EcrireBoolean(bool valeur) { return EcrireString(valeur ? "true" : "false"); }

int32_t TFormateurXml::EcrireChar(char valeur) { return EcrireString(Cp1252VersUtf8(std::string_view(&valeur, 1))); }

int32_t TFormateurXml::EcrireDouble(double valeur) { return EcrireString(TexteReelGeneral(valeur)); }

int32_t TFormateurXml::EcrireExtended(long double valeur) { return EcrireString(TexteReelGeneral(valeur)); }

int32_t TFormateurXml::EcrireGuid(const TGUID& valeur) { return EcrireString(valeur.EnTexte()); }

int32_t TFormateurXml::OuvrirBloc(std::string_view nom) {
  int32_t n = EcrireTexteBrut("<" + std::string(nom) + ">");
  // The name is pushed even when the tag's write answered an error code, so a later FermerBloc
  // still finds its block. After opening "a" then "b", the first close writes "</b>" and the
  // second "</a>".
  blocsOuverts_.emplace_back(nom);
  return n;
}

int32_t TFormateurXml::FermerBloc() {
  if (blocsOuverts_.empty()) throw Exception(FormateurXml_RS_ErreurBalancementXml.Texte());
  std::string nom = std::move(blocsOuverts_.back());
  blocsOuverts_.pop_back();
  return EcrireTexteBrut("</" + nom + ">");
}

int32_t TFormateurXml::LireString(std::string& valeur) {
  valeur.clear();
  return 0;
}

int32_t TFormateurXml::LireOuvertureBloc(std::string& nom) {
  nom.clear();
  return 0;
}

int32_t TFormateurXml::LireWideString(std::u16string& valeur) {
  std::string t;
  int32_t n = LireString(t);
  valeur = Utf8VersUtf16(t);
  return n;
}

int32_t TFormateurXml::LireBoolean(bool& valeur) {
  std::string t;
  int32_t n = LireString(t);
  // The comparison is exact, so "True" or an empty text raises EConvertError and leaves the
  // caller's value untouched.
  if (t == "true") valeur = true;
  else if (t == "false") valeur = false;
  else throw EConvertError(Format(FormateurXml_RS_BooleenInvalide_S.Texte(), {t}));
  return n;
}

int32_t TFormateurXml::LireChar(char& valeur) {
  std::string t;
  int32_t n = LireString(t);
  // Characters are counted after conversion to Windows-1252: "é" takes two bytes in UTF-8 but one
  // here, so it is accepted, while "ab" or an empty text is refused.
  std::string octet = Utf8VersCp1252(t);
  if (octet.size() != 1) throw EConvertError(Format(FormateurXml_RS_PasLeBonNombreDeCaracteres_S.Texte(), {t}));
  valeur = octet[0];
  return n;
}

int32_t TFormateurXml::LireInt64(int64_t& valeur) {
  std::string t;
  int32_t n = LireString(t);
  valeur = LireEntier(t);
  return n;
}

// Reads at 64 bits, then narrows only once the range is known to fit. For an 8-bit unsigned type,
// 255 passes and 300 throws. The test v >= 0 must precede the cast to uint64_t, which would turn
// -1 into a huge positive number.
template <class T>
int32_t TFormateurXml::LireBorne(T& valeur) {
  int64_t v;
  int32_t n = LireInt64(v);
  bool dansBornes = std::is_signed_v<T> ? (v >= int64_t(std::numeric_limits<T>::min()) &&
                                           v <= int64_t(std::numeric_limits<T>::max()))
                                        : (v >= 0 && uint64_t(v) <= uint64_t(std::numeric_limits<T>::max()));
  if (!dansBornes) throw EConvertError(FormateurXml_RS_DebordementEntier.Texte());
  valeur = T(v);
  return n;
}

int32_t TFormateurXml::LireExtended(long double& valeur) {
  std::string t;
  int32_t n = LireString(t);
  valeur = LireReel(t);
  return n;
}

// Reads at the wider type first, so that a finite number too large for a double can be told from
// an infinity that was read as such; the infinity passes through.
int32_t TFormateurXml::LireDouble(double& valeur) {
  long double v;
  int32_t n = LireExtended(v);
  // Beyond the range of a double (its precision alone is no overflow).
  if (std::isfinite(v) && !std::isfinite(double(v))) throw EConvertError(FormateurXml_RS_DebordementReel.Texte());
  valeur = double(v);
  return n;
}

int32_t TFormateurXml::LireGuid(TGUID& valeur) {
  std::string t;
  int32_t n = LireString(t);
  if (!GuidDepuisTexte(t, valeur)) throw EConvertError(Format(FormateurXml_RS_GuidInvalide_S.Texte(), {t}));
  return n;
}

}  // namespace vt
