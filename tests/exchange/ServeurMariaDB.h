#pragma once
// A MariaDB server of a test's own, to load the MySQL scripts the program
// writes: its data in a temporary folder, a socket there, no network. And
// the shell commands and the count of a script's insertions that go with it.
//
//   essai::TServeurMariaDB serveur(dossier / "mariadb");
//   if (!essai::TServeurMariaDB::Installe()) GTEST_SKIP() << "MariaDB is not installed";
//   ASSERT_TRUE(serveur.Demarrer()) << serveur.Journal();
//   essai::Commande(serveur.Client() + "-e 'CREATE DATABASE essai'");

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "tests/exchange/OutilsEssai.h"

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
  explicit TServeurMariaDB(std::string dossier) : dossier_(std::move(dossier)) {}
  ~TServeurMariaDB() {
    if (serveur_ <= 0) return;
    ::kill(serveur_, SIGTERM);
    ::waitpid(serveur_, nullptr, 0);
  }
  TServeurMariaDB(const TServeurMariaDB&) = delete;
  TServeurMariaDB& operator=(const TServeurMariaDB&) = delete;

  static bool Installe() { return !Commande("command -v mariadbd mariadb-install-db").empty(); }

  // Makes the data folder and starts the server; true once it answers. A
  // loaded machine may take a while to start it; one that never answers is
  // a failure, not a pass.
  bool Demarrer() {
    std::filesystem::create_directories(dossier_);
    const std::string donnees = dossier_ + "/donnees";
    Commande("mariadb-install-db --no-defaults --user=$(id -un) --datadir=" + donnees +
             " --auth-root-authentication-method=socket --skip-test-db");
    const std::string id = Commande("id -un");
    serveur_ = ::fork();
    if (serveur_ == 0) {
      ::execlp("mariadbd", "mariadbd", "--no-defaults", ("--datadir=" + donnees).c_str(),
               ("--socket=" + Prise()).c_str(), "--skip-networking", ("--user=" + id.substr(0, id.size() - 1)).c_str(),
               ("--pid-file=" + dossier_ + "/m.pid").c_str(), ("--log-error=" + dossier_ + "/m.log").c_str(), nullptr);
      ::_exit(127);
    }
    // The answer is read whole: a refusal names the socket's folder, whose
    // random letters may hold a "1".
    for (int i = 0; i < 600; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (Commande(Client() + "-N -e 'SELECT 1'") == "1\n") return true;
    }
    return false;
  }
  // The client's command line, ready for its options.
  std::string Client() const { return "mariadb --no-defaults --socket=" + Prise() + " -uroot "; }
  std::string Journal() const { return LireFichier(dossier_ + "/m.log"); }

 private:
  std::string Prise() const { return dossier_ + "/m.sock"; }

  std::string dossier_;
  pid_t serveur_ = 0;
};

}  // namespace vt::essai
