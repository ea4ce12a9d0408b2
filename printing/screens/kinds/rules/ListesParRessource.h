#pragma once
// The rows of the prints that list something per resource, without
// widgets: the students of diplomas, TD groups and options, and the
// teaching team of diplomas or rooms. A list kept on one page when it fits
// on one, its heading and column titles again at the top of a following
// page, pages completed with blank rows as asked.

#include <cstdint>
#include <string>
#include <vector>

namespace vt::listesressources {

// ---- Students of a diploma ----------------------------------------------------------------

enum : uint8_t { kEleveVide = 0, kEleveEntete = 1, kEleveTitres = 2, kEleve = 3 };

struct TLigneEleves {
  uint8_t Genre = kEleveVide;
  int32_t Liste = -1;   // the resource's list (its index), -1 for a blank row
  int32_t Eleve = -1;   // the student's index in its list
  bool Suite = false;   // a heading repeated on a following page
};

// nombres: the number of students of each resource's list, in order (one
// list for all: one entry).
std::vector<TLigneEleves> LignesEleves(const std::vector<int32_t>& nombres, bool uneListeParDiplome,
                                       bool uneListeParPage, int32_t lignesParPage);

// ---- Teaching team ------------------------------------------------------------------------

enum : uint8_t { kEquipeEntete = 0, kEquipeTitres = 1, kEquipeLigne = 2, kEquipeVide = 3 };

struct TLigneEquipe {
  uint8_t Genre = kEquipeVide;
  int32_t Liste = -1;
  int32_t Entree = -1;      // the team entry (from 0); -1 past the entries
  int32_t LigneEntete = -1;  // the heading's line
  bool Suite = false;
  bool Affichee = true;     // false for the filler rows of a list for all
};

struct TListeEquipe {
  int32_t LignesEntete = 1;  // the heading broken into that many lines (0: no heading)
  int32_t Entrees = 0;       // team entries
  int32_t Ressources = 1;    // resources the list is for
};

std::vector<TLigneEquipe> LignesEquipe(const std::vector<TListeEquipe>& listes, bool uneListeParRessource,
                                       bool uneListeParPage, int32_t lignesParPage);

}  // namespace vt::listesressources
