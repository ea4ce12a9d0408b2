#pragma once
// Block allocators for the small records of an evaluation: one heap call per
// block instead of one per record, records released all at once with their
// blocks. Blocks grow by half plus one so that a long evaluation makes few of
// them, and free-all brings back the first block size for the next one. The
// blocks freed are kept by size for the next allocators of the thread, up to
// a bound (Allocateurs.cpp), as evaluation after evaluation asks the same.

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

namespace vt {

// The objects made and ended at every evaluation (its constraints, the
// evaluation, its context and master, its diagnoses and week evaluators): a
// placement makes tens of thousands of evaluations of some twenty-five such
// objects each, always of the same few sizes. Their memory is kept per thread
// by size once an object ends and handed to the next of that size, instead of
// going back to the heap. Large objects go to the heap as usual.
// Inline: every object of every evaluation passes here twice.
namespace detail {
inline constexpr std::size_t PasObjets = 16;
inline constexpr std::size_t ClassesObjets = 256;
struct TListesObjets {
  void* libres[ClassesObjets];
  // Set once the thread's lists will be emptied at its end, cleared then.
  bool pretes;
};
extern thread_local constinit TListesObjets listesObjets;
void* PrendreObjetDuTas(std::size_t taille);
void RendreObjetAuTas(void* objet, std::size_t taille) noexcept;
}  // namespace detail

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer sees each object's own heap block, and its use after the end.
inline void* PrendreObjetEvaluation(std::size_t taille) { return ::operator new(taille); }
inline void RendreObjetEvaluation(void* objet, std::size_t) noexcept { ::operator delete(objet); }
#else
inline void* PrendreObjetEvaluation(std::size_t taille) {
  const std::size_t c = (taille + detail::PasObjets - 1) / detail::PasObjets;
  detail::TListesObjets& l = detail::listesObjets;
  if (c < detail::ClassesObjets)
    if (void* p = l.libres[c]) {
      l.libres[c] = *static_cast<void**>(p);
      return p;
    }
  return detail::PrendreObjetDuTas(taille);
}
inline void RendreObjetEvaluation(void* objet, std::size_t taille) noexcept {
  const std::size_t c = (taille + detail::PasObjets - 1) / detail::PasObjets;
  detail::TListesObjets& l = detail::listesObjets;
  if (objet && c < detail::ClassesObjets && l.pretes) {
    *static_cast<void**>(objet) = l.libres[c];
    l.libres[c] = objet;
    return;
  }
  detail::RendreObjetAuTas(objet, taille);
}
#endif

// The base of those objects: their memory comes and goes through the lists
// above, for them and for every class derived from them.
struct TObjetEvaluation {
  static void* operator new(std::size_t taille) { return PrendreObjetEvaluation(taille); }
  static void operator delete(void* objet, std::size_t taille) noexcept { RendreObjetEvaluation(objet, taille); }
};

class TAllocateurParBloc {
 public:
  TAllocateurParBloc(std::size_t tailleArticle, uint32_t premierBloc) noexcept;
  ~TAllocateurParBloc() { LibererTout(); }
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

  // The common cases stay inline: the evaluation takes millions of items.
  void* Allouer() {
    if (libres_) {
      void* a = libres_;
      libres_ = *static_cast<void**>(a);
      ++nombreAlloues_;
      return a;
    }
    if (restants_ == 0) return AllouerDansNouveauBloc();
    void* a = prochain_;
    prochain_ += tailleArticle_;
    --restants_;
    ++nombreAlloues_;
    return a;
  }
  // Back on the free list; the memory goes with its block.
  void Liberer(void* article) noexcept;
  void LibererTout() noexcept;
  // Every item back to the blocks, which are kept for the next round: a reset
  // per place then makes no heap call once warm.
  void Recycler() noexcept;

  uint32_t TailleBlocSuivant() const noexcept { return tailleBlocSuivant_; }
  uint32_t NombreAlloues() const noexcept { return nombreAlloues_; }
  uint32_t NombreBlocs() const noexcept;

 private:
  void* AllouerDansNouveauBloc();
  // Once the blocks are gone or recycled: no article is out or free, and the
  // next one starts a block.
  void OublierArticles() noexcept;

  struct EnTeteBloc {
    void* premier;
    uint32_t nombre;
    EnTeteBloc* suivant;
  };
  std::size_t tailleArticle_;
  uint32_t tailleBlocSuivant_;
  uint32_t restants_ = 0;
  std::byte* prochain_ = nullptr;
  void* libres_ = nullptr;
  EnTeteBloc* blocs_ = nullptr;
  EnTeteBloc* reserve_ = nullptr;  // recycled blocks, handed out before new ones
  uint32_t premierBloc_;
  uint32_t nombreAlloues_ = 0;
};

// Hands out value-initialised objects of T. They go back with their blocks
// and are never destroyed one by one, hence the trivially destructible T.
template <class T>
class TAllocateurRawObjects {
  static_assert(std::is_trivially_destructible_v<T>, "objects of a block allocator are never destroyed");
  static_assert(alignof(T) <= alignof(std::max_align_t));

 public:
  explicit TAllocateurRawObjects(uint32_t premierBloc) noexcept : blocs_(sizeof(T), premierBloc) {}
  T* Allouer() { return ::new (blocs_.Allouer()) T{}; }
  // Left uninitialised, for a caller that writes every member at once (the
  // zeroing of a large record costs as much as the copy that follows it).
  T* AllouerSansInitialiser() { return ::new (blocs_.Allouer()) T; }
  void Liberer(T* objet) noexcept { blocs_.Liberer(objet); }
  void Reinitialiser() noexcept { blocs_.LibererTout(); }
  void Recycler() noexcept { blocs_.Recycler(); }
  const TAllocateurParBloc& Blocs() const noexcept { return blocs_; }

 private:
  TAllocateurParBloc blocs_;
};

}  // namespace vt
