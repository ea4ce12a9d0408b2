#include "foundation/services/ParametresInternet.h"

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

}  // namespace vt
