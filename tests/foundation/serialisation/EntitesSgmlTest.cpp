/*
 * Checks the SGML, XML and HTML entity tables and the conversions built on them: named to numeric
 * forms and back, escaping, and text held as UTF-8 but read or written in a code page. The last
 * test covers the XML helper, which reports failures as result objects instead of raising them.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/serialisation/EntitesSgml.h"

namespace vt {
namespace {

// The text answered when nothing is raised equals no expected message, so a missing error fails
// the comparison. Exceptions other than EConvertError pass through.
std::string MessageDe(auto&& f) {
  try {
    f();
  } catch (const EConvertError& e) {
    return e.what();
  }
  return "(pas d'erreur)";
}

TEST(EntitesSgml, Tables) {
  EXPECT_EQ(TEntitesSgml().Nombre(), 4);
  EXPECT_EQ(TEntitesXml().Nombre(), 5);
  EXPECT_EQ(EntitesHtml().Nombre(), 252);
  // Same address twice: the HTML table is one shared object, not a copy made for each call.
  EXPECT_EQ(&EntitesHtml(), &EntitesHtml());
  uint32_t code = 0;
  ASSERT_TRUE(EntitesHtml().CodePoint("&euro;", code));
  EXPECT_EQ(code, 8364u);
  EXPECT_EQ(*EntitesHtml().Entite(338), "&OElig;");
  EXPECT_EQ(EntitesHtml().Entite(39), nullptr);
}

TEST(EntitesSgml, NumericAndNamedForms) {
  const TEntitesHtml& html = EntitesHtml();
  EXPECT_EQ(html.VersNumeriques("caf&eacute; &#38; &lt;"), "caf&#233; &#38; &#60;");
  // Hexadecimal is accepted on input: 3C is 60, the code of "<". A number without a name in the
  // table, such as 1234, stays numeric.
  EXPECT_EQ(html.VersNommees("caf&#233; &#x3C; &#1234;"), "caf&eacute; &lt; &#1234;");
  EXPECT_EQ(MessageDe([&] { html.VersNumeriques("x &inconnue; y"); }), "L'entité '&inconnue;' est inconnue");
  // Positions in messages count from 1: the "&" is the third character of "a & b".
  EXPECT_EQ(MessageDe([&] { html.VersNumeriques("a & b"); }),
            "Une entité n'est pas terminée dans la chaîne 'a & b' à la position 3");
  EXPECT_EQ(MessageDe([&] { html.VersNumeriques("&#70000;"); }),
            "L'entité '&#70000;' est invalide, chaîne '&#70000;', position 1");
  EXPECT_EQ(MessageDe([&] { html.VersNommees("a&#x;"); }), "L'entité '&#x;' est invalide, chaîne 'a&#x;', position 2");
  // The apostrophe entity belongs to the five of XML, not to the four of TEntitesSgml.
  EXPECT_EQ(MessageDe([&] { TEntitesSgml().VersNumeriques("&apos;"); }), "L'entité '&apos;' est inconnue");
}

TEST(EntitesSgml, EscapingAndUnescaping) {
  // The second argument decides whether double quotes are escaped as well.
  EXPECT_EQ(Echapper("a<b & \"c\">", false), "a&lt;b &amp; \"c\"&gt;");
  EXPECT_EQ(Echapper("\"", true), "&quot;");
  EXPECT_EQ(Desechapper("&amp;lt;"), "&lt;");  // one pass: never decoded twice
  // Desechapper leaves what it does not decode, here the apostrophe entity and a lone "&", where
  // VersNumeriques would raise.
  EXPECT_EQ(Desechapper("&apos;&quot;&gt;&"), "&apos;\">&");
}

TEST(EntitesSgml, TextNodeEscapesAndConverts) {
  TEntitesXml xml;
  TNoeudTexteSgml n(xml, false);
  // SetTexte takes raw text and escapes it. The Get methods answer the escaped form, the Decode
  // ones the raw text.
  n.SetTexte(1252, "a<b & c");
  EXPECT_EQ(n.GetUtf8(), "a&lt;b &amp; c");
  TNoeudTexteSgml g(xml, true);
  g.SetUtf8("dit \"é\"");
  EXPECT_EQ(g.GetUtf8(), "dit &quot;é&quot;");
  EXPECT_EQ(g.GetTexte(1252), "dit &quot;\xE9&quot;");
  EXPECT_EQ(g.Utf8Decode(), "dit \"é\"");
  EXPECT_EQ(g.TexteDecode(1252), "dit \"\xE9\"");
}

TEST(EntitesSgml, FragmentWritesWhatTheCodePageLacksAsEntities) {
  TFragmentSgml f(EntitesHtml());
  // A fragment takes text that is already marked up: the accented letters are decoded, but the
  // escaped ampersand stays escaped.
  f.SetTexte(1252, "caf&eacute; &amp; th&eacute;");
  EXPECT_EQ(f.GetUtf8(), "café &amp; thé");
  // Code page 1251 is Cyrillic and has no "é", so the letter comes back as its named entity.
  EXPECT_EQ(f.GetTexte(1251), "caf&eacute; &amp; th&eacute;");
  EXPECT_EQ(f.GetTexte(1252), "caf\xE9 &amp; th\xE9");
  // No name in the table: a numeric entity.
  TEntitesXml xml;
  TFragmentSgml x(xml);
  x.SetUtf8("€ Ж");
  EXPECT_EQ(x.GetTexte(850), "&#8364; &#1046;");
  // Code page 1252 has the euro sign, at 0x80, but no Cyrillic letter; 850 has neither.
  EXPECT_EQ(x.GetTexte(1252), "\x80 &#1046;");
}

TEST(UtilitaireXML, BuildsDocumentsAndAnswersFailuresAsResults) {
  std::unique_ptr<pugi::xml_document> doc;
  // Success is a nil result, hence EXPECT_FALSE on the calls that must work.
  EXPECT_FALSE(TUtilitaireXML::CreerDocument(doc));
  pugi::xml_node racine, n;
  EXPECT_FALSE(TUtilitaireXML::InitialiserDocument(*doc, "Options", racine));
  EXPECT_FALSE(TUtilitaireXML::AjouterNoeud(racine, "Groupe", n));
  EXPECT_FALSE(TUtilitaireXML::AjouterElement(n, "Nom", "a<b"));
  std::ostringstream s;
  doc->save(s, "", pugi::format_raw);
  EXPECT_EQ(s.str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Options><Groupe><Nom>a&lt;b</Nom></Groupe></Options>");

  pugi::xml_node mauvais;
  // An XML name cannot start with a digit. The failure comes back as a result, and the node passed
  // in stays empty.
  IPtr<IResultat> echec = TUtilitaireXML::AjouterNoeud(racine, "1mauvais", mauvais);
  ASSERT_TRUE(echec);
  EXPECT_TRUE(echec->EstErreur());
  EXPECT_EQ(echec->Message(), "L'ajout du noeud 1mauvais à échoué");
  auto* statut = dynamic_cast<TErreurStatut*>(echec.get());
  ASSERT_NE(statut, nullptr);
  EXPECT_EQ(statut->Statut, 68u);
  EXPECT_FALSE(mauvais);
  EXPECT_TRUE(TUtilitaireXML::AjouterElement(racine, "a b", "x"));
}

}  // namespace
}  // namespace vt
