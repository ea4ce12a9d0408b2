#pragma once
// The INI text of format files, keeping sections and keys in the order they
// were written (a sorted store would reorder a user's format). Booleans are
// written 1 or 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vt {

class TFichierIniOrdonne {
 public:
  // Reads INI text (UTF-8 or Windows-1252); lines that are neither a
  // section nor a key are skipped, keys before any section are dropped.
  void Analyser(std::string_view texte);
  // False when the file cannot be read (nothing then read). `texte`, when
  // given, tells whether its bytes are text the exchange reader takes: a
  // binary file is still read as well as it goes, and said not to be.
  bool Charger(const std::string& nomFichier, bool* texte = nullptr);
  std::string Texte() const;
  // Written beside, flushed and renamed (Windows-1252); false on failure.
  bool Enregistrer(const std::string& nomFichier) const;

  bool ContientSection(std::string_view section) const;
  // Empty when absent (`trouve` false).
  std::string Lire(std::string_view section, std::string_view cle, bool* trouve = nullptr) const;
  int64_t LireEntier(std::string_view section, std::string_view cle, int64_t defaut) const;
  bool LireBooleen(std::string_view section, std::string_view cle, bool defaut) const;
  void AjouterSection(std::string_view section);
  void Ecrire(std::string_view section, std::string_view cle, std::string_view valeur);
  void EcrireEntier(std::string_view section, std::string_view cle, int64_t valeur);
  void EcrireBooleen(std::string_view section, std::string_view cle, bool valeur) {
    EcrireEntier(section, cle, valeur ? 1 : 0);
  }

 private:
  struct Section {
    std::string nom;
    std::vector<std::pair<std::string, std::string>> cles;
  };
  const Section* Trouver(std::string_view section) const;
  std::vector<Section> sections_;
};

}  // namespace vt
