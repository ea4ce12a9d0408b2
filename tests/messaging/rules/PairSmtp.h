#pragma once
// A scripted SMTP peer on loopback, run on a thread of the test: it answers
// each command by the first rule whose prefix matches (else "250 OK"),
// keeps every command and every message it received, and may stay silent
// to make the client time out. The mail road's settings can be pointed at it.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/services/ParametresInternet.h"
#include "foundation/services/Resultat.h"
#include "messaging/rules/EnvoiCourriers.h"

namespace vt::essai {

// A result's message, "(rien)" for success.
inline std::string Texte(const IPtr<IResultat>& r) { return r ? r->Message() : std::string("(rien)"); }

class TPairSmtp {
 public:
  // Prefix of a command, reply (without CR LF; "" for no answer at all).
  std::vector<std::pair<std::string, std::string>> Regles;
  std::string Accueil = "220 pair ESMTP";  // "" for a peer that never greets
  std::string Extensions = "250-pair\r\n250 8BITMIME";

  TPairSmtp() {
    ecoute_ = socket(AF_INET, SOCK_STREAM, 0);
    int un = 1;
    setsockopt(ecoute_, SOL_SOCKET, SO_REUSEADDR, &un, sizeof un);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(ecoute_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t l = sizeof a;
    getsockname(ecoute_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    listen(ecoute_, 4);
  }
  ~TPairSmtp() {
    arret_ = true;
    shutdown(ecoute_, SHUT_RDWR);
    close(ecoute_);
    if (fil_.joinable()) fil_.join();
  }
  uint16_t Port() const { return port_; }
  // The mail road's settings, asked for at each send, point to this peer;
  // the test puts the ports back (InstallerPortsEnvoiCourriers({})).
  void InstallerParametres() const {
    TPortsEnvoiCourriers ports;
    ports.DemanderParametres = [port = port_](TypeParametresInternet& p) {
      p.parametresValides = true;
      p.serveurSmtp = "127.0.0.1";
      p.portSmtp = port;
      p.nomExpediteur = "Scolarité";
      p.adresseExpediteur = "scolarite@college.fr";
    };
    InstallerPortsEnvoiCourriers(ports);
  }
  void Demarrer() {
    fil_ = std::thread([this] { Servir(); });
  }
  std::vector<std::string> Commandes() {
    std::lock_guard verrou(m_);
    return commandes_;
  }
  std::vector<std::string> Messages() {
    std::lock_guard verrou(m_);
    return messages_;
  }
  int Connexions() const { return connexions_; }

 private:
  void Servir() {
    while (!arret_) {
      const int s = accept(ecoute_, nullptr, nullptr);
      if (s < 0) return;
      ++connexions_;
      Session(s);
      close(s);
    }
  }
  bool Ecrire(int s, const std::string& t) {
    const std::string l = t + "\r\n";
    return send(s, l.data(), l.size(), MSG_NOSIGNAL) == ssize_t(l.size());
  }
  bool LireLigne(int s, std::string& tampon, std::string& ligne) {
    for (;;) {
      const auto p = tampon.find("\r\n");
      if (p != std::string::npos) {
        ligne = tampon.substr(0, p);
        tampon.erase(0, p + 2);
        return true;
      }
      char b[4096];
      const ssize_t n = recv(s, b, sizeof b, 0);
      if (n <= 0) return false;
      tampon.append(b, size_t(n));
    }
  }
  std::string Reponse(const std::string& commande) {
    for (const auto& [prefixe, reponse] : Regles)
      if (commande.rfind(prefixe, 0) == 0) return reponse;
    return commande == "DATA" ? "354 Envoyez" : "250 OK";
  }
  void Session(int s) {
    if (Accueil.empty()) {
      // Silent until the client gives up.
      char b[256];
      while (recv(s, b, sizeof b, 0) > 0) {
      }
      return;
    }
    Ecrire(s, Accueil);
    std::string tampon, ligne;
    while (LireLigne(s, tampon, ligne)) {
      {
        std::lock_guard verrou(m_);
        commandes_.push_back(ligne);
      }
      if (ligne.rfind("EHLO", 0) == 0) {
        Ecrire(s, Extensions);
        continue;
      }
      if (ligne == "QUIT") {
        Ecrire(s, "221 Bye");
        return;
      }
      if (ligne == "DATA") {
        const std::string r = Reponse("DATA");
        if (r.empty()) continue;
        Ecrire(s, r);
        if (r[0] != '3') continue;
        std::string message;
        while (LireLigne(s, tampon, ligne) && ligne != ".") message += ligne + "\r\n";
        {
          std::lock_guard verrou(m_);
          messages_.push_back(message);
          commandes_.push_back(".");
        }
        const std::string fin = Reponse(".");
        if (!fin.empty()) Ecrire(s, fin);
        continue;
      }
      const std::string r = Reponse(ligne);
      if (!r.empty()) Ecrire(s, r);
    }
  }

  int ecoute_ = -1;
  uint16_t port_ = 0;
  std::thread fil_;
  std::atomic<bool> arret_{false};
  std::atomic<int> connexions_{0};
  std::mutex m_;
  std::vector<std::string> commandes_, messages_;
};

}  // namespace vt::essai
