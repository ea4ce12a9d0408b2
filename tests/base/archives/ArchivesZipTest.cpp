#include "base/archives/ArchivesZip.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>

#include "foundation/object/Exceptions.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

struct Dossier {
  Dossier() : chemin(fs::temp_directory_path() / ("vt-archives-" + std::to_string(::getpid()))) {
    fs::remove_all(chemin);
    fs::create_directories(chemin);
  }
  ~Dossier() { fs::remove_all(chemin); }
  void Ecrire(const fs::path& relatif, const std::string& contenu) const {
    fs::create_directories((chemin / relatif).parent_path());
    std::ofstream(chemin / relatif, std::ios::binary) << contenu;
  }
  std::string Lire(const fs::path& relatif) const {
    std::ifstream f(chemin / relatif, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path chemin;
};

// An archive written item by item, as another program could make it.
void ArchiveBrute(const fs::path& nom, const std::vector<std::pair<std::string, std::string>>& elements) {
  int erreur = 0;
  zip_t* z = zip_open(nom.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  ASSERT_TRUE(z);
  for (const auto& [element, contenu] : elements) {
    zip_source_t* s = zip_source_buffer(z, contenu.data(), contenu.size(), 0);
    ASSERT_GE(zip_file_add(z, element.c_str(), s, ZIP_FL_ENC_UTF_8), 0);
  }
  ASSERT_EQ(zip_close(z), 0);
}

TEST(ArchivesZip, Noms) {
  EXPECT_EQ(NomArchiveProposee("/b/Cours.vlt"), "/b/Cours(.vlt).zip");
  EXPECT_EQ(NomBaseRestaureeProposee("/b/Cours(.vlt).zip", ".vlt"), "/b/Cours(.vlt)_archive.vlt");
  EXPECT_EQ(NomEnAscii("Coûrs Été.zip"), "Cours Ete.zip");
}

TEST(ArchivesZip, ArchiverPuisRestaurerSousUnAutreNom) {
  Dossier d;
  d.Ecrire("B/Cours.vlt", "base");
  d.Ecrire("B/Cours.ini", "compagnon");
  d.Ecrire("B/Cours.bak", "exclu");
  d.Ecrire("B/Autre.vlt", "autre");
  d.Ecrire("B/Cours/DocumentsJoints/note.txt", "doc");
  d.Ecrire("B/Cours/LettresTypes/lettre.txt", "non demandé");
  const std::string base = (d.chemin / "B/Cours.vlt").string();
  const std::string archive = NomArchiveProposee(base);
  TOptionsArchivage options;
  options.DocumentsJoints = true;
  ASSERT_TRUE(ArchiverBase(nullptr, base, options, archive));
  EXPECT_EQ(ExtensionBaseArchivee(archive), ".vlt");

  RestaurerArchive(archive, (d.chemin / "R/Essai.vlt").string());
  EXPECT_EQ(d.Lire("R/Essai.vlt"), "base");
  EXPECT_EQ(d.Lire("R/Essai.ini"), "compagnon");
  EXPECT_EQ(d.Lire("R/Essai/DocumentsJoints/note.txt"), "doc");
  EXPECT_FALSE(fs::exists(d.chemin / "R/Essai.bak"));
  EXPECT_FALSE(fs::exists(d.chemin / "R/Autre.vlt"));
  EXPECT_FALSE(fs::exists(d.chemin / "R/Essai/LettresTypes"));
  EXPECT_FALSE(fs::exists(d.chemin / "R/Essai.vlt.tmp"));
}

TEST(ArchivesZip, ArchivesRefuseesOuNonRenommees) {
  Dossier d;
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::string>> elements;
    bool refusee;
  };
  const Cas cas[] = {
      {"remonte", {{"Base.vlt", "b"}, {"../evade.txt", "x"}}, true},
      {"remonte plus loin", {{"Base.vlt", "b"}, {"Base/../../evade.txt", "x"}}, true},
      {"absolu", {{"Base.vlt", "b"}, {"/tmp/evade.txt", "x"}}, true},
      {"lecteur", {{"Base.vlt", "b"}, {"C:/evade.txt", "x"}}, true},
      {"renommage qui remonterait", {{"a.vlt", "b"}, {"aa/evade.txt", "x"}}, false},
  };
  for (const Cas& c : cas) {
    const fs::path archive = d.chemin / "hostile.zip";
    ArchiveBrute(archive, c.elements);
    // The last one renames "a" to ".": "aa/evade.txt" would become "../evade.txt".
    const fs::path cible = d.chemin / "R" / (c.refusee ? "Essai.vlt" : "..vlt");
    EXPECT_THROW(RestaurerArchive(archive.string(), cible.string()), Exception) << c.nom;
    EXPECT_FALSE(fs::exists(d.chemin / "R" / "Essai.vlt")) << c.nom;
    EXPECT_FALSE(fs::exists(d.chemin / "R" / "..vlt")) << c.nom;
    EXPECT_FALSE(fs::exists(d.chemin / "evade.txt")) << c.nom;
    fs::remove_all(d.chemin / "R");
  }

  // Without a base item there is nothing to restore; an upper-case extension
  // is accepted, but the items keep their names.
  ArchiveBrute(d.chemin / "sans.zip", {{"notes.txt", "n"}});
  EXPECT_EQ(ExtensionBaseArchivee((d.chemin / "sans.zip").string()), "");
  ArchiveBrute(d.chemin / "maj.zip", {{"COURS.VLT", "b"}, {"COURS.ini", "c"}});
  EXPECT_EQ(ExtensionBaseArchivee((d.chemin / "maj.zip").string()), ".VLT");
  RestaurerArchive((d.chemin / "maj.zip").string(), (d.chemin / "R/Essai.VLT").string());
  EXPECT_TRUE(fs::exists(d.chemin / "R/COURS.VLT"));
  EXPECT_TRUE(fs::exists(d.chemin / "R/COURS.ini"));
}

TEST(ArchivesZip, BaseJointeAUneDemandeDAssistance) {
  Dossier d;
  d.Ecrire("B/Coûrs.vlt", "base");
  d.Ecrire("B/Coûrs.ini", "compagnon");
  fs::create_directories(d.chemin / "PJ");
  TCourrierAssistance courrier;
  courrier.NomFichierBase = (d.chemin / "B/Coûrs.vlt").string();
  courrier.DossierPieceJointe = (d.chemin / "PJ").string();
  d.Ecrire("PJ/Cours.zip", "ancienne archive");
  ASSERT_TRUE(CompacterBase(courrier, nullptr));
  EXPECT_EQ(courrier.PieceJointe, (d.chemin / "PJ/Cours.zip").string());
  RestaurerArchive(courrier.PieceJointe, (d.chemin / "R/Essai.vlt").string());
  EXPECT_EQ(d.Lire("R/Essai.ini"), "compagnon");

  // A folder that cannot take the archive leaves no attachment.
  courrier.DossierPieceJointe = (d.chemin / "absent").string();
  EXPECT_FALSE(CompacterBase(courrier, nullptr));
  EXPECT_TRUE(courrier.PieceJointe.empty());
}

}  // namespace
}  // namespace vt
