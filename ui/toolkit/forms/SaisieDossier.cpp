/*
 * Strips a typed folder down to a bare path, then tests it for being empty, relative or not a
 * directory; the first failure fills the reason and returns an empty string.
 */
#include "ui/toolkit/forms/SaisieDossier.h"

#include <QUrl>
#include <filesystem>
#include <system_error>

#include "foundation/text/Format.h"

namespace vt {

namespace {

std::string SansBlancs(const std::string& texte) {
  const size_t debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}

}  // namespace

std::string DossierSaisi(const std::string& texte, std::string& raison) {
  raison.clear();
  std::string chemin = SansBlancs(texte);
  // Blanks are stripped again inside the quotes, and the length test keeps a lone quote from
  // pairing with itself.
  if (chemin.size() >= 2 && (chemin.front() == '"' || chemin.front() == '\'') && chemin.back() == chemin.front())
    chemin = SansBlancs(chemin.substr(1, chemin.size() - 2));
  if (chemin.starts_with("file://")) chemin = QUrl(QString::fromStdString(chemin)).toLocalFile().toStdString();
  if (chemin.empty()) {
    raison = SaisieDossierVide.Texte();
    return {};
  }
  const std::filesystem::path p(chemin);
  if (!p.is_absolute()) {
    raison = Format(SaisieDossierRelatif_S.Texte(), {chemin});
    return {};
  }
  std::error_code ec;
  // With the error code nothing throws here: a path that cannot be examined is reported as absent.
  if (!std::filesystem::is_directory(p, ec)) {
    raison = Format(std::filesystem::exists(p, ec) ? SaisieDossierFichier_S.Texte() : SaisieDossierAbsent_S.Texte(),
                    {chemin});
    return {};
  }
  std::string dossier = p.lexically_normal().string();
  if (!dossier.ends_with('/')) dossier += '/';
  return dossier;
}

}  // namespace vt
