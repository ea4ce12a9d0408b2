#include "solver/engine/Allocateurs.h"

#include <initializer_list>


namespace vt {

namespace {
constexpr std::size_t Alignement = alignof(std::max_align_t);
constexpr std::size_t Arrondir(std::size_t n) noexcept { return (n + Alignement - 1) / Alignement * Alignement; }
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(std::size_t tailleArticle, uint32_t premierBloc) noexcept
    // A free item holds the link to the next free one.
    : tailleArticle_(Arrondir(tailleArticle < sizeof(void*) ? sizeof(void*) : tailleArticle)),
      tailleBlocSuivant_(premierBloc ? premierBloc : 1),
      premierBloc_(tailleBlocSuivant_) {}

// The current block is used up: a recycled one first, else a new one.
void* TAllocateurParBloc::AllouerDansNouveauBloc() {
  if (reserve_) {
    EnTeteBloc* tete = reserve_;
    reserve_ = tete->suivant;
    tete->suivant = blocs_;
    blocs_ = tete;
    prochain_ = static_cast<std::byte*>(tete->premier);
    restants_ = tete->nombre;
  }
  if (restants_ == 0) {
    const uint32_t n = tailleBlocSuivant_;
    auto* bloc = static_cast<std::byte*>(::operator new(Arrondir(sizeof(EnTeteBloc)) + tailleArticle_ * n));
    auto* tete = reinterpret_cast<EnTeteBloc*>(bloc);
    tete->premier = bloc + Arrondir(sizeof(EnTeteBloc));
    tete->nombre = n;
    tete->suivant = blocs_;
    blocs_ = tete;
    prochain_ = static_cast<std::byte*>(tete->premier);
    restants_ = n;
    tailleBlocSuivant_ = n + n / 2 + 1;
  }
  void* a = prochain_;
  prochain_ += tailleArticle_;
  --restants_;
  ++nombreAlloues_;
  return a;
}

void TAllocateurParBloc::Liberer(void* article) noexcept {
  if (!article) return;
  *static_cast<void**>(article) = libres_;
  libres_ = article;
  if (nombreAlloues_) --nombreAlloues_;
}

void TAllocateurParBloc::LibererTout() noexcept {
  for (EnTeteBloc** liste : {&blocs_, &reserve_})
    while (*liste) {
      EnTeteBloc* suivant = (*liste)->suivant;
      ::operator delete(*liste);
      *liste = suivant;
    }
  // The next block is again of the first size.
  tailleBlocSuivant_ = premierBloc_;
  libres_ = nullptr;
  prochain_ = nullptr;
  restants_ = 0;
  nombreAlloues_ = 0;
}

void TAllocateurParBloc::Recycler() noexcept {
  while (blocs_) {
    EnTeteBloc* suivant = blocs_->suivant;
    blocs_->suivant = reserve_;
    reserve_ = blocs_;
    blocs_ = suivant;
  }
  libres_ = nullptr;
  prochain_ = nullptr;
  restants_ = 0;
  nombreAlloues_ = 0;
}

uint32_t TAllocateurParBloc::NombreBlocs() const noexcept {
  uint32_t n = 0;
  for (auto* b = blocs_; b; b = b->suivant) ++n;
  for (auto* b = reserve_; b; b = b->suivant) ++n;
  return n;
}

}  // namespace vt
