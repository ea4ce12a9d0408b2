/*
 * Writes dictionaries of named streams with a binary formatter, reads them back and compares
 * names, contents and positions. The suite's parameter chooses between the plain formatter and the
 * one that writes sizes. Ecrit and Relu go through the object writer and reader, while the last
 * two tests call Ecrire and Lire on the dictionary itself, so that a read can start from one that
 * already holds entries.
 */
#include "services/impl/DictionnaireFlux.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"

namespace vt {
namespace {

TMemoryStream* FluxDe(std::string_view octets) { return new TMemoryStream(octets); }

// A name the dictionary does not hold gives a null stream, and the cast of null is null, so the
// comparison fails with the marker text instead of crashing the test.
std::string Contenu(TStream* flux) {
  auto* memoire = dynamic_cast<TMemoryStream*>(flux);
  return memoire ? memoire->Octets() : std::string("<pas un flux en memoire>");
}

// The bytes of a dictionary written whole, through the object writer.
std::string Ecrit(TDictionnaireFlux* d, bool avecTailles) {
  TBinaryFormatter* f = avecTailles ? Nouveau<TBinaryFormatterWithSize>() : Nouveau<TBinaryFormatter>();
  f->EcrireInstance(d, ClasseFormat<TFSComplet>());
  std::string octets = static_cast<TMemoryStream*>(f->TCustomFormatter::Flux())->Octets();
  Detruire(f);
  return octets;
}

// The caller destroys the dictionary returned. An object of another class is destroyed here and
// gives null, which the callers stop on with ASSERT_NE; a read error destroys the formatter first,
// then goes on to the caller.
TDictionnaireFlux* Relu(const std::string& octets, bool avecTailles) {
  auto* flux = new TMemoryStream(octets);
  TBinaryFormatter* f = avecTailles ? Nouveau<TBinaryFormatterWithSize>(flux, nullptr, true)
                                    : Nouveau<TBinaryFormatter>(flux, nullptr, true);
  TObject* lu = nullptr;
  try {
    lu = f->LireObjet(ClasseFormat<TFSComplet>());
  } catch (...) {
    Detruire(f);
    throw;
  }
  Detruire(f);
  auto* d = dynamic_cast<TDictionnaireFlux*>(lu);
  if (!d) Detruire(lu);
  return d;
}

class DictionnaireFlux : public ::testing::TestWithParam<bool> {
 protected:
  static void SetUpTestSuite() { TDictionnaireFlux::ReferenceClasse().CompleterMetaInfo(); }
};

TEST_P(DictionnaireFlux, RoundTripKeepsEveryStreamRewound) {
  auto* d = Nouveau<TDictionnaireFlux>();
  d->Association().Definir("zeta.txt", FluxDe("dernier"));
  // The explicit length keeps the leading zero byte, at which a string made from the bare literal
  // would end, so the contents are checked as bytes and not as text.
  d->Association().Definir("alpha.pdf", FluxDe(std::string("\0\x01\xFF octets", 9)));
  d->Association().Definir("vide", FluxDe(""));
  // The writer reads a stream from its start, wherever it was left.
  d->Flux("zeta.txt")->SetPosition(3);
  const std::string octets = Ecrit(d, GetParam());
  Detruire(d);

  TDictionnaireFlux* lu = Relu(octets, GetParam());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Association().NombreElements(), 3);
  EXPECT_EQ(Contenu(lu->Flux("zeta.txt")), "dernier");
  EXPECT_EQ(Contenu(lu->Flux("alpha.pdf")), std::string("\0\x01\xFF octets", 9));
  EXPECT_EQ(Contenu(lu->Flux("vide")), "");
  for (const char* nom : {"zeta.txt", "alpha.pdf", "vide"}) EXPECT_EQ(lu->Flux(nom)->Position(), 0) << nom;
  Detruire(lu);
}

TEST_P(DictionnaireFlux, EmptyDictionaryWritesItsCountAndReadsBackEmpty) {
  auto* d = Nouveau<TDictionnaireFlux>();
  const std::string octets = Ecrit(d, GetParam());
  Detruire(d);
  TDictionnaireFlux* lu = Relu(octets, GetParam());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->Association().NombreElements(), 0);
  Detruire(lu);
}

TEST_P(DictionnaireFlux, ReadingReplacesWhatTheDictionaryHeld) {
  auto* source = Nouveau<TDictionnaireFlux>();
  source->Association().Definir("nouveau", FluxDe("n"));
  auto* ecrivain = GetParam() ? Nouveau<TBinaryFormatterWithSize>() : Nouveau<TBinaryFormatter>();
  source->Ecrire(ecrivain, ClasseFormat<TFSComplet>());
  Detruire(source);

  auto* cible = Nouveau<TDictionnaireFlux>();
  cible->Association().Definir("ancien", FluxDe("a"));
  // "nouveau" is in both dictionaries with different contents: a merge would leave two entries,
  // and a read that skipped known names would keep "remplace".
  cible->Association().Definir("nouveau", FluxDe("remplace"));
  // One formatter serves both ways, so its stream must go back to the start: writing left it after
  // the last byte.
  ecrivain->TCustomFormatter::Flux()->SetPosition(0);
  cible->Lire(ecrivain, ClasseFormat<TFSComplet>());
  EXPECT_EQ(cible->Association().NombreElements(), 1);
  EXPECT_EQ(cible->Flux("ancien"), nullptr);
  EXPECT_EQ(Contenu(cible->Flux("nouveau")), "n");
  Detruire(cible);
  Detruire(ecrivain);
}

// Every cut of a valid stream, and a count far beyond the bytes, is refused
// with EReadError and leaves the dictionary empty rather than half-read.
TEST_P(DictionnaireFlux, TruncatedOrOversizedStreamIsRefused) {
  auto* d = Nouveau<TDictionnaireFlux>();
  d->Association().Definir("a", FluxDe("contenu"));
  d->Association().Definir("b", FluxDe("autre contenu"));
  auto* ecrivain = GetParam() ? Nouveau<TBinaryFormatterWithSize>() : Nouveau<TBinaryFormatter>();
  d->Ecrire(ecrivain, ClasseFormat<TFSComplet>());
  const std::string entier = static_cast<TMemoryStream*>(ecrivain->TCustomFormatter::Flux())->Octets();
  Detruire(ecrivain);

  std::vector<std::string> mauvais;
  for (size_t n = 0; n < entier.size(); ++n) mauvais.push_back(entier.substr(0, n));
  // The collect flag, then a count of two thousand million entries.
  std::string compteEnorme = entier.substr(0, GetParam() ? 5 : 1);
  if (GetParam()) compteEnorme += std::string("\x04\0\0\0", 4);
  // FF FF FF 7F is 2147483647 in little-endian order, with only 16 bytes behind it. With sizes,
  // the count is preceded by its own length, 4, and the valid prefix kept is five bytes rather
  // than one.
  compteEnorme += std::string("\xFF\xFF\xFF\x7F", 4) + std::string(16, 'x');
  mauvais.push_back(compteEnorme);

  for (const std::string& octets : mauvais) {
    // An entry is put back before each attempt; otherwise the dictionary would already be empty
    // from the previous failure and the count of 0 would prove nothing.
    d->Association().Definir("reste", FluxDe("r"));
    auto* f = GetParam() ? Nouveau<TBinaryFormatterWithSize>(new TMemoryStream(octets), nullptr, true)
                         : Nouveau<TBinaryFormatter>(new TMemoryStream(octets), nullptr, true);
    EXPECT_THROW(d->Lire(f, ClasseFormat<TFSComplet>()), EReadError) << octets.size() << " octets";
    EXPECT_EQ(d->Association().NombreElements(), 0) << octets.size() << " octets";
    Detruire(f);
  }
  Detruire(d);
}

INSTANTIATE_TEST_SUITE_P(Formateurs, DictionnaireFlux, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "AvecTailles" : "Simple"; });

}  // namespace
}  // namespace vt
