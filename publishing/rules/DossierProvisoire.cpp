#include "publishing/rules/DossierProvisoire.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vt {

namespace fs = std::filesystem;

TDossierProvisoire::TDossierProvisoire(const std::string& dossier) {
  std::error_code ec;
  if (dossier.empty() || fs::exists(dossier, ec)) return;
  std::vector<std::string> absents;
  for (fs::path p = fs::absolute(dossier, ec).lexically_normal(); !p.empty() && !fs::exists(p, ec);
       p = p.parent_path()) {
    if (p.has_filename()) absents.push_back(p.string());
    if (p == p.parent_path()) break;
  }
  if (!fs::create_directories(dossier, ec) || ec) {
    // The parents made before the failure go too.
    for (const std::string& d : absents) fs::remove(d, ec);
    return;
  }
  crees_ = std::move(absents);
}

void TDossierProvisoire::Retirer(const std::string& garde) {
  std::error_code ec;
  const fs::path gardee = garde.empty() ? fs::path() : fs::weakly_canonical(garde, ec);
  for (const std::string& d : crees_) {
    const fs::path c = fs::weakly_canonical(d, ec);
    const bool tient = !gardee.empty() && std::mismatch(c.begin(), c.end(), gardee.begin(), gardee.end()).first == c.end();
    // A folder that holds the chosen one, or something put in it, stays,
    // and so do the folders around it.
    if (tient || !fs::remove(d, ec)) break;
  }
  crees_.clear();
}

}  // namespace vt
