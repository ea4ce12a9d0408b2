#pragma once
// TEMPLATE_LISTE and TEMPLATE_ENSEMBLE: the light-weight value sequences of
// the program. A list keeps its items in insertion order; a set keeps them
// strictly increasing in the element's order, so no value occurs twice.
//
// Both are values of two fields: a shared, reference-counted storage whose
// length is the capacity, and the count of items in use. Assignment shares the
// storage; every change first makes it unique (copy on write), so two values
// never see each other's changes and an iterator walks the items as they were
// at its creation.
//
// Growth: a list's first storage holds 20 items and a full one grows to
// count + count / 2 + 1; a set grows by 6 items when full. Clear keeps the
// storage, Release frees it. An index may be negative, counted from the end.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/Classe.h"
#include "foundation/object/Exceptions.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Ordres.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(Liste_RS_ErreurEtendue, "Erreur de vérification d'étendue")
VT_TEXTE(Liste_RS_ListeNonTriee, "Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted")

namespace detail {

[[noreturn]] inline void ErreurEtendue() { throw ERangeError(Liste_RS_ErreurEtendue.Texte()); }

// Forward walk over a storage shared at creation.
template <class T>
class ParcoursAvant {
 public:
  ParcoursAvant(std::shared_ptr<const std::vector<T>> stockage, int32_t nombre)
      : stockage_(std::move(stockage)), nombre_(nombre) {}
  bool HasNext() const noexcept { return position_ != nombre_; }
  T Next() { return (*stockage_)[size_t(position_++)]; }
  void Reset() noexcept {}

 private:
  std::shared_ptr<const std::vector<T>> stockage_;
  int32_t position_ = 0;
  int32_t nombre_;
};

// The storage and count shared by lists and sets, with copy on write.
template <class T>
class TStockagePartage {
 public:
  using Element = T;
  using TTableau = std::vector<T>;

  int32_t Count() const noexcept { return nombre_; }
  int32_t Capacity() const noexcept { return stockage_ ? int32_t(stockage_->size()) : 0; }

  // Raises ERangeError outside 0 .. count - 1 (after the negative-index conversion).
  // The index is checked first: an empty list has no storage to look into.
  T GetItem(int32_t index) const {
    const size_t i = size_t(IndexValide(index));
    return (*stockage_)[i];
  }

  TTableau ToArray() const {
    if (!stockage_) return {};
    return TTableau(stockage_->begin(), stockage_->begin() + nombre_);
  }
  void Clear() noexcept { nombre_ = 0; }
  void Release() noexcept {
    stockage_.reset();
    nombre_ = 0;
  }

 protected:
  int32_t Converti(int32_t index) const noexcept { return index < 0 ? index + nombre_ : index; }
  int32_t IndexValide(int32_t index) const {
    int32_t i = Converti(index);
    if (i < 0 || i >= nombre_) ErreurEtendue();
    return i;
  }
  void RendreUnique() {
    if (stockage_ && stockage_.use_count() > 1) stockage_ = std::make_shared<TTableau>(*stockage_);
  }
  // A private storage of the given capacity holding the items in use.
  void Redimensionner(int32_t capacite) {
    auto nouveau = std::make_shared<TTableau>(size_t(capacite));
    if (stockage_) std::copy_n(stockage_->begin(), std::min(nombre_, capacite), nouveau->begin());
    stockage_ = std::move(nouveau);
  }
  // Moves the items from i up by one and stores the value at i; the caller
  // made room (a unique storage with a free slot).
  void Inserer(int32_t i, const T& valeur) {
    TTableau& s = *stockage_;
    std::move_backward(s.begin() + i, s.begin() + nombre_, s.begin() + nombre_ + 1);
    s[size_t(i)] = valeur;
    ++nombre_;
  }
  // Removes the item at a valid index i, clearing the freed last slot.
  T Retirer(int32_t i) {
    RendreUnique();
    TTableau& s = *stockage_;
    T valeur = s[size_t(i)];
    std::move(s.begin() + i + 1, s.begin() + nombre_, s.begin() + i);
    s[size_t(nombre_ - 1)] = T{};
    --nombre_;
    return valeur;
  }
  // By reference, except for the packed bool storage (by value).
  typename TTableau::const_reference A(int32_t i) const { return (*stockage_)[size_t(i)]; }
  std::shared_ptr<const TTableau> Partage() const { return stockage_; }

  std::shared_ptr<TTableau> stockage_;
  int32_t nombre_ = 0;
};

}  // namespace detail

// The opening of a container over shared storage of T: its storage, its
// forward walk class of the given name, and the adding of every value of an
// array (each through the container's own Add) and in place of the content
// (emptied by the container's routine Vider).
#define VT_STOCKAGE_PARTAGE(Iterateur, Vider)                                \
  using Base = detail::TStockagePartage<T>;                             \
  using Base::stockage_;                                                \
  using Base::nombre_;                                                  \
                                                                        \
 public:                                                                \
  using typename Base::TTableau;                                        \
  class Iterateur : public TObject, public detail::ParcoursAvant<T> {   \
    VT_CLASSE_NOMMEE(Iterateur, TObject, #Iterateur)                    \
   public:                                                              \
    using detail::ParcoursAvant<T>::ParcoursAvant;                      \
  };                                                                    \
  void AddArray(std::initializer_list<T> valeurs) {                     \
    for (const T& v : valeurs) Add(v);                                  \
  }                                                                     \
  void AddArray(const TTableau& valeurs) {                              \
    for (const T& v : valeurs) Add(v);                                  \
  }                                                                     \
  void Assign(std::initializer_list<T> valeurs) {                       \
    this->Vider();                                                      \
    AddArray(valeurs);                                                  \
  }                                                                     \
  void Assign(const TTableau& valeurs) {                                \
    this->Vider();                                                      \
    AddArray(valeurs);                                                  \
  }

template <class T, class Ordre = OrdreNaturel<T>>
class TEMPLATE_LISTE : public detail::TStockagePartage<T> {
  VT_STOCKAGE_PARTAGE(TIterateurListeFwd, Release)
  static constexpr int32_t CapaciteInitiale = 20;

  // Backward walk: Reset once, then MoveNext and Current.
  class TIterateurListeRev : public TObject {
    VT_CLASSE_NOMMEE(TIterateurListeRev, TObject, "TIterateurListeRev")
   public:
    TIterateurListeRev(std::shared_ptr<const TTableau> stockage, int32_t nombre)
        : stockage_(std::move(stockage)), position_(nombre) {}
    void Reset() noexcept {}
    bool MoveNext() noexcept {
      if (position_ <= 0) return false;
      --position_;
      return true;
    }
    T Current() const { return (*stockage_)[size_t(position_)]; }

   private:
    std::shared_ptr<const TTableau> stockage_;
    int32_t position_;
  };

  // Appends; answers the index of the new item.
  int32_t Add(const T& valeur) {
    PreparerAjout();
    this->Inserer(nombre_, valeur);
    return nombre_ - 1;
  }
  void AddList(const TEMPLATE_LISTE& autre) {
    TEMPLATE_LISTE copie = autre;  // shares: safe when autre is this list
    for (int32_t i = 0; i < copie.nombre_; ++i) Add(copie.A(i));
  }
  // Inserts before the item at the index; the count appends.
  void Insert(int32_t index, const T& valeur) {
    int32_t i = this->Converti(index);
    if (i < 0 || i > nombre_) detail::ErreurEtendue();
    PreparerAjout();
    this->Inserer(i, valeur);
  }
  // Moves one item to another index; the items between shift by one.
  void Move(int32_t de, int32_t vers) {
    de = this->IndexValide(de);
    vers = this->IndexValide(vers);
    if (de == vers) return;
    this->RendreUnique();
    TTableau& s = *stockage_;
    if (de < vers) std::rotate(s.begin() + de, s.begin() + de + 1, s.begin() + vers + 1);
    else std::rotate(s.begin() + vers, s.begin() + de, s.begin() + de + 1);
  }
  T Extract(int32_t index) { return this->Retirer(this->IndexValide(index)); }

  void SetItem(int32_t index, const T& valeur) {
    int32_t i = this->IndexValide(index);
    this->RendreUnique();
    (*stockage_)[size_t(i)] = valeur;
  }

  // Index of the first equal item from the start index, or -(count + 1).
  int32_t IndexOf(const T& valeur, int32_t debut = 0) const
    requires OrdreDe<T, Ordre>
  {
    for (int32_t i = std::max(debut, 0); i < nombre_; ++i)
      if (Ordre::Comparer(this->A(i), valeur) == 0) return i;
    return -(nombre_ + 1);
  }
  bool Contains(const T& valeur) const
    requires OrdreDe<T, Ordre>
  {
    return IndexOf(valeur) >= 0;
  }
  // Removes the first occurrence; its former index, or a negative number.
  int32_t Remove(const T& valeur)
    requires OrdreDe<T, Ordre>
  {
    int32_t i = IndexOf(valeur);
    if (i >= 0) this->Retirer(i);
    return i;
  }
  bool Equals(const TEMPLATE_LISTE& autre) const
    requires OrdreDe<T, Ordre>
  {
    if (nombre_ != autre.nombre_) return false;
    for (int32_t i = 0; i < nombre_; ++i)
      if (Ordre::Comparer(this->A(i), autre.A(i)) != 0) return false;
    return true;
  }

  // The storage becomes a private copy of the array.
  void AssignArray(const TTableau& tableau) {
    stockage_ = std::make_shared<TTableau>(tableau);
    nombre_ = int32_t(tableau.size());
  }
  void AssignList(const TEMPLATE_LISTE& autre) { autre.CopyTo(*this, false); }
  // The destination takes the count and either shares the storage (copy on
  // write keeps both independent) or a private copy of it.
  void CopyTo(TEMPLATE_LISTE& destination, bool partager) const {
    if (&destination == this) return;
    destination.stockage_ = partager || !stockage_ ? stockage_ : std::make_shared<TTableau>(*stockage_);
    destination.nombre_ = nombre_;
  }

  TIterateurListeFwd IteratorFwd() const { return TIterateurListeFwd(this->Partage(), nombre_); }
  TIterateurListeRev IteratorRev() const { return TIterateurListeRev(this->Partage(), nombre_); }

  // The items joined by ", ".
  std::string ToText() const
    requires std::same_as<T, std::string>
  {
    std::string r;
    for (int32_t i = 0; i < nombre_; ++i) {
      if (!r.empty()) r += ", ";
      r += this->A(i);
    }
    return r;
  }

 private:
  void PreparerAjout() {
    if (!stockage_) this->Redimensionner(CapaciteInitiale);
    else if (this->Capacity() == nombre_) this->Redimensionner(nombre_ + nombre_ / 2 + 1);
    else this->RendreUnique();
  }
};

template <class T, class Ordre = OrdreNaturel<T>>
class TEMPLATE_ENSEMBLE : public detail::TStockagePartage<T> {
  VT_STOCKAGE_PARTAGE(TIterateurEnsembleFwd, Clear)
  static constexpr int32_t Croissance = 6;

  // Inserts at the sorted place; false, and no change, when present.
  bool Add(const T& valeur) {
    int32_t place;
    if (Find(valeur, 0, place)) return false;
    InsererA(place, valeur);
    return true;
  }
  bool Remove(const T& valeur) {
    int32_t place;
    if (!Find(valeur, 0, place)) return false;
    this->Retirer(place);
    return true;
  }
  T Extract(int32_t index) { return this->Retirer(this->IndexValide(index)); }

  bool Contains(const T& valeur) const {
    int32_t place;
    return nombre_ > 0 && Find(valeur, 0, place);
  }
  int32_t IndexOf(const T& valeur) const {
    int32_t place;
    return Find(valeur, 0, place) ? place : -(nombre_ + 1);
  }
  // Binary search from the start index: found, with its index, or not found,
  // with the place where the value belongs.
  bool Find(const T& valeur, int32_t debut, int32_t& index) const {
    int32_t lo = std::max(debut, 0), hi = nombre_ - 1;
    while (lo <= hi) {
      int32_t mid = lo + (hi - lo) / 2;
      int8_t c = Ordre::Comparer(this->A(mid), valeur);
      if (c < 0) lo = mid + 1;
      else if (c == 0) {
        index = mid;
        return true;
      } else hi = mid - 1;
    }
    index = lo;
    return false;
  }

  // A ← A ∪ B; answers the number of values added.
  int32_t Union(const TEMPLATE_ENSEMBLE& autre) {
    int32_t avant = nombre_;
    TEMPLATE_ENSEMBLE r;
    UnionInto(autre, r);
    *this = std::move(r);
    return nombre_ - avant;
  }
  void Intersect(const TEMPLATE_ENSEMBLE& autre) {
    TEMPLATE_ENSEMBLE r;
    IntersectInto(autre, r);
    *this = std::move(r);
  }
  // The results go to a third set (which may be one of the two).
  void UnionInto(const TEMPLATE_ENSEMBLE& b, TEMPLATE_ENSEMBLE& resultat) const {
    TEMPLATE_ENSEMBLE r;
    r.Preparer(nombre_ + b.nombre_);
    int32_t i = 0, j = 0;
    while (i < nombre_ && j < b.nombre_) {
      int8_t c = Ordre::Comparer(this->A(i), b.A(j));
      if (c < 0) r.Ajouter(this->A(i++));
      else if (c > 0) r.Ajouter(b.A(j++));
      else {
        r.Ajouter(this->A(i++));
        ++j;
      }
    }
    while (i < nombre_) r.Ajouter(this->A(i++));
    while (j < b.nombre_) r.Ajouter(b.A(j++));
    resultat = std::move(r);
  }
  void IntersectInto(const TEMPLATE_ENSEMBLE& b, TEMPLATE_ENSEMBLE& resultat) const {
    TEMPLATE_ENSEMBLE r;
    r.Preparer(std::max(nombre_, b.nombre_));
    int32_t i = 0, j = 0;
    while (i < nombre_ && j < b.nombre_) {
      int8_t c = Ordre::Comparer(this->A(i), b.A(j));
      if (c < 0) ++i;
      else if (c > 0) ++j;
      else {
        r.Ajouter(this->A(i++));
        ++j;
      }
    }
    resultat = std::move(r);
  }
  void DifferenceInto(const TEMPLATE_ENSEMBLE& b, TEMPLATE_ENSEMBLE& resultat) const {
    TEMPLATE_ENSEMBLE r;
    r.Preparer(nombre_);
    int32_t place = 0;
    for (int32_t i = 0; i < nombre_; ++i)
      if (!b.Find(this->A(i), place, place)) r.Ajouter(this->A(i));
    resultat = std::move(r);
  }
  bool IsSubsetOf(const TEMPLATE_ENSEMBLE& b) const {
    if (b.nombre_ < nombre_) return false;
    int32_t place = 0;
    for (int32_t i = 0; i < nombre_; ++i)
      if (!b.Find(this->A(i), place, place)) return false;
    return true;
  }
  bool Equals(const TEMPLATE_ENSEMBLE& autre) const {
    if (nombre_ != autre.nombre_) return false;
    for (int32_t i = 0; i < nombre_; ++i)
      if (Ordre::Comparer(this->A(i), autre.A(i)) != 0) return false;
    return true;
  }
  bool NotEquals(const TEMPLATE_ENSEMBLE& autre) const { return !Equals(autre); }
  // Same count and equal values in the same order.
  bool EqualsArray(const TTableau& valeurs) const {
    if (size_t(nombre_) != valeurs.size()) return false;
    for (int32_t i = 0; i < nombre_; ++i)
      if (Ordre::Comparer(this->A(i), valeurs[size_t(i)]) != 0) return false;
    return true;
  }

  void AssignSet(const TEMPLATE_ENSEMBLE& autre) {
    if (&autre == this) return;
    stockage_ = autre.stockage_ ? std::make_shared<TTableau>(*autre.stockage_) : nullptr;
    nombre_ = autre.nombre_;
  }
  // Values already in increasing order; repeats are skipped. A value below
  // the one before raises ERangeError and leaves the set empty.
  void AssignSorted(const TTableau& valeurs) {
    Preparer(int32_t(valeurs.size()));
    int32_t n = 0;
    for (size_t k = 0; k < valeurs.size(); ++k) {
      if (k > 0) {
        int8_t c = Ordre::Comparer(valeurs[k], valeurs[k - 1]);
        if (c == 0) continue;
        if (c < 0) throw ERangeError(Liste_RS_ListeNonTriee.Texte());
      }
      (*stockage_)[size_t(n++)] = valeurs[k];
    }
    nombre_ = n;
  }

  TIterateurEnsembleFwd IteratorFwd() const { return TIterateurEnsembleFwd(this->Partage(), nombre_); }

 private:
  // An empty private storage of the given capacity.
  void Preparer(int32_t capacite) {
    nombre_ = 0;
    stockage_ = std::make_shared<TTableau>(size_t(capacite));
  }
  // Appends into room made by Preparer.
  void Ajouter(const T& valeur) { (*stockage_)[size_t(nombre_++)] = valeur; }
  void InsererA(int32_t place, const T& valeur) {
    if (this->Capacity() == nombre_) this->Redimensionner(nombre_ + Croissance);
    else this->RendreUnique();
    this->Inserer(place, valeur);
  }
};

using TListeCardinal = TEMPLATE_LISTE<uint32_t>;
using TListeString = TEMPLATE_LISTE<std::string>;
using TListeObjet = TEMPLATE_LISTE<TObject*>;
using TListeInteger = TEMPLATE_LISTE<int32_t>;
using TListeBoolean = TEMPLATE_LISTE<bool>;
using TListeDomaine = TEMPLATE_LISTE<TypeDomaineHebdomadaire>;
using TListeClasse = TEMPLATE_LISTE<TClass>;

using TEnsembleCardinal = TEMPLATE_ENSEMBLE<uint32_t>;
using TEnsembleString = TEMPLATE_ENSEMBLE<std::string>;
using TEnsembleInteger = TEMPLATE_ENSEMBLE<int32_t>;
using TEnsembleClasse = TEMPLATE_ENSEMBLE<TClass>;

// Lists and sets as values of mappings: ordered by count (fewer items first),
// then item by item in the element's order.
template <class C, class Ordre>
struct OrdreConteneur {
  static int8_t Comparer(const C& a, const C& b) {
    if (a.Count() != b.Count()) return a.Count() < b.Count() ? -1 : 1;
    for (int32_t i = 0; i < a.Count(); ++i)
      if (int8_t c = Ordre::Comparer(a.GetItem(i), b.GetItem(i))) return c;
    return 0;
  }
};
template <class T, class O>
struct OrdreNaturel<TEMPLATE_LISTE<T, O>> : OrdreConteneur<TEMPLATE_LISTE<T, O>, O> {};
template <class T, class O>
struct OrdreNaturel<TEMPLATE_ENSEMBLE<T, O>> : OrdreConteneur<TEMPLATE_ENSEMBLE<T, O>, O> {};

}  // namespace vt
