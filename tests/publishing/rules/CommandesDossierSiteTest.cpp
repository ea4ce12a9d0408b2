// The web commands' folder checks, their messages caught from the box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "publishing/rules/CommandesDossierSite.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// Checks the folder and old-page controls in a temporary folder made for each test, reading the
// messages they would show. SetUp replaces the dialogue box with a function that stores "title |
// text" and answers OK, so nothing waits for a user. TearDown puts the former box back, since the
// replacement points at the fixture. Inside a test the steps build on each other: files and
// messages left by one are used by the next.
class CommandesDossierSite : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char modele[] = "/tmp/vt_cmdsite_XXXXXX";
    racine_ = mkdtemp(modele);
    avant_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                             int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      messages_.push_back(titre + " | " + texte);
      return BD_ReponseOK;
    });
  }
  void TearDown() override {
    InstallerBoiteDeDialogue(avant_);
    fs::remove_all(racine_);
  }
  void Page(const fs::path& p, const std::string& contenu) {
    // Needed first, because ofstream does not create missing folders.
    fs::create_directories(p.parent_path());
    std::ofstream(p) << contenu;
  }
  fs::path racine_;
  TBoiteDeDialogue avant_;
  std::vector<std::string> messages_;
};

TEST_F(CommandesDossierSite, DossierCreeOuRefuseAvecSaRaison) {
  // The path given is that of the page; the folder created is its parent, with the levels above
  // it.
  EXPECT_TRUE(VerifierDossierPublication((racine_ / "a" / "b" / "index.htm").string(), false, {}));
  EXPECT_TRUE(fs::is_directory(racine_ / "a" / "b"));
  // A plain file where a folder is needed makes the creation fail.
  Page(racine_ / "fichier", "x");
  bool autreDossier = false;
  EXPECT_FALSE(VerifierDossierPublication((racine_ / "fichier" / "index.htm").string(), false,
                                          [&] { autreDossier = true; }));
  EXPECT_TRUE(autreDossier) << "publishing offers another folder at once";
  ASSERT_EQ(messages_.size(), 1u);
  // rfind from position 0 equals 0 only when the text starts with this prefix.
  EXPECT_EQ(messages_[0].rfind("Génération impossible | Le répertoire de destination \"", 0), 0u) << messages_[0];
  autreDossier = false;
  // The same failure with the flag at true: another title, and the callback is not called.
  EXPECT_FALSE(VerifierDossierPublication((racine_ / "fichier" / "index.htm").string(), true, [&] { autreDossier = true; }));
  EXPECT_FALSE(autreDossier);
  EXPECT_EQ(messages_.back().rfind("Gestion impossible", 0), 0u);
}

TEST_F(CommandesDossierSite, SiteSansVersionMisDeCoteOuSignale) {
  const fs::path index = racine_ / "site" / "index.htm";
  ControlerPagesObsoletes(index.string(), true);
  EXPECT_TRUE(messages_.empty()) << "no page: no message, no change";
  Page(index, "<html><head><title>ancien</title></head></html>");
  Page(racine_ / "site" / "_bandeau.js", "var x;");
  ControlerPagesObsoletes(index.string(), false);
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(fs::exists(index)) << "supervising changes nothing";
  // Takes the name the old site would be moved to, so the move fails and the pages must stay in
  // place.
  fs::create_directories(racine_ / "site_ancien");
  ControlerPagesObsoletes(index.string(), true);
  EXPECT_NE(messages_.back().find((racine_ / "site").string() + "\" n'ont pas pu"), std::string::npos) << messages_.back();
  EXPECT_TRUE(fs::exists(index));
  // Frees that name again; fs::remove succeeds because the folder is empty.
  fs::remove(racine_ / "site_ancien");
  ControlerPagesObsoletes(index.string(), true);
  EXPECT_NE(messages_.back().find("site_ancien"), std::string::npos) << messages_.back();
  EXPECT_FALSE(fs::exists(index));
  EXPECT_TRUE(fs::exists(racine_ / "site_ancien" / "index.htm"));

  // The site folder was moved away above, so Page makes it anew, this time with a version in its
  // page.
  Page(index, "<meta name=\"versionvt\" content=\"7.0.0.1\" />");
  const size_t avant = messages_.size();
  ControlerPagesObsoletes(index.string(), true);
  EXPECT_EQ(messages_.size(), avant) << "a site with its version is left alone";
}

}  // namespace
}  // namespace vt
