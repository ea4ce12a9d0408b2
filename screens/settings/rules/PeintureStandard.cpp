/*
 * Paints flag pairs over a flat array of codes during a drag. Appuyer fixes the flags, the
 * direction and a copy of the codes; Deplacer starts again from that copy at each move, so the
 * rectangle of the latest move alone remains; Relacher drops the copy and keeps the codes.
 */
#include "screens/settings/rules/PeintureStandard.h"

#include <algorithm>

namespace vt {

// The row is checked by itself because a row too large would fall in another column: with 10 rows,
// column 1 row 12 would give 22, the place of column 2 row 2.
int64_t TPeintureStandard::Indice(TypeCellulePeinte c) const {
  if (c.colonne < 0 || c.ligne < 0 || c.ligne >= placesParJour_) return -1;
  const int64_t i = int64_t(c.colonne) * placesParJour_ + c.ligne;
  return i < int64_t(codes_.size()) ? i : -1;
}

uint32_t TPeintureStandard::Code(int32_t colonne, int32_t ligne) const {
  const int64_t i = Indice({colonne, ligne});
  return i < 0 ? 0 : codes_[size_t(i)];
}

void TPeintureStandard::Appuyer(TypeCellulePeinte cellule, uint8_t pinceau) {
  for (uint32_t& c : codes_) c &= BitsIndicateursStandard;
  // For 0x60000000 the test below isolates 0x40000000, for 0x18000000 it isolates 0x10000000.
  paire_ = pinceau == 1 ? PaireIndisponibiliteStandard : PaireVoeuStandard;
  // The kind's own bit is the high one of its pair.
  const uint32_t bit = paire_ & (paire_ << 1);
  ajoute_ = !(Code(cellule.colonne, cellule.ligne) & bit);
  origine_ = courant_ = cellule;
  sauvegarde_ = codes_;
  enCours_ = premier_ = true;
}

bool TPeintureStandard::Deplacer(TypeCellulePeinte cellule, TypeCellulePeinte& ancienCoin,
                                 TypeCellulePeinte& nouveauCoin) {
  // premier_ lets the first move through even on the pressed cell, so a plain click can paint it.
  if (!enCours_ || (!premier_ && cellule == courant_)) return false;
  premier_ = false;
  ancienCoin = courant_;
  courant_ = cellule;
  nouveauCoin = cellule;
  codes_ = sauvegarde_;
  const int32_t c1 = std::min(origine_.colonne, cellule.colonne), c2 = std::max(origine_.colonne, cellule.colonne);
  const int32_t l1 = std::min(origine_.ligne, cellule.ligne), l2 = std::max(origine_.ligne, cellule.ligne);
  for (int32_t c = c1; c <= c2; ++c)
    for (int32_t l = l1; l <= l2; ++l) {
      const int64_t i = Indice({c, l});
      if (i < 0) continue;
      uint32_t& code = codes_[size_t(i)];
      code = ajoute_ ? code | paire_ : code & ~paire_;
    }
  return true;
}

void TPeintureStandard::Relacher() {
  enCours_ = false;
  sauvegarde_.clear();
}

}  // namespace vt
