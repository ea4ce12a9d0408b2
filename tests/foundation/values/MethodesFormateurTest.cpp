// The per-type methods' trace text and formatter operations.

#include <gtest/gtest.h>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/values/Methodes.h"
#include "foundation/values/Parametres.h"

namespace vt {
namespace {

TEST(MethodesFormateur, TraceTextOfValues) {
  TCustomTraceur t;
  // Builds the expected block for a value traced at level 0: label, line break, value, line break,
  // with no indentation.
  auto bloc = [](const char* libelle, const char* valeur) {
    return std::string(libelle) + "\r\nValeur = " + valeur + "\r\n";
  };
  EXPECT_EQ(TMethodesBooleen::EnTexte(true, 0, &t), bloc("BOOLEAN", "TRUE"));
  EXPECT_EQ(TMethodesCardinal::EnTexte(4294967295u, 0, &t), bloc("CARDINAL", "4294967295"));
  EXPECT_EQ(TMethodesInteger::EnTexte(-3, 0, &t), bloc("INTEGER", "-3"));
  // The trace writes a decimal comma, whatever the form of the C++ literal.
  EXPECT_EQ(TMethodesReal::EnTexte(1.5, 0, &t), bloc("REAL", "1,5"));
  // 25/12/2024 is day 45651; the time is left out at midnight.
  EXPECT_EQ(TMethodesDateTime::EnTexte(45651.5625, 0, &t), bloc("TDateTime", "25/12/2024 13:30:00"));
  // A whole number has no time part. The .5625 above gives 0.5625 x 24 = 13.5 hours, hence
  // 13:30:00.
  EXPECT_EQ(TMethodesDateTime::EnTexte(45651.0, 0, &t), bloc("TDateTime", "25/12/2024"));
  EXPECT_EQ(TMethodesWideString::EnTexte(u"Été", 0, &t), bloc("WideString", "Été"));
  EXPECT_EQ(TMethodesClass::EnTexte(&TObject::ReferenceClasse(), 0, &t), bloc("TClass", "TObject"));
}

TEST(MethodesFormateur, TraceTextOfObjects) {
  TCustomTraceur t;
  // A null object still gets a full block, with its address as eight hexadecimal zeros and NIL in
  // place of contents.
  EXPECT_EQ(TMethodesObject::EnTexte(nullptr, 0, &t), "TOBJECT\r\nValeur = $00000000\r\nNIL\r\n");
  TObject* simple = Nouveau<TObject>();
  // The text of a live object may hold an address that changes from run to run, so the test looks
  // for a fragment instead of comparing the whole.
  EXPECT_NE(TMethodesObject::EnTexte(simple, 0, &t).find("\r\nObjet non traçable\r\n"), std::string::npos);
  Detruire(simple);
  // A traceable object writes its own block.
  TParametreInteger* p = TParametreInteger::CreateNomme("", false);
  const std::string texte = TMethodesObject::EnTexte(p, 0, &t);
  EXPECT_NE(texte.find("\r\nTParametreInteger\r\n"), std::string::npos) << texte;
  IPtr<IInterface> i(p->Identite());
  EXPECT_EQ(TMethodesInterface::EnTexte(i, 0, &t).rfind("IINTERFACE\r\n", 0), 0u);
  // The interface reference must be dropped before its object is destroyed, or the smart pointer
  // would later release a dead object.
  i.reset();
  Detruire(p);
}

TEST(MethodesFormateur, ValuesTravelThroughFormatters) {
  auto* f = Nouveau<TBinaryFormatter>();
  EXPECT_EQ(TMethodesSingle::Ecrire(0.1f, f), 8);  // widened to a double
  TMethodesString::Ecrire("àé", f);
  TMethodesWideString::Ecrire(u"\u20AC", f);
  TMethodesClass::Ecrire(&TObject::ReferenceClasse(), f);
  TMethodesDateTime::Ecrire(45651.5, f);
  // Writes and reads share one position, so the stream is rewound, and the reads below must follow
  // the order of the writes.
  f->Flux()->SetPosition(0);
  // Widening a float to a double loses nothing, so narrowing it back gives exactly 0.1f.
  EXPECT_EQ(TMethodesSingle::Lire(f), 0.1f);
  EXPECT_EQ(TMethodesString::Lire(f), "àé");
  EXPECT_EQ(TMethodesWideString::Lire(f), u"\u20AC");
  EXPECT_EQ(TMethodesClass::Lire(f), &TObject::ReferenceClasse());
  EXPECT_EQ(TMethodesDateTime::Lire(f), 45651.5);
  // The five values written have all been read by now, and a further read yields 0 instead of
  // throwing.
  EXPECT_EQ(TMethodesInteger::Lire(f), 0);  // past the end: the empty value
  Detruire(f);
}

}  // namespace
}  // namespace vt
