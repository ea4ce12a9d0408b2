// The published site: names, the data scripts of a small site, grid files
// written and read back, and the site folder's operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "publishing/rules/DossierSite.h"
#include "publishing/rules/FichierGrille.h"
#include "publishing/rules/NomsSite.h"
#include "publishing/rules/ProducteurSite.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Exercises the published site from file names and grid files up to a generated site that is read,
// copied, set aside and opened in a browser. DossierTemporaire gives each test its own folder;
// SitePublie derives from it, fills the kind folders, then runs GenererSite, so its tests start
// from a finished site. Labels, modified weeks and period wording come from lambdas in source_,
// which keeps the expected script lines fixed. Images and grid files must be in place before
// GenererSite, since the scripts list what the folders hold. The xmllint checks need that tool
// installed, while the browser test skips itself without its browser.
std::string Lire(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The parent folders come first because an ofstream creates no folder. The stream is a temporary,
// closed at the end of the statement, so the next call can read the whole content.
void Ecrire(const fs::path& p, std::string_view contenu) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << contenu;
}

// Cuts at each CR LF and drops the pair. With "a\r\nb\r\n", debut goes 0, 3, 6 and ends at the
// size; with "a\r\nb" it stops at 3 of 4, which fails the check and leaves "b" out of the result.
// An empty text gives no lines and passes.
std::vector<std::string> LignesDe(const std::string& texte) {
  std::vector<std::string> r;
  size_t debut = 0;
  for (size_t p; (p = texte.find("\r\n", debut)) != std::string::npos; debut = p + 2) r.push_back(texte.substr(debut, p - debut));
  EXPECT_EQ(debut, texte.size()) << "every line ends with CR LF";
  return r;
}

// A 60 by 30 PNG image of one colour, standing for a printed page.
const std::string kImagePng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x3c\x00\x00\x00\x1e\x08\x02\x00\x00\x00\xff\xfa\xea\x18\x00\x00\x00\x34\x49\x44\x41\x54\x78\xda\xed\xce\x41\x09\x00\x00\x08\x04\xb0\xeb\x64\x27\x3b\xd9\xd6\x14\x3e\x84\xc1\x02\x2c\xd5\xf3\x4e\xa4\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xa5\xaf\x2c\xd5\x52\x68\x09\x79\x65\x4f\xb3\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    109);

// googletest builds a new fixture object for each test, so tests never share racine_. TearDown
// also runs after a failed assertion and removes the whole tree.
class DossierTemporaire : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the six X's, so this has to be a modifiable array, not a
    // pointer to a literal.
    char modele[] = "/tmp/vt_site_XXXXXX";
    racine_ = mkdtemp(modele);
  }
  void TearDown() override { fs::remove_all(racine_); }
  fs::path racine_;
};

TEST(NomsSite, NomsEcritsEtRelus) {
  struct Cas {
    TypeGenreRessource genre;
    uint32_t numero;
    char periode;
    uint64_t code;
    const char* nom;
  };
  // A name has 25 characters: a kind letter, ten decimal digits, a period letter, thirteen
  // hexadecimal digits. Week n is bit n - 1 of the code: weeks 1 to 4 give 1 + 2 + 4 + 8 = F, and
  // week 52 gives bit 51, an 8 followed by twelve zeros. 4294967295, the largest uint32_t, fills
  // the ten digits exactly, and a zero code must survive the round trip too.
  const Cas cas[] = {
      {TypeGenreRessource::Professeur, 42, 'S', CodeSemaines(TypeDomaineHebdomadaire::Plage(1, 4)),
       "E0000000042S000000000000F"},
      {TypeGenreRessource::Classe, 7, 'S', CodeSemaines(TypeDomaineHebdomadaire::Plage(52, 52)),
       "D0000000007S8000000000000"},
      {TypeGenreRessource::TD, 3, 'M', 0x1000, "T0000000003M0000000001000"},
      {TypeGenreRessource::Option, 4294967295u, 'M', 1, "O4294967295M0000000000001"},
      {TypeGenreRessource::Salle, 5, 'S', 0, "S0000000005S0000000000000"},
  };
  for (const auto& c : cas) {
    const std::string nom = NomFichierWeb(c.genre, c.numero, c.periode, c.code);
    EXPECT_EQ(nom, c.nom);
    EXPECT_EQ(nom.size(), size_t(LongueurNomFichierWeb));
    const auto lu = LireNomFichierWeb(nom);
    // Fatal on purpose: the lines below dereference the optional.
    ASSERT_TRUE(lu) << nom;
    EXPECT_EQ(lu->ressource, c.numero);
    EXPECT_EQ(lu->periode, c.periode);
    EXPECT_EQ(lu->code, c.code);
  }
  EXPECT_TRUE(SemainesDuCode(0xF) == TypeDomaineHebdomadaire::Plage(1, 4));
  // "@52@" is the character '4'.
  const auto arobase = LireNomFichierWeb("E00000@52@2S000000000000F");
  ASSERT_TRUE(arobase);
  EXPECT_EQ(arobase->ressource, 42u);
  // Refused in turn: an empty name, one a digit short at 24 characters, a letter among the decimal
  // digits, and a name of the right length whose last character is not hexadecimal.
  for (const char* faux : {"", "E0000000042S00000000000F", "E00000000x2S000000000000F", "E0000000042S00000000000FG"})
    EXPECT_FALSE(LireNomFichierWeb(faux)) << faux;
  // A kind with no place on the site gives a null pointer, so a caller has to test the result
  // before reading dossier.
  EXPECT_EQ(GenreSite(TypeGenreRessource::Groupe), nullptr);
  EXPECT_STREQ(GenreSite(TypeGenreRessource::Option)->dossier, "diplomes");
}

TEST(NomsSite, VersionDeLaPageIndex) {
  // The version is the content value that follows the name versionvt; a content belonging to
  // another meta is not taken. Other attributes may stand between the two if they fit the search
  // window. The value itself is cut at 20 characters, as the last case shows with its ten digits
  // and ten dots.
  const std::map<std::string, std::string> cas = {
      {R"(<meta name="versionvt" content="7.0.1.12" />)", "7.0.1.12"},
      {R"(<meta name="author"><meta content="7.0" />)", ""},
      {R"(<meta name="versionvt" lang="fr" content="5.2.0.1" />)", "5.2.0.1"},
      // "content" beyond the 30 characters that follow the name.
      {R"(<meta name="versionvt"                                content="7.0" />)", ""},
      {R"(<meta name="versionvt" content="7.0.0.0.0.0.0.0.0.0.0.0.0" />)", "7.0.0.0.0.0.0.0.0.0."},
  };
  for (const auto& [page, version] : cas) EXPECT_EQ(ExtraireVersionPages(page), version) << page;
  // An empty or blank version counts as obsolete, so a page without one is treated as an old site.
  // The limit falls between 5.9 and 6.0.
  for (const auto& [v, obsolete] : std::map<std::string, bool>{{"", true}, {"  ", true}, {"5.9", true}, {"6.0", false}, {"7.0.1", false}})
    EXPECT_EQ(VersionObsolete(v), obsolete) << v;
}

TEST(NomsSite, CheminsRestentDansLeDossier) {
  EXPECT_EQ(CheminDansDossier("/s/enseignants", "E0000000042S000000000000F", "png"),
            "/s/enseignants/E0000000042S000000000000F.png");
  // A refused name gives an empty path instead of an error, so callers must test for it. Both
  // separators are refused on every platform, as are the two dot names and the empty one.
  for (const char* faux : {"", ".", "..", "../index", "a/b", "a\\b"}) EXPECT_EQ(CheminDansDossier("/s", faux, "png"), "") << faux;
}

// Builds a grid with one value in each property set and the same footnote on each image. The
// footnote's quotes, accent, euro sign and backslash each need their own treatment in XML,
// ISO-8859-1 or the scripts, and later tests look for them there.
TypeFichierGrille GrilleExemple(const std::vector<std::string>& images) {
  TypeFichierGrille g;
  g.joursOuvres = {1, 2, 3, 4, 5};
  g.placesParJour = 20;
  g.placesParHeure = 2;
  g.rapport->DefinirValeur("Titre", ValeurPropDepuisString("Emploi"));
  g.grille->DefinirValeur("GestionRenvois", ValeurPropDepuisInteger(2));
  g.image->DefinirValeur("Largeur", ValeurPropDepuisInteger(1200));
  for (const auto& nom : images) {
    TypeImagePubliee i;
    i.nom = nom;
    i.renvois.push_back({"Salle \"A\" é", "Arial", 8, {"Cours en 108 €", "C:\\chemin"}});
    g.images.push_back(i);
  }
  return g;
}

TEST_F(DossierTemporaire, FichierGrilleEcritEnLatin1EtRelu) {
  const TypeFichierGrille g = GrilleExemple({"E0000000042S000000000000F", "E0000000042S00000000000F0"});
  const std::string octets = EcrireFichierGrille(g);
  // rfind from position 0 can match only at the start, so this is a prefix test: nothing may
  // precede the XML declaration.
  EXPECT_EQ(octets.rfind("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>", 0), 0u);
  EXPECT_NE(octets.find("&#8364;"), std::string::npos) << "the euro sign lies beyond ISO-8859-1";
  EXPECT_NE(octets.find("\xE9"), std::string::npos) << "é is one ISO-8859-1 byte";
  const fs::path chemin = racine_ / "g.xml";
  Ecrire(chemin, octets);
  // An outside parser judges the bytes, so a mistake shared by the writer and the reader would
  // still show. system() gives a non-zero result if xmllint is not installed, which fails the
  // test.
  EXPECT_EQ(std::system(("xmllint --noout " + chemin.string()).c_str()), 0);

  TypeFichierGrille relu;
  ASSERT_TRUE(LireFichierGrille(octets, relu));
  EXPECT_EQ(relu.joursOuvres, g.joursOuvres);
  EXPECT_EQ(relu.placesParJour, 20);
  EXPECT_EQ(relu.placesParHeure, 2);
  EXPECT_EQ(relu.rapport->LireString("Titre", ""), "Emploi");
  EXPECT_EQ(relu.image->LireInteger("Largeur", 0), 1200);
  ASSERT_EQ(relu.images.size(), 2u);
  EXPECT_EQ(relu.images[1].nom, "E0000000042S00000000000F0");
  ASSERT_EQ(relu.images[0].renvois.size(), 1u);
  // Back in memory the texts are UTF-8 again: the single byte for é and the numeric reference for
  // the euro sign both return to their original form.
  EXPECT_EQ(relu.images[0].renvois[0].titre, "Salle \"A\" é");
  EXPECT_EQ(relu.images[0].renvois[0].lignes, (std::vector<std::string>{"Cours en 108 €", "C:\\chemin"}));
  EXPECT_FALSE(LireFichierGrille("pas du XML", relu));
}

// Feeds the reader a file in the older layout and checks what it turns into: values of the
// Imprimable set move into the grid set, a nested Proprietes becomes a dotted name such as
// Police.Nom, and the GIF list goes to imagesGif.
TEST(FichierGrille, AncienFichierCorrige) {
  const std::string ancien =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Document><ParametreBase/><ParametrePublication>"
      "<Rapport><Integer nom=\"Orientation\" val=\"1\"/></Rapport>"
      "<Grille><Integer nom=\"RenduGrille.JourDebut\" val=\"1\"/><Integer nom=\"RenduGrille.JourFin\" val=\"3\"/></Grille>"
      "<Imprimable><Integer nom=\"GestionRenvois\" val=\"2\"/><Proprietes nom=\"Police\">"
      "<String nom=\"Nom\">Verdana</String></Proprietes></Imprimable>"
      "</ParametrePublication><ListeFichierGIF><Fichier nom=\"E0000000001S0000000000001\"/></ListeFichierGIF></Document>";
  TypeFichierGrille f;
  ASSERT_TRUE(LireFichierGrille(ancien, f));
  EXPECT_EQ(f.image->LireInteger("Orientation", -1), 1) << "no Image set: read empty, then given the orientation";
  EXPECT_EQ(f.grille->LireInteger("GestionRenvois", 0), 2);
  EXPECT_EQ(f.grille->LireString("Police.Nom", ""), "Verdana");
  // The old first and last day, 1 and 3, become one property per working day: Jour1, Jour2 and
  // Jour3 exist, and Jour4 does not.
  for (int j = 1; j <= 3; ++j) EXPECT_TRUE(f.grille->Existe("RenduGrille.JoursUtiles.Jour" + std::to_string(j))) << j;
  EXPECT_FALSE(f.grille->Existe("RenduGrille.JoursUtiles.Jour4"));
  EXPECT_EQ(f.imagesGif, std::vector<std::string>{"E0000000001S0000000000001"});
}

// A small published site: teacher 42 with two images, teacher 7 with one,
// teacher 9 deleted from the base, no room ever published.
class SitePublie : public DossierTemporaire {
 protected:
  void SetUp() override {
    // The base class comes first, because the paths below are built on racine_.
    DossierTemporaire::SetUp();
    index_ = (racine_ / "site" / "index.htm").string();
    // A resource without a label counts as deleted from the base. That is how teacher 9, whose
    // files are written below, comes to be left out of the scripts and of the index.
    source_.libelle = [](TypeGenreRessource, uint32_t r) -> std::optional<std::string> {
      if (r == 42) return std::string("DUPONT \"Jo\" \\ Zoé");
      if (r == 7) return std::string("ALBERT\nMarc");
      if (r == 3) return std::string("BTS1");
      return std::nullopt;
    };
    source_.semainesModifiees = [](uint32_t r) {
      return r == 42 ? TypeDomaineHebdomadaire::Plage(3, 3) : TypeDomaineHebdomadaire{};
    };
    source_.libelleSemaines = [](const TypeDomaineHebdomadaire& d) {
      return "du " + std::to_string(PremiereSemaineDomaine(d)) + " au " + std::to_string(DerniereSemaineDomaine(d));
    };
    source_.libelleMois = [](int32_t m) { return "mois " + std::to_string(m); };
    const fs::path ens = racine_ / "site" / "enseignants";
    // Teacher 42's images cover weeks 1 to 2 (0x3, bits 0 and 1) and weeks 3 to 4 (0xC, bits 2 and
    // 3), while the grid file listing them is named for all four weeks, 0xF. Teacher 7 is
    // published by month: 'M' with 0x2 is month 2.
    const std::string a = NomFichierWeb(TypeGenreRessource::Professeur, 42, 'S', 0x3);
    const std::string b = NomFichierWeb(TypeGenreRessource::Professeur, 42, 'S', 0xC);
    const std::string grille42 = NomFichierWeb(TypeGenreRessource::Professeur, 42, 'S', 0xF);
    const std::string c = NomFichierWeb(TypeGenreRessource::Professeur, 7, 'M', 0x2);
    const std::string d = NomFichierWeb(TypeGenreRessource::Professeur, 9, 'S', 0x1);
    for (const auto& n : {a, b, c, d}) Ecrire(ens / (n + ".png"), kImagePng);
    // The third image name would lead out of the kind folder. It is there to show that such an
    // entry is dropped while its two neighbours are kept.
    Ecrire(ens / (grille42 + ".xml"), EcrireFichierGrille(GrilleExemple({a, b, "../../index"})));
    Ecrire(ens / (c + ".xml"), EcrireFichierGrille(GrilleExemple({c})));
    Ecrire(ens / (d + ".xml"), EcrireFichierGrille(GrilleExemple({d})));
    Ecrire(ens / "notes.png", "not one of the site's");
    // An image with no grid file beside it: it still appears in the resource and period scripts,
    // but not among the grids LireIndex reads.
    Ecrire(racine_ / "site" / "diplomes" / (NomFichierWeb(TypeGenreRessource::TD, 3, 'S', 1) + ".png"), "png");
    textes_ = TextesSiteTraduits("7.0.0.1", "2026", "16/12/2026");
    // A fatal failure here makes googletest skip the test body, so no test runs on a half-made
    // site.
    ASSERT_TRUE(GenererSite(index_, TypeGenreRessource::Professeur, textes_, source_));
  }
  std::vector<std::string> Script(const char* nom) { return LignesDe(Lire(racine_ / "site" / nom)); }
  std::string index_;
  TypeSourceSite source_;
  TypeTextesSite textes_;
};

TEST_F(SitePublie, ScriptsLigneParLigne) {
  EXPECT_EQ(Script("_bandeau.js"), (std::vector<std::string>{
                                       "var versionVT = \"7.0.0.1\";",
                                       "var titrePage = \"Emplois du temps\";",
                                       "var dateDerniereMaj = \"Mise &agrave; jour le 16/12/2026\";"}));
  // Only kinds with a published folder get an entry, and the indexes stay consecutive: with no
  // room folder, the constructor function directly follows entry 1.
  const auto genre = Script("_genre.js");
  ASSERT_GE(genre.size(), 4u);
  EXPECT_EQ(genre[0], "var libChoixGenre = \"Rechercher par :\";");
  EXPECT_EQ(genre[1], "var listeGenres = new Array ()");
  EXPECT_EQ(genre[2], "listeGenres [0] = new GenreRessource (\"grEnseignant\",\"Enseignants\");");
  EXPECT_EQ(genre[3], "listeGenres [1] = new GenreRessource (\"grDiplome\",\"Dipl&ocirc;mes\");");
  EXPECT_EQ(genre[4], "function GenreRessource (aGenre, aLibelle) {") << "no room folder, no room entry";

  const auto ressource = Script("_ressource.js");
  // Each kind starts with a "vide" entry carrying the selection text, then its resources; the
  // indexes run on from one kind to the next. The key is the first 11 characters of the file
  // names, kind letter and number. In labels, a line feed becomes <BR/>, a quote &quot; and a
  // backslash &#92;, so none can break the script string they sit in.
  const std::vector<std::string> attendu = {
      "var listeChoixRessources = new Array ()",
      "var listeRessources      = new Array ()",
      "listeChoixRessources [\"grEnseignant\"] = \"Choisissez un enseignant :\";",
      "listeChoixRessources [\"grDiplome\"] = \"Choisissez un dipl&ocirc;me :\";",
      "listeRessources [0] = new Ressource (\"grEnseignant\",\"S&eacute;lectionnez un enseignant\",\"vide\");",
      "listeRessources [1] = new Ressource (\"grEnseignant\",\"ALBERT<BR/>Marc\",\"E0000000007\");",
      "listeRessources [2] = new Ressource (\"grEnseignant\",\"DUPONT &quot;Jo&quot; &#92; Zo&eacute;\",\"E0000000042\");",
      "listeRessources [3] = new Ressource (\"grDiplome\",\"S&eacute;lectionnez un dipl&ocirc;me\",\"vide\");",
      "listeRessources [4] = new Ressource (\"grDiplome\",\"BTS1\",\"T0000000003\");",
  };
  ASSERT_GE(ressource.size(), attendu.size());
  // Only the head of the script is compared; what follows the listed entries is left free. The
  // cast gives the signed offset that iterator arithmetic expects.
  EXPECT_EQ(std::vector<std::string>(ressource.begin(), ressource.begin() + long(attendu.size())), attendu);

  const auto periode = Script("_periode.js");
  // A resource with a single image gets its period directly, as teacher 7 does; with two, a "vide"
  // entry comes first so that the visitor has to choose. Image code 0xC reads back as weeks 3 to
  // 4, hence "du 3 au 4".
  const std::vector<std::string> periodes = {
      "var libChoixPeriodes = \"P&eacute;riode :\";",
      "var listePeriodes = new Array ()",
      "listePeriodes [0] = new Periode (\"E0000000007\",\"mois 2\",\"E0000000007M0000000000002\");",
      "listePeriodes [1] = new Periode (\"E0000000042\",\"S&eacute;lectionnez une p&eacute;riode\",\"vide\");",
      "listePeriodes [2] = new Periode (\"E0000000042\",\"du 1 au 2\",\"E0000000042S0000000000003\");",
      "listePeriodes [3] = new Periode (\"E0000000042\",\"du 3 au 4\",\"E0000000042S000000000000C\");",
      "listePeriodes [4] = new Periode (\"T0000000003\",\"du 1 au 1\",\"T0000000003S0000000000001\");",
  };
  ASSERT_GE(periode.size(), periodes.size());
  EXPECT_EQ(std::vector<std::string>(periode.begin(), periode.begin() + long(periodes.size())), periodes);

  // Searched as one text, since the footnote lines are nested between the grids. Image paths are
  // relative to the site folder, so the site can be moved or copied without rewriting them.
  const std::string grille = Lire(racine_ / "site" / "_grille.js");
  EXPECT_NE(grille.find("listeGrilles [0] = new Grille  (\"E0000000007M0000000000002\",\"enseignants/E0000000007M0000000000002.png\",listeRenvois);"),
            std::string::npos);
  EXPECT_NE(grille.find("lignesRenvoi [1] = new Lignes  (\"2\",\"C:&#92;chemin\");"), std::string::npos);
  EXPECT_NE(grille.find("listeRenvois [0] = new Renvois (\"Salle &quot;A&quot; &eacute;\",lignesRenvoi, fontRenvoi);"),
            std::string::npos);
  EXPECT_NE(grille.find("Cours en 108 &euro;"), std::string::npos);
  EXPECT_EQ(grille.find("index"), std::string::npos) << "an image name with a separator is skipped";
  EXPECT_EQ(grille.find("E0000000009"), std::string::npos) << "a deleted resource's files are left out";
  EXPECT_EQ(Lire(racine_ / "site" / "_ressource.js").find("E0000000009"), std::string::npos);
  // The pages are written for each kind, salles.htm included, although no room is published; it is
  // _genre.js that decides what the visitor is offered.
  for (const auto& nom : {"index.htm", "enseignants.htm", "diplomes.htm", "salles.htm", "_style.css", "_impression.css",
                          "_affichage.js", "_signature.js", "_infos.xml"})
    EXPECT_TRUE(fs::exists(racine_ / "site" / nom)) << nom;
  for (const auto& e : fs::directory_iterator(racine_ / "site")) {
    if (e.is_regular_file()) {
      // The unsigned type matters: where char is signed, an accented byte would be negative and
      // pass the comparison. Pure ASCII makes the pages read the same whatever charset a browser
      // assumes.
      for (unsigned char c : Lire(e.path())) ASSERT_LT(c, 0x80) << e.path() << " holds only US-ASCII";
    }
  }
}

TEST_F(SitePublie, PagesEtIndex) {
  const std::string page = Lire(index_);
  EXPECT_EQ(ExtraireVersionPages(page), "7.0.0.1");
  EXPECT_NE(page.find("content=\"2026, VELTARO\""), std::string::npos);
  // The page keeps one legitimate '#', in "#006". If the first '#' found is that one, no unfilled
  // tag stands ahead of it.
  EXPECT_EQ(page.find('#'), page.find("#006")) << "no tag is left";
  const std::string salles = Lire(racine_ / "site" / "salles.htm");
  EXPECT_NE(salles.find("onload=\"composerBandeauRessource('grSalle')\""), std::string::npos);
  EXPECT_EQ(salles.find("_bandeau.js"), std::string::npos);
  EXPECT_EQ(std::system(("xmllint --noout " + (racine_ / "site" / "_infos.xml").string()).c_str()), 0);

  // One entry per grid file, not per image: teacher 42's two images count once, the TD image has
  // no grid file, and teacher 9 has no label. That leaves teachers 7 and 42, in this order.
  const auto grilles = LireIndex((racine_ / "site").string(), source_, true);
  ASSERT_EQ(grilles.size(), 2u);
  EXPECT_EQ(grilles[0].ressource, 7u);
  EXPECT_FALSE(grilles[0].modifie);
  EXPECT_TRUE(grilles[1].modifie) << "week 3 changed, inside weeks 1 to 4";
  EXPECT_EQ(NombreGrillesModifiees((racine_ / "site").string(), source_, TypeGenreRessource::Professeur), 1);
}

TEST_F(SitePublie, FichierQuiNePeutRemplacerLeSienNomme) {
  // A folder where the style sheet goes: that file fails, named with its
  // cause; the others are written, and nothing is left beside them.
  fs::remove(racine_ / "site" / "_style.css");
  // The inner folder keeps the obstacle non-empty, because fs::remove would delete an empty folder
  // and let the style sheet through.
  fs::create_directories(racine_ / "site" / "_style.css" / "dedans");
  // The fixture's run already wrote this file; removing it makes its presence below proof that the
  // second run went on after the failure.
  fs::remove(racine_ / "site" / "_infos.xml");
  TypeEchecEcritureSite echec;
  EXPECT_FALSE(GenererSite(index_, TypeGenreRessource::Professeur, textes_, source_, &echec));
  EXPECT_EQ(echec.fichier, (racine_ / "site" / "_style.css").string());
  EXPECT_FALSE(echec.cause.empty());
  EXPECT_TRUE(fs::is_regular_file(racine_ / "site" / "_infos.xml"));
  // A leftover .tmp name would mean that a temporary file was neither renamed into place nor
  // removed.
  for (const auto& e : fs::directory_iterator(racine_ / "site"))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(SitePublie, CopieQuiNePeutEcrireUnFichierLeNomme) {
  // A folder where a kind page and an image go in the new folder: those two
  // are named, every other file is copied.
  const fs::path copie = racine_ / "copie";
  fs::create_directories(copie / "salles.htm" / "dedans");
  fs::create_directories(copie / "enseignants" / "E0000000042S0000000000003.png" / "dedans");
  // The destination is given as the path of the new index page, whose name may differ from the
  // source's. The result lists the full paths of the files not written, sorted here so that the
  // test does not depend on the copy order.
  std::vector<std::string> manques = CopierSite(index_, (copie / "accueil.htm").string());
  std::sort(manques.begin(), manques.end());
  EXPECT_EQ(manques, (std::vector<std::string>{(copie / "enseignants" / "E0000000042S0000000000003.png").string(),
                                               (copie / "salles.htm").string()}));
  for (const auto& nom : {"accueil.htm", "enseignants.htm", "_style.css", "_grille.js"})
    EXPECT_TRUE(fs::is_regular_file(copie / nom)) << nom;
}

TEST_F(SitePublie, CopieRemplaceLesFichiersDejaLaSansLesReecrire) {
  // Pages and an image already in the new folder, each with a second name
  // (a hard link): the copy replaces them by new files, so a copy cut short
  // would never leave one half rewritten; the second names keep the former
  // bytes, and nothing is left beside the copies.
  const fs::path copie = racine_ / "copie";
  const fs::path image =
      fs::path("enseignants") / (NomFichierWeb(TypeGenreRessource::Professeur, 42, 'S', 0x3) + ".png");
  const fs::path noms[] = {"accueil.htm", "enseignants.htm", image};
  for (const fs::path& nom : noms) {
    Ecrire(copie / nom, "ancien");
    // Both names lead to the same file on disk, so writing into it would change what the .lien
    // name reads, whereas putting a new file in its place leaves that name alone.
    fs::create_hard_link(copie / nom, copie / (nom.string() + ".lien"));
  }
  EXPECT_EQ(CopierSite(index_, (copie / "accueil.htm").string()), std::vector<std::string>{});
  for (const fs::path& nom : noms) {
    EXPECT_EQ(Lire(copie / (nom.string() + ".lien")), "ancien") << nom;
    // The count was 2 before the copy. 1 shows that the name now belongs to a new file.
    EXPECT_EQ(fs::hard_link_count(copie / nom), 1u) << nom;
  }
  EXPECT_EQ(Lire(copie / "accueil.htm"), Lire(index_));
  EXPECT_EQ(Lire(copie / "enseignants.htm"), Lire(racine_ / "site" / "enseignants.htm"));
  EXPECT_EQ(Lire(copie / image), kImagePng);
  for (const fs::path& dossier : {copie, copie / "enseignants"})
    for (const auto& e : fs::directory_iterator(dossier))
      EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(SitePublie, MiseDeCoteEtCopie) {
  const fs::path site = racine_ / "site";
  // Two items the site did not produce, one beside the pages and one in a subfolder of a kind
  // folder. The copy must take neither.
  Ecrire(site / "autre.htm", "x");
  Ecrire(site / "enseignants" / "sous" / "f.png", "x");
  const fs::path copie = racine_ / "copie" / "accueil.htm";
  EXPECT_EQ(CopierSite(index_, copie.string()), std::vector<std::string>{});
  for (const auto& nom : {"accueil.htm", "enseignants.htm", "salles.htm", "_style.css", "_grille.js"})
    EXPECT_TRUE(fs::exists(copie.parent_path() / nom)) << nom;
  EXPECT_FALSE(fs::exists(copie.parent_path() / "autre.htm"));
  // The index page is copied under the requested name only, accueil.htm, and _infos.xml stays
  // behind with the original site.
  EXPECT_FALSE(fs::exists(copie.parent_path() / "index.htm"));
  EXPECT_FALSE(fs::exists(copie.parent_path() / "_infos.xml"));
  EXPECT_TRUE(fs::exists(copie.parent_path() / "enseignants" / "E0000000042S0000000000003.png"));
  EXPECT_FALSE(fs::exists(copie.parent_path() / "enseignants" / "notes.png") &&
               fs::exists(copie.parent_path() / "enseignants" / "sous"));
  EXPECT_FALSE(fs::exists(copie.parent_path() / "enseignants" / "sous"));
  EXPECT_TRUE(fs::exists(index_)) << "the old site stays";

  // A foreign folder is never set aside; a taken "_ancien" name stops it.
  const fs::path etranger = racine_ / "pages";
  Ecrire(etranger / "index.htm", "<html></html>");
  std::string nouveau;
  // This index page carries no version, so the folder is not recognised as a site and stays where
  // it is.
  EXPECT_FALSE(MettreSiteDeCote(etranger.string(), nouveau));
  EXPECT_TRUE(fs::exists(etranger / "index.htm"));
  // Even an empty folder under the target name is enough to refuse: nothing is merged or
  // overwritten. Being empty, it can then be taken away with a plain remove.
  fs::create_directories(racine_ / "site_ancien");
  EXPECT_FALSE(MettreSiteDeCote(site.string(), nouveau));
  EXPECT_TRUE(fs::exists(site));
  fs::remove(racine_ / "site_ancien");
  // The trailing slash has to be dropped before the suffix is added; otherwise the result would be
  // "site/_ancien", inside the folder being moved.
  EXPECT_TRUE(MettreSiteDeCote(site.string() + "/", nouveau));
  EXPECT_EQ(nouveau, site.string() + "_ancien");
  EXPECT_TRUE(fs::exists(racine_ / "site_ancien" / "_bandeau.js"));
  // The whole folder was renamed, so the former index path leads nowhere and the optional comes
  // back empty.
  EXPECT_FALSE(LireVersionPages(index_)) << "no page, no version";
}

}  // namespace
}  // namespace vt

namespace vt {
namespace {

// The DOM a headless browser builds from a page of the site, or empty
// when no browser is installed.
std::string DomApresChargement(const fs::path& page, const fs::path& capture = {}) {
  const char* navigateur = "/usr/bin/chromium-headless-shell";
  if (!fs::exists(navigateur)) return {};
  std::string commande = std::string(navigateur) + " --no-sandbox --disable-gpu --allow-file-access-from-files ";
  if (!capture.empty()) {
    // The screenshot takes a separate run of the browser before the one that prints the DOM. If it
    // fails, the test is marked failed but the DOM is still returned.
    const std::string c = commande + "--window-size=900,500 --screenshot=" + capture.string() + " file://" + page.string() +
                          " >/dev/null 2>&1";
    EXPECT_EQ(std::system(c.c_str()), 0);
  }
  commande += "--dump-dom file://" + page.string() + " 2>/dev/null";
  std::string dom;
  FILE* p = popen(commande.c_str(), "r");
  if (!p) return {};
  // Appends exactly n bytes, as tampon is not null-terminated, and stops when fread returns 0.
  char tampon[4096];
  while (size_t n = fread(tampon, 1, sizeof tampon, p)) dom.append(tampon, n);
  pclose(p);
  return dom;
}

TEST_F(SitePublie, OuvertDansUnNavigateur) {
  // Without this skip, the empty DOM returned when the browser is absent would read as a failure
  // of the site.
  if (!fs::exists("/usr/bin/chromium-headless-shell")) GTEST_SKIP() << "chromium-headless-shell is not installed";
  const fs::path site = racine_ / "site";
  // The dump is made after the scripts have run, so it shows the text they inserted, with entities
  // resolved: &agrave; in the script is à here.
  const std::string accueil = DomApresChargement(site / "index.htm");
  EXPECT_NE(accueil.find("Emplois du temps</td>"), std::string::npos) << accueil;
  EXPECT_NE(accueil.find("Mise à jour le 16/12/2026"), std::string::npos);
  EXPECT_NE(accueil.find(">Enseignants</td>"), std::string::npos);
  EXPECT_NE(accueil.find(">Diplômes</td>"), std::string::npos);
  EXPECT_EQ(accueil.find(">Salles</td>"), std::string::npos) << "no room was published";

  const std::string enseignants = DomApresChargement(site / "enseignants.htm");
  EXPECT_NE(enseignants.find("<option value=\"vide\">Sélectionnez un enseignant</option>"), std::string::npos) << enseignants;
  // The serialised DOM writes quotes and backslashes plainly in text, and <BR/> comes out as <br>.
  // This shows that the escaping in the scripts gives the original label back.
  EXPECT_NE(enseignants.find("<option value=\"E0000000042\">DUPONT \"Jo\" \\ Zoé</option>"), std::string::npos);
  EXPECT_NE(enseignants.find("<option value=\"E0000000007\">ALBERT<br>Marc</option>"), std::string::npos);

  // The page a planner gets once a teacher is chosen: the period band, the
  // image and its footnotes.
  std::ofstream(site / "choix.htm") << "<html><head><script src=\"_affichage.js\"></script><script src=\"_ressource.js\">"
                                       "</script><script src=\"_periode.js\"></script><script src=\"_grille.js\"></script>"
                                       "<script src=\"_signature.js\"></script></head><body onload=\""
                                       "composerBandeauRessource('grEnseignant');composerBandeauPeriode('E0000000042')\">"
                                       "<table><tr><td id=\"bandeauRessource\"></td><td id=\"bandeauPeriode\"></td></tr>"
                                       "<tr><td id=\"grille\"></td></tr><tr><td id=\"signature\"></td></tr></table></body></html>";
  const std::string choix = DomApresChargement(site / "choix.htm", racine_ / "choix.png");
  EXPECT_NE(choix.find("<option value=\"E0000000042S000000000000C\">du 3 au 4</option>"), std::string::npos) << choix;
  EXPECT_EQ(choix.find("<img"), std::string::npos) << "the first period entry is the selection text";
  std::string page = Lire(site / "choix.htm");
  // 37 is the length of the call replaced: 22 for the function name, 11 for the key, 4 for the
  // parentheses and quotes. The new call names an image directly, as if its period had been
  // chosen. A new name of another length is fine, but changing the searched text means changing
  // this count.
  page.replace(page.find("composerBandeauPeriode('E0000000042')"), 37, "composerGrille('E0000000042S0000000000003')");
  std::ofstream(site / "choix.htm", std::ios::trunc) << page;
  const std::string grille = DomApresChargement(site / "choix.htm", racine_ / "grille.png");
  EXPECT_NE(grille.find("src=\"enseignants/E0000000042S0000000000003.png\""), std::string::npos) << grille;
  EXPECT_NE(grille.find("Salle \"A\" é"), std::string::npos);
  EXPECT_NE(grille.find("C:\\chemin"), std::string::npos);
  EXPECT_NE(grille.find("Cours en 108 €"), std::string::npos);
  // The image drawn: the capture holds its colour.
  const std::string capture = Lire(racine_ / "grille.png");
  EXPECT_GT(capture.size(), 1000u);
  // When the variable is set, it names an existing folder that receives the capture for a look by
  // eye, replacing that of an earlier run.
  if (const char* garder = std::getenv("VT_GARDER_CAPTURES")) fs::copy_file(racine_ / "grille.png", fs::path(garder) / "grille.png", fs::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace vt
