#pragma once
// A MariaDB server of a test's own, to load the MySQL scripts the program
// writes: its data and its socket in a short folder of its own under the
// system's temporary folder (ServeurEssai), no network; stopped and removed
// with the object. And the shell commands and the count of a script's
// insertions that go with it.
//
//   essai::TServeurMariaDB serveur;
//   if (!essai::TServeurMariaDB::Installe()) GTEST_SKIP() << "MariaDB is not installed";
//   ASSERT_TRUE(serveur.Demarrer()) << serveur.Journal();
//   essai::Commande(serveur.Client() + "-e 'CREATE DATABASE essai'");

#include <cstdio>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "tests/foundation/ServeurEssai.h"

namespace vt::essai {

// What the shell command wrote, its errors included.
inline std::string Commande(const std::string& commande) {
  std::string sortie;
  if (FILE* p = ::popen((commande + " 2>&1").c_str(), "r")) {
    char tampon[4096];
    size_t n;
    while ((n = std::fread(tampon, 1, sizeof tampon, p)) > 0) sortie.append(tampon, n);
    ::pclose(p);
  }
  return sortie;
}

// The INSERT statements of a script, per table.
inline std::map<std::string, int> InsertionsSQL(const std::string& script) {
  std::map<std::string, int> n;
  static const std::regex insertion(R"(^INSERT INTO (\w+) )");
  std::istringstream lignes(script);
  std::string ligne;
  std::smatch m;
  while (std::getline(lignes, ligne))
    if (std::regex_search(ligne, m, insertion)) ++n[m[1]];
  return n;
}

class TServeurMariaDB {
 public:
  static bool Installe() { return !Commande("command -v mariadbd mariadb-install-db").empty(); }

  // Makes the data folder and starts the server; true once it answers. A
  // loaded machine may take a while to start it; one that ends first, or
  // never answers, is a failure, its journal telling why.
  bool Demarrer() {
    const std::string id = Commande("id -un");
    const std::string utilisateur = id.substr(0, id.find('\n'));
    const std::string donnees = serveur_ / "donnees";
    // Its temporary tables in its own folder too: in the shared one, the
    // installing server has found its files removed under it.
    const std::string temporaire = serveur_ / "tmp";
    serveur_.Lancer("mkdir -p '" + temporaire + "' && mariadb-install-db --no-defaults --user=" + utilisateur +
                    " --datadir='" + donnees + "' --tmpdir='" + temporaire +
                    "' --auth-root-authentication-method=socket --skip-test-db && exec mariadbd --no-defaults "
                    "--datadir='" + donnees + "' --tmpdir='" + temporaire + "' --socket='" + Prise() +
                    "' --skip-networking --user=" + utilisateur + " --pid-file='" + (serveur_ / "m.pid") + "'");
    // The answer is read whole: a refusal names the socket's folder, whose
    // random letters may hold a "1".
    return serveur_.Attendre([this] { return Commande(Client() + "-N -e 'SELECT 1'") == "1\n"; });
  }
  // The client's command line, ready for its options.
  std::string Client() const { return "mariadb --no-defaults --socket='" + Prise() + "' -uroot "; }
  std::string Journal() const { return serveur_.Journal(); }

 private:
  std::string Prise() const { return serveur_ / "m.sock"; }

  ServeurEssai serveur_{"mariadb"};
};

}  // namespace vt::essai
