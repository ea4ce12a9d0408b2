#include "foundation/services/DossiersApplication.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace vt {

namespace fs = std::filesystem;

namespace {

std::mutex verrouDossiers;
TFournisseurDossier donneesInstalle;
TFournisseurDossier temporaireInstalle;

std::string Variable(const char* nom) {
  const char* v = std::getenv(nom);
  return v ? std::string(v) : std::string();
}

// The folder of the program under a root, created (private to the user) when
// missing; ends with a separator. Empty when it cannot be made.
std::string DossierProgramme(const fs::path& racine) {
  if (racine.empty()) return {};
  fs::path dossier = racine / NomEditeur / NomDossierProgramme;
  std::error_code ec;
  if (!fs::is_directory(dossier, ec)) {
    fs::create_directories(dossier, ec);
    if (!ec) fs::permissions(dossier, fs::perms::owner_all, ec);
    if (!fs::is_directory(dossier, ec)) return {};
  }
  std::string texte = dossier.lexically_normal().string();
  if (texte.back() != '/') texte += '/';
  return texte;
}

std::string DonneesParDefaut() {
  std::string racine = Variable("XDG_DATA_HOME");
  if (racine.empty()) {
    std::string maison = Variable("HOME");
    if (!maison.empty()) racine = (fs::path(maison) / ".local" / "share").string();
  }
  return DossierProgramme(racine);
}

std::string TemporaireParDefaut() {
  std::string racine = Variable("TMPDIR");
  return DossierProgramme(racine.empty() ? fs::path("/tmp") : fs::path(racine));
}

std::string Demander(TFournisseurDossier& installe, std::string (*defaut)()) {
  TFournisseurDossier fournisseur;
  {
    std::lock_guard garde(verrouDossiers);
    fournisseur = installe;
  }
  return fournisseur ? fournisseur() : defaut();
}

}  // namespace

std::string RepertoireDonneesUtilisateur() { return Demander(donneesInstalle, DonneesParDefaut); }
std::string RepertoireTemporaire() { return Demander(temporaireInstalle, TemporaireParDefaut); }

void InstallerRepertoireDonneesUtilisateur(TFournisseurDossier fournisseur) {
  std::lock_guard garde(verrouDossiers);
  donneesInstalle = std::move(fournisseur);
}

void InstallerRepertoireTemporaire(TFournisseurDossier fournisseur) {
  std::lock_guard garde(verrouDossiers);
  temporaireInstalle = std::move(fournisseur);
}

}  // namespace vt
