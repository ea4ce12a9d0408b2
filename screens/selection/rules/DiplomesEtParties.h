#pragma once
// Genres 8 and 9 of the selection dialog: the diplomas with their
// partitions of tutorial groups and options, around the resource selected
// in the main window's current list (8) or the tutorial groups the current
// student follows (9). The diplomas come from the tables, the starting sets
// from the list screens, through the port.

#include <cstdint>
#include <functional>
#include <vector>

#include "screens/selection/rules/LignesSelection.h"

namespace vt {

struct TPartitionDiplome {
  uint32_t Numero = 0;
  // Its members are tutorial groups or options (not groups of another kind).
  bool DeTDOuOptions = true;
  std::vector<uint32_t> Membres;
};

struct TDiplomeSelection {
  uint32_t Numero = 0;
  bool Masque = false;
  // In the diploma's order, positions from 1.
  std::vector<TPartitionDiplome> Partitions;
};

struct TPortsDiplomesEtParties {
  // Every diploma in name order.
  std::function<std::vector<TDiplomeSelection>()> Diplomes;
  // Genre 8: the first resource selected in the current list and what
  // composes it (groups, diplomas, tutorial groups).
  std::function<std::vector<uint32_t>()> ComposantesDeLaSelection;
  // Genre 9: the tutorial groups the current student follows.
  std::function<std::vector<uint32_t>()> TDDeLEleveCourant;
};
TPortsDiplomesEtParties& PortsDiplomesEtParties();

// A diploma's row: a shown heading with parts, of the class kind. A
// partition's row: the heading of its members, under its diploma's key.
TLigneSelection LigneDiplome(uint32_t numero, int64_t cle);
TLigneSelection LignePartition(uint32_t numero, int64_t cle);

// The rows of genre 8 or 9: one row per diploma (with parts; selectable
// unless, for genre 9, the student's tutorial groups in it lie in several
// partitions; not selectable now when it is itself a chosen component),
// its partitions of tutorial groups and options hidden under it (for genre
// 8 each with its members hidden under it).
void RemplirDiplomesEtParties(TLignesSelection& lignes, uint8_t genre, bool masquesCaches);

}  // namespace vt
