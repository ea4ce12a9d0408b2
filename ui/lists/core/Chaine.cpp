/*
 * Keeps two containers: a doubly linked chain of heap-allocated links, and a growable array of raw
 * pointers. Positions count from 1 in both. Chain functions accept null arguments and find a link
 * by walking from the first one, so their cost grows with the chain's length. The array reports a
 * bad index or size by throwing, and does not free what its pointers designate.
 */
#include "ui/lists/core/Chaine.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace vt {

TypeChaine* CreerChaine() { return new TypeChaine{}; }

void DetruireChaine(TypeChaine*& chaine) {
  if (!chaine) return;
  TypeMaillon* m = chaine->Premier;
  while (m) {
    TypeMaillon* suivant = m->Suivant;
    delete m;
    m = suivant;
  }
  delete chaine;
  chaine = nullptr;
}

TypeMaillon* CreerMaillon() { return new TypeMaillon{}; }

// The link is deleted even when the chain does not hold it, and the caller's pointer becomes null.
void DetruireMaillon(TypeMaillon*& maillon, TypeChaine* chaine) {
  if (!maillon) return;
  RetirerMaillon(maillon, chaine);
  delete maillon;
  maillon = nullptr;
}

bool MaillonPresent(const TypeMaillon* maillon, const TypeChaine* chaine) {
  if (!maillon || !chaine) return false;
  for (const TypeMaillon* m = chaine->Premier; m; m = m->Suivant)
    if (m == maillon) return true;
  return false;
}

// The membership test comes first because unlinking a link of another chain would overwrite this
// chain's ends. Clearing both neighbours afterwards leaves the link ready for another insertion.
void RetirerMaillon(TypeMaillon* maillon, TypeChaine* chaine) {
  if (!MaillonPresent(maillon, chaine)) return;
  if (maillon->Precedent) maillon->Precedent->Suivant = maillon->Suivant;
  else chaine->Premier = maillon->Suivant;
  if (maillon->Suivant) maillon->Suivant->Precedent = maillon->Precedent;
  else chaine->Dernier = maillon->Precedent;
  maillon->Suivant = nullptr;
  maillon->Precedent = nullptr;
}

void InsererMaillon(TypeMaillon* maillon, int32_t position, TypeChaine* chaine) {
  if (!maillon || !chaine) return;
  // The link's own neighbours are not written here, so it must arrive detached, as CreerMaillon
  // and RetirerMaillon leave it.
  if (chaine->Premier == nullptr) {
    chaine->Premier = chaine->Dernier = maillon;
    return;
  }
  // Negative positions compare as very large unsigned ones: past the end.
  const uint32_t p = position == 0 ? 1u : static_cast<uint32_t>(position);
  if (p == 1) {
    maillon->Precedent = nullptr;
    maillon->Suivant = chaine->Premier;
    chaine->Premier->Precedent = maillon;
    chaine->Premier = maillon;
    return;
  }
  // Position 1 was handled above, so a link found here has a predecessor. In a chain of three,
  // position 3 inserts before the third link and position 4 finds none, which appends.
  TypeMaillon* r = MaillonA(position, chaine);
  if (r) {
    maillon->Precedent = r->Precedent;
    maillon->Suivant = r;
    r->Precedent->Suivant = maillon;
    r->Precedent = maillon;
  } else {
    maillon->Suivant = nullptr;
    maillon->Precedent = chaine->Dernier;
    chaine->Dernier->Suivant = maillon;
    chaine->Dernier = maillon;
  }
}

TypeMaillon* MaillonA(int32_t position, const TypeChaine* chaine) {
  if (!chaine) return nullptr;
  const uint32_t p = position == 0 ? 1u : static_cast<uint32_t>(position);
  uint32_t n = 1;
  TypeMaillon* m = chaine->Premier;
  while (m && n < p) {
    m = m->Suivant;
    ++n;
  }
  return m;
}

TypeMaillon* ExtraireMaillon(int32_t position, TypeChaine* chaine) {
  TypeMaillon* m = MaillonA(position, chaine);
  RetirerMaillon(m, chaine);
  return m;
}

int32_t PositionMaillon(const TypeMaillon* maillon, const TypeChaine* chaine) {
  if (!maillon || !chaine) return 0;
  int32_t n = 1;
  for (const TypeMaillon* m = chaine->Premier; m; m = m->Suivant, ++n)
    if (m == maillon) return n;
  return 0;
}

int32_t NombreMaillons(const TypeChaine* chaine) {
  int32_t n = 0;
  if (chaine)
    for (const TypeMaillon* m = chaine->Premier; m; m = m->Suivant) ++n;
  return n;
}

// ---- TKvdList -------------------------------------------------------------------------

TKvdList::~TKvdList() { Vider(); }

// Always throws, so callers need no return after it.
void TKvdList::Erreur(const TChaineRessource& message, int32_t valeur) {
  std::string texte = message.Texte();
  const auto ou = texte.find("%d");
  if (ou != std::string::npos) texte.replace(ou, 2, std::to_string(valeur));
  throw EListError(texte);
}

void TKvdList::Agrandir() {
  // Starting from nothing, the capacity goes 4, 8, 12, 28, 44, 60, 76, then 95 as the quarter step
  // takes over.
  int32_t delta = capacite_ > 64 ? capacite_ / 4 : capacite_ > 8 ? 16 : 4;
  SetCapacite(capacite_ + delta);
}

int32_t TKvdList::Ajouter(void* pointeur) {
  if (nombre_ == capacite_) Agrandir();
  elements_[nombre_++] = pointeur;
  // The new count is also the 1-based index of the added pointer.
  return nombre_;
}

void* TKvdList::Element(int32_t i) const {
  if (i < 1 || i > nombre_) Erreur(Chaine_RS_IndiceListe_D, i);
  return elements_[i - 1];
}

void TKvdList::Supprimer(int32_t i) {
  if (i < 1 || i > nombre_) Erreur(Chaine_RS_IndiceListe_D, i);
  std::memmove(elements_ + i - 1, elements_ + i, sizeof(void*) * static_cast<size_t>(nombre_ - i));
  --nombre_;
}

void TKvdList::Compacter() {
  // Going backwards, a removal shifts only entries already examined.
  for (int32_t i = nombre_; i >= 1; --i)
    if (elements_[i - 1] == nullptr) Supprimer(i);
}

void TKvdList::SetCapacite(int32_t n) {
  if (n < nombre_ || n > TailleMaximale) Erreur(Chaine_RS_CapaciteListe_D, n);
  if (n == capacite_) return;
  if (n == 0) {
    std::free(elements_);
    elements_ = nullptr;
  } else {
    // The result goes through a local because a failed realloc leaves the old block allocated, and
    // elements_ must still point to it.
    void* bloc = std::realloc(elements_, sizeof(void*) * static_cast<size_t>(n));
    if (!bloc) throw std::bad_alloc();
    elements_ = static_cast<void**>(bloc);
  }
  capacite_ = n;
}

void TKvdList::SetNombre(int32_t n) {
  if (n < 0 || n > TailleMaximale) Erreur(Chaine_RS_CompteListe_D, n);
  if (n > capacite_) SetCapacite(n);
  // Slots gained by growing read as null, even where an earlier removal left an old pointer.
  if (n > nombre_) std::memset(elements_ + nombre_, 0, sizeof(void*) * static_cast<size_t>(n - nombre_));
  nombre_ = n;
}

void TKvdList::Vider() {
  // The count must drop first, since SetCapacite refuses a capacity below it.
  nombre_ = 0;
  SetCapacite(0);
}

}  // namespace vt
