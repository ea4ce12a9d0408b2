#pragma once
// The rows of the prints that list something per resource, without
// widgets: the students of diplomas, TD groups and options, and the
// teaching team of diplomas or rooms. A list kept on one page when it fits
// on one, its heading and column titles again at the top of a following
// page, pages completed with blank rows as asked.

#include <array>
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

// The teaching team's columns (name, subject, duration) in millimetres over
// a list that wide: a quarter, a quarter and a twentieth of it, each grown
// to 1.2 x (its widest text + two margins), then all scaled down to the
// width when they pass it; without the duration, its column is 0.
std::array<double, 3> LargeursColonnesEquipe(double largeurMm, const std::array<double, 3>& textesMm, double margeMm,
                                             bool avecDuree);

// The students' columns in width units: name 2, birth date 1, diplomas 2
// (one list for all only), TD 2, options 2, e-mail 3; 0 for a column not
// printed.
struct TUnitesColonnesEleves {
  int32_t Nom = 2, Naissance = 1, Diplomes = 0, TD = 0, Options = 0, Email = 0;
  int32_t Total() const noexcept { return Nom + Naissance + Diplomes + TD + Options + Email; }
};
TUnitesColonnesEleves UnitesColonnesEleves(bool uneListeParDiplome, bool td, bool options, bool email);

}  // namespace vt::listesressources
