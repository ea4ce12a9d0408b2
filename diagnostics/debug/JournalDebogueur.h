#pragma once
// A journal of trace entries kept in memory and written to the debugger's
// channel when the program ends, with repeated runs of entries folded into
// boxed groups that carry their repetition count:
//   +--- x 3
//   | A
//   | B
//   +--------------------
// Nothing in the program adds entries yet: an empty journal writes nothing.

#include <cstdint>
#include <string>
#include <vector>

namespace vt {

class TJournalDebogueur {
 public:
  // An entry; its text is kept cut to 255 characters.
  void Ajouter(const std::string& texte);
  bool EstVide() const noexcept { return noeuds_.empty(); }
  // The journal folded and written as lines; it is empty afterwards.
  std::vector<std::string> Replier();
  // The lines written to the debugger's channel (EcrireSortieDebogueur,
  // database/transactions/Publisher.h).
  void Vider();

  // An entry (a text number from 1) or a group (text 0, its count and its
  // children).
  struct TNoeud {
    uint32_t texte = 0;
    uint32_t compte = 0;
    std::vector<TNoeud> enfants;
    bool operator==(const TNoeud&) const = default;
  };

 private:
  std::vector<std::string> textes_;
  std::vector<TNoeud> noeuds_;
};

// The program's journal, written when the program ends.
TJournalDebogueur& JournalDebogueur();

}  // namespace vt
