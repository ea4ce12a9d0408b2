/*
 * Writes property trees as TLV streams and reads them back, comparing with bytes put together by
 * hand. A stream is the mark "TLVtlv", a count and that many entries; a sub-tree entry holds
 * another such stream in place of a length and value. The helpers Brut, Entree and Flux build
 * these pieces, while Octets and Lire run the real writer and reader. Entries with an unusable
 * value are skipped, but a broken structure raises an exception. A last test turns enumeration and
 * set values into text.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "database/formats/SauvegardeurTLV.h"

namespace vt {
namespace {

std::string Octets(const TProprietes& p) {
  TMemoryStream f;
  TSauvegardeurTLV::EcrireTLV(&p, f);
  return f.Octets();
}

template <class T>
std::string Brut(T v) {
  // The width follows the type of v, hence the explicit int32_t and int64_t at the calls: a wrong
  // type would give a stream of another length.
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

// One stored entry: name, kind, and (except for a sub-tree) the length and value.
std::string Entree(const std::string& nom, uint8_t genre, const std::string& valeur) {
  // For example, the integer 9 named "b" takes 4 + 1 + 1 + 4 + 4 = 14 bytes.
  return Brut(int32_t(nom.size())) + nom + char(genre) + Brut(int32_t(valeur.size())) + valeur;
}

std::string Flux(int32_t nombre, const std::string& entrees) { return "TLVtlv" + Brut(nombre) + entrees; }

int32_t Lire(const std::string& octets, TProprietes& p) {
  TMemoryStream f(octets);
  return TSauvegardeurTLV::LireTLV(p, f);
}

TEST(SauvegardeurTLV, BytesOfEveryKind) {
  TProprietes vide;
  EXPECT_EQ(Octets(vide), Flux(0, ""));

  struct {
    TypeValeurProp valeur;
    std::string octets;
  } cas[] = {
      {ValeurPropDepuisInteger(-2), Brut(int32_t(-2))},
      {ValeurPropDepuisCardinal(4000000000u), Brut(uint32_t(4000000000u))},
      {ValeurPropDepuisInt64(-5), Brut(int64_t(-5))},
      {ValeurPropDepuisExtended(1.0L), std::string("\0\0\0\0\0\0\0\x80\xFF\x3F", 10)},
      {ValeurPropDepuisString("é"), "\xE9"},
      {ValeurPropDepuisString(""), ""},
      {ValeurPropDepuisBoolean(true), "\x01"},
      {ValeurPropDepuisEnsemble(reinterpret_cast<const uint8_t*>("\x03"), 1), std::string("\x03") + std::string(31, '\0')},
      {ValeurPropDepuisBlob("a\0b", 3), std::string("a\0b", 3)},
      {ValeurPropDepuisDateTime(2.5), Brut(2.5)},
  };
  for (const auto& c : cas) {
    // Goes both ways: the bytes must match the expected entry, and reading them must give back an
    // equal value. The cases include a one-byte text for "é", a set padded to 32 bytes and a blob
    // with a zero byte inside.
    TProprietes p;
    p.AjouterValeur("n", c.valeur);
    EXPECT_EQ(Octets(p), Flux(1, Entree("n", c.valeur.genre, c.octets))) << int(c.valeur.genre);
    TProprietes relu;
    EXPECT_EQ(Lire(Octets(p), relu), 0);
    TypeValeurProp v;
    ASSERT_TRUE(relu.Chercher("n", v));
    EXPECT_TRUE(ValeursEgales(v, c.valeur)) << int(c.valeur.genre);
  }
}

TEST(SauvegardeurTLV, NestedTreesRoundTrip) {
  TProprietes p;
  p.AjouterValeur("a.b.c", ValeurPropDepuisInteger(7));
  p.AjouterValeur("a.x", ValeurPropDepuisString("texte"));
  p.AjouterValeur("z", ValeurPropDepuisBoolean(false));
  // The count at the top is 2, for "a" and "z"; "b" and "x" are counted in the stream nested under
  // "a". The 22 bytes compared below are 6 + 4 + 4 + 1 + 1 + 6.
  std::string o = Octets(p);
  // A sub-tree has no length: its nested stream follows the kind.
  EXPECT_EQ(o.substr(0, 22), "TLVtlv" + Brut(int32_t(2)) + Brut(int32_t(1)) + "a" + char(tvProprietes) + "TLVtlv");
  TProprietes relu;
  EXPECT_EQ(Lire(o, relu), 0);
  EXPECT_EQ(relu.LireInteger("a.b.c", 0), 7);
  EXPECT_EQ(relu.LireString("a.x", ""), "texte");
  EXPECT_EQ(Octets(relu), o);
}

TEST(SauvegardeurTLV, SkipsWhatItCannotRead) {
  // Placed last to show that the length of each skipped entry was used to step over it: a wrong
  // step would lose "b". The answer 1 reports skipped entries; it is not their number, as there
  // are two.
  std::string suite = Entree("b", tvInteger, Brut(int32_t(9)));
  TProprietes p;
  // An integer written on 8 bytes by a wider writer, then an unknown kind.
  EXPECT_EQ(Lire(Flux(3, Entree("a", tvInteger, Brut(int64_t(1))) + Entree("k", 12, "xyz") + suite), p), 1);
  EXPECT_FALSE(p.Existe("a"));
  EXPECT_FALSE(p.Existe("k"));
  EXPECT_EQ(p.LireInteger("b", 0), 9);
}

TEST(SauvegardeurTLV, MalformedStreams) {
  struct {
    const char* cas;
    std::string octets;
    // The header message shows the six bytes found in hexadecimal, 54 for T up to 78 for the wrong
    // x.
    const char* message;
  } cas[] = {
      {"header", "TLVtlx" + Brut(int32_t(0)), "Header \"TLVtlv\" non respecté, trouvé $544C56746C78"},
      {"count", Flux(-1, ""), "Corruption : header indique -1 propriétés"},
      {"name", Flux(1, Brut(int32_t(0))), "Corruption : nom de propriété vide"},
      {"length", Flux(2, Entree("a", tvInteger, Brut(int32_t(1))) + Brut(int32_t(1)) + "b" + char(tvString) + Brut(int32_t(-1))),
       "Corruption : taille de propriété vide"},
  };
  for (const auto& c : cas) {
    TProprietes p;
    try {
      Lire(c.octets, p);
      ADD_FAILURE() << c.cas;
    } catch (const EExceptionSauvegardeurTLV& e) {
      EXPECT_STREQ(e.what(), c.message) << c.cas;
    }
  }
  // Short streams, and lengths beyond what remains, never read past the end.
  for (const std::string& court : {std::string("TLV"), Flux(2, Entree("a", tvInteger, Brut(int32_t(1)))),
                                   Flux(1, Brut(int32_t(1000000)) + "a"),
                                   Flux(1, Brut(int32_t(1)) + "s" + char(tvBlob) + Brut(int32_t(2000000000)))}) {
    // In turn: a cut mark, a second entry that is missing, a name longer than the stream, and a
    // blob of 2000000000 bytes with no content.
    TProprietes p;
    EXPECT_THROW(Lire(court, p), EReadError);
  }
  // Nesting without end.
  std::string profond;
  // The data also stops after the thousandth level, but the exception expected is not the
  // EReadError of the short streams: the depth has to be refused before the bytes run out.
  for (int i = 0; i < 1000; ++i) profond += "TLVtlv" + Brut(int32_t(1)) + Brut(int32_t(1)) + "a" + char(tvProprietes);
  TProprietes p;
  EXPECT_THROW(Lire(profond, p), EExceptionSauvegardeurTLV);

  // The writer refuses an empty name as the reader does, so it cannot produce a stream that would
  // fail to load.
  TProprietes nomVide;
  nomVide.AjouterValeur("", ValeurPropDepuisInteger(1));
  TMemoryStream f;
  EXPECT_THROW(TSauvegardeurTLV::EcrireTLV(&nomVide, f), EExceptionSauvegardeurTLV);
}

TEST(SauvegardeurTLV, EnumerationValuesAsText) {
  static constexpr const char* Noms[] = {"Premier", "Deuxieme", "Troisieme"};
  const TInfoType enumere{tkEnumeration, "TypeRang", Noms};
  const TInfoType ensemble{tkSet, "TypeRangs", {}, &enumere};
  std::string t;
  // The value is an index into Noms, counted from 0.
  uint8_t valeur = 1;
  TSauvegardeurTLV::TexteValeurType(&valeur, &enumere, t);
  EXPECT_EQ(t, "Deuxieme");
  // Bit n stands for the name at index n: bits 0 and 2 give the first and third names. The set
  // finds them through its link to the enumeration's type.
  uint8_t membres = 0b101;
  TSauvegardeurTLV::TexteValeurType(&membres, &ensemble, t);
  EXPECT_EQ(t, "[Premier, Troisieme]");
  membres = 0;
  TSauvegardeurTLV::TexteValeurType(&membres, &ensemble, t);
  EXPECT_EQ(t, "[]");
  const TInfoType entier{tkInteger, "Integer", {}, nullptr};
  TSauvegardeurTLV::TexteValeurType(&valeur, &entier, t);
  EXPECT_EQ(t, "Unknown type");
  // The text still holds "Unknown type" here, so a null type must empty it, not just leave it
  // alone.
  TSauvegardeurTLV::TexteValeurType(&valeur, nullptr, t);
  EXPECT_EQ(t, "");
}

}  // namespace
}  // namespace vt
