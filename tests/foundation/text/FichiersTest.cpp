/*
 * Runs the path, file and folder helpers against real files, which each test lays out in a
 * DossierEssai and then inspects. The checks cover what is left on disk as much as the answers,
 * temporary files included. Failures come back as values: false, zero or an empty list, but for
 * folder deletions an error object, where null means success.
 */
#include "foundation/text/Fichiers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "DossierEssai.h"
#include "foundation/services/Progression.h"
#include "foundation/services/RamasseMiettes.h"
#include "foundation/services/Resultat.h"

namespace vt {
namespace {

using essai::DossierEssai;
namespace fs = std::filesystem;

TEST(TPath, CombinerAddsOneSeparatorAndMakesTheResultFull) {
  std::string courant = fs::current_path().string();
  // An empty folder adds no separator, dot segments are folded ("/a/./b/.." becomes "/a"), and a
  // relative folder is completed from the current directory, which is why the expected text is
  // built at run time.
  struct Cas {
    const char* dossier;
    const char* nom;
    std::string attendu;
  } cas[] = {
      {"/a/b/", "c", "/a/b/c"},
      {"/a/b", "c", "/a/b/c"},
      {"", "/x/y", "/x/y"},
      {"/a/./b/..", "c.txt", "/a/c.txt"},
      {"rel", "x", courant + "/rel/x"},
  };
  for (const auto& c : cas) EXPECT_EQ(TPath::Combiner(c.dossier, c.nom), c.attendu) << c.dossier << " + " << c.nom;
  // An empty path stays empty instead of becoming the current directory.
  EXPECT_EQ(TPath::Developper(""), "");
}

TEST(TPath, DevelopperVariablesReplacesOnlyVariablesThatExist) {
  ::setenv("VT_ESSAI_DOSSIER", "/srv/data", 1);
  ::unsetenv("VT_ESSAI_ABSENTE");
  EXPECT_EQ(TPath::DevelopperVariables("%VT_ESSAI_DOSSIER%/bases"), "/srv/data/bases");
  // The first two percent signs enclose " sur ", which names no variable. That text is kept, and
  // the second sign must remain free to open the real name.
  EXPECT_EQ(TPath::DevelopperVariables("100% sur %VT_ESSAI_DOSSIER%"), "100% sur /srv/data");
  // An unset variable keeps its percent signs, and so does a lone sign at the end.
  EXPECT_EQ(TPath::DevelopperVariables("%VT_ESSAI_ABSENTE%/x %"), "%VT_ESSAI_ABSENTE%/x %");
  EXPECT_EQ(TPath::DevelopperVariables("%%"), "%%");
}

TEST(TFile, ExistenceSizeDeletionAndDate) {
  DossierEssai d;
  std::string fichier = d / "notes.txt";
  DossierEssai::Ecrire(fichier, "12345");
  fs::create_directory(d / "dossier.txt");

  EXPECT_TRUE(TFile::Existe(fichier));
  EXPECT_FALSE(TFile::Existe(d / "dossier.txt"));  // a folder is not a file
  EXPECT_TRUE(TPath::Existe(d / "dossier.txt"));
  EXPECT_EQ(TFile::Taille(fichier), 5);
  // The size can be asked with a wildcard. Zero is the answer when nothing matches, so it does not
  // tell a missing file from an empty one.
  EXPECT_EQ(TFile::Taille(d / "not*.txt"), 5);
  EXPECT_EQ(TFile::Taille(d / "absent*.txt"), 0);
  EXPECT_EQ(TFile::Taille(d / "absent.txt"), 0);

  // 15/03/2024 10:30 local time is day 45366 plus 10.5 hours.
  std::tm l{};
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024. With tm_isdst at -1,
  // mktime works out daylight saving itself.
  l.tm_year = 124, l.tm_mon = 2, l.tm_mday = 15, l.tm_hour = 10, l.tm_min = 30, l.tm_isdst = -1;
  utimbuf dates{std::mktime(&l), std::mktime(&l)};
  ASSERT_EQ(::utime(fichier.c_str(), &dates), 0);
  // 10.5 / 24 is 0.4375 of a day. The tolerance of 1e-6 day is about 0.09 second, so an error of
  // one second would fail.
  EXPECT_NEAR(TFile::DateModification(fichier), 45366 + 10.5 / 24, 1e-6);
  EXPECT_EQ(TFile::DateModification(d / "absent.txt"), 0);

  EXPECT_FALSE(TFile::Supprimer(d / "dossier.txt"));
  EXPECT_TRUE(TFile::Supprimer(fichier));
  EXPECT_FALSE(TFile::Existe(fichier));
  EXPECT_FALSE(TFile::Supprimer(fichier));

  EXPECT_EQ(TFile::CheminComplet("/a/b.txt"), "/a/b.txt");
  EXPECT_EQ(TFile::CheminComplet("b.txt"), (fs::current_path() / "b.txt").string());
}

TEST(TFile, EcrireEnRemplacantReplacesWholeOrNothing) {
  DossierEssai d;
  std::string fichier = d / "base.vlt";
  // The old content is longer than the new, so any tail left from it would show.
  DossierEssai::Ecrire(fichier, "ancien contenu plus long");
  EXPECT_TRUE(TFile::EcrireEnRemplacant(fichier, "nouveau"));
  EXPECT_EQ(DossierEssai::Lire(fichier), "nouveau");
  EXPECT_EQ(TDirectory::NombreFichiers(d.Chemin().string()), 1);  // nothing left beside it

  // A missing folder is not created: the write answers false.
  EXPECT_FALSE(TFile::EcrireEnRemplacant(d / "absent/base.vlt", "x"));
  EXPECT_FALSE(TFile::EcrireEnRemplacant("", "x"));
}

TEST(TRemplacementsFichiers, FilesReplacedTogetherEachFailureKept) {
  DossierEssai d;
  DossierEssai::Ecrire(d / "a.htm", "ancien");
  DossierEssai::Ecrire(d / "sous/b.js", "ancien");
  {
    // Ecrire only prepares each file and Terminer does the replacing, so the targets still read
    // "ancien" in between. The missing folder makes Terminer answer false, yet the two other files
    // are replaced all the same.
    TRemplacementsFichiers f;
    EXPECT_TRUE(f.Ecrire(d / "a.htm", "nouveau a"));
    EXPECT_TRUE(f.Ecrire(d / "sous/b.js", "nouveau b"));
    EXPECT_FALSE(f.Ecrire(d / "absent/c.js", "c"));
    // Nothing replaced before the end of the set.
    EXPECT_EQ(DossierEssai::Lire(d / "a.htm"), "ancien");
    EXPECT_FALSE(f.Terminer());
    ASSERT_EQ(f.Echecs().size(), 1u);
    EXPECT_EQ(f.Echecs()[0].fichier, d / "absent/c.js");
    // The failure keeps the system error number next to the path, so a caller can still tell the
    // reason after the set has ended.
    EXPECT_EQ(f.Echecs()[0].cause, ENOENT);
  }
  EXPECT_EQ(DossierEssai::Lire(d / "a.htm"), "nouveau a");
  EXPECT_EQ(DossierEssai::Lire(d / "sous/b.js"), "nouveau b");
  EXPECT_EQ(TDirectory::NombreFichiers(d.Chemin().string()), 1);  // nothing left beside them
  // NombreFichiers does not go down into subfolders, hence one count for each folder.
  EXPECT_EQ(TDirectory::NombreFichiers((d / "sous")), 1);

  // A set given up before its end leaves the targets and nothing beside them.
  {
    // Leaving the block destroys the set without Terminer, which is what gives it up.
    TRemplacementsFichiers f;
    EXPECT_TRUE(f.Ecrire(d / "a.htm", "abandonne"));
  }
  EXPECT_EQ(DossierEssai::Lire(d / "a.htm"), "nouveau a");
  EXPECT_EQ(TDirectory::NombreFichiers(d.Chemin().string()), 1);
}

TEST(TDirectory, CreerExisteAndListings) {
  DossierEssai d;
  EXPECT_FALSE(TDirectory::Creer(""));
  // Missing parents are created on the way, and a folder that already exists counts as a success.
  EXPECT_TRUE(TDirectory::Creer(d / "a/b/c"));
  EXPECT_TRUE(TDirectory::Creer(d / "a/b/c"));  // already there
  EXPECT_TRUE(TDirectory::Existe(d / "a/b"));
  EXPECT_FALSE(TDirectory::Existe(d / "a/absent"));

  // Written in reverse order, so that the sorted listing below cannot come from the order of
  // creation.
  DossierEssai::Ecrire(d / "a/2.txt", "");
  DossierEssai::Ecrire(d / "a/1.txt", "");
  DossierEssai::Ecrire(d / "a/b/3.txt", "");
  DossierEssai::Ecrire(d / "a/b/c/4.txt", "");
  DossierEssai::Ecrire(d / "a/.cache/5.txt", "");
  DossierEssai::Ecrire(d / "a/.cache/6.txt", "");

  EXPECT_EQ(TDirectory::ListeFichiers(d / "a"), (std::vector<std::string>{"1.txt", "2.txt"}));
  EXPECT_EQ(TDirectory::NombreFichiers(d / "a"), 2);
  // 1.txt and 2.txt, then b/3.txt and b/c/4.txt, make the four.
  EXPECT_EQ(TDirectory::NombreFichiersRecursif(d / "a"), 4);  // not the files under ".cache"
  EXPECT_TRUE(TDirectory::ListeFichiers(d / "absent").empty());
}

// Progress receiver that only adds up the steps. Its reference counting returns a constant and
// frees nothing, so it can live on the stack, and Interrompu answers false so that the copy is
// never asked to stop.
struct ProgressionEssai : IProgression {
  int32_t pas = 0;
  HRESULT QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
  bool Interrompu() override { return false; }
  void SetMessage(const std::string&) override {}
  void SetTexteInfoProgression(const std::string&) override {}
  void SetValeur(uint32_t) override {}
  void SetValeurMin(uint32_t) override {}
  void SetValeurMax(uint32_t) override {}
  void Avancer(uint32_t p) override { pas += int32_t(p); }
  void Afficher() override {}
  void Masquer() override {}
};

TEST(TDirectory, CopierKeepsExistingFilesAndSkipsDotFolders) {
  DossierEssai d;
  DossierEssai::Ecrire(d / "src/a.txt", "source a");
  DossierEssai::Ecrire(d / "src/b.txt", "source b");
  DossierEssai::Ecrire(d / "src/sous/c.txt", "source c");
  DossierEssai::Ecrire(d / "src/.git/d.txt", "cache");
  fs::create_directories(d / "src/vide");
  // Already present with another text: the copy must keep this one and not the source's.
  DossierEssai::Ecrire(d / "dst/a.txt", "destination a");

  ProgressionEssai progression;
  TDirectory::Copier(d / "src", d / "dst", &progression, true);
  EXPECT_EQ(DossierEssai::Lire(d / "dst/a.txt"), "destination a");
  EXPECT_EQ(DossierEssai::Lire(d / "dst/b.txt"), "source b");
  EXPECT_EQ(DossierEssai::Lire(d / "dst/sous/c.txt"), "source c");
  EXPECT_TRUE(TDirectory::Existe(d / "dst/vide"));
  EXPECT_FALSE(TPath::Existe(d / "dst/.git"));
  // Three is the number of source files outside ".git", the one left uncopied included.
  EXPECT_EQ(progression.pas, 3);
  EXPECT_EQ(TDirectory::NombreFichiersRecursif(d / "dst"), 3);  // no file left half way

  // Without the flag, empty folders are not made; files still bring theirs.
  TDirectory::Copier(d / "src", d / "autre", nullptr, false);
  // This second copy also shows that a null progress receiver is accepted.
  EXPECT_FALSE(TDirectory::Existe(d / "autre/vide"));
  EXPECT_EQ(DossierEssai::Lire(d / "autre/sous/c.txt"), "source c");
}

TEST(TDirectory, DeletionsAnswerWhyTheyFailed) {
  DossierEssai d;
  DossierEssai::Ecrire(d / "plein/a.txt", "a");
  DossierEssai::Ecrire(d / "plein/sous/b.txt", "b");

  // Without the recursive flag a folder that is not empty is refused and stays in place.
  TErreur* erreur = TDirectory::Supprimer(d / "plein", false);
  ASSERT_NE(erreur, nullptr);
  // Only the start of the message is compared, as the cause follows the colon.
  EXPECT_THAT(erreur->Message(), ::testing::StartsWith("Impossible de supprimer le dossier \"" + (d / "plein") + "\" : "));
  EXPECT_TRUE(TDirectory::Existe(d / "plein"));

  EXPECT_EQ(TDirectory::Supprimer(d / "plein", true), nullptr);
  EXPECT_FALSE(TPath::Existe(d / "plein"));
  EXPECT_NE(TDirectory::Supprimer(d / "plein", true), nullptr);  // no longer there

  DossierEssai::Ecrire(d / "fichier.txt", "x");
  // The recursive flag is off, and the refusal must leave the file on disk.
  EXPECT_NE(TDirectory::Supprimer(d / "fichier.txt", false), nullptr);  // not a folder
  EXPECT_TRUE(TFile::Existe(d / "fichier.txt"));

  DossierEssai::Ecrire(d / "vider/garde.txt", "");
  DossierEssai::Ecrire(d / "vider/a.tmp", "");
  DossierEssai::Ecrire(d / "vider/cache.tmp/b.txt", "");
  // The pattern applies to folders as well as files: cache.tmp goes with its content, although
  // b.txt itself does not match.
  EXPECT_EQ(TDirectory::ViderDossier(d / "vider", "*.tmp"), nullptr);
  EXPECT_EQ(TDirectory::ListeFichiers(d / "vider"), (std::vector<std::string>{"garde.txt"}));
  EXPECT_FALSE(TPath::Existe(d / "vider/cache.tmp"));
  TSingletonRamasseMiettes::Executer();
}

TEST(TQLPartition, EmptyOrUnreachablePaths) {
  DossierEssai d;
  EXPECT_EQ(TQLPartition::NumeroSerieVolume(""), 0u);
  EXPECT_FALSE(TQLPartition::EstAmovible(""));
  // A path that cannot be reached counts as removable while an empty one does not; the serial
  // number is 0 for both.
  EXPECT_TRUE(TQLPartition::EstAmovible(d / "absent"));
  EXPECT_EQ(TQLPartition::NumeroSerieVolume(d / "absent"), 0u);
}

}  // namespace
}  // namespace vt
