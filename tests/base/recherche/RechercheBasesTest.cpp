/*
 * Exercises the file search of TRechercheBases on a small real folder tree: pattern splitting,
 * size texts, walk order, sorting, deletion and stopping. Arbre writes the tree when constructed
 * and removes it when destroyed, so it must outlive the searches that read it. The main test runs
 * one search, then sorts and deletes on that same result, so its steps depend on their order.
 */
#include "base/recherche/RechercheBases.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

#include "foundation/services/BoiteDeDialogue.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

TEST(RechercheBases, MotifsEtTailles) {
  using V = std::vector<std::string>;
  EXPECT_EQ(DecouperMotifs("cours"), V{"cours*.*"});
  EXPECT_EQ(DecouperMotifs("*.vlt;*.smp"), (V{"*.vlt", "*.smp"}));
  EXPECT_EQ(DecouperMotifs("\"mes bases\".vlt a.b"), (V{"mes bases.vlt", "a.b"}));
  EXPECT_EQ(PremierMot("*.vlt;*.smp Bases"), "*.vlt;*.smp");
  EXPECT_EQ(TexteTaille(1023, false), "1023");
  // 1023 stays a bare number, while 1024 gives 2 rather than 1: the figure is not a plain division
  // by 1024.
  EXPECT_EQ(TexteTaille(1024, false), "2Ko");
  EXPECT_EQ(TexteTaille(1024, true), "2 Ko");
}

struct Arbre {
  Arbre() : racine(fs::temp_directory_path() / ("vt-recherche-" + std::to_string(::getpid()))) {
    // A folder left by an earlier process with the same id would add files and change the counts.
    fs::remove_all(racine);
    for (const char* f : {"a.vlt", "x/b.VLT", "x/notes.txt", "x/y/c.smp", "z/d.vlt"}) {
      fs::create_directories((racine / f).parent_path());
      // Each size is 100 times the length of the relative path: 500 bytes for a.vlt, 700 for
      // x/b.VLT, 900 for x/y/c.smp. That makes a.vlt the smallest.
      std::ofstream(racine / f) << std::string(std::strlen(f) * 100, 'o');
    }
  }
  ~Arbre() { fs::remove_all(racine); }
  fs::path racine;
};

TEST(RechercheBases, ParcoursTriEtSuppression) {
  Arbre a;
  TRechercheBases r;
  r.DossierDepart = a.racine.string();
  r.Motifs = DecouperMotifs("*.vlt;*.smp");
  ASSERT_TRUE(r.Rechercher());
  // Breadth first: the start folder, then x and z, then x/y.
  ASSERT_EQ(r.Lignes().size(), 4u);
  EXPECT_EQ(r.Lignes().front().Nom, "a.vlt");
  EXPECT_EQ(r.Lignes().back().Nom, "c.smp");
  EXPECT_EQ(r.DossiersParcourus(), 4u * 2);  // once per pattern
  EXPECT_TRUE(r.Lignes().back().Ouvrable());
  // The date is the file's, in seconds since 1970: written a moment ago.
  const int64_t maintenant = int64_t(::time(nullptr));
  EXPECT_LE(std::llabs(r.Lignes().front().Date - maintenant), 3600) << r.Lignes().front().Date;

  r.Trier(TypeColonneRecherche::Taille);
  EXPECT_EQ(r.Lignes().front().Nom, "a.vlt");
  r.Trier(TypeColonneRecherche::Nom);
  EXPECT_EQ(r.Lignes()[1].Nom, "b.VLT");

  InstallerBoiteDeDialogue([](const std::string&, const std::string&, bool, int32_t, int32_t, int32_t, TObject*,
                              uint32_t, uint8_t) { return BD_ReponseOui; });
  // Row 0 is a.vlt because the last sort was by name.
  ASSERT_TRUE(r.Supprimer(0));
  InstallerBoiteDeDialogue(nullptr);
  EXPECT_FALSE(fs::exists(a.racine / "a.vlt"));
  EXPECT_EQ(r.Lignes().size(), 3u);
  // The store keeps the row: a sort brings it back.
  r.Trier(TypeColonneRecherche::Dossier);
  EXPECT_EQ(r.Lignes().size(), 4u);

  // A click in the results stops the walk after the current folder.
  TRechercheBases arretee;
  arretee.DossierDepart = a.racine.string();
  arretee.Avancer = [&] { arretee.Selectionner(); };
  EXPECT_FALSE(arretee.Rechercher());
  EXPECT_EQ(arretee.DossiersParcourus(), 2u);
  EXPECT_NE(arretee.TexteCompteurs().find(RechercheBases_EcrRechercherBaseDossiersParcourusStop.Texte()),
            std::string::npos);
}

}  // namespace
}  // namespace vt
