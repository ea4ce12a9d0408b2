/*
 * Converts text between code pages, UTF-8 and UTF-16, and keeps one text in two forms of which at
 * least one is valid. UTF-16 is the pivot between a code page and UTF-8; code page 1252 uses its
 * own table, the other pages that are not UTF-8 use iconv. In TChaineUnicode, etat_ tells which of
 * texte_ and utf8_ may be read: storing a new text leaves only that form valid, and a getter fills
 * its form when stale, then marks both valid. The conversions are virtual, so a derived class
 * changes them without touching this caching.
 */
#include "foundation/text/ChaineUnicode.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"

namespace vt {

namespace {

// The iconv name of a Windows code page number.
std::string NomIconv(int32_t pageDeCode) {
  // 28592 gives "ISO-8859-2". A number matched by no test falls through to "CP" and its digits, as
  // 850 to "CP850", and iconv_open then decides whether it exists.
  if (pageDeCode >= 28591 && pageDeCode <= 28599) return "ISO-8859-" + std::to_string(pageDeCode - 28590);
  if (pageDeCode == 28603) return "ISO-8859-13";
  if (pageDeCode == 28605) return "ISO-8859-15";
  if (pageDeCode == 20127) return "US-ASCII";
  if (pageDeCode == 20866) return "KOI8-R";
  if (pageDeCode == 21866) return "KOI8-U";
  return "CP" + std::to_string(pageDeCode);
}

class TConvertisseur {
 public:
  // A failed iconv_open throws from the constructor, so the destructor does not run and
  // iconv_close never gets the invalid descriptor.
  TConvertisseur(const std::string& vers, const std::string& depuis, int32_t pageDeCode)
      : cd_(iconv_open(vers.c_str(), depuis.c_str())) {
    if (cd_ == iconv_t(-1))
      throw EConvertError(Format(ChaineUnicode_RS_PageDeCodeInconnue_D.Texte(), {pageDeCode}));
  }
  TConvertisseur(const TConvertisseur&) = delete;
  TConvertisseur& operator=(const TConvertisseur&) = delete;
  ~TConvertisseur() { iconv_close(cd_); }

  // Converts the whole input. A sequence that cannot be converted is replaced
  // by the substitute and skipped by `pas` bytes (computed from the input).
  template <class Pas>
  std::string Convertir(std::string_view entree, std::string_view substitut, Pas pas) {
    std::string sortie;
    char tampon[4096];
    char* in = const_cast<char*>(entree.data());
    size_t reste = entree.size();
    for (;;) {
      // The buffer is emptied into sortie after each call, so E2BIG only means another turn with a
      // fresh tampon; in and reste already stand past what was converted.
      char* out = tampon;
      size_t libre = sizeof tampon;
      size_t r = iconv(cd_, reste ? &in : nullptr, &reste, &out, &libre);
      sortie.append(tampon, size_t(out - tampon));
      if (r != size_t(-1)) {
        if (reste == 0) {
          // Flush any shift state.
          out = tampon;
          libre = sizeof tampon;
          iconv(cd_, nullptr, nullptr, &out, &libre);
          sortie.append(tampon, size_t(out - tampon));
          return sortie;
        }
        continue;
      }
      if (errno == E2BIG) continue;
      if (errno == EILSEQ || errno == EINVAL) {
        // The step is capped at reste, so a sequence cut off at the end of the input is replaced
        // without running past it.
        size_t n = std::min(reste, pas(std::string_view(in, reste)));
        sortie += substitut;
        in += n;
        reste -= n;
        if (reste == 0) return sortie;
        continue;
      }
      throw EConvertError(std::strerror(errno));
    }
  }

 private:
  iconv_t cd_;
};

std::string_view OctetsDe(std::u16string_view t) {
  return {reinterpret_cast<const char*>(t.data()), t.size() * 2};
}

// The converted form replaces the held one only when it differs.
void RemplacerSiDifferent(std::string& tenu, std::string converti) {
  if (converti != tenu) tenu = std::move(converti);
}

}  // namespace

std::u16string Utf8VersUtf16(std::string_view utf8) {
  std::u16string r;
  r.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = LireCodePoint(utf8, i);
    // A code point above 16 bits is split into two halves of ten bits: 0x1F600 less 0x10000 is
    // 0xF600, giving 0xD83D then 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      r += char16_t(0xD800 + (cp >> 10));
      r += char16_t(0xDC00 + (cp & 0x3FF));
    } else {
      r += char16_t(cp);
    }
  }
  return r;
}

std::string Utf16VersUtf8(std::u16string_view t) {
  std::string r;
  r.reserve(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    char32_t c = t[i];
    // The test on i + 1 keeps a high surrogate that ends the text from reading beyond it. 0xD83D
    // 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < t.size() && t[i + 1] >= 0xDC00 && t[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (t[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;  // a lone surrogate
    }
    AjouterCodePoint(r, c);
  }
  return r;
}

std::u16string ConvertirVersUnicode(std::string_view octets, int32_t pageDeCode) {
  if (EstPageDeCodeUtf8(pageDeCode)) return Utf8VersUtf16(octets);
  if (octets.empty()) return {};
  if (pageDeCode == 1252) return Utf8VersUtf16(Cp1252VersUtf8(octets));
  TConvertisseur c("UTF-16LE", NomIconv(pageDeCode), pageDeCode);
  // The substitute is U+FFFD already in UTF-16LE bytes, because Convertir appends it to the
  // converted output as it is.
  std::string s = c.Convertir(octets, std::string_view("\xFD\xFF", 2), [](std::string_view) { return size_t(1); });
  return std::u16string(reinterpret_cast<const char16_t*>(s.data()), s.size() / 2);
}

std::string ConvertirDepuisUnicode(std::u16string_view texte, int32_t pageDeCode) {
  if (EstPageDeCodeUtf8(pageDeCode)) return Utf16VersUtf8(texte);
  if (texte.empty()) return {};
  if (pageDeCode == 1252) return Utf8VersCp1252(Utf16VersUtf8(texte));
  TConvertisseur c(NomIconv(pageDeCode), "UTF-16LE", pageDeCode);
  return c.Convertir(OctetsDe(texte), "?", [](std::string_view reste) {
    // One UTF-16 unit, or the two of a surrogate pair.
    if (reste.size() >= 4) {
      auto haut = uint16_t(uint8_t(reste[0]) | (uint8_t(reste[1]) << 8));
      if (haut >= 0xD800 && haut <= 0xDBFF) return size_t(4);
    }
    return size_t(2);
  });
}

std::u16string TChaineUnicode::VersUnicode(std::string_view octets, int32_t pageDeCode) const {
  return ConvertirVersUnicode(octets, pageDeCode);
}

std::string TChaineUnicode::DepuisUnicode(std::u16string_view texte, int32_t pageDeCode) const {
  return ConvertirDepuisUnicode(texte, pageDeCode);
}

std::string TChaineUnicode::VersUtf8(std::string_view octets, int32_t pageDeCode) const {
  if (pageDeCode == PAGE_DE_CODE_UTF8) return std::string(octets);
  return Utf16VersUtf8(VersUnicode(octets, pageDeCode));
}

std::string TChaineUnicode::DepuisUtf8(std::string_view utf8, int32_t pageDeCode) const {
  if (pageDeCode == PAGE_DE_CODE_UTF8) return std::string(utf8);
  return DepuisUnicode(Utf8VersUtf16(utf8), pageDeCode);
}

void TChaineUnicode::SetTexte(int32_t pageDeCode, std::string_view texte) {
  // In Etat_Utf8 texte_ is stale, so being equal to it proves nothing and the text is stored
  // anyway. Otherwise an identical text in the same code page changes nothing, and a cached UTF-8
  // form stays valid.
  if (etat_ == Etat_Utf8 || pageDeCode != pageDeCode_ || texte != texte_) {
    pageDeCode_ = pageDeCode;
    texte_ = texte;
    etat_ = Etat_Texte;
  }
}

const std::string& TChaineUnicode::GetTexte(int32_t pageDeCode) {
  // This comes first because it can make texte_ stale, which the next test must see.
  ChangerPageDeCode(pageDeCode);
  if (etat_ == Etat_Utf8) {
    RemplacerSiDifferent(texte_, DepuisUtf8(utf8_, pageDeCode_));
    etat_ = Etat_Les2;
  }
  return texte_;
}

void TChaineUnicode::ChangerPageDeCode(int32_t pageDeCode) {
  if (pageDeCode == pageDeCode_) return;
  // utf8_ must be brought up to date while pageDeCode_ still names the page texte_ is written in;
  // afterwards utf8_ is the only valid source.
  if (etat_ == Etat_Texte) {
    RemplacerSiDifferent(utf8_, VersUtf8(texte_, pageDeCode_));
  }
  pageDeCode_ = pageDeCode;
  etat_ = Etat_Utf8;
}

void TChaineUnicode::SetUtf8(std::string_view utf8) {
  if (etat_ == Etat_Texte || utf8 != utf8_) {
    utf8_ = utf8;
    etat_ = Etat_Utf8;
  }
}

void TChaineUnicode::AdopterUtf8(std::string&& utf8) {
  if (etat_ == Etat_Texte || utf8 != utf8_) {
    utf8_ = std::move(utf8);
    etat_ = Etat_Utf8;
  }
}

const std::string& TChaineUnicode::GetUtf8() {
  if (etat_ == Etat_Texte) {
    RemplacerSiDifferent(utf8_, VersUtf8(texte_, pageDeCode_));
    etat_ = Etat_Les2;
  }
  return utf8_;
}

void TChaineUnicode::ConvertirSautsDeLigne(TypeSautDeLigne genre) {
  auto convertir = [genre](std::string& s) {
    std::string c = vt::ConvertirSautsDeLigne(s, genre);
    if (c != s) s = std::move(c);
  };
  // Each valid form is rewritten in place, so etat_ stays as it is; a stale form can wait, since
  // it will be converted from the rewritten one.
  if (etat_ != Etat_Utf8) convertir(texte_);
  if (etat_ != Etat_Texte) convertir(utf8_);
}

}  // namespace vt
