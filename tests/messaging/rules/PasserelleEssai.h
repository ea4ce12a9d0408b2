#pragma once
// The SMS gateway the tests talk to: tests/messaging/rules/passerelle_sms.py
// on loopback, started with the constants of the exchange's settings and a
// script of answers; its journal gives back each request as it arrived.
// The exchange's ports point at it, and the message boxes are recorded. It
// runs in a folder of its own under the temporary folder (ServeurEssai); one
// that does not start fails the test with its output.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/DossiersApplication.h"
#include "messaging/rules/PasserelleSMS.h"
#include "tests/foundation/ServeurEssai.h"

namespace vt::essai {

struct TRequeteRecue {
  std::string ligne, prefixe, document;
  // The SMS texts as the gateway's XML parser reads them, one a line.
  std::string lu;
  std::string entete(const std::string& nom) const {
    auto p = entetes.find("\"" + nom + "\": \"");
    if (p == std::string::npos) return {};
    p += nom.size() + 5;
    return entetes.substr(p, entetes.find('"', p) - p);
  }
  std::string entetes;  // the JSON object as written
};

class PasserelleEssai {
 public:
  // script: the JSON list of answers (see the script's own description).
  // A program test keeps the program's own ports and boxes (diriger false):
  // the address the planner types in the settings reaches the gateway.
  explicit PasserelleEssai(const std::string& script = "[]", bool diriger = true) : diriger_(diriger) {
    std::ofstream(dossier_ / "script.json") << script;
    const auto p = TParametresPasserelleSMS{};
    serveur_.Lancer("exec /usr/bin/python3 '" VT_PASSERELLE_SMS_PY "' " + std::to_string(p.CleDepart) + " " +
                    std::to_string(p.Multiplicateur) + " " + std::to_string(p.Additif) + " '" +
                    (dossier_ / "script.json").string() + "' '" + (dossier_ / "journal").string() + "' '" +
                    (dossier_ / "port").string() + "'");
    if (serveur_.Attendre([this] { return std::filesystem::exists(dossier_ / "port"); }, 30))
      std::ifstream(dossier_ / "port") >> port_;
    else
      ADD_FAILURE() << "the SMS gateway did not start:\n" << serveur_.Journal();
    InstallerRepertoireTemporaire([d = dossier_.string()] { return d + "/"; });
    if (!diriger_) return;
    Diriger("http://127.0.0.1:" + std::to_string(port_));
    ancienne_ = InstallerBoiteDeDialogue([this](const std::string& texte, const std::string& titre, bool, int32_t,
                                                int32_t, int32_t, TObject*, uint32_t, uint8_t) {
      Messages.push_back(titre + "|" + texte);
      return BD_ReponseOui;
    });
  }
  ~PasserelleEssai() {
    InstallerRepertoireTemporaire({});
    if (!diriger_) return;
    InstallerPortsPasserelleSMS({});
    InstallerBoiteDeDialogue(ancienne_);
  }
  PasserelleEssai(const PasserelleEssai&) = delete;
  PasserelleEssai& operator=(const PasserelleEssai&) = delete;

  // The gateway's address as the settings give it, and an optional proxy.
  void Diriger(const std::string& adresse, const TypeParametresInternet& internet = {}) {
    TParametresPasserelleSMS p;
    p.Adresse = adresse;
    p.NumeroClient = 42;
    InstallerPortsPasserelleSMS({[p] { return p; }, [internet](TypeParametresInternet& i) { i = internet; }});
  }

  uint16_t Port() const { return port_; }
  const std::filesystem::path& Dossier() const { return dossier_; }

  std::vector<TRequeteRecue> Requetes() const {
    std::vector<TRequeteRecue> r;
    std::ifstream f(dossier_ / "journal");
    for (std::string l; std::getline(f, l);) {
      TRequeteRecue q;
      q.ligne = Champ(l, "ligne");
      q.prefixe = Champ(l, "prefixe");
      q.document = Champ(l, "document");
      q.lu = Champ(l, "lu");
      const auto e = l.find("\"entetes\": {");
      q.entetes = l.substr(e, l.find('}', e) - e + 1);
      r.push_back(q);
    }
    return r;
  }
  // How many times a text occurs in a request's document.
  static int Compter(const std::string& document, const std::string& texte) {
    int n = 0;
    for (auto p = document.find(texte); p != std::string::npos; p = document.find(texte, p + 1)) ++n;
    return n;
  }

  std::vector<std::string> Messages;

 private:
  // A string field of the journal's JSON line, its escapes undone (those
  // Python writes for the documents: \" \\ \n \r \t \uXXXX of Latin-1).
  static std::string Champ(const std::string& ligne, const std::string& nom) {
    const std::string cle = "\"" + nom + "\": \"";
    size_t p = ligne.find(cle);
    if (p == std::string::npos) return {};
    std::string v;
    for (p += cle.size(); p < ligne.size() && ligne[p] != '"'; ++p) {
      if (ligne[p] != '\\') {
        v += ligne[p];
        continue;
      }
      const char c = ligne[++p];
      if (c == 'n') v += '\n';
      else if (c == 'r') v += '\r';
      else if (c == 't') v += '\t';
      else if (c == 'u') {
        const unsigned code = unsigned(std::stoul(ligne.substr(p + 1, 4), nullptr, 16));
        p += 4;
        if (code < 0x80) v += char(code);
        else if (code < 0x800) {
          v += char(0xC0 | (code >> 6));
          v += char(0x80 | (code & 0x3F));
        } else {
          v += char(0xE0 | (code >> 12));
          v += char(0x80 | ((code >> 6) & 0x3F));
          v += char(0x80 | (code & 0x3F));
        }
      } else v += c;
    }
    return v;
  }

  // The gateway stops when its input closes; its folder (script, journal,
  // port, the program's temporary files) goes with it.
  ServeurEssai serveur_{"sms"};
  const std::filesystem::path& dossier_ = serveur_.Chemin();
  uint16_t port_ = 0;
  bool diriger_ = true;
  TBoiteDeDialogue ancienne_;
};

}  // namespace vt::essai
