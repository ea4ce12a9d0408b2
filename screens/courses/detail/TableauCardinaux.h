#pragma once
// A growable table of 32-bit values indexed from 1 (the rooms of a room
// group during its deployment, 0 for a slot still to fill), and the count
// of rooms a group lacks from its simultaneous occupation. No widgets.
//
// Counts and capacities are bounded by 2^27 - 1; a refused change raises
// ETableauCardinauxError and leaves the table as it was.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_EXCEPTION(ETableauCardinauxError, Exception)
VT_TEXTE(RTLConsts_SListIndexError, "Indice de liste hors limites (%d)")
VT_TEXTE(RTLConsts_SListCapacityError, "Capacité de liste hors limites (%d)")
VT_TEXTE(RTLConsts_SListCountError, "Compte de liste hors limites (%d)")

class TTableauCardinaux {
 public:
  static constexpr int64_t Maximum = (int64_t(1) << 27) - 1;
  virtual ~TTableauCardinaux() = default;

  uint32_t Element(int64_t indice) const;
  void FixerElement(int64_t indice, uint32_t valeur);
  // First position of the value, -1 when absent.
  int64_t IndiceDe(uint32_t valeur) const;
  int64_t Nombre() const noexcept { return nombre_; }
  int64_t Capacite() const noexcept { return int64_t(valeurs_.size()); }
  void FixerCapacite(int64_t capacite);
  // New entries are 0.
  void FixerNombre(int64_t nombre);
  void Vider();
  const uint32_t* Liste() const noexcept { return valeurs_.data(); }

 protected:
  // A quarter more above 64, 16 more from 9 to 64, 4 more below 9.
  virtual void Grandir();
  [[noreturn]] virtual void Erreur(const TChaineRessource& format, int64_t valeur) const;

 private:
  std::vector<uint32_t> valeurs_;
  int64_t nombre_ = 0;
};

// The simultaneous occupation of a room group: per week 1..52 (index 0: the
// summary row) and per place of the week, how many of its courses run.
using TypeOccupationGroupe = std::vector<std::vector<uint32_t>>;

// How many rooms the group lacks: over the processing weeks, the most
// courses at once in the second copy less its summary row, beyond the
// group's rooms (never below 0). Cells beyond the arrays count as 0.
uint32_t SallesManquantes(const TypeOccupationGroupe& secondeCopie, const TypeDomaineHebdomadaire& semainesTraitement,
                          uint32_t nombreSalles);
// Shifts the rooms of the table so that exactly `manquantes` empty slots
// precede the first room (the table's count kept).
void PlacerSallesManquantes(TTableauCardinaux& salles, uint32_t manquantes);

}  // namespace vt
