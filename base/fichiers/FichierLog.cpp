/*
 * Builds the name of a report file and appends bytes to it. The empty name that the first function
 * can return makes the second give false when there is something to write.
 */
#include "base/fichiers/FichierLog.h"

#include <cstdio>
#include <filesystem>

#include "foundation/services/DossiersApplication.h"

namespace vt {

namespace fs = std::filesystem;

std::string NomFichierLog(const std::string& fichierBase) {
  fs::path chemin(fichierBase);
  if (fichierBase.empty()) {
    const std::string dossier = RepertoireDonneesUtilisateur();
    if (dossier.empty()) return {};
    std::error_code e;
    fs::path programme = fs::read_symlink("/proc/self/exe", e);
    chemin = fs::path(dossier) / (e || programme.filename().empty() ? fs::path("veltaro") : programme.filename());
  }
  chemin.replace_extension(".LOG");
  return chemin.string();
}

bool EcrireFichierLog(const std::string& chemin, const std::string& octets) {
  if (octets.empty()) return true;
  if (chemin.empty()) return false;
  std::FILE* f = std::fopen(chemin.c_str(), "ab");
  if (!f) return false;
  bool ecrit = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
  // The flush stands left of && so that it runs even after a short write, as does the close below.
  ecrit = std::fflush(f) == 0 && ecrit;
  return std::fclose(f) == 0 && ecrit;
}

}  // namespace vt
