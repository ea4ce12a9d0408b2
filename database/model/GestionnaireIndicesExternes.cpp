/*
 * Hands out row numbers and converts between rows and dense storage positions, using the highest
 * row and a sorted list of the free rows below it. The highest row itself is never free, which is
 * why Liberer shrinks the range and Reprendre lists the rows it jumps over.
 */
#include "database/model/GestionnaireIndicesExternes.h"

namespace vt {

TGestionnaireIndicesExternes::TGestionnaireIndicesExternes() : libres_(TArrayOfInteger::CreateAvecTaille(0, 100)) {
  libres_->SetDoublonsAutorises(false);
}

TGestionnaireIndicesExternes::~TGestionnaireIndicesExternes() { Detruire(libres_); }

int32_t TGestionnaireIndicesExternes::LibresAvant(int32_t ligne) const {
  int32_t index = 0;
  // This relies on the search giving the insertion place when the row is not free, which equals
  // the count of smaller free rows.
  libres_->Chercher(ligne, index);
  return index;
}

int32_t TGestionnaireIndicesExternes::Allouer() {
  if (libres_->GetNombreElements() > 0) {
    int32_t ligne = libres_->Element(0);
    libres_->SupprimerIndex(0);
    return ligne;
  }
  return ++ligneMax_;
}

bool TGestionnaireIndicesExternes::Liberer(int32_t ligne) {
  if (ligne < 0 || ligne > ligneMax_) return false;
  if (ligne == ligneMax_) {
    --ligneMax_;
    // With highest row 5 and rows 3 and 4 free, freeing 5 empties the list and leaves 2 as the
    // highest.
    for (int32_t n = libres_->GetNombreElements(); n > 0 && libres_->Element(n - 1) == ligneMax_; --n) {
      libres_->SupprimerIndex(n - 1);
      --ligneMax_;
    }
    return true;
  }
  int32_t avant = libres_->GetNombreElements();
  // The list refuses duplicates, so an unchanged count means the row was already free.
  libres_->Ajouter(ligne);
  return libres_->GetNombreElements() > avant;
}

bool TGestionnaireIndicesExternes::Reprendre(int32_t ligne) {
  if (ligne < 0) return false;
  if (ligne > ligneMax_) {
    for (int32_t l = ligneMax_ + 1; l < ligne; ++l) libres_->Ajouter(l);
    ligneMax_ = ligne;
    return true;
  }
  int32_t index = 0;
  if (!libres_->Chercher(ligne, index)) return false;
  libres_->SupprimerIndex(index);
  return true;
}

bool TGestionnaireIndicesExternes::LigneExiste(int32_t ligne) const {
  int32_t index = 0;
  return ligne >= 0 && ligne <= ligneMax_ && !libres_->Chercher(ligne, index);
}

bool TGestionnaireIndicesExternes::PositionInterne(int32_t ligne, int32_t& position) const {
  if (!LigneExiste(ligne)) return false;
  position = ligne - LibresAvant(ligne);
  return true;
}

bool TGestionnaireIndicesExternes::LigneDePosition(int32_t position, int32_t& ligne) const {
  if (position < 0) return false;
  // Each free row at or below the candidate pushes it one row further.
  int32_t candidat = position;
  // With rows 1 and 2 free and highest row 4, position 1 moves to 2, then to 3, and row 3 is the
  // answer; position 3 ends at 5 and is refused.
  for (int32_t libre : *libres_) {
    if (libre > candidat) break;
    ++candidat;
  }
  if (candidat > ligneMax_) return false;
  ligne = candidat;
  return true;
}

void TGestionnaireIndicesExternes::Reinitialiser() {
  libres_->Vider();
  ligneMax_ = -1;
}

void TGestionnaireIndicesExternes::Assign(const TGestionnaireIndicesExternes& autre) {
  if (&autre == this) return;
  ligneMax_ = autre.ligneMax_;
  libres_->Assign(autre.libres_);
}

}  // namespace vt
