#pragma once
// The real SMTP server of the mail tests: Python's aiosmtpd (serveur_smtp.py,
// VT_SERVEUR_SMTP_PY) on loopback with STARTTLS under a certificate made for
// the test, an optional account, addresses it refuses at RCPT TO. Its
// certificate, the messages it received (recus/001.eml...) and its journal
// lie in a folder of its own under the temporary folder (ServeurEssai);
// Port() is 0 when it did not start, Journal() says why.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/foundation/ServeurEssai.h"

namespace vt::essai {

class ServeurSmtpPython {
 public:
  // Its certificate names `hote` (127.0.0.1 and localhost by default, the
  // address the tests connect to); it refuses the addresses `refusees`.
  explicit ServeurSmtpPython(bool avecCompte, const std::string& hote = "IP:127.0.0.1,DNS:localhost",
                             const std::vector<std::string>& refusees = {}) {
    std::filesystem::create_directories(serveur_.Chemin() / "recus");
    const std::string cle = serveur_ / "cle.pem", cert = serveur_ / "cert.pem";
    std::string commande = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost "
                           "-addext subjectAltName=" + hote + " -keyout '" +
                           cle + "' -out '" + cert + "' && exec /usr/bin/python3 '" VT_SERVEUR_SMTP_PY
                           "' --cert '" + cert + "' --key '" + cle + "' --out '" + (serveur_ / "recus") +
                           "' --port-file '" + (serveur_ / "port") + "'";
    if (avecCompte) commande += " --user planning --password 'mot de passe'";
    for (const std::string& a : refusees) commande += " --refuse '" + a + "'";
    serveur_.Lancer(commande);
    if (serveur_.Attendre([this] { return std::filesystem::exists(serveur_ / "port"); }, 30))
      std::ifstream(serveur_ / "port") >> port_;
  }
  uint16_t Port() const { return port_; }
  std::string Journal() const { return serveur_.Journal(); }
  std::string Certificat() const { return serveur_ / "cert.pem"; }
  // What Python's own mail parser reads of the first message received.
  std::string Lu() const {
    const std::string script =
        "import email,email.policy,sys\n"
        "m=email.message_from_binary_file(open(sys.argv[1],'rb'),policy=email.policy.default)\n"
        "print('Sujet', m['subject'])\n"
        "print('A', m['to'])\n"
        "for p in m.walk():\n"
        "  if p.get_filename(): print('Annexe', p.get_filename(), len(p.get_payload(decode=True)))\n"
        "  elif p.get_content_type()=='text/html': print('Html', 'Bonjour' in p.get_content())\n";
    const std::string s = serveur_ / "lire.py";
    std::ofstream(s) << script;
    FILE* f = popen(("/usr/bin/python3 '" + s + "' '" + (serveur_.Chemin() / "recus" / "001.eml").string() + "'").c_str(), "r");
    std::string r;
    char b[512];
    while (f && fgets(b, sizeof b, f)) r += b;
    if (f) pclose(f);
    return r;
  }
  // What a Python script prints of the messages received, given their
  // paths in order of arrival (sys.argv[1:]).
  std::string LuPar(const std::string& script) const {
    const std::string s = serveur_ / "lire_tous.py";
    std::ofstream(s) << script;
    std::string commande = "/usr/bin/python3 '" + s + "'";
    for (const auto& f : Recus()) commande += " '" + f.string() + "'";
    FILE* f = popen(commande.c_str(), "r");
    std::string r;
    char b[512];
    while (f && fgets(b, sizeof b, f)) r += b;
    if (f) pclose(f);
    return r;
  }
  bool Recu() const { return std::filesystem::exists(serveur_.Chemin() / "recus" / "001.eml"); }
  // The messages received, in their order of arrival.
  std::vector<std::filesystem::path> Recus() const {
    std::vector<std::filesystem::path> r;
    for (const auto& f : std::filesystem::directory_iterator(serveur_.Chemin() / "recus"))
      if (f.path().extension() == ".eml") r.push_back(f.path());
    std::sort(r.begin(), r.end());
    return r;
  }
  const std::filesystem::path& Dossier() const { return serveur_.Chemin(); }

 private:
  // It stops when its input closes, at the end of the test.
  ServeurEssai serveur_{"smtp"};
  uint16_t port_ = 0;
};

// Whether the server's Python side is there (tools/setup installs it).
inline bool ServeurSmtpPythonPret() {
  return std::system("/usr/bin/python3 -c 'import aiosmtpd' >/dev/null 2>&1") == 0;
}

}  // namespace vt::essai
