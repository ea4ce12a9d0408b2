/*
 * Exercises the text helpers: line break conversion, wrapping, arrays and GUIDs as text, and byte
 * sets written as ranges. Larger tests run a local table of inputs through one function and stream
 * the row's input or kind, so a failure names its case. The set test goes both ways, writing sets
 * and then reading texts back, where a refused text may still leave values behind.
 */
#include <gtest/gtest.h>

#include "foundation/object/Guid.h"
#include "foundation/text/Utilitaires.h"

namespace vt {
namespace {

TEST(Utilitaires, LineBreaksOfEveryKind) {
  // One CRLF, one lone CR and one lone LF: a CRLF must count as a single break, or the first gap
  // would come out doubled.
  const std::string t = "a\r\nb\rc\nd";
  struct {
    TypeSautDeLigne genre;
    const char* attendu;
  } cas[] = {
      {SDL_CRLF, "a\r\nb\r\nc\r\nd"}, {SDL_LF, "a\nb\nc\nd"},        {SDL_CR, "a\rb\rc\rd"},
      {SDL_BR, "a<BR/>b<BR/>c<BR/>d"}, {SDL_AntiSlashN, "a\\nb\\nc\\nd"},
  };
  for (const auto& c : cas) EXPECT_EQ(ConvertirSautsDeLigne(t, c.genre), c.attendu) << int(c.genre);
}

TEST(Utilitaires, CouperTexte) {
  struct {
    const char* texte;
    const char* sep;
    // Counted in bytes: "é" takes two, so a width of 3 holds one whole character and the cut falls
    // back to byte 2. A space stays at the end of the line it closes.
    int largeur;
    const char* attendu;
  } cas[] = {
      {"aaa bbb ccc", "|", 5, "aaa |bbb |ccc"},
      {"abcdefghij", "|", 4, "abcd|efgh|ij"},        // no space: cut at the width
      {"ab|cd", "|", 10, "ab|cd"},                   // short enough: unchanged
      {"aaa bbb|ccc ddd", "|", 5, "aaa |bbb|ccc |ddd"},  // each line wrapped on its own
      {"aaa bbb", "|", 0, "aaa bbb"},                // no width: unchanged
      {"aaa bbb", "|", -3, "aaa bbb"},
      {"aaa bbb", "", 4, "aaa bbb"},                 // an empty separator is never found
      {"ééé", "|", 3, "é|é|é"},                     // never inside a UTF-8 character
  };
  for (const auto& c : cas) EXPECT_EQ(CouperTexte(c.texte, c.sep, c.largeur), c.attendu) << c.texte;
  EXPECT_EQ(CouperTexteEnLignes("aaa bbb", 4, SDL_CRLF), "aaa \r\nbbb");
  // A long text is wrapped without deep recursion.
  std::string long_(200000, 'x');
  // Width 1 puts a separator between neighbours: 200000 characters plus 199999 separators.
  EXPECT_EQ(CouperTexte(long_, "\n", 1).size(), 2 * long_.size() - 1);
}

TEST(Utilitaires, ArraysAndGuids) {
  EXPECT_EQ(TexteEntiers({1, 2, 3}), "1, 2, 3");
  EXPECT_EQ(TexteEntiers({}), "");
  EXPECT_EQ(CreerTableauCardinaux({4, 5}), (TCardinalDynArray{4, 5}));
  std::string a = TQLFactoryGUID::NouveauGUID(), b = TQLFactoryGUID::NouveauGUID();
  TGUID g;
  ASSERT_TRUE(GuidDepuisTexte(a, g));
  EXPECT_NE(a, b);
  // With the opening brace at index 0, index 15 is the GUID's version digit; 4 means randomly
  // generated.
  EXPECT_EQ(a[15], '4');
}

TEST(Utilitaires, SetsAsText) {
  TypeEnsembleOctets e;
  EXPECT_EQ(TEncodageSetOf::EnTexte(e), "[]");
  e.Inclure(1).Inclure(2).Inclure(3).Inclure(7);
  EXPECT_EQ(TEncodageSetOf::EnTexte(e), "[1..3,7]");
  TypeEnsembleOctets bords;
  bords.Inclure(0).Inclure(255);
  EXPECT_EQ(TEncodageSetOf::EnTexte(bords), "[0,255]");
  TypeEnsembleOctets tous;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
  for (int n = 0; n < 256; ++n) tous.Inclure(uint8_t(n));
  EXPECT_EQ(TEncodageSetOf::EnTexte(tous), "[0..255]");

  struct {
    const char* texte;
    bool ok;
    // What the set holds after the read, even a refused one: "[2,x]" fails at x but keeps the 2
    // already read. A descending range such as 3..1 is accepted and adds nothing.
    const char* relu;
  } cas[] = {
      {"[1..3, 7]", true, "[1..3,7]"}, {" [1..3,7] ", true, "[1..3,7]"}, {"[3..1]", true, "[]"},
      {"[]", true, "[]"},              {"[1 ,2]", false, "[]"},          {"1..3", false, "[]"},
      {"[1..2..3]", false, "[]"},      {"[2,x]", false, "[2]"},          {"[256]", false, "[]"},
      {"[0..255]", true, "[0..255]"},
  };
  for (const auto& c : cas) {
    TypeEnsembleOctets lu;
    EXPECT_EQ(TEncodageSetOf::DepuisTexte(c.texte, lu), c.ok) << c.texte;
    EXPECT_EQ(TEncodageSetOf::EnTexte(lu), c.relu) << c.texte;
  }
}

}  // namespace
}  // namespace vt
