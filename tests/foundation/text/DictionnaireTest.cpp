#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Dictionnaire.h"

namespace vt {

VT_TEXTE(DictionnaireTest_RS_Html, "a < b & \"c\"")
VT_TEXTE(DictionnaireTest_RS_Motif, "%s : %d")
VT_TEXTE(DictionnaireTest_RS_Echappe, "a\\b \"c\"\r\nd\ne\tf")

namespace {

std::vector<std::pair<std::string, std::string>> Entrees(std::string_view chaines) {
  std::vector<std::pair<std::string, std::string>> r;
  TDictionnaire::ParcourirChaines(chaines, [&](std::string&& c, std::string&& t) { r.emplace_back(c, t); });
  return r;
}

std::string TexteCle(const TTableTraductions& t, std::string_view cle) {
  const TypeTraduction* e = t.ChercherCle(cle);
  return e ? e->texte->GetUtf8() : "(absente)";
}

// A language module written to a file of its own.
std::string EcrireModule(const std::string& nom, const std::string& contenu) {
  auto chemin = std::filesystem::temp_directory_path() / ("vt_dictionnaire_" + std::to_string(::getpid()) + nom);
  std::ofstream(chemin, std::ios::binary) << contenu;
  return chemin.string();
}

TEST(Dictionnaire, ReadsChainesEntries) {
  auto e = Entrees(
      "<?xml version=\"1.0\"?>\n<chaines><!-- texts -->\n"
      "<chaine cle=\"Un\">premier\nligne</chaine>\n"
      "<chaine cle=\"Deux \">a &lt;b&gt; &amp;amp; &quot;c&quot; &apos;</chaine>\n"
      "<chaine cle=\"a&amp;b\"></chaine>\n"
      "<chaine cle=\"Abimee\">sans fin");
  ASSERT_EQ(e.size(), 3u);  // the damaged last entry ends the reading
  EXPECT_EQ(e[0], (std::pair<std::string, std::string>{"Un", "premier\r\nligne"}));
  EXPECT_EQ(e[1], (std::pair<std::string, std::string>{"Deux ", "a <b> &amp; \"c\" &apos;"}));
  EXPECT_EQ(e[2], (std::pair<std::string, std::string>{"a&b", ""}));
}

TEST(Dictionnaire, KeysIgnoreCaseFirstLoadedWinsSpacesCount) {
  TTableTraductions t;
  auto module = ChargerModuleDonnees(EcrireModule("casse.lng",
      "<chaine cle=\"Cle\">premier</chaine><chaine cle=\"CLE\">second</chaine>"
      "<chaine cle=\"Espace \">x</chaine>"));
  EXPECT_EQ(TDictionnaire::ChargerChaines(module, t), 3);
  EXPECT_EQ(TexteCle(t, "cle"), "premier");
  EXPECT_EQ(TexteCle(t, "Espace"), "(absente)");
  EXPECT_EQ(TexteCle(t, "espace "), "x");
  LibererModule(module);
}

// Keys are found through a hash of their folded form: the same answers as
// the comparison without case (accents count, case and ligatures do not),
// the first entry of equal keys, and every change of the table seen.
TEST(Dictionnaire, KeyLookupsFollowTheComparisonWithoutCase) {
  TTableTraductions t;
  const std::vector<std::string> cles = {"Élève", "ELEVE", "élève", "Eleve", "Œuvre", "Straße", "Ça va", "été ",
                                         "Cle", "CLÉ", "clé"};
  for (const std::string& c : cles) {
    TypeTraduction e;
    e.cle = c;
    e.texte = Nouveau<TChaineUnicode>();
    e.texte->SetUtf8(c);
    t.Ajouter(e);
  }
  // The oracle: the first entry, by number, that the comparison finds equal.
  const auto attendu = [&](std::string_view cle) -> std::string {
    for (uint32_t n = 1; n <= t.PlusGrandNumero(); ++n)
      if (t.EstValide(n) && ComparerTexteSansCasse(t.Enregistrement(n).cle, cle) == 0)
        return t.Enregistrement(n).texte->GetUtf8();
    return "(absente)";
  };
  const std::vector<std::string> questions = {"élève", "ÉLÈVE", "ÉLÉVE", "eleve", "ELEVE", "oeuvre", "OEUVRE",
                                              "œuvre", "strasse", "STRASSE", "ça va", "ÇA VA", "ca va", "ÉTÉ ",
                                              "été", "cle", "CLE", "clé", "CLÉ", "clè", "", "x"};
  for (const std::string& q : questions) EXPECT_EQ(TexteCle(t, q), attendu(q)) << q;
  EXPECT_EQ(TexteCle(t, "ÉLÈVE"), "Élève");
  EXPECT_EQ(TexteCle(t, "ELEVE"), "ELEVE");
  EXPECT_EQ(TexteCle(t, "OEUVRE"), "Œuvre");
  EXPECT_EQ(TexteCle(t, "clé"), "CLÉ");

  // Removed, changed and added entries are seen at the next lookup.
  uint32_t n = 0;
  ASSERT_NE(t.ChercherCle("clé", &n), nullptr);
  ASSERT_TRUE(t.Supprimer(n));
  EXPECT_EQ(TexteCle(t, "CLÉ"), "clé");
  ASSERT_NE(t.ChercherCle("eleve", &n), nullptr);
  TypeTraduction modifiee = t.Enregistrement(n);
  modifiee.cle = "Élevage";
  ASSERT_TRUE(t.Modifier(n, modifiee));
  EXPECT_EQ(TexteCle(t, "eleve"), "Eleve");
  EXPECT_EQ(TexteCle(t, "ÉLEVAGE"), "ELEVE");
  TypeTraduction nouvelle;
  nouvelle.cle = "Nouvelle";
  nouvelle.texte = Nouveau<TChaineUnicode>();
  nouvelle.texte->SetUtf8("n");
  t.Ajouter(nouvelle);
  EXPECT_EQ(TexteCle(t, "NOUVELLE"), "n");
  // A freed number is given again: the new entry comes before an equal key
  // of a greater number; one of a greater number does not.
  ASSERT_NE(t.ChercherCle("clé", &n), nullptr);
  ASSERT_TRUE(t.Supprimer(n - 1));
  EXPECT_EQ(TexteCle(t, "clé"), "clé");
  for (const char* cle : {"Clé", "ÉLÈVE"}) {
    TypeTraduction reprise;
    reprise.cle = cle;
    reprise.texte = Nouveau<TChaineUnicode>();
    reprise.texte->SetUtf8(std::string("reprise ") + cle);
    t.Ajouter(reprise);
  }
  EXPECT_EQ(TexteCle(t, "CLÉ"), "reprise Clé");
  EXPECT_EQ(TexteCle(t, "élève"), "Élève");
  // A change that keeps the key keeps the answer.
  ASSERT_NE(t.ChercherCle("oeuvre", &n), nullptr);
  TypeTraduction renumerotee = t.Enregistrement(n);
  renumerotee.numero = 7;
  ASSERT_TRUE(t.Modifier(n, renumerotee));
  EXPECT_EQ(TexteCle(t, "ŒUVRE"), "Œuvre");
  for (const std::string& q : questions) EXPECT_EQ(TexteCle(t, q), attendu(q)) << q;
}

// Many keys of every length, some differing only past their first words or
// by case, so that the hash grows and meets neighbours: each lookup answers
// what the comparison without case answers; lookups by resource, made from
// the table at the first one, follow later additions and renumbering.
TEST(Dictionnaire, ManyKeysAndResourceLookupsAfterChanges) {
  TTableTraductions t;
  std::vector<std::string> cles;
  for (int i = 0; i < 300; ++i) {
    std::string cle = std::string(size_t(i % 37), 'K') + "_" + std::to_string(i / 3);
    if (i % 3 == 1) cle[0] = 'k';  // equal to the one before without case, when not "_"
    if (i % 3 == 2) cle += "É";
    cles.push_back(cle);
    TypeTraduction e;
    e.cle = cle;
    e.numero = 1000 + i;
    e.module = 4;
    e.texte = Nouveau<TChaineUnicode>();
    e.texte->SetUtf8(std::to_string(i));
    t.Ajouter(std::move(e));
  }
  const auto attendu = [&](std::string_view cle) -> std::string {
    for (uint32_t n = 1; n <= t.PlusGrandNumero(); ++n)
      if (t.EstValide(n) && ComparerTexteSansCasse(t.Enregistrement(n).cle, cle) == 0)
        return t.Enregistrement(n).texte->GetUtf8();
    return "(absente)";
  };
  for (const std::string& c : cles) {
    EXPECT_EQ(TexteCle(t, c), attendu(c)) << c;
    std::string autre = c;
    for (char& x : autre) x = char(std::tolower(static_cast<unsigned char>(x)));
    EXPECT_EQ(TexteCle(t, autre), attendu(autre)) << autre;
    EXPECT_EQ(TexteCle(t, c + "x"), "(absente)") << c;
  }
  ASSERT_NE(t.ChercherRessource(1010, 4), nullptr);
  EXPECT_EQ(t.ChercherRessource(1010, 4)->cle, cles[10]);
  EXPECT_EQ(t.ChercherRessource(1010, 5), nullptr);
  TypeTraduction e;
  e.cle = "Ajoutee";
  e.numero = 5000;
  e.module = 4;
  e.texte = Nouveau<TChaineUnicode>();
  t.Ajouter(std::move(e));
  EXPECT_EQ(t.ChercherRessource(5000, 4)->cle, "Ajoutee");
  uint32_t n = 0;
  ASSERT_NE(t.ChercherCle(cles[20], &n), nullptr);
  TypeTraduction renumerotee = t.Enregistrement(n);
  renumerotee.numero = 6000;
  ASSERT_TRUE(t.Modifier(n, renumerotee));
  EXPECT_EQ(t.ChercherRessource(1020, 4), nullptr);
  EXPECT_EQ(t.ChercherRessource(6000, 4)->cle, cles[20]);
}

TEST(Dictionnaire, ResourceStringLists) {
  TTableTraductions t;
  TypeTraduction e;
  e.cle = "Unite_RS_Traduite";
  e.texte = Nouveau<TChaineUnicode>();
  e.texte->SetUtf8("traduit");
  t.Ajouter(e);
  const std::string liste =
      "/* comment */\r\n"
      "#define Unite_RS_Traduite 65535\r\n"
      "#define Unite_RS_Propre 65534\r\n"
      "#define Unite_RS_Echappee 65533\r\n"
      "#define Unite_RS_Vide 65532\r\n"
      "STRINGTABLE\r\nBEGIN\r\n"
      "\tUnite_RS_Traduite,\t\"original\"\r\n"
      "\tUnite_RS_Propre,\t\"propre\nligne\"\r\n"
      "\tUnite_RS_Echappee,\t\"a\\\\b \\\"c\\\" \\t \\r\\n\"\r\n"
      "\tUnite_RS_Vide,\t\"\"\r\n"
      "END\r\n";
  TDictionnaire::ChargerDRC(t, liste, 7);
  EXPECT_EQ(TexteCle(t, "Unite_RS_Traduite"), "traduit");  // keeps its text, gains the number
  ASSERT_NE(t.ChercherRessource(65535, 7), nullptr);
  EXPECT_EQ(t.ChercherRessource(65535, 7)->cle, "Unite_RS_Traduite");
  EXPECT_EQ(TexteCle(t, "Unite_RS_Propre"), "propre\r\nligne");
  EXPECT_EQ(TexteCle(t, "Unite_RS_Echappee"), "a\\b \"c\" t \r\n");
  EXPECT_EQ(TexteCle(t, "Unite_RS_Vide"), "(absente)");
  // A later module binding the same names owns their numbers.
  TDictionnaire::ChargerDRC(t, liste, 9);
  EXPECT_EQ(t.ChercherRessource(65534, 7), nullptr);
  EXPECT_EQ(t.ChercherRessource(65534, 9)->cle, "Unite_RS_Propre");
  EXPECT_THROW(TDictionnaire::ChargerDRC(t, "#define X 12\r\n", 9), EConvertError);
}

// Texts declared while the program runs join the list: sorted by key,
// each key once, the first declaration's default kept.
TEST(Dictionnaire, DeclaredTextsSortedOnceEachFirstDefaultKept) {
  const TChaineRessource premiere("DictionnaireTest_RS_Tardive", "premier");
  const TChaineRessource seconde("DictionnaireTest_RS_Tardive", "second");
  const TChaineRessource avant("DictionnaireTest_RS_Avant", "avant");
  EXPECT_STREQ(TexteParDefaut("DictionnaireTest_RS_Tardive"), "premier");
  EXPECT_STREQ(TexteParDefaut("DictionnaireTest_RS_Avant"), "avant");
  EXPECT_EQ(TexteParDefaut("DictionnaireTest_RS_Tardiv"), nullptr);
  const auto cles = ClesDeclarees();
  EXPECT_TRUE(std::is_sorted(cles.begin(), cles.end()));
  EXPECT_EQ(std::adjacent_find(cles.begin(), cles.end()), cles.end());
  EXPECT_EQ(std::count(cles.begin(), cles.end(), "DictionnaireTest_RS_Tardive"), 1);
  EXPECT_EQ(TraduireCle("DictionnaireTest_RS_Tardive"), "premier");
}

TEST(Dictionnaire, ProgramListHoldsEveryDeclaredKey) {
  TTableTraductions t;
  TDictionnaire::ChargerDRCModules(t);
  auto cles = ClesDeclarees();
  EXPECT_EQ(t.Nombre(), cles.size());
  EXPECT_EQ(TexteCle(t, "DictionnaireTest_RS_Html"), "a < b & \"c\"");
  EXPECT_EQ(t.ChercherRessource(65535, ModuleProgramme())->cle, cles.front());
}

// The program's list is bound straight from the declared keys: the table must
// be the one that reading the list's text gives, numbers, texts (escapes and
// line breaks) and a key a module had already given, case apart, included.
TEST(Dictionnaire, ProgramListBindsAsItsTextReadBack) {
  TTableTraductions lue, liee;
  for (TTableTraductions* t : {&lue, &liee}) {
    TypeTraduction e;
    e.cle = "dictionnairetest_rs_motif";
    e.texte = Nouveau<TChaineUnicode>();
    e.texte->SetUtf8("du module");
    t->Ajouter(e);
  }
  TDictionnaire::ChargerDRC(lue, TexteDRCProgramme(), ModuleProgramme());
  TDictionnaire::ChargerDRCModules(liee);
  ASSERT_EQ(lue.Nombre(), liee.Nombre());
  ASSERT_EQ(lue.PlusGrandNumero(), liee.PlusGrandNumero());
  for (uint32_t n = 1; n <= lue.PlusGrandNumero(); ++n) {
    ASSERT_EQ(lue.EstValide(n), liee.EstValide(n)) << n;
    if (!lue.EstValide(n)) continue;
    const TypeTraduction& a = lue.Enregistrement(n);
    const TypeTraduction& b = liee.Enregistrement(n);
    EXPECT_EQ(a.cle, b.cle) << n;
    EXPECT_EQ(a.numero, b.numero) << a.cle;
    EXPECT_EQ(a.module, b.module) << a.cle;
    EXPECT_EQ(a.texte->GetUtf8(), b.texte->GetUtf8()) << a.cle;
  }
  EXPECT_EQ(TexteCle(liee, "DictionnaireTest_RS_Motif"), "du module");
  EXPECT_EQ(TexteCle(liee, "DictionnaireTest_RS_Echappe"), "a\\b \"c\"\r\nd\r\ne\tf");
  EXPECT_EQ(liee.ChercherRessource(65535, ModuleProgramme())->cle, ClesDeclarees().front());
}

TEST(Dictionnaire, LookupsWithoutLanguageModule) {
  // No "Config.lng" beside the test program: the declared defaults answer.
  EXPECT_EQ(TraduireCle("DictionnaireTest_RS_Motif"), "%s : %d");
  EXPECT_EQ(TraduireCleFormat("DictionnaireTest_RS_Motif", {"n", 3}), "n : 3");
  EXPECT_EQ(TraduireCleFormat("CleInconnue", {"n", 3}), "");
  EXPECT_EQ(TraduireCleHtml("DictionnaireTest_RS_Html"), "a &lt; b &amp; \"c\"");
  EXPECT_EQ(TraduireCleHtml("CleInconnue"), "");
  EXPECT_EQ(TraduireRessource(65535, ModuleProgramme()), TexteParDefaut(ClesDeclarees().front()));
  EXPECT_EQ(TraduireRessource(65535, 12345), "");
  EXPECT_EQ(NatureExecutable(), NE_EchecModule);
  // Unless another test of this process installed a module.
  if (ModuleRessources(ModuleProgramme()) == ModuleProgramme()) {
    EXPECT_FALSE(TraductionsDisponibles());
  }
}

TEST(Dictionnaire, LanguageChangeSwapsTheTexts) {
  EXPECT_EQ(TraduireCle("DictionnaireTest_RS_Motif"), "%s : %d");  // the dictionary listens from now on
  std::string vide = EcrireModule("vide.lng", "<chaines></chaines>");
  EXPECT_FALSE(TImplChangementDeLangue::ChargerModule(vide, ""));
  EXPECT_EQ(TraduireCle("DictionnaireTest_RS_Motif"), "%s : %d");

  std::string module = EcrireModule("en.lng",
      "<chaine cle=\"DictionnaireTest_RS_Motif\">%s: %d é</chaine>"
      "<chaine cle=\"SansResource\">texte seul</chaine>");
  ASSERT_TRUE(TImplChangementDeLangue::ChargerModule(module, ""));
  EXPECT_EQ(TraduireCle("DictionnaireTest_RS_Motif"), "%s: %d é");
  EXPECT_EQ(TraduireCle("DictionnaireTest_RS_Motif", 1252), "%s: %d \xE9");
  EXPECT_EQ(TraduireCleHtml("DictionnaireTest_RS_Motif", 1251), "%s: %d &eacute;");
  EXPECT_EQ(TraduireCle("SansResource"), "texte seul");
  EXPECT_EQ(TraduireCle("DictionnaireTest_RS_Html"), "a < b & \"c\"");  // not translated: its default
  EXPECT_TRUE(TraductionsDisponibles());
  EXPECT_EQ(ModuleRessources(ModuleProgramme()), ChargerModuleDonnees(module));
}

}  // namespace
}  // namespace vt
