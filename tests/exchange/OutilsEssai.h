#pragma once
// A temporary folder per test, files read whole, and Debian's Python run on
// a script.

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vt::essai {

struct DossierTemporaire {
  std::string chemin;
  DossierTemporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "vt-echanges-XXXXXX").string();
    chemin = ::mkdtemp(modele.data());
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(chemin, ec);
  }
  std::string operator/(const std::string& nom) const { return chemin + "/" + nom; }
};

inline std::string LireFichier(const std::string& nom) {
  std::ifstream f(nom, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void EcrireFichier(const std::string& nom, const std::string& octets) {
  std::ofstream f(nom, std::ios::binary);
  f << octets;
}

// What the script prints on its standard output.
inline std::string Python(const std::string& script, const DossierTemporaire& dossier) {
  EcrireFichier(dossier / "script.py", script);
  std::string commande = "/usr/bin/python3 " + (dossier / "script.py") + " 2>&1";
  std::string sortie;
  if (FILE* p = ::popen(commande.c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    ::pclose(p);
  }
  return sortie;
}

}  // namespace vt::essai
