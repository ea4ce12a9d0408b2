/*
 * Checks the text layer: conversion between UTF-8 and Windows-1252, comparison without case, the
 * formatter, and texts looked up by key. Characters that the code page cannot hold are either
 * reported or replaced, depending on the function called. The dictionary hook is shared by the
 * whole program, so the test that installs one removes it before it ends.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Cp1252.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"

namespace vt {
namespace {

TEST(Cp1252, EveryByteReadsBackUnchanged) {
  std::string tous;
  // The range takes in the five values that Windows-1252 leaves undefined; they must survive the
  // round trip as well.
  for (int c = 1; c < 256; ++c) tous += char(c);
  EXPECT_EQ(Utf8VersCp1252(Cp1252VersUtf8(tous)), tous);
  EXPECT_EQ(Cp1252VersUtf8("\x80\xE9"), "€é");
  // A character outside the code page gives one question mark, however many bytes it takes in
  // UTF-8.
  EXPECT_EQ(Utf8VersCp1252("Œuvre — 漢"), "\x8Cuvre \x97 ?");
  EXPECT_EQ(Utf8VersCp1252("\xC3"), "?");  // truncated sequence
}

// What the base cannot keep is found, named and, where a text must be kept,
// replaced by its letter without accent; what Windows-1252 holds, the euro
// and the C1 bytes it leaves undefined included, stays as it is.
TEST(Cp1252, CaracteresHorsDeLaBase) {
  EXPECT_EQ(PremierHors1252("Hélène, 12 € – Œuvre\u0081"), U'\0');
  EXPECT_EQ(PremierHors1252("Łucja"), U'Ł');
  EXPECT_EQ(PremierHors1252("łódź"), U'ł');
  // A broken sequence is reported as the replacement character U+FFFD.
  EXPECT_EQ(PremierHors1252("Ab\xC3"), U'\uFFFD');
  std::vector<std::pair<char32_t, char>> remplaces;
  EXPECT_EQ(RemplacerHors1252("łódź Łucja ‐ ł 中", &remplaces), "lódz Lucja - l ?");
  // Each character is listed once, in order of first appearance, so the second ł adds no entry.
  // The ó is in the code page and is not listed.
  EXPECT_EQ(remplaces, (std::vector<std::pair<char32_t, char>>{{U'ł', 'l'}, {U'ź', 'z'}, {U'Ł', 'L'}, {U'‐', '-'}, {U'中', '?'}}));
  EXPECT_EQ(RemplacerHors1252("Zoé €"), "Zoé €");
  EXPECT_EQ(NommerCaractere(U'ł'), "« ł » (U+0142)");
  EXPECT_EQ(NommerCaractere(U'\U0001F600'), "« \U0001F600 » (U+1F600)");
}

TEST(Collation, BaseLettersThenAccentsNeverCase) {
  // Accents decide only when the base letters are all equal: cote comes before côté, but aéb comes
  // after aea because b against a settles it first. Ligatures count as their letters, Œ as oe and
  // ß as ss. Signs come before letters, so the underscore precedes Z although its byte is higher.
  struct Cas {
    const char* a;
    const char* b;
    int attendu;
  } cas[] = {
      {"abc", "ABC", 0},     {"e", "é", -1},          {"é", "f", -1},      {"cote", "côté", -1},
      {"Œuf", "oeuf", 0},    {"straße", "STRASSE", 0}, {"a", "ab", -1},     {"", "", 0},
      {"Zèbre", "zebre", 1}, {"10", "9", -1},
      // An ASCII start then accents, ligatures or a difference after them.
      {"abcé", "ABCE", 1},   {"abc", "abcé", -1},      {"xyŒuf", "XYoeuf", 0}, {"aéb", "aea", 1},
      {"ab_", "abZ", -1},    {"a[", "aA", -1},         {"Ab", "aC", -1},      {"éa", "eb", -1},
      // Long common starts, passed a word at a time while ASCII and equal.
      {"SupConstCode", "SupConstcode", 0}, {"SupConstéa", "SupConsteb", -1}, {"abcdefgh", "abcdefghi", -1},
      {"abcdefgé", "ABCDEFGE", 1},         {"abcdefghijklmnoZ", "abcdefghijklmnoa", 1},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(ComparerTexteSansCasse(c.a, c.b), c.attendu) << c.a << " / " << c.b;
    // Swapping the texts must flip the sign, or a sort using this comparison could go wrong.
    EXPECT_EQ(ComparerTexteSansCasse(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
  }
}

TEST(Format, DirectivesAndRefusals) {
  EXPECT_EQ(Format("%s - Position = %d", {"Cours", 12}), "Cours - Position = 12");
  // The width pads on the left, or on the right with a minus sign; a precision on an integer fills
  // up with zeros.
  EXPECT_EQ(Format("[%5d|%-4s|%.3d]", {42, "ab", 7}), "[   42|ab  |007]");
  EXPECT_EQ(Format("%x %u %%", {255, 4294967295u}), "FF 4294967295 %");
  // The number before the colon picks the argument, counted from 0.
  EXPECT_EQ(Format("%1:s %0:s", {"a", "b"}), "b a");
  EXPECT_EQ(Format("%.2f", {3.14159}), "3,14");
  EXPECT_EQ(Format("%n", {1234567.5}), "1 234 567,50");
  // The four refusals are a wrong type, a missing argument, a lone percent sign and an unknown
  // letter.
  EXPECT_THROW(Format("%d", {"texte"}), EConvertError);
  EXPECT_THROW(Format("%s %s", {"un"}), EConvertError);
  EXPECT_THROW(Format("%", {}), EConvertError);
  EXPECT_THROW(Format("%q", {1}), EConvertError);
}

VT_TEXTE(TexteTest_RS_Essai, "Texte d'essai")

TEST(Textes, KeysGiveTheirDefaultUntilADictionaryAnswers) {
  EXPECT_EQ(TexteTest_RS_Essai.Texte(), "Texte d'essai");
  EXPECT_EQ(TraduireCle("TexteTest_RS_Essai"), "Texte d'essai");
  EXPECT_EQ(TraduireCle("CleInconnue"), "");
  InstallerRechercheTraduction([](std::string_view cle, std::string& t) {
    if (cle != "TexteTest_RS_Essai") return false;
    t = "Test text";
    return true;
  });
  // The same object now gives another text, so the lookup happens at each call and is not fixed at
  // start-up.
  EXPECT_EQ(TexteTest_RS_Essai.Texte(), "Test text");
  InstallerRechercheTraduction(nullptr);
}

}  // namespace
}  // namespace vt
