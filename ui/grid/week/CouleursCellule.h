#pragma once
// Qt-free: the colours of a week grid's cells (0x00BBGGRR) and the two-colour
// patch of a place while one course is looked at, with the week counts
// written beside it.

#include <cstdint>

namespace vt {

inline constexpr uint32_t CelluleGrilleSemaine = 0x808080;
inline constexpr uint32_t CelluleIndispoTotale = 0x0000FF;
inline constexpr uint32_t CelluleIndispo = 0x2E31A7;
inline constexpr uint32_t CelluleVoeuTotal = 0x008000;
inline constexpr uint32_t CelluleVoeu = 0x305A2E;
inline constexpr uint32_t CelluleLibre = 0xF0FBFF;
inline constexpr uint32_t CelluleTolere = 0xFFFF80;
inline constexpr uint32_t CelluleDeplacer = 0x00FFFF;
inline constexpr uint32_t CelluleFerie = 0xE1E1E1;

// What the patch of one place depends on (week sets as 64-bit masks).
struct TEtatCellule {
  uint32_t Cellule = CelluleGrilleSemaine;
  bool Indispo = false, IndispoTotale = false;
  uint64_t S = 0;  // the sheet's weeks being processed
  uint64_t R = 0;  // occupied, blocked or holiday
  uint64_t Q = 0;  // under a tolerated constraint, not in R
  uint64_t F = 0;  // free in the place values
  int32_t n = 0;   // weeks the course needs
  bool Possible = false;
  bool TientDansLaJournee = true;  // the slot plus the duration stays within the day
};

struct TCouleursCellule {
  uint32_t Gauche = CelluleGrilleSemaine, Droite = CelluleGrilleSemaine;
  // The counts written beside the patch, 0 for none.
  int32_t Libres = 0, Toleres = 0;
};

TCouleursCellule CouleursCellule(const TEtatCellule& e);

// Which boundary of the day a cell draws: the lunch break's lines or the
// half-day line. By the row's kind code (1 a teacher, 2 to 4 groups and
// diplomas, 6 a student, 0 no resource), whether the current list is the
// students' and the kinds the lunch break concerns (bit g for resource kind g;
// the teachers' bit 0, the diplomas' bit 2, which groups and students follow).
enum class TLimiteCellule : uint8_t { DemiJournee, DemiPension };
TLimiteCellule LimiteDeLaCellule(bool demiPensionActive, uint8_t codeGenreLigne, bool listeEleves,
                                 uint8_t genresDemiPension);

// The patch of a place on a weekly planning, one colour for both halves: the
// siblings' weeks are left out, since the course shares them by design.
struct TEtatCelluleSemaines {
  uint32_t Cellule = CelluleGrilleSemaine;
  bool Indispo = false, IndispoTotale = false;
  uint64_t Z = 0;  // the course's weeks that matter on this row
  uint64_t B = 0;  // occupied or holiday, less the siblings' weeks
  uint64_t T = 0;  // under a tolerated constraint, less the siblings' weeks
  uint64_t F = 0;  // free in the place values
  uint64_t HorsTraitement = 0;  // the course's weeks outside those processed
  bool PlusieursSemaines = false;  // more than one week processed
  int32_t NombreSemaines = 0;      // the weeks the course asks for
};
uint32_t CouleurCelluleSemaines(const TEtatCelluleSemaines& e);

}  // namespace vt
