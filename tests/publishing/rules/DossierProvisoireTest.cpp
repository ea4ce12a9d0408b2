// A folder made for a chooser to open in: what leaving the chooser takes
// away again over a temporary folder, its missing parents included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdlib.h>

#include "publishing/rules/DossierProvisoire.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own, removed with what it holds at the end.
struct TRacineProvisoire {
  TRacineProvisoire() {
    char modele[] = "/tmp/vt_provisoire_XXXXXX";
    chemin = mkdtemp(modele);
  }
  ~TRacineProvisoire() {
    std::error_code ec;
    fs::remove_all(chemin, ec);
  }
  fs::path chemin;
};

TEST(DossierProvisoire, WhatLeavingTheChooserTakesAway) {
  const struct {
    const char* nom;
    const char* garde;      // the folder chosen, "" when the chooser was left
    const char* depose;     // a file put in a folder meanwhile, "" none
    const char* restants;   // of a, a/b, a/b/c: those left
  } cas[] = {
      {"left: every folder made goes", "", "", ""},
      {"chosen inside: all stay", "a/b/c/d", "", "a a/b a/b/c"},
      {"a made parent chosen: it and above stay", "a", "", "a"},
      {"chosen elsewhere: all go", "ailleurs", "", ""},
      {"a file put in a parent keeps it", "", "a/b/note.txt", "a a/b"},
  };
  for (const auto& c : cas) {
    const TRacineProvisoire d;
    const fs::path& racine = d.chemin;
    TDossierProvisoire provisoire((racine / "a/b/c").string());
    ASSERT_TRUE(provisoire.Cree()) << c.nom;
    ASSERT_TRUE(fs::is_directory(racine / "a/b/c")) << c.nom;
    if (*c.depose) std::ofstream(racine / c.depose) << "x";
    if (*c.garde) fs::create_directories(racine / c.garde);
    provisoire.Retirer(*c.garde ? (racine / c.garde).string() : std::string());
    std::string restants;
    for (const char* n : {"a", "a/b", "a/b/c"})
      if (fs::exists(racine / n)) restants += std::string(restants.empty() ? "" : " ") + n;
    EXPECT_EQ(restants, c.restants) << c.nom;
  }
}

TEST(DossierProvisoire, AFolderThatIsThereIsNotTouched) {
  const TRacineProvisoire d;
  const fs::path dossier = d.chemin / "la";
  fs::create_directories(dossier);
  TDossierProvisoire provisoire(dossier.string());
  EXPECT_FALSE(provisoire.Cree());
  provisoire.Retirer();
  EXPECT_TRUE(fs::is_directory(dossier));
  // One that cannot be made (a file stands in its path) makes nothing.
  std::ofstream(dossier / "fichier") << "x";
  TDossierProvisoire impossible((dossier / "fichier/neuf/sous").string());
  EXPECT_FALSE(impossible.Cree());
  impossible.Retirer();
  EXPECT_TRUE(fs::is_regular_file(dossier / "fichier"));
}

}  // namespace
}  // namespace vt
