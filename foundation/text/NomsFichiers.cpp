/*
 * Builds the names of file copies and makes the copies. NomFichierVersionne forms a suffix and
 * leaves its insertion to AjouterSuffixeNomFichier; CopierFichier works apart from them.
 */
#include "foundation/text/NomsFichiers.h"

#include <fstream>
#include <iterator>

#include "foundation/text/Fichiers.h"

namespace vt {

void AjouterSuffixeNomFichier(const std::string& suffixe, std::string& nom, const std::string& dossierBase) {
  if (suffixe.find_first_not_of(" \t") == std::string::npos) return;
  const size_t coupure = nom.find_last_of("/\\");
  const std::string dossier = coupure == std::string::npos ? std::string() : nom.substr(0, coupure + 1);
  // The folder is cut off first so that a dot in it is not taken for an extension: "v1.2/plan" has
  // none.
  std::string nu = coupure == std::string::npos ? nom : nom.substr(coupure + 1);
  std::string extension;
  // A leading dot names a hidden file, not an extension.
  const size_t point = nu.find_last_of('.');
  if (point != std::string::npos && point > 0) {
    extension = nu.substr(point);
    nu.resize(point);
  }
  const std::string compose = nu + suffixe + extension;
  nom = dossier.empty() ? TPath::Combiner(dossierBase, compose) : dossier + compose;
}

void NomFichierVersionne(const TypeVersion& version, std::string& nom, const std::string& dossierBase) {
  // Version 3.1.2 turns "plan.dat" into "plan_V_3_1_2.dat".
  AjouterSuffixeNomFichier("_V_" + std::to_string(version.Composantes[0]) + "_" +
                               std::to_string(version.Composantes[1]) + "_" + std::to_string(version.Composantes[2]),
                           nom, dossierBase);
}

bool CopierFichier(const std::string& source, const std::string& destination, uint8_t remplacer) {
  if (remplacer != 1 && TPath::Existe(destination)) return false;
  std::ifstream entree(source, std::ios::binary);
  if (!entree) return false;
  // The source is read whole before anything is written, so a failed read leaves the destination
  // as it was.
  const std::string contenu((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
  if (entree.bad()) return false;
  return TFile::EcrireEnRemplacant(destination, contenu);
}

}  // namespace vt
