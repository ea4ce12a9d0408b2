/*
 * Checks how file names are built and files are copied. The naming functions edit the string in
 * place: they insert a suffix before the extension and complete a bare name with a folder. The
 * copy tests work on real files in a temporary folder that is made before each test and removed
 * after it.
 */
#include "foundation/text/NomsFichiers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace vt {
namespace {

namespace fs = std::filesystem;

struct CasSuffixe {
  std::string suffixe, nom, attendu;
};

TEST(NomsFichiers, SuffixeInsereAvantExtension) {
  const CasSuffixe cas[] = {
      {"_x", "/d/Base.vlt", "/d/Base_x.vlt"},
      {"_x", "/d/Base", "/d/Base_x"},
      {" a ", "/d/Base.vlt", "/d/Base a .vlt"},              // blanks inside the suffix kept
      {"_x", "C:\\B\\Base.vlt", "C:\\B\\Base_x.vlt"},        // backslash separates too
      {"_x", "/d.e/Base", "/d.e/Base_x"},                    // a dot in a folder is no extension
      {"_x", "/d/.cache", "/d/.cache_x"},                    // nor a leading dot
      {"_x", "/d/a.b.vlt", "/d/a.b_x.vlt"},
      {"   ", "Base.vlt", "Base.vlt"},                       // blank suffix: left exactly as given
      {"", "  ", "  "},
  };
  for (const auto& c : cas) {
    std::string nom = c.nom;
    // The folder passed here must not show up in any result: these names have their own, or the
    // suffix is blank and even a bare name stays as it is.
    AjouterSuffixeNomFichier(c.suffixe, nom, "/ailleurs");
    EXPECT_EQ(nom, c.attendu) << c.nom;
  }
}

TEST(NomsFichiers, NomNuCompleteParLeDossierDeLaBase) {
  std::string nom = "Base.vlt";
  AjouterSuffixeNomFichier("_ancien", nom, "/srv/bases");
  EXPECT_EQ(nom, "/srv/bases/Base_ancien.vlt");
  // Without a base folder the current one is the last resort.
  nom = "Base.vlt";
  AjouterSuffixeNomFichier("_ancien", nom, "");
  EXPECT_EQ(nom, (fs::current_path() / "Base_ancien.vlt").string());
}

TEST(NomsFichiers, NomVersionneSansLaQuatriemeComposante) {
  std::string nom = "/d/Base.vlt";
  // The 99 is dropped, so versions that differ only in the fourth number share one file name.
  NomFichierVersionne(TypeVersion::De("VELTARO", 7, 0, 7, 99), nom, "/x");
  EXPECT_EQ(nom, "/d/Base_V_7_0_7.vlt");
}

// The folder carries the process number, so that test programs running at the same time do not
// write into each other's files.
class CopieFichier : public ::testing::Test {
 protected:
  void SetUp() override {
    dossier_ = fs::temp_directory_path() / ("vt_copie_" + std::to_string(::getpid()));
    fs::create_directories(dossier_);
    Ecrire(Chemin("source"), "nouveau");
  }
  void TearDown() override { fs::remove_all(dossier_); }
  std::string Chemin(const std::string& n) const { return (dossier_ / n).string(); }
  // The stream is a temporary, closed at the end of the statement, so the content is on file
  // before a copy starts.
  static void Ecrire(const std::string& f, const std::string& s) { std::ofstream(f, std::ios::binary) << s; }
  // A file that cannot be opened reads as an empty text, so a missing target shows up as a wrong
  // content.
  static std::string Lire(const std::string& f) {
    std::ostringstream o;
    o << std::ifstream(f, std::ios::binary).rdbuf();
    return o.str();
  }
  fs::path dossier_;
};

TEST_F(CopieFichier, RemplacementSeulementAvecLeDrapeau1) {
  struct Cas {
    bool existe;
    uint8_t drapeau;
    bool reussit;
    std::string contenu;
  };
  // Only flag 1 permits replacement; 0 and 2 both fail on an existing target and leave its old
  // content.
  const Cas cas[] = {{false, 0, true, "nouveau"}, {true, 0, false, "ancien"}, {true, 2, false, "ancien"},
                     {true, 1, true, "nouveau"}};
  for (const auto& c : cas) {
    const std::string cible = Chemin("cible");
    // Clears the target of the previous round; removing an absent file is no error.
    fs::remove(cible);
    if (c.existe) Ecrire(cible, "ancien");
    // The cast makes a failure print the flag as a number instead of a character.
    EXPECT_EQ(CopierFichier(Chemin("source"), cible, c.drapeau), c.reussit) << int(c.drapeau);
    EXPECT_EQ(Lire(cible), c.contenu);
  }
  // Nothing is left beside the target.
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dossier_)) ++n;
  // The source and the target; a working file left by any of the copies would make a third.
  EXPECT_EQ(n, 2u);
}

TEST_F(CopieFichier, SourceAbsenteEchoueSansToucherLaCible) {
  Ecrire(Chemin("cible"), "ancien");
  // Replacement is allowed here, so only the absent source can keep the old target in place.
  EXPECT_FALSE(CopierFichier(Chemin("absente"), Chemin("cible"), 1));
  EXPECT_EQ(Lire(Chemin("cible")), "ancien");
}

}  // namespace
}  // namespace vt
