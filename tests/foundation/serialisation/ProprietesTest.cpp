/*
 * Checks a tree of typed properties addressed by dotted, case-insensitive paths, then its XML
 * form. Reads with a default fall back on it only when the name is absent; a wrong type or a path
 * through a plain value raises. Further tests cover enumeration, exchange with variables,
 * extraction, cloning and equality. The XML tests save a tree, load it into another one and
 * compare the texts.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "foundation/serialisation/Proprietes.h"

namespace vt {
namespace {

// E is named by the caller because only that type is caught: an error of another class escapes and
// fails the test instead of passing for the expected one.
template <class E, class F>
std::string MessageDe(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "(pas d'erreur)";
}

std::string EnXml(const TProprietes& p) {
  pugi::xml_document doc;
  TSauvegardeurXML::Sauvegarder(p, doc.append_child("Options"));
  std::ostringstream s;
  // Raw output without a declaration, so the result can be compared as one exact string.
  doc.save(s, "", pugi::format_raw | pugi::format_no_declaration);
  return s.str();
}

TEST(Proprietes, PathsCreateSubTreesAndIgnoreCase) {
  TProprietes p;
  p.AjouterValeur("OptionsReport.CiblePDF", ValeurPropDepuisBoolean(true));
  EXPECT_TRUE(p.Existe("optionsreport.ciblepdf"));
  EXPECT_TRUE(p.LireBoolean("OptionsReport.CiblePDF", false));
  // Only the direct children count: the sub-tree OptionsReport, not the value inside it.
  EXPECT_EQ(p.NombreProprietes(), 1);
  // AjouterValeur refuses a name that exists, while DefinirValeur replaces its value.
  EXPECT_THROW(p.AjouterValeur("OptionsReport.CiblePDF", ValeurPropDepuisBoolean(false)), EListError);
  p.DefinirValeur("OptionsReport.CiblePDF", ValeurPropDepuisBoolean(false));
  EXPECT_FALSE(p.LireBoolean("OptionsReport.CiblePDF", true));
  // A path ending with a dot addresses the name before it.
  EXPECT_TRUE(p.Existe("OptionsReport."));
  EXPECT_EQ(p.LireInteger("absent", 7), 7);

  // An integer has no children, so a path that goes on below it is invalid for reading and adding
  // alike. Existe answers false for the same path instead of raising.
  p.AjouterValeur("a", ValeurPropDepuisInteger(3));
  TypeValeurProp v;
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.Chercher("a.b", v); }),
            "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)");
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([&] { p.AjouterValeur("a.b", ValeurPropDepuisInteger(1)); }),
            "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)");
  EXPECT_FALSE(p.Existe("a.b"));
  EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>([] { SeparerChemin(".a"); }),
            "Séparateur \".\" mal placé dans \".a\"");
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { p.LireValeur("x.y", v); }), "Propriété non trouvée : x.y");
  EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] {
              std::string n;
              // The tree holds OptionsReport and a, at indexes 0 and 1, so 2 is the first index
              // out of range.
              p.ProprieteA(2, n, v);
            }),
            "Index propriété hors limites (2)");
  EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([] { ValeurPropVersString(ValeurPropDepuisInteger(1)); }),
            "Type mismatch : 4 attendu 0 trouvé");
  // The default does not hide a type error: "a" exists but is an integer.
  EXPECT_THROW(p.LireString("a", ""), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, EnumerationIsDepthFirstInNameOrder) {
  TProprietes p;
  p.AjouterValeur("x", ValeurPropDepuisInteger(1));
  p.AjouterValeur("s.z", ValeurPropDepuisInteger(3));
  p.AjouterValeur("s.y", ValeurPropDepuisInteger(2));
  // An empty sub-tree has no leaf to offer, so "vide" does not appear in the enumeration.
  p.AjouterValeur("vide", ValeurPropDepuisProprietes(Nouveau<TProprietes>()));
  std::unique_ptr<TProprietes::TEnumerateurProprietes> e(p.Enumerateur());
  std::string noms;
  TProprietes::TypeCoupleEnumere c;
  while (e->Suivant()) {
    e->Courant(c);
    noms += c.nom + "=" + std::to_string(c.valeur.entier) + " ";
  }
  // Names come sorted, not in order of insertion, and a leaf carries its full path; the sub-tree s
  // itself is not listed.
  EXPECT_EQ(noms, "s.y=2 s.z=3 x=1 ");
}

TEST(Proprietes, ExchangeExtractAndClone) {
  TProprietes p;
  int32_t n = 5;
  std::string t = "texte";
  uint8_t octet = 200;
  uint8_t ensemble[2] = {0x05, 0x80};
  // The last argument gives the direction: 1 puts the variable into the tree, 0 fills the variable
  // from it. One call can thus serve both loading and saving.
  p.EchangerInteger("g.n", n, 1);
  p.EchangerString("g.t", t, 1);
  p.EchangerOctet("o", octet, 1);
  p.EchangerEnsemble("e", ensemble, 1, 2);
  int32_t lu = 0;
  std::string tl;
  uint8_t ol = 0, el[2] = {};
  p.EchangerInteger("g.n", lu, 0);
  p.EchangerString("g.t", tl, 0);
  p.EchangerOctet("o", ol, 0);
  p.EchangerEnsemble("e", el, 0, 2);
  // An absent name leaves the variable alone: lu still holds the 5 read above.
  p.EchangerInteger("absent", lu, 0);
  EXPECT_EQ(lu, 5);
  EXPECT_EQ(tl, "texte");
  EXPECT_EQ(ol, 200);
  EXPECT_EQ(el[0], 0x05);
  EXPECT_EQ(el[1], 0x80);

  const char octets[] = {'\x01', '\x00', '\x02'};
  // The zero in the middle shows that a blob goes by its length and does not stop at a null
  // character.
  p.Placer("b", TProprietes::TValeurProp::CreateBlob(octets, 3), false);
  std::unique_ptr<TProprietes> clone(p.Cloner());
  // Changing the original after the copy must not reach the clone, which still has the three first
  // bytes.
  p.DefinirValeur("b", ValeurPropDepuisBlob("zz", 2));
  EXPECT_EQ(clone->LireInteger("g.n", 0), 5);
  TypeValeurProp b;
  ASSERT_TRUE(clone->Chercher("b", b));
  EXPECT_EQ(b.blob, std::string(octets, 3));

  // Extraire takes the sub-tree out of p and hands it to the caller, who must free it.
  std::unique_ptr<TProprietes> g(p.Extraire("g"));
  ASSERT_TRUE(g);
  EXPECT_EQ(g->LireString("t", ""), "texte");
  EXPECT_FALSE(p.Existe("g"));
  // "o" is a plain value, so there is no sub-tree to answer, yet the property is removed all the
  // same. A nil answer therefore does not mean that nothing changed.
  EXPECT_EQ(p.Extraire("o"), nullptr);
  EXPECT_FALSE(p.Existe("o"));
  EXPECT_EQ(p.Extraire("absent"), nullptr);
}

TEST(Proprietes, EqualValues) {
  EXPECT_TRUE(ValeursEgales(ValeurPropDepuisString("é"), ValeurPropDepuisString("é")));
  // The kind counts as well as the number: integer 1 is not cardinal 1.
  EXPECT_FALSE(ValeursEgales(ValeurPropDepuisInteger(1), ValeurPropDepuisCardinal(1)));
  TProprietes a, b;
  EXPECT_TRUE(ValeursEgales(ValeurPropDepuisProprietes(&a), ValeurPropDepuisProprietes(&a)));
  // Sub-trees are compared by identity, not by content: both are empty and still differ.
  EXPECT_FALSE(ValeursEgales(ValeurPropDepuisProprietes(&a), ValeurPropDepuisProprietes(&b)));
  EXPECT_FALSE(ValeursEgales(ValeurPropDepuisBlob("ab", 2), ValeurPropDepuisBlob("ab", 1)));
}

TEST(SauvegardeurXML, ElementsOfEveryKindRoundTrip) {
  TProprietes p;
  p.AjouterValeur("n", ValeurPropDepuisInteger(5));
  p.AjouterValeur("s", ValeurPropDepuisString("a<b"));
  // Numbers go into a val attribute, whereas a string becomes the element's text, where "<" is
  // escaped.
  EXPECT_EQ(EnXml(p), "<Options><Integer nom=\"n\" val=\"5\"/><String nom=\"s\">a&lt;b</String></Options>");

  p.AjouterValeur("c", ValeurPropDepuisCardinal(4000000000u));
  p.AjouterValeur("i64", ValeurPropDepuisInt64(-9000000000LL));
  p.AjouterValeur("x", ValeurPropDepuisExtended(0.1L));
  p.AjouterValeur("vrai", ValeurPropDepuisBoolean(true));
  p.AjouterValeur("faux", ValeurPropDepuisBoolean(false));
  p.AjouterValeur("d", ValeurPropDepuisDateTime(46000.75));
  p.AjouterValeur("vide", ValeurPropDepuisString(""));
  uint8_t e[32] = {0x81, 0, 0xFF};
  p.AjouterEnsemble("sous.e", e, 32);
  // The length is given because the first byte is zero, which would end an ordinary C string at
  // once.
  p.Placer("sous.b", TProprietes::TValeurProp::CreateBlob("\x00\xAB", 2), false);
  std::string xml = EnXml(p);
  // True is written as -1; on loading, other non-zero numbers count as true too.
  EXPECT_NE(xml.find("<Boolean nom=\"vrai\" val=\"-1\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<Extended nom=\"x\" val=\"0.1\"/>"), std::string::npos);
  EXPECT_NE(xml.find("<Blob nom=\"b\">00AB</Blob>"), std::string::npos);

  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(xml.c_str()));
  TProprietes relu;
  // Charger replaces the content of the tree: this earlier property must be gone afterwards.
  relu.AjouterValeur("ancienne", ValeurPropDepuisInteger(1));
  TSauvegardeurXML::Charger(relu, doc.child("Options"));
  EXPECT_FALSE(relu.Existe("ancienne"));
  // Saving the loaded tree again and comparing the texts checks the kinds, names and values
  // together.
  EXPECT_EQ(EnXml(relu), xml);
  TypeValeurProp d;
  ASSERT_TRUE(relu.Chercher("d", d));
  EXPECT_EQ(d.genre, tvDateTime);
  // 46000.75 is exact in binary, so strict equality is fair after the trip through text.
  EXPECT_EQ(d.dateTime, 46000.75);
  EXPECT_EQ(relu.LireCardinal("c", 0), 4000000000u);
}

TEST(SauvegardeurXML, ErrorsKeepWhatWasRead) {
  // In each case a valid "a" comes before the faulty "b".
  struct {
    const char* xml;
    const char* message;
  } cas[] = {
      {"<O><Integer nom=\"a\" val=\"1\"/><Float nom=\"b\" val=\"1\"/></O>", "Tag de type inconnu : Float"},
      {"<O><Integer nom=\"a\" val=\"1\"/><Integer nom=\"b\" val=\"x\"/></O>", "'x' n'est pas une valeur entière valide"},
      {"<O><Integer nom=\"a\" val=\"1\"/><Integer nom=\"b\"/></O>", "'' n'est pas une valeur entière valide"},
      {"<O><Integer nom=\"a\" val=\"1\"/><Boolean nom=\"b\" val=\"peut-être\"/></O>",
       "'peut-être' n'est pas une valeur booléenne valide"},
  };
  for (const auto& c : cas) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(c.xml));
    TProprietes p;
    EXPECT_EQ(MessageDe<Exception>([&] { TSauvegardeurXML::Charger(p, doc.child("O")); }), c.message);
    // Loading stops at the error without undoing anything, so a caller that catches it holds a
    // partly filled tree.
    EXPECT_EQ(p.LireInteger("a", 0), 1);
  }
  pugi::xml_document doc;
  // Looser forms that must load: TRUE in capitals, 2 for true, and a tag with a namespace prefix,
  // which pugixml leaves in the name and the loader has to see past.
  doc.load_string("<O><Boolean nom=\"a\" val=\"TRUE\"/><Boolean nom=\"b\" val=\"2\"/><x:Int64 nom=\"c\" val=\"-3\"/></O>");
  TProprietes p;
  TSauvegardeurXML::Charger(p, doc.child("O"));
  EXPECT_TRUE(p.LireBoolean("a", false));
  EXPECT_TRUE(p.LireBoolean("b", false));
  EXPECT_TRUE(p.Existe("c"));
  // Very large and very small numbers take the exponent form, with no plus sign and no padding
  // zeros.
  EXPECT_EQ(TexteReelGeneral(1e20L), "1E20");
  EXPECT_EQ(TexteReelGeneral(1.5e-7L), "1.5E-7");
}

}  // namespace
}  // namespace vt
