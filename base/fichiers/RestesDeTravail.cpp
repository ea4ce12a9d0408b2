/*
 * Keeps a plain text list of folders, one path per line, which links one run of the program to the
 * next. RetenirDossierDeTravail reads the list back through DossiersDeTravail, moves the folder to
 * the front and replaces the file as a whole. At start SupprimerRestesAuDemarrage walks the same
 * list.
 */
#include "base/fichiers/RestesDeTravail.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "base/ControleBase.h"
#include "database/bases/NetFichier.h"
#include "foundation/services/DossiersApplication.h"
#include "foundation/text/Fichiers.h"

namespace vt {

namespace {

namespace fs = std::filesystem;

std::string FichierDesDossiers() {
  const std::string donnees = RepertoireDonneesUtilisateur();
  return donnees.empty() ? std::string() : donnees + "DossiersDeTravail.txt";
}

}  // namespace

std::vector<std::string> DossiersDeTravail() {
  std::vector<std::string> dossiers;
  const std::string liste = FichierDesDossiers();
  if (liste.empty()) return dossiers;
  std::ifstream f(liste);
  std::string ligne;
  // The list is ours, but a damaged one must not grow without end.
  while (dossiers.size() < NombreDossiersDeTravail && std::getline(f, ligne))
    if (!ligne.empty() && ligne.size() < 4096 && ligne.front() == '/') dossiers.push_back(ligne);
  return dossiers;
}

void RetenirDossierDeTravail(const std::string& fichier) {
  if (fichier.empty()) return;
  std::error_code erreur;
  // Normalised without touching the disk, so "/a/./b" and "/a/b" become one entry.
  const fs::path dossier = fs::absolute(fs::path(fichier), erreur).parent_path().lexically_normal();
  if (erreur || dossier.empty()) return;
  const std::string nom = dossier.string();
  // A line break in the name would come back as two folders.
  if (nom.find('\n') != std::string::npos) return;
  std::vector<std::string> dossiers = DossiersDeTravail();
  if (!dossiers.empty() && dossiers.front() == nom) return;
  // Removing before inserting avoids duplicates: with A, B, C listed, C gives C, A, B.
  dossiers.erase(std::remove(dossiers.begin(), dossiers.end(), nom), dossiers.end());
  dossiers.insert(dossiers.begin(), nom);
  if (dossiers.size() > NombreDossiersDeTravail) dossiers.resize(NombreDossiersDeTravail);
  std::string contenu;
  for (const std::string& d : dossiers) contenu += d + "\n";
  const std::string liste = FichierDesDossiers();
  if (!liste.empty()) TFile::EcrireEnRemplacant(liste, contenu);
}

void SupprimerRestesAuDemarrage() {
  std::vector<std::string> dossiers = DossiersDeTravail();
  const std::string temporaire = RepertoireTemporaire();
  if (!temporaire.empty()) dossiers.push_back(temporaire);
  for (const std::string& dossier : dossiers) {
    std::error_code erreur;
    // A remembered folder may be gone by now; with the error code the test answers false instead
    // of throwing.
    if (fs::is_directory(dossier, erreur)) SupprimerRestesDuDossier(dossier, ExtensionBase);
  }
}

}  // namespace vt
