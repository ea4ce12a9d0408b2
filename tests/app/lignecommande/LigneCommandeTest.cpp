/*
 * Checks how LireLigneCommande turns a list of arguments into a status, a text and options,
 * without starting the program. Status -1 means nothing stops the start and the options count; 0
 * means the text answers a request such as --help; 2 means the text explains a refusal. The table
 * covers statuses and first lines, and the later tests look at the values, the options kept for
 * Qt, the checks on the base's file and the help text.
 */
#include "app/LigneCommande.h"

#include "foundation/services/IdentiteProduit.h"
#include "tests/foundation/DossierEssai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vt {
namespace {

// With no newline, find gives npos and substr keeps the whole text, so an empty text yields the
// empty line expected by the -1 rows.
std::string PremiereLigne(const std::string& texte) { return texte.substr(0, texte.find('\n')); }

struct Cas {
  std::vector<std::string> arguments;
  int statut;
  std::string premiereLigne;
};

TEST(LigneCommande, StatutEtPremiereLigneParArguments) {
  // The row for --version compares this whole string with a first line, so it must hold no
  // newline.
  const std::string version = ConstruireTexteVersion(IdentiteProduit(), true, "", 4);
  // The names refused as missing are relative, so no such file may exist in the working directory.
  // After "--", even --help is a name, and "-" alone is one too. With a.vlt and b.vlt the second
  // name is reported, not the absence of the first.
  const std::vector<Cas> cas{
      {{}, -1, ""},
      {{"--fermer-apres", "300"}, -1, ""},
      {{"--fermer-apres=0"}, -1, ""},
      {{"-platform", "offscreen", "--style", "fusion", "-reverse"}, -1, ""},
      {{"--help"}, 0, "Usage : veltaro [options] [BASE]"},
      {{"-h"}, 0, "Usage : veltaro [options] [BASE]"},
      {{"--fermer-apres", "10", "--version"}, 0, version},
      // The first wrong argument is the one reported, even before --help.
      {{"--inconnue", "--help"}, 2, "veltaro : option inconnue « --inconnue » (voir veltaro --help)"},
      {{"--inconnue=3"}, 2, "veltaro : option inconnue « --inconnue » (voir veltaro --help)"},
      {{"-x"}, 2, "veltaro : option inconnue « -x » (voir veltaro --help)"},
      {{"-fermer-apres", "3"}, 2, "veltaro : option inconnue « -fermer-apres » (voir veltaro --help)"},
      {{"--help=oui"}, 2, "veltaro : l'option --help ne prend pas de valeur"},
      {{"--fermer-apres"}, 2,
       "veltaro : l'option --fermer-apres attend un nombre de millisecondes (entier de 0 à 2147483647)"},
      {{"-platform"}, 2, "veltaro : l'option -platform attend une valeur"},
      {{"absente.vlt"}, 2, "veltaro : la base « absente.vlt » n'existe pas"},
      {{"--", "--help"}, 2, "veltaro : la base « --help » n'existe pas"},
      {{"-"}, 2, "veltaro : la base « - » n'existe pas"},
      {{"a.vlt", "b.vlt"}, 2, "veltaro : argument inattendu « b.vlt » : une seule base peut être nommée"},
      {{""}, 2, "veltaro : argument inattendu «  » : une seule base peut être nommée"},
      {{"--connexion-sur-entree=oui"}, 2, "veltaro : l'option --connexion-sur-entree ne prend pas de valeur"},
  };
  for (const Cas& c : cas) {
    const TLectureLigneCommande l = LireLigneCommande(c.arguments, "veltaro");
    std::string appel;
    for (const std::string& a : c.arguments) appel += " " + a;
    EXPECT_EQ(l.Statut, c.statut) << appel;
    EXPECT_EQ(PremiereLigne(l.Texte), c.premiereLigne) << appel;
  }
}

// An empty value still gets the "pas «  »" ending, unlike the table's row where the value is
// absent. 2147483648 is one above the largest value accepted, which is checked after the loop.
TEST(LigneCommande, ValeursMalFormeesDeFermerApres) {
  for (const std::string valeur : {"abc", "", "-5", "+5", "12abc", " 12", "1.5", "2147483648", "99999999999999"}) {
    const TLectureLigneCommande l = LireLigneCommande(std::vector<std::string>{"--fermer-apres", valeur}, "veltaro");
    EXPECT_EQ(l.Statut, 2) << valeur;
    EXPECT_EQ(l.Texte,
              "veltaro : l'option --fermer-apres attend un nombre de millisecondes (entier de 0 à 2147483647), pas « " +
                  valeur + " »\n");
  }
  const TLectureLigneCommande l =
      LireLigneCommande(std::vector<std::string>{"--fermer-apres", "2147483647"}, "veltaro");
  EXPECT_EQ(l.Statut, -1);
  EXPECT_EQ(l.Options.FermerApres, 2147483647);
}

TEST(LigneCommande, OptionsDeQtTransmisesAvecLeursValeurs) {
  // The program's own option sits between Qt's: 5 goes to FermerApres, and the rest keeps its
  // order and its form, "-platform" and its value as two items, "-style=fusion" as one.
  const TLectureLigneCommande l = LireLigneCommande(
      std::vector<std::string>{"-platform", "offscreen", "--fermer-apres", "5", "-style=fusion", "-reverse"},
      "veltaro");
  ASSERT_EQ(l.Statut, -1);
  EXPECT_EQ(l.Options.FermerApres, 5);
  EXPECT_EQ(l.Options.OptionsQt, (std::vector<std::string>{"-platform", "offscreen", "-style=fusion", "-reverse"}));
}

// A base must be a file the program can read; the check comes before any window.
TEST(LigneCommande, BaseNommee) {
  const essai::DossierEssai ici("ligne-commande");
  const std::filesystem::path& dossier = ici.Chemin();
  const std::string base = (dossier / "Petite.vlt").string();
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // checked. Its content is no real base, yet the name is accepted: the format is not examined
  // here.
  std::ofstream(base) << "octets";
  const TLectureLigneCommande l = LireLigneCommande(std::vector<std::string>{"--connexion-sur-entree", base}, "veltaro");
  EXPECT_EQ(l.Statut, -1);
  EXPECT_EQ(l.Options.Base, base);
  EXPECT_TRUE(l.Options.ConnexionSurEntree);
  EXPECT_FALSE(l.Options.Debug);
  EXPECT_TRUE(LireLigneCommande(std::vector<std::string>{"--debug", base}, "veltaro").Options.Debug);
  EXPECT_EQ(LireLigneCommande(std::vector<std::string>{"--debug=1"}, "veltaro").Statut, 2);
  EXPECT_EQ(LireLigneCommande(std::vector<std::string>{dossier.string()}, "veltaro").Texte,
            "veltaro : la base « " + dossier.string() + " » n'est pas un fichier\n");
  // Only an ordinary user is refused a file without read permission.
  std::filesystem::permissions(base, std::filesystem::perms::none);
  // Opening the file shows whether the permissions bind this user; if it still opens, the refusal
  // cannot be expected and is not checked. The permissions are not restored, so checks needing a
  // readable base belong above.
  if (!std::ifstream(base)) {
    EXPECT_EQ(LireLigneCommande(std::vector<std::string>{base}, "veltaro").Texte,
              "veltaro : la base « " + base + " » ne peut pas être lue\n");
  }
}

TEST(LigneCommande, AideNommeChaqueOption) {
  const std::string aide = TexteAideLigneCommande("veltaro");
  // A new option must be added to this list by hand to be covered.
  for (const char* option : {"--help", "--version", "--fermer-apres MS", "--connexion-sur-entree", "--debug", "-platform", "BASE"})
    EXPECT_NE(aide.find(option), std::string::npos) << option;
  EXPECT_EQ(aide.back(), '\n');
}

}  // namespace
}  // namespace vt
