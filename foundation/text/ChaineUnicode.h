#pragma once
// TChaineUnicode: one text held in two forms, its bytes in a code page and its
// UTF-8 form, converted from one to the other only when the stale form is
// asked for (and then cached).
//
// Code pages are numbered as Windows numbers them (1252, 850, 1251 ...);
// 65001 is UTF-8. Code page 0, "the system's code page", is UTF-8 here: the
// program's own strings are UTF-8. Code page 1252 goes through the table of
// Cp1252.h, the others through iconv.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/object/Classe.h"
#include "foundation/text/Textes.h"
#include "foundation/text/Utilitaires.h"

namespace vt {

VT_TEXTE(ChaineUnicode_RS_PageDeCodeInconnue_D, "La page de code %d n'est pas installée")

inline constexpr int32_t PAGE_DE_CODE_SYSTEME = 0;
inline constexpr int32_t PAGE_DE_CODE_UTF8 = 65001;

inline bool EstPageDeCodeUtf8(int32_t pageDeCode) noexcept {
  return pageDeCode == PAGE_DE_CODE_UTF8 || pageDeCode == PAGE_DE_CODE_SYSTEME;
}

// The plain conversions (wide text is UTF-16). A character the code page
// cannot hold becomes "?"; a byte the code page does not define becomes
// U+FFFD. An empty text converts to an empty text; otherwise a code page the
// system lacks raises EConvertError "La page de code %d n'est pas installée".
std::u16string ConvertirVersUnicode(std::string_view octets, int32_t pageDeCode);
std::string ConvertirDepuisUnicode(std::u16string_view texte, int32_t pageDeCode);
std::u16string Utf8VersUtf16(std::string_view utf8);
std::string Utf16VersUtf8(std::u16string_view texte);

class TChaineUnicode : public TObject {
  VT_CLASSE(TChaineUnicode, TObject)
 public:
  // Which forms are valid.
  enum TypeEtat : uint8_t { Etat_Texte = 0, Etat_Utf8 = 1, Etat_Les2 = 2 };

  TChaineUnicode() = default;

  void SetTexte(int32_t pageDeCode, std::string_view texte);
  // The text in that code page (converted through the UTF-8 form when needed).
  const std::string& GetTexte(int32_t pageDeCode);
  void ChangerPageDeCode(int32_t pageDeCode);
  void SetUtf8(std::string_view utf8);
  // The same, taking the text over instead of copying it.
  void AdopterUtf8(std::string&& utf8);
  const std::string& GetUtf8();
  // Rewrites the line breaks of the valid forms.
  void ConvertirSautsDeLigne(TypeSautDeLigne genre);

  int32_t PageDeCode() const noexcept { return pageDeCode_; }
  TypeEtat Etat() const noexcept { return etat_; }

 protected:
  // The conversions, overridden by the entity-aware SGML fragments.
  virtual std::u16string VersUnicode(std::string_view octets, int32_t pageDeCode) const;
  virtual std::string DepuisUnicode(std::u16string_view texte, int32_t pageDeCode) const;
  virtual std::string VersUtf8(std::string_view octets, int32_t pageDeCode) const;
  virtual std::string DepuisUtf8(std::string_view utf8, int32_t pageDeCode) const;

 private:
  std::string texte_;
  std::string utf8_;
  int32_t pageDeCode_ = PAGE_DE_CODE_SYSTEME;
  TypeEtat etat_ = Etat_Les2;
};

}  // namespace vt
