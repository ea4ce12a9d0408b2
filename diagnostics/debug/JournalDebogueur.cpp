/*
 * Keeps trace texts in memory and folds consecutive repeats into nested groups before writing them
 * out line by line. An entry is held as a number into a table of distinct texts, so runs are
 * compared by number and not by string. Folding, rendering and emptying happen in one call, which
 * the program-wide journal makes from its holder's destructor at program end.
 */
#include "diagnostics/debug/JournalDebogueur.h"

#include <algorithm>
#include <cstdio>

#include "database/transactions/Publisher.h"

namespace vt {

namespace {

using TNoeud = TJournalDebogueur::TNoeud;

bool RunEgal(const std::vector<TNoeud>& liste, size_t a, size_t b, size_t longueur) {
  for (size_t i = 0; i < longueur; ++i)
    if (!(liste[a + i] == liste[b + i])) return false;
  return true;
}

// One pass: the first run repeated at least twice in a row, from the
// earliest position and the shortest run, becomes a group.
bool ReplierUneFois(std::vector<TNoeud>& liste) {
  // With A B A B A B, length 1 fails at position 0 (A differs from B), then length 2 matches three
  // times, so the six nodes become one group of count 3.
  for (size_t p = 0; p < liste.size(); ++p)
    for (size_t r = p; r < liste.size(); ++r) {
      const size_t longueur = r - p + 1;
      size_t copies = 1;
      while (p + (copies + 1) * longueur <= liste.size() && RunEgal(liste, p, p + copies * longueur, longueur))
        ++copies;
      if (copies < 2) continue;
      TNoeud groupe;
      groupe.compte = uint32_t(copies);
      groupe.enfants.assign(liste.begin() + long(p), liste.begin() + long(p + longueur));
      // The children were copied into the group just above, since this erase destroys the nodes
      // they came from.
      liste.erase(liste.begin() + long(p), liste.begin() + long(p + copies * longueur));
      liste.insert(liste.begin() + long(p), std::move(groupe));
      return true;
    }
  return false;
}

void Ecrire(const TNoeud& noeud, const std::string& prefixe, const std::vector<std::string>& textes,
            std::vector<std::string>& lignes) {
  if (noeud.enfants.empty()) {
    lignes.push_back(prefixe + (noeud.texte >= 1 && noeud.texte <= textes.size() ? textes[noeud.texte - 1] : ""));
    return;
  }
  lignes.push_back(prefixe + "+--- x " + std::to_string(noeud.compte));
  for (const TNoeud& enfant : noeud.enfants) Ecrire(enfant, prefixe + "| ", textes, lignes);
  lignes.push_back(prefixe + "+--------------------");
}

struct TJournalProgramme {
  TJournalDebogueur journal;
  ~TJournalProgramme() { journal.Vider(); }
};

}  // namespace

void TJournalDebogueur::Ajouter(const std::string& texte) {
  const std::string coupe = texte.substr(0, 255);
  auto trouve = std::find(textes_.begin(), textes_.end(), coupe);
  if (trouve == textes_.end()) trouve = textes_.insert(textes_.end(), coupe);
  // Numbers start at 1 because 0 marks a group.
  noeuds_.push_back(TNoeud{uint32_t(trouve - textes_.begin()) + 1, 0, {}});
}

std::vector<std::string> TJournalDebogueur::Replier() {
  // A fold replaces at least two nodes by one, so the loop ends. Groups can be folded in turn: A A
  // B A A B becomes two equal groups of A, each followed by B, then one group of count 2.
  while (ReplierUneFois(noeuds_)) {
  }
  std::vector<std::string> lignes;
  for (const TNoeud& noeud : noeuds_) Ecrire(noeud, "", textes_, lignes);
  noeuds_.clear();
  textes_.clear();
  return lignes;
}

void TJournalDebogueur::Vider() {
  for (const std::string& ligne : Replier()) EcrireSortieDebogueur(ligne);
}

TJournalDebogueur& JournalDebogueur() {
  static TJournalProgramme programme;
  return programme.journal;
}

}  // namespace vt
