#pragma once
// The numbering of the rows of an article table, shared by every column of
// the table. A row is in use when it lies between 0 and the highest row and
// is not free. The smallest free row is handed out first, so a new row has
// no free row below it. Column values are stored at dense positions: the row
// minus the number of free rows below it.

#include <cstdint>

#include "foundation/values/Tableaux.h"

namespace vt {

class TGestionnaireIndicesExternes {
 public:
  TGestionnaireIndicesExternes();
  ~TGestionnaireIndicesExternes();
  TGestionnaireIndicesExternes(const TGestionnaireIndicesExternes&) = delete;
  TGestionnaireIndicesExternes& operator=(const TGestionnaireIndicesExternes&) = delete;

  int32_t LigneMax() const noexcept { return ligneMax_; }
  const TArrayOfInteger& LignesLibres() const noexcept { return *libres_; }

  // The smallest free row, else the row after the highest.
  int32_t Allouer();
  // Frees a row in use; the highest row then falls past the free rows just
  // below it. False for a row out of range or already free.
  bool Liberer(int32_t ligne);
  // Takes back a free row, or one above the highest (the rows between become
  // free), so that it is in use again with the storage position it had.
  // False for a row in use or negative.
  bool Reprendre(int32_t ligne);
  bool LigneExiste(int32_t ligne) const;
  bool PositionInterne(int32_t ligne, int32_t& position) const;
  bool LigneDePosition(int32_t position, int32_t& ligne) const;
  // Rows in use.
  int32_t NombreLignes() const noexcept { return ligneMax_ + 1 - libres_->GetNombreElements(); }

  void Reinitialiser();
  void Assign(const TGestionnaireIndicesExternes& autre);
  void Compacter() { libres_->Compacter(); }

 private:
  // The number of free rows below the row.
  int32_t LibresAvant(int32_t ligne) const;

  int32_t ligneMax_ = -1;
  TArrayOfInteger* libres_;  // sorted, without duplicates
};

}  // namespace vt
