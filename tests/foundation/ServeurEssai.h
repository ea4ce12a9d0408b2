#pragma once
// A server a test starts as a process of its own (a database, a mail server,
// an SMS gateway). Its socket, port file, data and journal lie in a short
// folder of its own under the system's temporary folder, never under the
// build folder, whose path may be long: a Unix socket's path holds 107 bytes
// at most. It is stopped and its folder removed when it goes out of scope,
// however the test ends; a server that ends before it answers fails the wait
// at once, its journal telling why.
//
//   essai::ServeurEssai serveur("smtp");
//   serveur.Lancer("exec /usr/bin/python3 serveur.py --port-file '" + (serveur / "port") + "'");
//   ASSERT_TRUE(serveur.Attendre([&] { return fs::exists(serveur / "port"); })) << serveur.Journal();

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "tests/foundation/DossierEssai.h"

namespace vt::essai {

class ServeurEssai {
 public:
  // The folder is "vt-<nom>-" and six letters under the temporary folder.
  explicit ServeurEssai(const std::string& nom) : dossier_(nom) {}
  ~ServeurEssai() { Arreter(); }
  ServeurEssai(const ServeurEssai&) = delete;
  ServeurEssai& operator=(const ServeurEssai&) = delete;

  // Starts the shell command (write `exec` before the server, so that the
  // process stopped is the server itself), in the folder: its standard input
  // a pipe that stays open until the stop (a server may stop when it closes),
  // its outputs written to its journal (serveur.log).
  void Lancer(const std::string& commande) {
    int tube[2];
    const int journal = ::open((dossier_ / "serveur.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (journal < 0 || ::pipe2(tube, O_CLOEXEC) != 0) {
      fin_ = "cannot make its journal or its input";
      if (journal >= 0) ::close(journal);
      return;
    }
    const std::string dossier = dossier_.Chemin().string();
    pid_ = ::fork();
    if (pid_ == 0) {
      // Only what may run between fork and exec: the copies lose O_CLOEXEC.
      ::dup2(tube[0], 0);
      ::dup2(journal, 1);
      ::dup2(journal, 2);
      if (::chdir(dossier.c_str()) == 0) ::execl("/bin/sh", "sh", "-c", commande.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(tube[0]);
    ::close(journal);
    entree_ = tube[1];
    if (pid_ < 0) {
      pid_ = 0;
      fin_ = "cannot be started";
    }
  }

  // True once `pret` answers true; false as soon as the server has ended,
  // or after `secondes` (a loaded machine may take a while to start one).
  bool Attendre(const std::function<bool()>& pret, int secondes = 60) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
    while (pid_ > 0) {
      if (pret()) return true;
      int statut = 0;
      if (::waitpid(pid_, &statut, WNOHANG) == pid_) {
        pid_ = 0;
        fin_ = WIFEXITED(statut) ? "ended with status " + std::to_string(WEXITSTATUS(statut))
                                 : "ended by signal " + std::to_string(WTERMSIG(statut));
        return pret();
      }
      if (std::chrono::steady_clock::now() > limite) {
        fin_ = "gave no answer within " + std::to_string(secondes) + " s";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  // Its input closed, then asked to end, and killed if it has not within 20 s.
  void Arreter() {
    if (entree_ >= 0) ::close(entree_);
    entree_ = -1;
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    bool fini = false;
    for (int i = 0; i < 400 && !(fini = ::waitpid(pid_, nullptr, WNOHANG) != 0); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!fini) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    pid_ = 0;
  }

  // What the server wrote, then how it ended when it did.
  std::string Journal() const {
    std::ifstream f(dossier_ / "serveur.log", std::ios::binary);
    std::string texte(std::istreambuf_iterator<char>(f), {});
    if (!fin_.empty()) texte += "[the server " + fin_ + "; its folder " + dossier_.Chemin().string() + "]\n";
    return texte;
  }

  const std::filesystem::path& Chemin() const { return dossier_.Chemin(); }
  std::string operator/(const std::string& nom) const { return dossier_ / nom; }

 private:
  DossierEssai dossier_;  // removed last, once the server has stopped
  pid_t pid_ = 0;
  int entree_ = -1;
  std::string fin_;
};

}  // namespace vt::essai
