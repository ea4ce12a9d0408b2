#pragma once
// The mail and internet settings (outgoing mail server, sender, SMTP
// authentication, HTTP proxy), as the settings form enters them and the mail
// sending reads them, and the test that they are complete enough to send.

#include <cstdint>
#include <string>

namespace vt {

struct TypeParametresInternet {
  bool parametresValides = false;  // the user confirmed the settings form, or they were read back
  std::string serveurSmtp;
  uint16_t portSmtp = 25;
  std::string nomExpediteur;
  std::string adresseExpediteur;
  std::string adresseReponse;  // optional
  bool authentificationRequise = false;
  std::string compteSmtp;
  std::string motDePasseSmtp;  // never traced, logged or shown
  // The one server whose certificate the planner chose not to verify (its
  // name as typed in serveurSmtp); empty: every certificate is verified.
  std::string serveurNonVerifie;
  bool utiliserProxy = false;
  std::string adresseProxy;
  uint16_t portProxy = 8080;
  bool authentificationProxy = false;
  std::string utilisateurProxy;
  std::string motDePasseProxy;  // never traced, logged or shown
  // The SMS gateway ("http://host[:port]" or a host name); not needed to
  // send mail.
  std::string passerelleSMS;
};

// True while mail cannot be sent with these settings: never validated, or a
// server, sender, account or proxy detail missing.
bool ParametresInternetIncomplets(const TypeParametresInternet& parametres);

// True when the settings' server is the one the planner named as not
// verified (names compared without case).
bool ServeurSansVerification(const TypeParametresInternet& parametres);

}  // namespace vt
