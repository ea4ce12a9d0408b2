/*
 * Tests mail settings without changing them. The completeness test stops at the first missing
 * detail and looks at account or proxy fields only when their switch is on; the server test
 * compares two names once both are normalised.
 */
#include "foundation/services/ParametresInternet.h"

#include <algorithm>
#include <cctype>

namespace vt {

bool ParametresInternetIncomplets(const TypeParametresInternet& p) {
  if (!p.parametresValides) return true;
  if (p.serveurSmtp.empty() || p.portSmtp == 0) return true;
  if (p.nomExpediteur.empty() || p.adresseExpediteur.empty()) return true;
  if (p.authentificationRequise && (p.compteSmtp.empty() || p.motDePasseSmtp.empty())) return true;
  if (p.utiliserProxy) {
    if (p.adresseProxy.empty() || p.portProxy == 0) return true;
    if (p.authentificationProxy && (p.utilisateurProxy.empty() || p.motDePasseProxy.empty())) return true;
  }
  return false;
}

bool ServeurSansVerification(const TypeParametresInternet& p) {
  auto sansCasse = [](std::string t) {
    t.erase(0, t.find_first_not_of(" \t"));
    // For a blank text, npos + 1 wraps to 0, which is a valid start for erase.
    t.erase(t.find_last_not_of(" \t") + 1);
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return t;
  };
  const std::string nomme = sansCasse(p.serveurNonVerifie);
  // Without the empty test, two blank names would match.
  return !nomme.empty() && nomme == sansCasse(p.serveurSmtp);
}

}  // namespace vt
