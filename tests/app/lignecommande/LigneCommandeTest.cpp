#include "app/LigneCommande.h"

#include "foundation/services/IdentiteProduit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vt {
namespace {

std::string PremiereLigne(const std::string& texte) { return texte.substr(0, texte.find('\n')); }

struct Cas {
  std::vector<std::string> arguments;
  int statut;
  std::string premiereLigne;
};

TEST(LigneCommande, StatutEtPremiereLigneParArguments) {
  const std::string version = ConstruireTexteVersion(IdentiteProduit(), true, "", 4);
  const std::vector<Cas> cas{
      {{}, -1, ""},
      {{"--fermer-apres", "300"}, -1, ""},
      {{"--fermer-apres=0"}, -1, ""},
      {{"-platform", "offscreen", "--style", "fusion", "-reverse"}, -1, ""},
      {{"--help"}, 0, "Usage : veltaro [options]"},
      {{"-h"}, 0, "Usage : veltaro [options]"},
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
      {{"base.vlt"}, 2,
       "veltaro : argument inattendu « base.vlt » : le programme n'ouvre pas encore de base nommée en argument"},
      {{"--", "--help"}, 2,
       "veltaro : argument inattendu « --help » : le programme n'ouvre pas encore de base nommée en argument"},
      {{"-"}, 2, "veltaro : argument inattendu « - » : le programme n'ouvre pas encore de base nommée en argument"},
  };
  for (const Cas& c : cas) {
    const TLectureLigneCommande l = LireLigneCommande(c.arguments, "veltaro");
    std::string appel;
    for (const std::string& a : c.arguments) appel += " " + a;
    EXPECT_EQ(l.Statut, c.statut) << appel;
    EXPECT_EQ(PremiereLigne(l.Texte), c.premiereLigne) << appel;
  }
}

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
  const TLectureLigneCommande l = LireLigneCommande(
      std::vector<std::string>{"-platform", "offscreen", "--fermer-apres", "5", "-style=fusion", "-reverse"},
      "veltaro");
  ASSERT_EQ(l.Statut, -1);
  EXPECT_EQ(l.Options.FermerApres, 5);
  EXPECT_EQ(l.Options.OptionsQt, (std::vector<std::string>{"-platform", "offscreen", "-style=fusion", "-reverse"}));
}

TEST(LigneCommande, AideNommeChaqueOption) {
  const std::string aide = TexteAideLigneCommande("veltaro");
  for (const char* option : {"--help", "--version", "--fermer-apres MS", "-platform"})
    EXPECT_NE(aide.find(option), std::string::npos) << option;
  EXPECT_EQ(aide.back(), '\n');
}

}  // namespace
}  // namespace vt
