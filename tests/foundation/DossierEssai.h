#pragma once
// A fresh folder of its own for a test, removed with everything in it at the
// end of the test.

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace vt::essai {

class DossierEssai {
 public:
  // Under the system's temporary folder, "vt-<nom>-" and six random letters.
  explicit DossierEssai(const std::string& nom = "essai") {
    std::string modele = (std::filesystem::temp_directory_path() / ("vt-" + nom + "-XXXXXX")).string();
    const char* fait = ::mkdtemp(modele.data());
    if (!fait) throw std::filesystem::filesystem_error("mkdtemp", modele, std::error_code(errno, std::generic_category()));
    chemin_ = fait;
  }
  ~DossierEssai() {
    std::error_code ec;
    std::filesystem::remove_all(chemin_, ec);
  }
  DossierEssai(const DossierEssai&) = delete;
  DossierEssai& operator=(const DossierEssai&) = delete;

  const std::filesystem::path& Chemin() const { return chemin_; }
  std::string operator/(const std::string& nom) const { return (chemin_ / nom).string(); }

  static void Ecrire(const std::string& fichier, const std::string& contenu) {
    std::filesystem::create_directories(std::filesystem::path(fichier).parent_path());
    std::ofstream(fichier, std::ios::binary) << contenu;
  }
  static std::string Lire(const std::string& fichier) {
    std::ifstream f(fichier, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::filesystem::path chemin_;
};

}  // namespace vt::essai
