/*
 * Checks a string that holds its text both in a code page and in UTF-8 and converts lazily.
 * Setting one form makes the other stale, and reading a stale form converts it and keeps the
 * result. A subclass counts the conversions by overriding the two hooks they pass through.
 */
#include <gtest/gtest.h>

#include "foundation/object/Exceptions.h"
#include "foundation/text/ChaineUnicode.h"

namespace vt {
namespace {

// Counts the conversions, to show that a valid form is never converted again.
class TChaineComptee : public TChaineUnicode {
 public:
  mutable int conversions = 0;

 protected:
  std::string VersUtf8(std::string_view o, int32_t p) const override {
    ++conversions;
    return TChaineUnicode::VersUtf8(o, p);
  }
  std::string DepuisUtf8(std::string_view u, int32_t p) const override {
    ++conversions;
    return TChaineUnicode::DepuisUtf8(u, p);
  }
};

TEST(ChaineUnicode, ConvertsOnlyTheStaleFormOnce) {
  TChaineComptee c;
  EXPECT_EQ(c.Etat(), TChaineUnicode::Etat_Les2);
  c.SetTexte(1252, "caf\xE9");
  EXPECT_EQ(c.GetTexte(1252), "caf\xE9");
  EXPECT_EQ(c.conversions, 0);
  EXPECT_EQ(c.GetUtf8(), "café");
  EXPECT_EQ(c.Etat(), TChaineUnicode::Etat_Les2);
  EXPECT_EQ(c.GetUtf8(), "café");
  EXPECT_EQ(c.GetTexte(1252), "caf\xE9");
  EXPECT_EQ(c.conversions, 1);
  // Another code page goes through the UTF-8 form; what 850 lacks becomes "?".
  c.SetUtf8("é€");
  EXPECT_EQ(c.GetTexte(850), "\x82?");
  EXPECT_EQ(c.GetTexte(850), "\x82?");
  EXPECT_EQ(c.conversions, 2);
  // The euro sign comes back as 0x80, which shows that the text was rebuilt from UTF-8 and not
  // from the 850 form, where it had become "?".
  EXPECT_EQ(c.GetTexte(1252), "\xE9\x80");
}

TEST(ChaineUnicode, Utf8CodePageAndEmptyTexts) {
  TChaineUnicode c;
  c.SetUtf8("Œuvre");
  EXPECT_EQ(c.GetTexte(PAGE_DE_CODE_UTF8), "Œuvre");
  TChaineUnicode vide;
  // An empty text needs no conversion, so even the unknown page 99999 raises nothing here.
  for (int32_t p : {0, 1252, 850, 1251, 65001, 99999}) EXPECT_EQ(vide.GetTexte(p), "") << p;
  EXPECT_EQ(ConvertirVersUnicode("", 99999), u"");
}

TEST(ChaineUnicode, UnknownCodePageRaisesAndKeepsTheText) {
  TChaineUnicode c;
  c.SetTexte(1252, "abc");
  try {
    c.GetTexte(99999);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "La page de code 99999 n'est pas installée");
  }
  // The failed request changed neither the text nor its page: both forms still read as before.
  EXPECT_EQ(c.GetUtf8(), "abc");
  EXPECT_EQ(c.GetTexte(1252), "abc");
}

TEST(ChaineUnicode, LineBreaksOfTheValidForms) {
  TChaineUnicode c;
  c.SetTexte(1252, "a\nb\rc");
  c.ConvertirSautsDeLigne(SDL_CRLF);
  EXPECT_EQ(c.GetUtf8(), "a\r\nb\r\nc");
  c.ConvertirSautsDeLigne(SDL_BR);
  // GetUtf8 above made both forms valid, so this conversion has to change the code page form too,
  // or the old breaks would be read here.
  EXPECT_EQ(c.GetTexte(1252), "a<BR/>b<BR/>c");
}

TEST(ChaineUnicode, SurrogatesAndUndefinedBytes) {
  EXPECT_EQ(Utf16VersUtf8(Utf8VersUtf16("𝄞x")), "𝄞x");
  // A lone surrogate has no character of its own and becomes U+FFFD.
  EXPECT_EQ(Utf16VersUtf8(u"\xD800"), "\uFFFD");
  // A character outside the code page, even outside the BMP, is one "?".
  EXPECT_EQ(ConvertirDepuisUnicode(Utf8VersUtf16("a𝄞b"), 1251), "a?b");
  EXPECT_EQ(ConvertirVersUnicode("\x98", 1251), u"\uFFFD");  // 0x98 is undefined in 1251
}

}  // namespace
}  // namespace vt
