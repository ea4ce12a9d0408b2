#include "solver/engine/Allocateurs.h"

#include <initializer_list>
#include <unordered_map>

namespace vt {

namespace {
constexpr std::size_t Alignement = alignof(std::max_align_t);
constexpr std::size_t Arrondir(std::size_t n) noexcept { return (n + Alignement - 1) / Alignement * Alignement; }

// An evaluation's allocators end with it, and the next evaluation asks again
// for blocks of the same sizes (same records, same growth): the blocks of an
// allocator that ends are kept here by byte size, per thread, up to a bound,
// instead of going back to the heap. The placement makes tens of thousands of
// evaluations, each of which would otherwise take and give back its blocks.
class TReserveBlocsAllocateurs {
 public:
  static constexpr std::size_t Plafond = std::size_t(8) << 20;

  TReserveBlocsAllocateurs() = default;
  TReserveBlocsAllocateurs(const TReserveBlocsAllocateurs&) = delete;
  TReserveBlocsAllocateurs& operator=(const TReserveBlocsAllocateurs&) = delete;
  ~TReserveBlocsAllocateurs();

  void* Prendre(std::size_t taille) noexcept {
    auto i = listes_.find(taille);
    if (i == listes_.end() || !i->second) return nullptr;
    BlocLibre* b = i->second;
    i->second = b->suivant;
    total_ -= taille;
    return b;
  }
  // False when the block is not kept: the caller gives it back to the heap.
  bool Garder(void* bloc, std::size_t taille) noexcept {
    if (total_ + taille > Plafond) return false;
    try {
      BlocLibre*& tete = listes_[taille];
      auto* b = static_cast<BlocLibre*>(bloc);
      b->suivant = tete;
      tete = b;
    } catch (...) {
      return false;
    }
    total_ += taille;
    return true;
  }

 private:
  struct BlocLibre {
    BlocLibre* suivant;
  };
  std::unordered_map<std::size_t, BlocLibre*> listes_;
  std::size_t total_ = 0;
};

// Set once the thread's reserve is gone: an allocator that ends later (an
// object of static duration) gives its blocks straight back to the heap.
thread_local bool reserveBlocsFermee = false;
thread_local TReserveBlocsAllocateurs reserveBlocs;

TReserveBlocsAllocateurs::~TReserveBlocsAllocateurs() {
  reserveBlocsFermee = true;
  for (auto& [taille, tete] : listes_)
    while (tete) {
      BlocLibre* suivant = tete->suivant;
      ::operator delete(tete);
      tete = suivant;
    }
}
}  // namespace

TAllocateurParBloc::TAllocateurParBloc(std::size_t tailleArticle, uint32_t premierBloc) noexcept
    // A free item holds the link to the next free one.
    : tailleArticle_(Arrondir(tailleArticle < sizeof(void*) ? sizeof(void*) : tailleArticle)),
      tailleBlocSuivant_(premierBloc ? premierBloc : 1),
      premierBloc_(tailleBlocSuivant_) {}

// Sizes rounded up to a step, a free list per rounded size: an object takes
// the memory another object of the same class (or of a class of about the
// same size) left. What is kept is never more than the most objects of a size
// alive at once in the thread. Plain values, so that they need no guard at
// each access.
thread_local constinit detail::TListesObjets detail::listesObjets{};

namespace {
thread_local bool objetsFermes = false;

struct TGardienObjets {
  ~TGardienObjets() {
    objetsFermes = true;
    detail::listesObjets.pretes = false;
    for (void*& tete : detail::listesObjets.libres)
      while (tete) {
        void* suivant = *static_cast<void**>(tete);
        ::operator delete(tete);
        tete = suivant;
      }
  }
};

// The lists are emptied when the thread ends; an object ended after that (one
// of static duration) goes straight back to the heap.
void ArmerObjets() {
  if (objetsFermes || detail::listesObjets.pretes) return;
  static thread_local TGardienObjets gardien;
  detail::listesObjets.pretes = true;
}

constexpr std::size_t ClasseObjet(std::size_t taille) noexcept {
  return (taille + detail::PasObjets - 1) / detail::PasObjets;
}
}  // namespace

// The list of the size is empty: a new block of the rounded size, so that it
// serves any object of the step once it ends.
void* detail::PrendreObjetDuTas(std::size_t taille) {
  const std::size_t c = ClasseObjet(taille);
  if (c >= ClassesObjets || objetsFermes) return ::operator new(taille);
  ArmerObjets();
  return ::operator new((c ? c : 1) * PasObjets);
}

void detail::RendreObjetAuTas(void* objet, std::size_t taille) noexcept {
  if (!objet) return;
  const std::size_t c = ClasseObjet(taille);
  // An object made by another thread may end in one that never made any.
  if (c < ClassesObjets && !objetsFermes) {
    try {
      ArmerObjets();
    } catch (...) {
    }
    if (listesObjets.pretes) {
      *static_cast<void**>(objet) = listesObjets.libres[c];
      listesObjets.libres[c] = objet;
      return;
    }
  }
  ::operator delete(objet);
}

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
    const std::size_t taille = Arrondir(sizeof(EnTeteBloc)) + tailleArticle_ * n;
    void* garde = reserveBlocsFermee ? nullptr : reserveBlocs.Prendre(taille);
    auto* bloc = static_cast<std::byte*>(garde ? garde : ::operator new(taille));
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
      const std::size_t taille = Arrondir(sizeof(EnTeteBloc)) + tailleArticle_ * (*liste)->nombre;
      if (reserveBlocsFermee || !reserveBlocs.Garder(*liste, taille)) ::operator delete(*liste);
      *liste = suivant;
    }
  // The next block is again of the first size.
  tailleBlocSuivant_ = premierBloc_;
  OublierArticles();
}

void TAllocateurParBloc::OublierArticles() noexcept {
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
  OublierArticles();
}

uint32_t TAllocateurParBloc::NombreBlocs() const noexcept {
  uint32_t n = 0;
  for (auto* b = blocs_; b; b = b->suivant) ++n;
  for (auto* b = reserve_; b; b = b->suivant) ++n;
  return n;
}

}  // namespace vt
