#include "base/fichiers/RestesDeTravail.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "foundation/services/DossiersApplication.h"

namespace vt {
namespace {

namespace fs = std::filesystem;

// A folder of its own, with the user's data and temporary folders of the
// program below it.
struct Dossiers {
  Dossiers() {
    std::string modele = (fs::temp_directory_path() / "vt-restes-XXXXXX").string();
    racine = ::mkdtemp(modele.data());
    fs::create_directories(racine / "donnees");
    fs::create_directories(racine / "temporaire");
    InstallerRepertoireDonneesUtilisateur([this] { return (racine / "donnees").string() + "/"; });
    InstallerRepertoireTemporaire([this] { return (racine / "temporaire").string() + "/"; });
  }
  ~Dossiers() {
    InstallerRepertoireDonneesUtilisateur({});
    InstallerRepertoireTemporaire({});
    fs::remove_all(racine);
  }
  fs::path Fichier(const fs::path& relatif, bool ancien = false) const {
    fs::create_directories((racine / relatif).parent_path());
    std::ofstream(racine / relatif) << "reste";
    if (ancien) fs::last_write_time(racine / relatif, fs::file_time_type::clock::now() - std::chrono::hours(1));
    return racine / relatif;
  }
  fs::path racine;
};

// At the start, what killed saves, archives and restores left in the
// folders the program worked in goes; what a running program makes stays.
TEST(RestesDeTravail, SupprimesAuDemarrageDansLesDossiersRetenus) {
  Dossiers d;
  const std::string mort = ".tmp999999999", vivant = ".tmp" + std::to_string(::getpid());
  RetenirDossierDeTravail((d.racine / "A/Cours.vlt").string());
  RetenirDossierDeTravail((d.racine / "B/Cours(.vlt).zip").string());
  const fs::path restes[] = {d.Fichier("A/Cours_ancien.vlt" + mort),
                             d.Fichier("A/{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt", true),
                             d.Fichier("B/Cours(.vlt).zip" + mort + ".Xy12Ab"),
                             d.Fichier("temporaire/Envoi.zip" + mort)};
  const fs::path gardes[] = {d.Fichier("A/Cours.vlt"), d.Fichier("A/Cours.vlt" + vivant),
                             d.Fichier("A/{1A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}.vlt"),  // just made
                             d.Fichier("C/Autre.vlt" + mort)};                            // a folder never worked in
  SupprimerRestesAuDemarrage();
  for (const fs::path& f : restes) EXPECT_FALSE(fs::exists(f)) << f;
  for (const fs::path& f : gardes) EXPECT_TRUE(fs::exists(f)) << f;
}

// The most recent folder first, once each, and never more than the limit.
TEST(RestesDeTravail, ListeDesDossiers) {
  Dossiers d;
  for (size_t i = 0; i < NombreDossiersDeTravail + 5; ++i)
    RetenirDossierDeTravail((d.racine / ("D" + std::to_string(i)) / "Base.vlt").string());
  RetenirDossierDeTravail((d.racine / "D10/Autre.vlt").string());
  const std::vector<std::string> dossiers = DossiersDeTravail();
  ASSERT_EQ(dossiers.size(), NombreDossiersDeTravail);
  EXPECT_EQ(dossiers[0], (d.racine / "D10").string());
  EXPECT_EQ(dossiers[1], (d.racine / ("D" + std::to_string(NombreDossiersDeTravail + 4))).string());
  EXPECT_EQ(std::count(dossiers.begin(), dossiers.end(), (d.racine / "D10").string()), 1);
}

}  // namespace
}  // namespace vt
