/*
 * Checks the binary formatter byte by byte, then by reading back what it wrote. The plain format
 * is a bare sequence of values without names or types, so reads must follow the order of the
 * writes. The WithSize variant puts a 4-byte size before fixed values and blocks, which lets a
 * reader step over what it does not expect. Reads answer the bytes consumed, or -1 on failure,
 * unless LeverExceptions asks for an exception.
 */
#include "foundation/serialisation/FormateurBinaire.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace vt {
namespace {

// Takes int so that values above 127, such as 0xE9, can be listed without a narrowing error; each
// one is then cut down to a char.
std::string Octets(std::initializer_list<int> o) {
  std::string s;
  for (int b : o) s += char(b);
  return s;
}

// A formatter over its own memory stream.
template <class F = TBinaryFormatter>
struct Essai {
  F* f = Nouveau<F>();
  ~Essai() { Detruire(f); }
  // The cast relies on the formatter having made its own TMemoryStream, as it does when built
  // without arguments. The qualified call picks the base class's Flux whatever F declares under
  // that name.
  std::string Ecrit() { return static_cast<TMemoryStream*>(f->TCustomFormatter::Flux())->Octets(); }
  // Reading from the start of what was written.
  F& Relire() {
    // Writing leaves the position at the end, so a read without this step would find no bytes.
    f->TCustomFormatter::Flux()->SetPosition(0);
    return *f;
  }
};

// A formatter reading the given bytes.
template <class F = TBinaryFormatter>
struct Lecture {
  F* f;
  // The stream is handed over without a pointer kept here; the destructor deals with the formatter
  // alone.
  explicit Lecture(const std::string& octets) : f(Nouveau<F>(new TMemoryStream(octets), nullptr, true)) {}
  ~Lecture() { Detruire(f); }
};

TEST(FormateurBinaire, ByteLayouts) {
  const TGUID guid = GuidDe("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  struct Cas {
    const char* quoi;
    // Answers the number of bytes written, which must equal the length of the expected ones.
    // EcrireObjet's answer is not used: its case returns 7 itself, for a 4-byte count and the
    // three letters of NIL.
    std::function<int32_t(IFormatter&)> ecrire;
    std::string octets;
  };
  // Numbers go out low byte first, and texts as a 4-byte count of encoded bytes followed by those
  // bytes: "é" takes one byte as a string in 1252 but two as wide text, written in UTF-8. An
  // extended takes ten bytes, the mantissa and then sign and exponent: 1 ends in 0x3FFF, -2 in
  // 0xC000. In a GUID the first three fields are reversed, the last eight bytes are not. Blocks
  // leave no trace in this format.
  const Cas cas[] = {
      {"texte vide", [](IFormatter& f) { return f.EcrireString(""); }, Octets({0, 0, 0, 0})},
      {"abc", [](IFormatter& f) { return f.EcrireString("abc"); }, Octets({3, 0, 0, 0, 0x61, 0x62, 0x63})},
      {"é en 1252", [](IFormatter& f) { return f.EcrireString("é"); }, Octets({1, 0, 0, 0, 0xE9})},
      {"large U+00E9", [](IFormatter& f) { return f.EcrireWideString(u"\u00E9"); }, Octets({2, 0, 0, 0, 0xC3, 0xA9})},
      {"integer -2", [](IFormatter& f) { return f.EcrireInteger(-2); }, Octets({0xFE, 0xFF, 0xFF, 0xFF})},
      {"int64 1", [](IFormatter& f) { return f.EcrireInt64(1); }, Octets({1, 0, 0, 0, 0, 0, 0, 0})},
      {"smallint", [](IFormatter& f) { return f.EcrireSmallInt(-2); }, Octets({0xFE, 0xFF})},
      {"word", [](IFormatter& f) { return f.EcrireWord(0x1234); }, Octets({0x34, 0x12})},
      {"cardinal", [](IFormatter& f) { return f.EcrireCardinal(0xA1B2C3D4u); }, Octets({0xD4, 0xC3, 0xB2, 0xA1})},
      {"booléen", [](IFormatter& f) { return f.EcrireBoolean(true); }, Octets({1})},
      {"double 1", [](IFormatter& f) { return f.EcrireDouble(1.0); }, Octets({0, 0, 0, 0, 0, 0, 0xF0, 0x3F})},
      {"extended 1", [](IFormatter& f) { return f.EcrireExtended(1.0L); },
       Octets({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
      {"extended -2", [](IFormatter& f) { return f.EcrireExtended(-2.0L); },
       Octets({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
      {"guid", [&](IFormatter& f) { return f.EcrireGuid(guid); },
       Octets({0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF})},
      {"objet nil", [](IFormatter& f) { f.EcrireObjet(nullptr, nullptr); return 7; },
       Octets({3, 0, 0, 0, 0x4E, 0x49, 0x4C})},
      {"classe nil", [](IFormatter& f) { return f.EcrireClasse(nullptr); }, Octets({3, 0, 0, 0, 0x4E, 0x49, 0x4C})},
      {"blocs", [](IFormatter& f) { return f.OuvrirBloc("x") + f.FermerBloc(); }, ""},
  };
  for (const auto& c : cas) {
    // A fresh formatter for each case, so the stream holds that case's bytes and nothing else.
    Essai e;
    EXPECT_EQ(c.ecrire(*e.f), int32_t(c.octets.size())) << c.quoi;
    EXPECT_EQ(e.Ecrit(), c.octets) << c.quoi;
  }
}

TEST(FormateurBinaire, ValuesReadBackInOrder) {
  Essai e;
  const TGUID guid = GuidDe("{6B1C8E2A-0D57-4B43-9E58-2E4A8C1F3B11}");
  e.f->EcrireString("Été à Noël");
  e.f->EcrireWideString(u"\u00E9\U0001F600");
  e.f->EcrireChar('\xE9');
  e.f->EcrireShortInt(-5);
  e.f->EcrireByte(200);
  e.f->EcrireDouble(45000.25);
  e.f->EcrireGuid(guid);
  e.f->EcrireClasse(&TObject::ReferenceClasse());

  IFormatter& f = e.Relire();
  std::string s;
  std::u16string w;
  char c = 0;
  int8_t si = 0;
  uint8_t b = 0;
  double d = 0;
  TGUID g;
  TClass classe = nullptr;
  EXPECT_GT(f.LireString(s), 0);
  EXPECT_EQ(s, "Été à Noël");
  // A 4-byte count, then UTF-8: two bytes for U+00E9 and four for U+1F600, which is a surrogate
  // pair in the UTF-16 string.
  EXPECT_EQ(f.LireWideString(w), 4 + 6);
  EXPECT_EQ(w, u"\u00E9\U0001F600");
  EXPECT_EQ(f.LireChar(c), 1);
  EXPECT_EQ(c, '\xE9');
  f.LireShortInt(si);
  f.LireByte(b);
  f.LireDouble(d);
  EXPECT_EQ(f.LireGuid(g), 16);
  // A class travels as its name, here the seven letters of TObject after the count, and is found
  // again from that name.
  EXPECT_EQ(f.LireClasse(classe), 4 + 7);
  EXPECT_EQ(si, -5);
  EXPECT_EQ(b, 200);
  EXPECT_EQ(d, 45000.25);
  EXPECT_EQ(g, guid);
  EXPECT_EQ(classe, &TObject::ReferenceClasse());
}

TEST(FormateurBinaire, ExtendedIsConvertedFromTheValue) {
  // The limits come from numeric_limits, so the extremes tested are those of the platform's own
  // long double, which is 64 bits wide with some compilers and 80 with others.
  const long double valeurs[] = {0.0L, -0.0L, 1.0L, -2.5L, 1e-300L, 1e300L, std::numeric_limits<long double>::min(),
                                 std::numeric_limits<long double>::denorm_min(), std::numeric_limits<long double>::max(),
                                 std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity()};
  for (long double v : valeurs) {
    uint8_t octets[10];
    VersExtended80(v, octets);
    long double relu = DepuisExtended80(octets);
    EXPECT_EQ(relu, v);
    // Needed beside the comparison because -0.0 equals 0.0: a lost sign would go unnoticed.
    EXPECT_EQ(std::signbit(relu), std::signbit(v));
  }
  uint8_t octets[10];
  VersExtended80(std::nanl(""), octets);
  // NaN differs from itself, so it cannot go through the loop above.
  EXPECT_TRUE(std::isnan(DepuisExtended80(octets)));
}

TEST(FormateurBinaire, ShortReadsAnswerMinusOneOrRaise) {
  // Two bytes where an integer needs four.
  Lecture l(Octets({1, 2}));
  int32_t i = 7;
  EXPECT_EQ(l.f->LireInteger(i), -1);
  Lecture l2(Octets({1, 2}));
  l2.f->LeverExceptions = true;
  EXPECT_THROW(l2.f->LireInteger(i), EReadError);
  Lecture vide("");
  bool b = true;
  EXPECT_EQ(vide.f->LireBoolean(b), -1);
  // On a failed read of a fixed value the caller's variable keeps what it had.
  EXPECT_TRUE(b);
}

TEST(FormateurBinaire, CountsAreBoundedByTheBytesLeft) {
  // A count far beyond the stream, and a negative one: refused before any
  // allocation; what remains is passed over.
  for (const std::string& octets : {Octets({0xFF, 0xFF, 0xFF, 0x7F, 'a', 'b'}), Octets({0xFE, 0xFF, 0xFF, 0xFF, 'a'})}) {
    // The counts are 2147483647 with two bytes left, and -2 with one byte left.
    Lecture l(octets);
    std::string s = "avant";
    EXPECT_EQ(l.f->LireString(s), -1);
    // Unlike a fixed value, a refused string is emptied, so "avant" does not survive.
    EXPECT_EQ(s, "");
    Lecture exc(octets);
    exc.f->LeverExceptions = true;
    EXPECT_THROW(exc.f->LireString(s), EReadError);
    TMemoryStream cible;
    // A new reader each time, since the failed read has used up the bytes of the one before.
    Lecture flux(octets);
    EXPECT_EQ(flux.f->LireFlux(cible), -1);
    EXPECT_EQ(cible.Size(), 0);
  }
}

TEST(FormateurBinaire, StreamsTravelAsCountAndBytes) {
  Essai e;
  TMemoryStream source(std::string("xyz"));
  source.SetPosition(2);  // the whole stream goes, from its start
  EXPECT_EQ(e.f->EcrireFlux(source), 7);
  EXPECT_EQ(e.Ecrit(), Octets({3, 0, 0, 0, 'x', 'y', 'z'}));
  TMemoryStream cible(std::string("ab"));
  cible.SetPosition(1);  // appended at the position
  // The answer is the 4-byte count plus 3 bytes. Writing starts over the "b" at position 1 and
  // then lengthens the stream: "ab" becomes "axyz".
  EXPECT_EQ(e.Relire().LireFlux(cible), 7);
  EXPECT_EQ(cible.Octets(), "axyz");
}

TEST(FormateurBinaireWithSize, FixedValuesCarryTheirSize) {
  Essai<TBinaryFormatterWithSize> e;
  EXPECT_EQ(e.f->Version(), 4);
  // Four bytes of size and one of value; the integer below takes 4 + 4.
  EXPECT_EQ(e.f->EcrireBoolean(true), 5);
  EXPECT_EQ(e.f->EcrireInteger(-2), 8);
  EXPECT_EQ(e.f->EcrireString("ab"), 6);  // strings keep their own count
  EXPECT_EQ(e.Ecrit(), Octets({1, 0, 0, 0, 1, 4, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'a', 'b'}));

  // A value whose width changed is passed over, and the next one still reads.
  IFormatter& f = e.Relire();
  int32_t i = 99;
  // The stream holds a boolean here: its size says 1 where an integer needs 4. The reader skips
  // that one byte, leaves i alone and so stands exactly on the integer written next.
  EXPECT_EQ(f.LireInteger(i), -1);
  EXPECT_EQ(i, 99);
  EXPECT_EQ(f.LireInteger(i), 8);
  EXPECT_EQ(i, -2);

  // The same mismatch from the start again, this time raised instead of answered.
  e.Relire().LeverExceptions = true;
  EXPECT_THROW(e.f->LireInteger(i), EReadError);
}

TEST(FormateurBinaireWithSize, BlocksNestAsSizedSubStreams) {
  Essai<TBinaryFormatterWithSize> e;
  // No block is open: the call is refused and writes nothing.
  EXPECT_EQ(e.f->FermerBloc(), -1);
  EXPECT_EQ(e.Ecrit(), "");
  e.f->OuvrirBloc("A");
  e.f->EcrireInteger(0x11223344);
  // The block holds the integer's size and value, 8 bytes, and its own size adds 4. That size is
  // known only when the block closes, after its contents.
  EXPECT_EQ(e.f->FermerBloc(), 12);
  EXPECT_EQ(e.Ecrit(), Octets({8, 0, 0, 0, 4, 0, 0, 0, 0x44, 0x33, 0x22, 0x11}));

  // A inside B, with values around; then a reader that skips what it does not
  // expect in a block.
  e.f->OuvrirBloc("B");
  e.f->EcrireBoolean(true);
  e.f->OuvrirBloc("C");
  e.f->EcrireInteger(7);
  e.f->EcrireInteger(8);
  e.f->FermerBloc();
  e.f->EcrireBoolean(false);
  e.f->FermerBloc();
  e.f->EcrireInteger(42);

  IFormatter& f = e.Relire();
  std::string nom = "x";
  int32_t i = 0;
  bool b = false;
  // Answers the whole block, size included: 4 + 8. The name given on writing is not stored, so nom
  // comes back empty.
  EXPECT_EQ(f.LireOuvertureBloc(nom), 12);
  EXPECT_EQ(nom, "");
  f.LireInteger(i);
  EXPECT_EQ(i, 0x11223344);
  EXPECT_EQ(f.LireFermetureBloc(), 0);
  f.LireOuvertureBloc(nom);
  f.LireBoolean(b);
  EXPECT_TRUE(b);
  f.LireOuvertureBloc(nom);
  f.LireInteger(i);
  EXPECT_EQ(i, 7);
  f.LireFermetureBloc();  // the 8 is dropped with the rest of C
  f.LireBoolean(b);
  // Reading false here shows that closing C moved past its unread integer to the value that
  // follows it in B.
  EXPECT_FALSE(b);
  f.LireFermetureBloc();
  f.LireInteger(i);
  EXPECT_EQ(i, 42);
  // Every block opened has been closed, so one more closing is refused.
  EXPECT_EQ(f.LireFermetureBloc(), -1);
}

TEST(FormateurBinaireWithSize, ABlockLongerThanTheStreamIsRefused) {
  // The size reads 0x40000000, about a thousand million bytes, with three left in the stream.
  Lecture<TBinaryFormatterWithSize> l(Octets({0x00, 0x00, 0x00, 0x40, 1, 2, 3}));
  std::string nom;
  EXPECT_EQ(l.f->LireOuvertureBloc(nom), -1);
  // A refused block is not opened, so the caller must not close it.
  EXPECT_EQ(l.f->Profondeur(), 0);
}

}  // namespace
}  // namespace vt
