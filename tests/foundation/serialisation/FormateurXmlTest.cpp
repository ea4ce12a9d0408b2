/*
 * Checks the XML formatter, which writes the declaration when it is built, turns blocks into
 * nested elements and values into their escaped text. Closing tags must match opened ones. Its
 * read methods work on an empty text: a string comes out empty, while the other types tested raise
 * a conversion error.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/FormateurXml.h"

namespace vt {
namespace {

// Cuts off the 38 bytes of the declaration so that tests compare only what they wrote. The cast
// needs a formatter working on a TMemoryStream.
std::string Contenu(TFormateurXml& f) {
  return static_cast<TMemoryStream*>(f.Flux())->Octets().substr(TFormateurXml::DeclarationXml.size());
}

TEST(FormateurXml, DeclarationAndHeader) {
  std::unique_ptr<TFormateurXml> f(Nouveau<TFormateurXml>());
  EXPECT_EQ(static_cast<TMemoryStream*>(f->Flux())->Octets(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  EXPECT_EQ(TFormateurXml::DeclarationXml.size(), 38u);
  TMemoryStream flux;
  // The second argument is written right after the declaration, as it stands and without escaping.
  std::unique_ptr<TFormateurXml> g(Nouveau<TFormateurXml>(&flux, "<!-- trace -->"));
  EXPECT_EQ(flux.Octets(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- trace -->");
}

TEST(FormateurXml, BlocksAndValues) {
  std::unique_ptr<TFormateurXml> f(Nouveau<TFormateurXml>());
  f->OuvrirBloc("Proxies");
  f->OuvrirBloc("Proxy");
  f->EcrireString("a<b");
  f->FermerBloc();
  f->FermerBloc();
  EXPECT_EQ(Contenu(*f), "<Proxies><Proxy>a&lt;b</Proxy></Proxies>");
  try {
    f->FermerBloc();
    // Reached only if nothing was raised; FAIL leaves the test by returning, so the handler below
    // does not swallow it.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Des balises XML ouvrantes et fermantes ne concordent pas.");
  }

  std::unique_ptr<TFormateurXml> v(Nouveau<TFormateurXml>());
  v->EcrireInteger(-5);
  v->EcrireBoolean(true);
  v->EcrireDouble(0.5);
  v->EcrireCardinal(4000000000u);
  v->EcrireChar('\xE9');
  v->EcrireString("\"x\" & y");
  // Values follow each other without a separator: -5, true, 0.5 and 4000000000 run together. The
  // character 0xE9 comes out as UTF-8, and quotes stay as they are in element text.
  EXPECT_EQ(Contenu(*v), "-5true0.54000000000é\"x\" &amp; y");
  std::unique_ptr<TFormateurXml> w(Nouveau<TFormateurXml>());
  w->EcrireWideString(u"\u00E9");
  EXPECT_EQ(Contenu(*w), "\xC3\xA9");
}

TEST(FormateurXml, ReadingWorksOnAnEmptyText) {
  std::unique_ptr<TFormateurXml> f(Nouveau<TFormateurXml>());
  std::string s = "x";
  EXPECT_EQ(f->LireString(s), 0);
  EXPECT_EQ(s, "");
  bool b;
  try {
    f->LireBoolean(b);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'' n'est pas une valeur booléenne");
  }
  char c;
  int32_t i;
  double d;
  EXPECT_THROW(f->LireChar(c), EConvertError);
  EXPECT_THROW(f->LireInteger(i), EConvertError);
  EXPECT_THROW(f->LireDouble(d), EConvertError);
}

}  // namespace
}  // namespace vt
