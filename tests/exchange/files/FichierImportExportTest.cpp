#include "exchange/files/FichierImportExport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "exchange/dbase/rules/DBase.h"
#include "tests/exchange/OutilsEssai.h"

namespace vt {
namespace {

using essai::DossierTemporaire;
using essai::EcrireFichier;
using essai::LireFichier;
using Lignes = std::vector<std::vector<std::string>>;

// A reader of n columns that keeps every field it is handed, line by line.
struct Lecteur {
  TKvdFichierImport lecteur;
  Lignes lignes;
  std::vector<int32_t> comptes;
  explicit Lecteur(int32_t colonnes, std::string separateur = ";") {
    lecteur.ModifierSeparateur(separateur);
    for (int32_t i = 0; i < colonnes; ++i)
      lecteur.AjouterColonne("C" + std::to_string(i + 1), TCF_Texte, 10, 0,
                             [this](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&,
                                    std::string& texte, bool&) { lignes.back().push_back(texte); });
    lecteur.SurDebutDeLigne = [this](TKvdFichierImportExport&, const std::string&) {
      lignes.emplace_back();
      comptes.push_back(lecteur.NbChampsLigne);
    };
    lecteur.SurColonneNonDefinie = [this](TKvdFichierImportExport&, int32_t, bool&, std::string& texte) {
      lignes.back().push_back("+" + texte);
    };
  }
};

TEST(LecteurEchanges, DecoupeLesLignesCommeIlFaut) {
  struct Cas {
    const char* nom;
    std::string octets;
    bool entete;
    int32_t max;
    Lignes attendu;
    std::vector<int32_t> comptes;
  };
  const std::vector<Cas> cas = {
      {"separateur final et ligne vide", "a;b;\r\n\r\nc\n", false, 0, {{"a", "b", ""}, {""}, {"c"}}, {3, 0, 1}},
      // A field opened and closed by quotes is read whole, two quotes
      // standing for one, a line break in it included; quotes that do not
      // open and close a field that way stay ordinary characters.
      {"champ entre guillemets", "\"x;y\";\"a \"\"b\"\"\"\n", false, 0, {{"x;y", "a \"b\""}}, {2}},
      {"guillemets dans le champ", "dit \"le Grand\";z\n", false, 0, {{"dit \"le Grand\"", "z"}}, {2}},
      {"guillemet suivi d'autre chose", "\"x\"y;z\n", false, 0, {{"\"x\"y", "z"}}, {2}},
      {"retour a la ligne dans le champ", "\"un\r\ndeux\";b\nc\n", false, 0, {{"un\ndeux", "b"}, {"c"}}, {2, 1}},
      {"guillemet jamais ferme", "\"x;y\nz\n", false, 0, {{"\"x", "y"}, {"z"}}, {2, 1}},
      {"LF seul, derniere ligne sans LF", "a;b\nc;d", false, 0, {{"a", "b"}, {"c", "d"}}, {2, 2}},
      {"ligne vide finale sans ligne de plus", "a\n\n", false, 0, {{"a"}}, {1}},
      {"champs en trop", "a;b;c;d\n", false, 0, {{"a", "b", "c", "+d"}}, {4}},
      {"limite sans en-tete: trois lignes", "1\n2\n3\n4\n5\n", false, 2, {{"1"}, {"2"}, {"3"}}, {1, 1, 1}},
      {"limite avec en-tete", "T\n1\n2\n3\n", true, 2, {{"1"}, {"2"}}, {1, 1}},
      {"en-tete jamais passe aux routines", "T1;T2;T3\nx\n", true, 0, {{"x"}}, {1}},
      {"Windows-1252", "caf\xE9;\x80\n", false, 0, {{"café", "€"}}, {2}},
      {"UTF-8 valide", "caf\xC3\xA9\n", false, 0, {{"café"}}, {1}},
      {"marque d'ordre d'octets", "\xEF\xBB\xBF" "ab\n", false, 0, {{"ab"}}, {1}},
      {"CR seul", "a;b\rc\r\rd", false, 0, {{"a", "b"}, {"c"}, {""}, {"d"}}, {2, 1, 0, 1}},
      {"CR LF et CR mêlés", "a\r\nb\rc\n", false, 0, {{"a"}, {"b"}, {"c"}}, {1, 1, 1}},
      // Lines longer than the eight bytes counted at once, separators on and
      // across their bounds, bytes past ASCII beside them.
      {"ligne longue", "un;deux;trois;quatre;cinq;;sept;huit\n", false, 0,
       {{"un", "deux", "trois", "+quatre", "+cinq", "+", "+sept", "+huit"}}, {8}},
      {"ligne longue en UTF-8", "\xC3\xA9t\xC3\xA9;;\xC3\xA0 la mer;\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC;;\n", false, 0,
       {{"été", "", "à la mer", "+€€€", "+", "+"}}, {6}},
      {"UTF-16 petit bout", std::string("\xFF\xFE" "a\0;\0\xE9\0\r\0\n\0", 12), false, 0, {{"a", "é"}}, {2}},
      {"UTF-16 gros bout", std::string("\xFE\xFF\0a\0;\0\xE9\0\r\0\n", 12), false, 0, {{"a", "é"}}, {2}},
  };
  for (const auto& c : cas) {
    Lecteur l(3);
    l.lecteur.ModifierAvecEntete(c.entete);
    l.lecteur.ImporterTexte(c.octets, c.max);
    EXPECT_EQ(l.lecteur.Statut, SF_Succes) << c.nom;
    EXPECT_EQ(l.lignes, c.attendu) << c.nom;
    EXPECT_EQ(l.comptes, c.comptes) << c.nom;
  }
}

TEST(LecteurEchanges, StatutsDesArrets) {
  DossierTemporaire d;
  {
    Lecteur l(1);
    l.lecteur.ModifierNomFichier(d / "absent.txt");
    l.lecteur.Importer(0);
    EXPECT_EQ(l.lecteur.Statut, SF_SourceAbsente);
  }
  {
    // No clipboard given: nothing to read.
    Lecteur l(1);
    l.lecteur.Source = 1;
    l.lecteur.Importer(0);
    EXPECT_EQ(l.lecteur.Statut, SF_SourceAbsente);
  }
  {
    // What is no text, or holds nothing, is refused whole: no line is
    // handed out, the run's start and end still come.
    struct Cas {
      const char* nom;
      std::string octets;
      uint8_t statut;
    };
    const Cas cas[] = {
        {"NUL", std::string("a;b\nc\0d\n", 8), SF_Illisible},
        {"octets de commande", "a\x01\x02\n", SF_Illisible},
        {"UTF-16 sans marque", std::string("a\0;\0b\0", 6), SF_Illisible},
        {"UTF-16 tronqué", std::string("\xFF\xFE" "a", 3), SF_Illisible},
        {"octet que Windows-1252 n'a pas", "a\x81\n", SF_Illisible},
        {"marque UTF-8 sur autre chose", "\xEF\xBB\xBF" "\xE9\n", SF_Illisible},
        {"blancs et fins de ligne", " \r\n\t\n\n", SF_SourceVide},
        {"marque seule", "\xEF\xBB\xBF", SF_SourceVide},
    };
    for (const Cas& c : cas) {
      Lecteur l(2);
      int debuts = 0, fins = 0;
      l.lecteur.SurDebutImport = [&](TKvdFichierImportExport&, const std::string&) { ++debuts; };
      l.lecteur.SurFinImport = [&](TKvdFichierImportExport&, const std::string&) { ++fins; };
      l.lecteur.ImporterTexte(c.octets, 0);
      EXPECT_EQ(l.lecteur.Statut, c.statut) << c.nom;
      EXPECT_TRUE(l.lignes.empty()) << c.nom;
      EXPECT_EQ(debuts + fins, 2) << c.nom;
    }
  }
  {
    // A field count refused by the event stops the reading at that line.
    Lecteur l(2);
    l.lecteur.IgnorerErreurNombreDeColonnes = false;
    l.lecteur.SurErreurNombreDeColonnes = [](TKvdFichierImportExport&, bool& continuer) { continuer = false; };
    l.lecteur.ImporterTexte("a;b\nc\nd;e\n", 0);
    EXPECT_EQ(l.lecteur.Statut, SF_NombreDeChamps);
    EXPECT_EQ(l.lignes, (Lignes{{"a", "b"}}));
  }
  {
    // A routine that stops the run.
    TKvdFichierImport lecteur;
    int32_t appels = 0;
    lecteur.AjouterColonne("A", TCF_Texte, 0, 0,
                           [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool& continuer,
                               std::string&, bool&) { continuer = ++appels < 2; });
    bool fin = false;
    lecteur.SurFinDeLigne = [&](TKvdFichierImportExport&, const std::string&) { fin = true; };
    lecteur.ImporterTexte("1\n2\n3\n", 0);
    EXPECT_EQ(lecteur.Statut, SF_Interrompu);
    EXPECT_EQ(appels, 2);
    EXPECT_TRUE(fin);
  }
  {
    // A line past 1 MiB ends the reading; what came before was read.
    Lecteur l(1);
    l.lecteur.ImporterTexte("a\n" + std::string((1u << 20) + 1, 'x') + "\nb\n", 0);
    EXPECT_EQ(l.lecteur.Statut, SF_NombreDeChamps);
    EXPECT_EQ(l.lignes, (Lignes{{"a"}}));
  }
  {
    // At most 1,000 columns are held.
    TKvdFichierImport lecteur;
    for (int i = 0; i < 1000; ++i) lecteur.AjouterColonne("c", TCF_Texte, 0, 0, nullptr);
    EXPECT_EQ(lecteur.AjouterColonne("c", TCF_Texte, 0, 0, nullptr), 0);
    EXPECT_EQ(lecteur.NombreColonnes(), 1000);
  }
}

TEST(LecteurEchanges, LitUnFichierEtLePressePapier) {
  DossierTemporaire d;
  EcrireFichier(d / "f.txt", "x;y\r\n");
  Lecteur l(2);
  l.lecteur.ModifierNomFichier(d / "f.txt");
  l.lecteur.Importer(0);
  EXPECT_EQ(l.lignes, (Lignes{{"x", "y"}}));

  // A file is read in blocks: a UTF-8 sequence across two blocks, a
  // Windows-1252 file, a line past 1 MiB.
  const std::string longue(65535, 'a');
  EcrireFichier(d / "u.txt", longue + "\xC3\xA9;z\r\n\r\nfin");
  Lecteur u(2);
  u.lecteur.ModifierNomFichier(d / "u.txt");
  u.lecteur.Importer(0);
  EXPECT_EQ(u.lignes, (Lignes{{longue + "é", "z"}, {""}, {"fin"}}));
  EcrireFichier(d / "w.txt", std::string(70000, 'b') + "\xE9\n");
  Lecteur w(1);
  w.lecteur.ModifierNomFichier(d / "w.txt");
  w.lecteur.Importer(0);
  EXPECT_EQ(w.lignes, (Lignes{{std::string(70000, 'b') + "é"}}));
  // The encoding is told from the first line past ASCII to the file's end:
  // a valid UTF-8 line early does not make UTF-8 a file whose later bytes
  // are not, whichever block they lie in.
  const std::string ascii(70000, 'c');
  EcrireFichier(d / "m.txt", "d\n\xC3\xA9\n" + ascii + "\n\xE9\n");
  Lecteur m(1);
  m.lecteur.ModifierNomFichier(d / "m.txt");
  m.lecteur.Importer(0);
  EXPECT_EQ(m.lignes, (Lignes{{"d"}, {"Ã©"}, {ascii}, {"é"}}));
  EcrireFichier(d / "b.txt", "\xEF\xBB\xBF" "a\n" + ascii + "\n\xC3\xA9\n");
  Lecteur b(1);
  b.lecteur.ModifierNomFichier(d / "b.txt");
  b.lecteur.Importer(0);
  EXPECT_EQ(b.lignes, (Lignes{{"a"}, {ascii}, {"é"}}));
  // CR alone ends a line, also where a block ends; CR LF split across two
  // blocks is one end; UTF-16 and a binary file the same as in memory.
  EcrireFichier(d / "r.txt", std::string(65535, 'r') + "\r\nx\ry");
  Lecteur r(1);
  r.lecteur.ModifierNomFichier(d / "r.txt");
  r.lecteur.Importer(0);
  EXPECT_EQ(r.lignes, (Lignes{{std::string(65535, 'r')}, {"x"}, {"y"}}));
  EcrireFichier(d / "s.txt", std::string("\xFF\xFE" "z\0\r\0", 6));
  Lecteur s(1);
  s.lecteur.ModifierNomFichier(d / "s.txt");
  s.lecteur.Importer(0);
  EXPECT_EQ(s.lignes, (Lignes{{"z"}}));
  EcrireFichier(d / "n.txt", "ok\n" + ascii + std::string("\0", 1));
  Lecteur n(1);
  n.lecteur.ModifierNomFichier(d / "n.txt");
  n.lecteur.Importer(0);
  EXPECT_EQ(n.lecteur.Statut, SF_Illisible);
  EXPECT_TRUE(n.lignes.empty());
  EcrireFichier(d / "l.txt", "a\n" + std::string((1u << 20) + 1, 'x'));
  Lecteur lg(1);
  lg.lecteur.ModifierNomFichier(d / "l.txt");
  lg.lecteur.Importer(0);
  EXPECT_EQ(lg.lecteur.Statut, SF_NombreDeChamps);
  EXPECT_EQ(lg.lignes, (Lignes{{"a"}}));

  auto ancien = PortPressePapierEchanges();
  PortPressePapierEchanges().LireTexte = [] { return std::string("p;q\n"); };
  Lecteur p(2);
  p.lecteur.Source = 1;
  p.lecteur.Importer(0);
  PortPressePapierEchanges() = ancien;
  EXPECT_EQ(p.lignes, (Lignes{{"p", "q"}}));
}

// A writer over rows of texts, one column per cell of the first row.
struct Ecrivain {
  TKvdFichierExport ecrivain;
  Lignes lignes;
  size_t courante = 0;
  std::vector<std::string> produites;
  int sauver = 0, restaurer = 0;
  Ecrivain(Lignes l, std::string separateur, std::vector<int32_t> largeurs = {}) : lignes(std::move(l)) {
    ecrivain.ModifierSeparateur(separateur);
    size_t n = lignes.empty() ? largeurs.size() : lignes[0].size();
    for (size_t i = 0; i < n; ++i)
      ecrivain.AjouterColonne("Col" + std::to_string(i + 1), TCF_Texte, i < largeurs.size() ? largeurs[i] : 10, 0,
                              [this, i](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&,
                                        std::string& texte, bool&) { texte = lignes[courante][i]; });
    ecrivain.SurSauverPointeurs = [this](TKvdFichierImportExport&) { ++sauver; };
    ecrivain.SurRestaurerPointeurs = [this](TKvdFichierImportExport&) { ++restaurer; };
    ecrivain.SurAccederAuPremier = [this](TKvdFichierImportExport&) { return Garder(0); };
    ecrivain.SurAvancer = [this](TKvdFichierImportExport&) { return Garder(courante + 1); };
  }
  bool Garder(size_t i) {
    if (i > 0 && ecrivain.Destination == 1) produites.push_back(ecrivain.LigneCourante);
    courante = i;
    return i < lignes.size();
  }
};

TEST(EcrivainEchanges, ConstruitLesLignes) {
  struct Cas {
    const char* nom;
    Lignes lignes;
    std::string separateur;
    std::vector<int32_t> largeurs;
    std::string entete;
    std::vector<std::string> attendu;
  };
  const std::vector<Cas> cas = {
      {"separateur, blancs de fin otes", {{"a ", "b\t"}, {"", "c"}}, ";", {}, "Col1;Col2", {"a;b", ";c"}},
      {"largeurs fixes: remplies et coupees", {{"abc", "défghij"}}, "", {5, 3}, "Col1 Col", {"abc  déf"}},
      {"accents comptes en caracteres", {{"été"}}, "", {4}, "Col1", {"été "}},
      // What the reader would split is quoted, its quotes doubled.
      {"separateur, guillemet, retour a la ligne cites",
       {{"Dupont;Durand, dit \"le Grand\"", "a\nb"}, {"x", "\""}}, ";", {}, "Col1;Col2",
       {"\"Dupont;Durand, dit \"\"le Grand\"\"\";\"a\nb\"", "x;\"\"\"\""}},
      {"separateur de plusieurs octets", {{"a§b", "c"}}, "§", {}, "Col1§Col2", {"\"a§b\"§c"}},
  };
  for (const auto& c : cas) {
    Ecrivain e(c.lignes, c.separateur, c.largeurs);
    e.ecrivain.Exporter(0, 0);
    EXPECT_EQ(e.ecrivain.Statut, SF_Succes) << c.nom;
    EXPECT_EQ(e.ecrivain.LigneEntete, c.entete) << c.nom;
    EXPECT_EQ(e.produites, c.attendu) << c.nom;
    EXPECT_EQ(e.sauver, 1) << c.nom;
    EXPECT_EQ(e.restaurer, 1) << c.nom;
  }
}

TEST(EcrivainEchanges, ColonnesOmisesEtLignesArretees) {
  TKvdFichierExport e;
  e.ModifierSeparateur(";");
  std::vector<std::string> produites;
  int ligne = 0;
  auto texte = [](const char* t) {
    return [t](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s, bool&) { s = t; };
  };
  e.AjouterColonne("A", TCF_Texte, 0, 0, texte("a"));
  e.AjouterColonne("B", TCF_Texte, 0, 0,
                   [](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s,
                      bool& ecrire) { s = "b", ecrire = false; });
  e.AjouterColonne("C", TCF_Texte, 0, 0,
                   [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool& continuer,
                       std::string& s, bool&) { s = "c", continuer = ligne != 1; });
  e.AjouterColonne("D", TCF_Texte, 0, 0, texte("d"));
  e.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return true; };
  e.SurAvancer = [&](TKvdFichierImportExport&) {
    produites.push_back(e.LigneCourante);
    return ++ligne < 2;
  };
  e.Exporter(0, 0);
  EXPECT_EQ(produites, (std::vector<std::string>{"a;c;d", "a;c"}));

  TKvdFichierExport vide;
  vide.Destination = 0;
  vide.ModifierNomFichier("/nonexistent/dir/x.txt");
  vide.Exporter(0, 0);
  EXPECT_EQ(vide.Statut, SF_Succes);
}

TEST(EcrivainEchanges, FichierEnWindows1252LuParLeCsvDePython) {
  DossierTemporaire d;
  Ecrivain e({{"Élodie", "a,b"}, {"x", ""}, {"€uro", "\"q\""}, {"une;deux", "l1\r\nl2"}}, ";");
  e.ecrivain.Destination = 0;
  e.ecrivain.ModifierAvecEntete(true);
  e.ecrivain.ModifierNomFichier(d / "sortie.txt");
  e.ecrivain.Exporter(0, 0);
  ASSERT_EQ(e.ecrivain.Statut, SF_Succes);
  const std::string lignes = "\xC9lodie;a,b\r\nx;\r\n\x80uro;\"\"\"q\"\"\"\r\n\"une;deux\";\"l1\r\nl2\"\r\n";
  EXPECT_EQ(LireFichier(d / "sortie.txt"), "Col1;Col2\r\n" + lignes);
  std::string script =
      "import csv, json\n"
      "with open('" + (d / "sortie.txt") + "', encoding='cp1252', newline='') as f:\n"
      "    print(json.dumps(list(csv.reader(f, delimiter=';')), ensure_ascii=True))\n";
  EXPECT_EQ(essai::Python(script, d),
            "[[\"Col1\", \"Col2\"], [\"\\u00c9lodie\", \"a,b\"], [\"x\", \"\"], [\"\\u20acuro\", \"\\\"q\\\"\"], "
            "[\"une;deux\", \"l1\\r\\nl2\"]]\n");

  // Appending adds the rows (and a header) after what was there; a limit of
  // one line writes the header alone.
  e.ecrivain.Exporter(1, 1);
  EXPECT_EQ(LireFichier(d / "sortie.txt"), "Col1;Col2\r\n" + lignes + "Col1;Col2\r\n");
  // Appending to a file that does not exist creates it.
  e.ecrivain.ModifierNomFichier(d / "nouveau.txt");
  e.ecrivain.ModifierAvecEntete(false);
  e.ecrivain.Exporter(1, 0);
  EXPECT_EQ(LireFichier(d / "nouveau.txt"), lignes);
}

// Whatever a value holds, a file written with a separator is read back by
// the program's reader row by row, each field whole; the layout of fixed
// widths, which has no quoting, names the rows it could not write whole.
TEST(EcrivainEchanges, AllerEtRetourParLeLecteur) {
  const Lignes lignes = {{"Dupont;Durand, dit \"le Grand\"", "a"},
                         {"\"", "\"\""},
                         {"deux\nlignes", ";"},
                         {"\"entre\"", ","},
                         {"fin", ""}};
  for (const char* separateur : {";", ",", "\t"}) {
    DossierTemporaire d;
    Ecrivain e(lignes, separateur);
    e.ecrivain.Destination = 0;
    e.ecrivain.ModifierAvecEntete(true);
    e.ecrivain.ModifierNomFichier(d / "aller.txt");
    e.ecrivain.Exporter(0, 0);
    ASSERT_EQ(e.ecrivain.Statut, SF_Succes) << separateur;
    EXPECT_TRUE(e.ecrivain.LignesNonEntieres.empty()) << separateur;
    Lecteur l(2, separateur);
    l.lecteur.ModifierAvecEntete(true);
    l.lecteur.IgnorerErreurNombreDeColonnes = false;
    l.lecteur.SurErreurNombreDeColonnes = [](TKvdFichierImportExport&, bool& continuer) { continuer = false; };
    std::vector<int32_t> numeros;
    AjouterApres(l.lecteur.SurDebutDeLigne,
                 [&](TKvdFichierImportExport&, const std::string&) { numeros.push_back(l.lecteur.NbLignesLues); });
    l.lecteur.ModifierNomFichier(d / "aller.txt");
    l.lecteur.Importer(0);
    EXPECT_EQ(l.lecteur.Statut, SF_Succes) << separateur;
    EXPECT_EQ(l.lignes, lignes) << separateur << "\n" << LireFichier(d / "aller.txt");
    EXPECT_EQ(l.comptes, std::vector<int32_t>(lignes.size(), 2)) << separateur;
    // The file's lines are counted: a report names the one a row ends on.
    EXPECT_EQ(numeros, (std::vector<int32_t>{2, 3, 5, 6, 7})) << separateur;
  }
  Ecrivain fixe({{"a", "b"}, {"deux\nlignes", "c"}, {"d", "e\r\nf"}, {"g", "h"}}, "", {6, 4});
  fixe.ecrivain.Exporter(0, 0);
  EXPECT_EQ(fixe.produites, (std::vector<std::string>{"a     b   ", "deux lc   ", "d     e  f", "g     h   "}));
  EXPECT_EQ(fixe.ecrivain.LignesNonEntieres, (std::vector<int64_t>{2, 3}));
}

// A file of several blocks, accented lines among plain ones: each line is
// converted on its own and none is cut or doubled where a block ends.
TEST(EcrivainEchanges, FichierDePlusieursBlocs) {
  DossierTemporaire d;
  Lignes lignes;
  std::string attendu;
  for (int i = 0; i < 6000; ++i) {
    const std::string n = std::to_string(i);
    const bool accent = i % 7 == 0;
    lignes.push_back({(accent ? "\xC3\xA9t\xC3\xA9 " : "ete ") + n, std::string(size_t(i % 50), 'x')});
    attendu += (accent ? "\xE9t\xE9 " : "ete ") + n + ";" + std::string(size_t(i % 50), 'x') + "\r\n";
  }
  Ecrivain e(lignes, ";");
  e.ecrivain.Destination = 0;
  e.ecrivain.ModifierNomFichier(d / "blocs.txt");
  e.ecrivain.Exporter(0, 0);
  ASSERT_EQ(e.ecrivain.Statut, SF_Succes);
  ASSERT_GT(attendu.size(), size_t(3 * 64 * 1024));
  EXPECT_EQ(LireFichier(d / "blocs.txt"), attendu);
}

TEST(EcrivainEchanges, RemplaceSansSuivreUnLienNiPerdreLAncienFichier) {
  DossierTemporaire d;
  EcrireFichier(d / "autre.txt", "intact");
  ASSERT_EQ(::symlink((d / "autre.txt").c_str(), (d / "lien.txt").c_str()), 0);
  Ecrivain e({{"v"}}, ";");
  e.ecrivain.Destination = 0;
  e.ecrivain.ModifierNomFichier(d / "lien.txt");
  e.ecrivain.Exporter(0, 0);
  EXPECT_EQ(e.ecrivain.Statut, SF_Succes);
  EXPECT_EQ(LireFichier(d / "autre.txt"), "intact");
  struct stat etat {};
  ASSERT_EQ(::lstat((d / "lien.txt").c_str(), &etat), 0);
  EXPECT_TRUE(S_ISREG(etat.st_mode));
  EXPECT_EQ(LireFichier(d / "lien.txt"), "v\r\n");

  // A folder that refuses the new file: status 4, the former file kept.
  ::mkdir((d / "ferme").c_str(), 0755);
  EcrireFichier(d / "ferme/f.txt", "ancien");
  ::chmod((d / "ferme").c_str(), 0555);
  e.ecrivain.ModifierNomFichier(d / "ferme/f.txt");
  e.ecrivain.Exporter(0, 0);
  ::chmod((d / "ferme").c_str(), 0755);
  if (::geteuid() != 0) {
    EXPECT_EQ(e.ecrivain.Statut, SF_EchecFichier);
    EXPECT_EQ(LireFichier(d / "ferme/f.txt"), "ancien");
  }
}

TEST(EcrivainEchanges, PressePapierEtTableDBase) {
  DossierTemporaire d;
  std::string copie;
  auto ancien = PortPressePapierEchanges();
  PortPressePapierEchanges().EcrireTexte = [&](const std::string& t) { return copie = t, true; };
  Ecrivain e({{"é", "1"}}, "\t");
  e.ecrivain.Destination = 2;
  e.ecrivain.Exporter(0, 0);
  PortPressePapierEchanges() = ancien;
  EXPECT_EQ(copie, "é\t1\r\n");
  EXPECT_EQ(e.ecrivain.Statut, SF_Succes);

  // Without a clipboard the export to it fails.
  e.ecrivain.Exporter(0, 0);
  EXPECT_EQ(e.ecrivain.Statut, SF_EchecFichier);

  // dBase output: kinds from the column types, "," made "." in reals.
  TKvdFichierExport t;
  t.FormatSortie = 1;
  t.ModifierNomFichier(d / "T.DBF");
  int rangs = 0;
  t.AjouterColonne("NOM", TCF_Texte, 6, 0,
                   [](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s, bool&) {
                     s = "Éric";
                   });
  t.AjouterColonne("TAUX", TCF_Reel, 5, 2,
                   [](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s, bool&) {
                     s = "1,50";
                   });
  t.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return ++rangs <= 2; };
  t.SurAvancer = t.SurAccederAuPremier;
  t.Exporter(0, 0);
  ASSERT_EQ(t.Statut, SF_Succes);
  std::string octets = LireFichier(d / "T.DBF");
  ASSERT_EQ(octets.size(), 32u * 3 + 2 + 2 * 12 + 1);
  EXPECT_EQ(octets[4], 2);
  EXPECT_EQ(octets[32 + 11], 'C');
  EXPECT_EQ(octets[64 + 11], 'N');
  // The plain put of the text road: left-aligned in every kind of field.
  EXPECT_EQ(octets.substr(98, 12), " \x90ric  1.50 ");

  // Headings alike in their first ten letters, one accented: each value in
  // its own field, the later name numbered.
  TKvdFichierExport m;
  m.FormatSortie = 1;
  m.ModifierNomFichier(d / "M.DBF");
  for (const char* texte : {"a", "b", "c"})
    m.AjouterColonne(texte[0] == 'c' ? "Matière" : "Langues/Anglais", TCF_Texte, 2, 0,
                     [texte](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s,
                             bool&) { s = texte; });
  rangs = 0;
  m.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return ++rangs <= 1; };
  m.SurAvancer = m.SurAccederAuPremier;
  m.Exporter(0, 0);
  ASSERT_EQ(m.Statut, SF_Succes);
  octets = LireFichier(d / "M.DBF");
  ASSERT_EQ(octets.size(), 32u * 4 + 2 + 7 + 1);
  EXPECT_EQ(octets.substr(32, 10), "Langues/An");
  EXPECT_EQ(octets.substr(64, 10), "Langues/A2");
  EXPECT_EQ(octets.substr(96, 7), std::string("Mati\xE8re"));
  EXPECT_EQ(octets.substr(32 * 4 + 2, 7), " a b c ");
}


// A column whose value stands, told by its version, is neither asked of its
// routine nor made again: its bytes are the former line's (converted for a
// file like the others), a neighbour that wrote nothing still takes no
// separator after it, and one that stopped the line stops it again.
// Each dBase field is of a kind its values fit: a column declared a date or
// a number whose values are durations, shares or dashes becomes a number
// when they all read as one, else a character field wide enough for them;
// dbfread reads every row without being told the code page.
TEST(EcrivainEchanges, TableDBaseDontLesChampsTiennentLeursValeurs) {
  DossierTemporaire d;
  const Lignes lignes = {{"12/03/1990", "0:00", "45,5", "3", "Hélène"}, {"", "13:00/124", "100", "-", "Zoé"}};
  TKvdFichierExport t;
  t.FormatSortie = 1;
  t.ModifierNomFichier(d / "P.DBF");
  const std::vector<std::pair<const char*, int32_t>> colonnes = {
      {"NAISS", TCF_Date}, {"DUREE", TCF_Date}, {"PART", TCF_Date}, {"NB", TCF_Entier}, {"NOM", TCF_Texte}};
  size_t rang = 0;
  for (size_t i = 0; i < colonnes.size(); ++i)
    t.AjouterColonne(colonnes[i].first, colonnes[i].second, 4, 0,
                     [&, i](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s,
                            bool&) { s = lignes[rang - 1][i]; });
  t.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return ++rang <= lignes.size(); };
  t.SurAvancer = t.SurAccederAuPremier;
  t.Exporter(0, 0);
  ASSERT_EQ(t.Statut, SF_Succes);
  const std::string lu = essai::Python(
      "from dbfread import DBF\n"
      "t = DBF('" + (d / "P.DBF") + "', load=True)\n"
      "print(' '.join('%s:%s%d.%d' % (f.name, f.type, f.length, f.decimal_count) for f in t.fields))\n"
      "for r in t.records: print(repr(list(r.values())))\n",
      d);
  EXPECT_EQ(lu,
            "NAISS:D8.0 DUREE:C9.0 PART:N4.1 NB:C4.0 NOM:C4.0\n"
            "[datetime.date(1990, 3, 12), '0:00', 45.5, '3', 'Hél\u00e8']\n"
            "[None, '13:00/124', 100, '-', 'Zoé']\n");
}

TEST(EcrivainEchanges, ColonnesDontLaValeurTient) {
  DossierTemporaire d;
  struct Cas {
    const char* nom;
    std::string separateur;
    std::vector<int32_t> largeurs;
    std::string attendu;
  };
  const Cas cas[] = {
      {"separateur", ";", {0, 0, 0, 0}, "0;\xE9" "1;c;d1\r\n1;\xE9" "1;c;d1\r\n2;\xE9" "2;d1\r\n3;\xE9" "2;d2\r\n"},
      {"largeurs fixes", "", {2, 3, 2, 3},
       "0 \xE9" "1 c d1 \r\n1 \xE9" "1 c d1 \r\n2 \xE9" "2 d1 \r\n3 \xE9" "2 d2 \r\n"},
  };
  for (const Cas& c : cas) {
    TKvdFichierExport e;
    e.Destination = 0;
    e.ModifierNomFichier(d / "V.TXT");
    e.ModifierSeparateur(c.separateur);
    int ligne = 0;
    uint32_t versionBC = 1, versionD = 1;
    int appels[4] = {};
    using F = TFonctionColonne;
    const F routines[] = {
        [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s, bool&) {
          ++appels[0], s = std::to_string(ligne);
        },
        [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s, bool&) {
          ++appels[1], s = "é" + std::to_string(versionBC);
        },
        [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s, bool& ecrire) {
          ++appels[2], s = "c", ecrire = versionBC % 2 == 1;
        },
        [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s, bool&) {
          ++appels[3], s = "d" + std::to_string(versionD);
        },
    };
    for (int i = 0; i < 4; ++i) e.AjouterColonne("C" + std::to_string(i), TCF_Texte, c.largeurs[size_t(i)], 0, routines[i]);
    e.Colonne(2)->Version = e.Colonne(3)->Version = &versionBC;
    e.Colonne(4)->Version = &versionD;
    e.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return true; };
    e.SurAvancer = [&](TKvdFichierImportExport&) {
      ++ligne;
      if (ligne == 2) ++versionBC;
      if (ligne == 3) ++versionD;
      return ligne < 4;
    };
    e.Exporter(0, 0);
    ASSERT_EQ(e.Statut, SF_Succes) << c.nom;
    EXPECT_EQ(LireFichier(d / "V.TXT"), c.attendu) << c.nom;
    EXPECT_EQ(std::vector<int>(appels, appels + 4), (std::vector<int>{4, 2, 2, 2})) << c.nom;
  }

  // A standing column that stopped its line: the next lines stop there too,
  // the columns after it never asked.
  TKvdFichierExport arret;
  arret.ModifierSeparateur(";");
  uint32_t version = 1;
  int appelsArret = 0, appelsApres = 0, lignes = 0;
  std::vector<std::string> produites;
  arret.AjouterColonne("X", TCF_Texte, 0, 0,
                       [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool& continuer,
                           std::string& s, bool&) { ++appelsArret, s = "x", continuer = false; });
  arret.AjouterColonne("Y", TCF_Texte, 0, 0,
                       [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s,
                           bool&) { ++appelsApres, s = "y"; });
  arret.Colonne(1)->Version = &version;
  arret.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return true; };
  arret.SurAvancer = [&](TKvdFichierImportExport&) {
    produites.push_back(arret.LigneCourante);
    return ++lignes < 3;
  };
  arret.Exporter(0, 0);
  EXPECT_EQ(produites, (std::vector<std::string>{"x", "x", "x"}));
  EXPECT_EQ(appelsArret, 1);
  EXPECT_EQ(appelsApres, 0);

  // In a dBase table the standing column keeps its text in every record.
  TKvdFichierExport table;
  table.FormatSortie = 1;
  table.ModifierNomFichier(d / "V.DBF");
  int appelsTable = 0, rangs = 0;
  table.AjouterColonne("NOM", TCF_Texte, 3, 0,
                       [&](TKvdFichierImportExport&, int32_t, int32_t&, int32_t, int32_t, bool&, std::string& s,
                           bool&) { ++appelsTable, s = "abc"; });
  table.Colonne(1)->Version = &version;
  table.SurAccederAuPremier = [&](TKvdFichierImportExport&) { return ++rangs <= 3; };
  table.SurAvancer = table.SurAccederAuPremier;
  table.Exporter(0, 0);
  ASSERT_EQ(table.Statut, SF_Succes);
  const std::string octets = LireFichier(d / "V.DBF");
  ASSERT_EQ(octets.size(), 32u * 2 + 2 + 3 * 4 + 1);
  EXPECT_EQ(octets.substr(32 * 2 + 2, 12), " abc abc abc");
  EXPECT_EQ(appelsTable, 1);
}
}  // namespace
}  // namespace vt
