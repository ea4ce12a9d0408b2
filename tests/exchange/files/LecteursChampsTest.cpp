/*
 * Checks how import fields are read from text, from durations to phone numbers, then how the
 * import journal and export preview store what they receive. Each reader returns a result code and
 * writes through a reference, so the tests check the two separately: a refused or out-of-range
 * text may still yield a corrected value. Variables are reused between calls, which makes the
 * order of the checks matter.
 */
#include "exchange/files/LecteursChamps.h"

#include <gtest/gtest.h>

namespace vt {
namespace {

TEST(LecteursChamps, Durees) {
  struct Cas {
    const char* texte;
    TypeUniteDuree unite;
    // On a refused text this is the value gathered before the faulty character: "1h75" gives 60 +
    // 7 = 67 and "1h2h" gives 62. Places count two to the hour, so "1h15" is 2.5 and is cut to 2.
    int32_t resultat;
    TypeResultatLectureChamp code;
  } cas[] = {
      {"1h30", UD_Minutes, 90, RLC_Accepte},       {"1.5", UD_Minutes, 90, RLC_Accepte},
      {"1,5", UD_Minutes, 90, RLC_Accepte},        {"1.25", UD_Minutes, 75, RLC_Accepte},
      {"1h75", UD_Minutes, 67, RLC_Invalide},      {"2h", UD_Minutes, 120, RLC_Accepte},
      {"-0h30", UD_Minutes, 0, RLC_Minimum},       {"1h15", UD_Places, 2, RLC_NonMultiple},
      {"1h30", UD_Centiemes, 150, RLC_Accepte},    {"1h2h", UD_Minutes, 62, RLC_Invalide},
      {"99999999999999999999", UD_Minutes, 6000, RLC_Maximum},
      {" 3 ", UD_Places, 6, RLC_Accepte},          {"", UD_Minutes, -1, RLC_Accepte},
      {"-", UD_Minutes, -1, RLC_Accepte},
  };
  for (const auto& c : cas) {
    // No row expects a reading of -1, so the "" and "-" rows prove that an accepted blank leaves
    // the output untouched.
    int32_t r = -1;
    EXPECT_EQ(LireDuree(c.texte, true, c.unite, r, 6000), c.code) << c.texte;
    EXPECT_EQ(r, c.resultat) << c.texte;
  }
}

TEST(LecteursChamps, TextesNombresDatesEtMessages) {
  std::string s = "inchangé";
  EXPECT_EQ(LireChaine("  abc ", true, 1, s, 10), RLC_Blancs);
  EXPECT_EQ(s, "abc");
  // The cut at 7 leaves "abcdef " and the trailing space then goes too.
  EXPECT_EQ(LireChaine("abcdef ghij", true, 1, s, 7), RLC_Maximum);
  EXPECT_EQ(s, "abcdef");
  // Control characters are dropped without changing the result code, unlike the outer spaces
  // above.
  EXPECT_EQ(LireChaine("\t\x01x\x1f", true, 0, s, 7), RLC_Accepte);
  EXPECT_EQ(s, "x");
  s = "garde";
  EXPECT_EQ(LireChaine("   ", true, 1, s, 7), RLC_Minimum);
  EXPECT_EQ(s, "garde");
  // The limit counts characters, not bytes: in UTF-8 these three letters take six.
  EXPECT_EQ(LireChaine("éèàùç", true, 0, s, 3), RLC_Maximum);
  EXPECT_EQ(s, "éèà");

  EXPECT_EQ(LireEMail(" a@b.fr ", 0, 60, s), RLC_Blancs);
  EXPECT_EQ(s, "a@b.fr");
  EXPECT_EQ(LireEMail("ab.fr", 0, 60, s), RLC_Invalide);

  int32_t n = 7;
  EXPECT_EQ(LireEntier("douze", 0, 12, n), RLC_Invalide);
  EXPECT_EQ(n, 7);
  EXPECT_EQ(LireEntier("15", 0, 12, n), RLC_Maximum);
  EXPECT_EQ(n, 12);
  EXPECT_EQ(LireEntier("-99999999999999999999999", -5, 12, n), RLC_Minimum);
  EXPECT_EQ(n, -5);
  // 4294967297 is 2^32 + 1, which would wrap to 1 in 32 bits and pass as in range.
  EXPECT_EQ(LireEntier("4294967297", 0, 12, n), RLC_Maximum);
  EXPECT_EQ(LireEntier("+8", 0, 12, n), RLC_Accepte);
  EXPECT_EQ(n, 8);

  double r = 1;
  EXPECT_EQ(LireReel("2,5", r, 10, 0), RLC_Accepte);
  EXPECT_DOUBLE_EQ(r, 2.5);
  // A NaN compares false with both bounds, so a range check alone would let it through.
  EXPECT_EQ(LireReel("nan", r, 10, 0), RLC_Invalide);
  EXPECT_EQ(LireReel("12", r, 10, 0), RLC_Maximum);

  TDateTime date = 0;
  const TDateTime defaut = EncoderDate(2000, 1, 1), max = EncoderDate(2030, 1, 1);
  EXPECT_EQ(LireDate("01/03/2008", date, defaut, max, 0), RLC_Accepte);
  EXPECT_EQ(date, EncoderDate(2008, 3, 1));
  // An impossible date writes the default, whereas an invalid integer leaves its variable alone.
  EXPECT_EQ(LireDate("31/02/2008", date, defaut, max, 0), RLC_Invalide);
  EXPECT_EQ(date, defaut);
  EXPECT_EQ(LireDate("1/1/2040", date, defaut, max, 0), RLC_Maximum);
  EXPECT_EQ(date, max);

  // The flag picks the second line: text too long when true, threshold exceeded when false.
  EXPECT_EQ(MessageLecture(RLC_Maximum, true),
            SupImportErreurChampCorrige.Texte() + "\r\n" + SupImportErreurChampTropLong.Texte());
  EXPECT_EQ(MessageLecture(RLC_Maximum, false),
            SupImportErreurChampCorrige.Texte() + "\r\n" + SupImportErreurSeuilMaxDepasse.Texte());
  EXPECT_EQ(MessageLecture(RLC_Accepte, false), "");

  // Separators go, then the leading 0 gives way to the prefix, whose "+" is added only if absent.
  EXPECT_EQ(TelephoneInternational({" 01.23 45-67 89 ", "33"}), "+33123456789");
  EXPECT_EQ(TelephoneInternational({"0123", "+44"}), "+44123");
  EXPECT_EQ(TelephoneInternational({"0123", ""}), "");
  EXPECT_EQ(RemplacerSeparateur(",", "a,b,c"), "a;b;c");
  EXPECT_EQ(RemplacerSeparateur("\t", "a,b"), "a,b");
}

TEST(LecteursChamps, Journal) {
  TJournalImport j;
  j.PreparerEntreeJournal("x", 2, 1, 0);
  j.AjouterEntreeJournal();
  j.PreparerEntreeJournal(std::string(300, 'y'), 2, 3, 1);
  // The correction applies to the entry being prepared, so it must come before the add.
  j.CorrigerEntreeJournal("Titre", std::string(300, 'd'));
  j.AjouterEntreeJournal();
  j.PreparerEntreeJournal("z", 3, 1, 0);
  j.AjouterEntreeJournal();
  j.IgnorerLigneJournal(2, "code absent");
  ASSERT_EQ(j.Nombre(), 3u);
  const auto* e = j.Chercher(2, 3);
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->Ignore);
  EXPECT_TRUE(e->Corrige);
  EXPECT_EQ(e->Source.size(), 255u);
  // The reason for ignoring the line replaces the correction's message, though the Corrige flag
  // stays set.
  EXPECT_EQ(e->Message, SupImportErreurLigneIgnoree.Texte() + "\r\ncode absent");
  EXPECT_FALSE(j.Chercher(3, 1)->Ignore);

  TApercuExport apercu;
  apercu.Ajouter(std::string(3000, 'a'));
  EXPECT_EQ(apercu.Lignes()[0].size(), 2500u);
}

}  // namespace
}  // namespace vt
