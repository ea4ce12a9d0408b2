/*
 * Checks string helpers that take UTF-8 text and count in characters: padding, copying into
 * arrays, trimming, splitting and folding to ASCII. The calls that trim the ends or extract a
 * piece change the string they receive and return what they took off.
 */
#include "foundation/text/MethodesChaine.h"

#include <gtest/gtest.h>

#include <string>

namespace vt {
namespace {

TEST(MethodesChaine, PaddingAndCopyIntoArrays) {
  EXPECT_EQ(TMethodesChaine::CompleterADroite("abc", 5), "abc  ");
  EXPECT_EQ(TMethodesChaine::CompleterADroite("abc", 2), "abc");
  EXPECT_EQ(TMethodesChaine::CompleterADroite("été", 4), "été ");  // characters, not bytes

  char tableau[4];  // last index 3
  // The result counts the characters that did not fit, here six less four. The array is filled to
  // its last index, with no closing zero.
  EXPECT_EQ(TMethodesChaine::CopierDansTableau("abcdef", tableau), 2);
  EXPECT_EQ(std::string(tableau, 4), "abcd");
  EXPECT_EQ(TMethodesChaine::CopierDansTableau("é", tableau), 0);
  EXPECT_EQ(std::string(tableau, 4), "\xE9   ");  // stored as Windows-1252
}

TEST(MethodesChaine, TrimmingAndRemoval) {
  struct Cas {
    std::string texte;
    int32_t debut, fin;
    std::string reste;
  };
  // When the text is all blanks, the first call removes all three and leaves none for the second
  // to count.
  const Cas cas[] = {{" \t a b\t ", 3, 2, "a b"}, {"\t \t", 3, 0, ""}, {"ab", 0, 0, "ab"}};
  for (const auto& c : cas) {
    std::string t = c.texte;
    EXPECT_EQ(TMethodesChaine::SupprimerEspacesDebut(t), c.debut);
    EXPECT_EQ(TMethodesChaine::SupprimerEspacesFin(t), c.fin);
    EXPECT_EQ(t, c.reste);
    t = c.texte;
    EXPECT_EQ(TMethodesChaine::SupprimerEspaces(t), c.debut + c.fin);
  }
  EXPECT_EQ(TMethodesChaine::SupprimerCaracteres("a-b.c-é", "-é"), "ab.c");
}

TEST(MethodesChaine, ExtractUpToASeparator) {
  std::string t = "a,b,c";
  EXPECT_EQ(TMethodesChaine::ExtraireJusquaCaractere(t, ','), "a");
  EXPECT_EQ(t, "b,c");
  // Without a separator the whole text is extracted and the string ends up empty.
  t = "abc";
  EXPECT_EQ(TMethodesChaine::ExtraireJusquaCaractere(t, ','), "abc");
  EXPECT_EQ(t, "");
  EXPECT_EQ(TMethodesChaine::ExtraireJusquaCaractere(t, ','), "");
  t = "x :: y :: z";
  EXPECT_EQ(TMethodesChaine::ExtraireJusquaChaine(t, " :: "), "x");
  EXPECT_EQ(t, "y :: z");
}

TEST(MethodesChaine, AsciiFolding) {
  // One character may become two, as œ does; one without an equivalent becomes a question mark.
  EXPECT_EQ(TMethodesChaine::EnAscii("Élève œuvre €"), "Eleve oeuvre ?");
  EXPECT_EQ(TMethodesChaine::InitialeAscii("élodie"), "E");
  EXPECT_EQ(TMethodesChaine::InitialeAscii(""), "");
  EXPECT_TRUE(TMethodesChaine::EstChiffre('7'));
  EXPECT_FALSE(TMethodesChaine::EstChiffre('a'));
}

}  // namespace
}  // namespace vt
