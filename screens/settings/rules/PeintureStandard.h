#pragma once
// What the default-availability page decides apart from widgets: the drag
// that paints unavailabilities or wishes over the week's places of a kind's
// standard resource. A press chooses whether the drag sets or clears the
// brush's flags (from the pressed cell), each move paints the rectangle from
// the press to the cell reached over the codes as they were at the press, so
// that coming back to the origin undoes what the drag had painted.

#include <cstdint>
#include <vector>

namespace vt {

// The flag pairs of an occupation code that the page writes: the kind's bit
// and its all-weeks companion, set and cleared together.
inline constexpr uint32_t PaireIndisponibiliteStandard = 0x60000000;
inline constexpr uint32_t PaireVoeuStandard = 0x18000000;
inline constexpr uint32_t BitsIndicateursStandard = PaireIndisponibiliteStandard | PaireVoeuStandard;

// A cell of the page's grid: a working day's column, a place's row.
struct TypeCellulePeinte {
  int32_t colonne = 0, ligne = 0;
  friend bool operator==(const TypeCellulePeinte&, const TypeCellulePeinte&) = default;
};

class TPeintureStandard {
 public:
  // Day columns of `placesParJour` rows each; place = column x rows + row.
  explicit TPeintureStandard(int32_t placesParJour) : placesParJour_(placesParJour < 1 ? 1 : placesParJour) {}

  std::vector<uint32_t>& Codes() { return codes_; }
  const std::vector<uint32_t>& Codes() const { return codes_; }
  // The code of a cell; 0 outside the codes.
  uint32_t Code(int32_t colonne, int32_t ligne) const;
  bool Indisponible(int32_t colonne, int32_t ligne) const { return Code(colonne, ligne) & 0x40000000; }
  bool Voeu(int32_t colonne, int32_t ligne) const { return Code(colonne, ligne) & 0x10000000; }

  // Starts a drag on a cell with the brush (1 unavailability, 0 wish): the
  // codes keep only their flags; the drag clears when the cell already
  // carries the brush, sets otherwise.
  void Appuyer(TypeCellulePeinte cellule, uint8_t pinceau);
  // Paints up to the cell; false when nothing changed (the last cell again).
  // The rectangles from the origin to each corner are what to repaint.
  bool Deplacer(TypeCellulePeinte cellule, TypeCellulePeinte& ancienCoin, TypeCellulePeinte& nouveauCoin);
  // Ends the drag; the codes hold its result.
  void Relacher();
  bool EnCours() const { return enCours_; }
  bool Ajoute() const { return ajoute_; }
  TypeCellulePeinte Origine() const { return origine_; }

 private:
  int64_t Indice(TypeCellulePeinte c) const;
  int32_t placesParJour_;
  std::vector<uint32_t> codes_, sauvegarde_;
  TypeCellulePeinte origine_, courant_;
  bool enCours_ = false, premier_ = false, ajoute_ = true;
  uint32_t paire_ = PaireIndisponibiliteStandard;
};

}  // namespace vt
