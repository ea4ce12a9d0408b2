#pragma once
// The internet settings that mail sending needs, as the settings form enters
// them, and the test that they are complete enough to send.

#include <cstdint>
#include <string>

namespace vt {

struct TypeParametresInternet {
  bool parametresValides = false;  // the user confirmed the settings form
  std::string serveurSmtp;
  uint16_t portSmtp = 0;
  std::string nomExpediteur;
  std::string adresseExpediteur;
  std::string adresseReponse;  // optional
  bool authentificationRequise = false;
  std::string compteSmtp;
  std::string motDePasseSmtp;
  bool utiliserProxy = false;
  std::string adresseProxy;
  uint16_t portProxy = 0;
  bool authentificationProxy = false;
  std::string utilisateurProxy;
  std::string motDePasseProxy;
};

// The program's settings, as last entered.
TypeParametresInternet& ParametresInternet();

// True while mail cannot be sent with these settings: never validated, or a
// server, sender, account or proxy detail missing.
bool ParametresInternetIncomplets(const TypeParametresInternet& parametres);

}  // namespace vt
