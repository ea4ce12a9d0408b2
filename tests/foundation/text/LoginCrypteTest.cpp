/*
 * Checks the login record, 36 bytes that hold a trimmed, upper-cased and scrambled name, along
 * with the code-page functions for case and blanks. Since two records of one name differ in their
 * bytes, equality and order have to go through the comparison functions. The hexadecimal form
 * carries the same bytes as text, and the lookups between logins and user numbers go through
 * installed hooks.
 */
#include "foundation/text/LoginCrypte.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/object/Exceptions.h"

namespace vt {
namespace {

TEST(Majuscules, LettersOfTheCodePageOnly) {
  struct Cas {
    const char* texte;
    const char* attendu;
  } const cas[] = {
      {"abc xyz 12", "ABC XYZ 12"},
      {"élève à l'œil", "ÉLÈVE À L'ŒIL"},
      {"ÿšž", "ŸŠŽ"},
      {"straße ÷", "STRAßE ÷"},  // ß has no single upper case; ÷ is no letter
      {"ωя", "ωя"},              // outside the code page: unchanged
  };
  for (const Cas& c : cas) EXPECT_EQ(EnMajuscules(c.texte), c.attendu) << c.texte;
  EXPECT_EQ(SansBlancsAutour(" \t dupont  \r\n"), "dupont");
  EXPECT_EQ(SansBlancsAutour("  "), "");
}

TEST(LoginCrypte, TrimmedUpperCasedAndScrambled) {
  TypeLoginCrypte a = LoginCrypteDeChaine("  jean-rené ");
  EXPECT_EQ(LoginCrypteVersChaine(a), "JEAN-RENÉ");
  // The clear text does not appear in the stored bytes.
  EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(a.octets), 36).find("JEAN"), std::string_view::npos);

  TypeLoginCrypte b = LoginCrypteDeChaine("Jean-René");
  EXPECT_NE(std::memcmp(a.octets, b.octets, 36), 0);  // a fresh key each time
  EXPECT_TRUE(LoginCrypteEgal(a, b));
  // Order ignores case too: abc is compared as ABC and comes before ABD.
  EXPECT_EQ(LoginCrypteComparer(LoginCrypteDeChaine("abc"), LoginCrypteDeChaine("ABD")), -1);
  EXPECT_EQ(ComparerLoginsCryptes(LoginCrypteDeChaine("b").octets, LoginCrypteDeChaine("A").octets), 1);

  // Forty letters are cut to the 32 that a login can keep.
  EXPECT_EQ(LoginCrypteVersChaine(LoginCrypteDeChaine(std::string(40, 'x'))), std::string(32, 'X'));
}

TEST(LoginCrypte, EmptyLogins) {
  TypeLoginCrypte zero{};  // a record never filled
  EXPECT_TRUE(LoginCrypteEstVide(zero));
  // Blanks are trimmed first, so nothing is left to store.
  EXPECT_TRUE(LoginCrypteEstVide(LoginCrypteDeChaine("   ")));
  EXPECT_TRUE(LoginCrypteEgal(zero, LoginCrypteDeChaine("")));
  EXPECT_FALSE(LoginCrypteEstVide(LoginCrypteDeChaine("x")));
}

TEST(LoginCrypte, HexadecimalForm) {
  TypeLoginCrypte a = LoginCrypteDeChaine("spr");
  std::string hexa = LoginCrypteVersHexadecimal(a);
  // Two digits for each of the 36 bytes.
  ASSERT_EQ(hexa.size(), 72u);
  EXPECT_EQ(hexa.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  TypeLoginCrypte relu = LoginCrypteDeHexadecimal(hexa);
  EXPECT_EQ(std::memcmp(relu.octets, a.octets, 36), 0);

  // In turn: 70 digits, 74 digits, and 72 characters of which the first, G, is no hexadecimal
  // digit.
  for (std::string mauvais : {hexa.substr(2), hexa + "00", "G" + hexa.substr(1)}) {
    try {
      LoginCrypteDeHexadecimal(mauvais);
      ADD_FAILURE() << mauvais;
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Valeur héxadécimale incorrecte");
    }
  }
}

TEST(LoginCrypte, NoUserUntilTheUsersModuleAnswers) {
  // With empty hooks the lookups still answer: number 0, an empty login, and no such user.
  InstallerAccesUtilisateurs({});
  EXPECT_EQ(NumeroUtilisateurDeLogin(LoginCrypteDeChaine("SPR")), 0u);
  EXPECT_TRUE(LoginCrypteEstVide(LoginDeNumeroUtilisateur(1)));
  EXPECT_FALSE(UtilisateurExiste(1));
}

}  // namespace
}  // namespace vt
