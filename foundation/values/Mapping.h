#pragma once
// _TEMPLATE_MAPPING: the value-type map of the program. Unique keys, pairs
// kept in key order and, when the value index is on, in value order (then key
// order). A missing key answers the zero value of the value type (0, an empty
// list or set, an all-zero record). There is no removal of a single pair.
//
// The entries stay where they were written; the two orders hold entry numbers.
// Like the lists, a mapping is a value: assignment and iterators share the
// arrays, and each change makes the array it writes unique first (copy on
// write), so an iterator walks the pairs as they were at its creation. Arrays
// grow by 10 elements.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/object/Classe.h"
#include "foundation/values/Liste.h"
#include "foundation/values/Ordres.h"

namespace vt {

template <class K, class V, class OrdreCle = OrdreNaturel<K>, class OrdreValeur = OrdreNaturel<V>>
class _TEMPLATE_MAPPING {
 public:
  struct Entree {
    K cle{};
    V valeur{};
  };
  using _TAB_ASSOCS = std::vector<Entree>;
  using TOrdre = std::vector<uint32_t>;
  static constexpr int32_t Croissance = 10;
  static constexpr bool ValeursOrdonnees = OrdreDe<V, OrdreValeur>;

  // Walks one order, ascending (position from -1 up to the last) or descending.
  class TIterateurMapping : public TObject {
    VT_CLASSE_NOMMEE(TIterateurMapping, TObject, "TIterateurMapping")
   public:
    TIterateurMapping(std::shared_ptr<const _TAB_ASSOCS> entrees, std::shared_ptr<const TOrdre> ordre, int32_t nombre,
                      bool descendant)
        : entrees_(std::move(entrees)),
          ordre_(std::move(ordre)),
          position_(descendant ? nombre : -1),
          fin_(descendant ? 0 : nombre - 1),
          descendant_(descendant) {}
    void Reset() noexcept {}
    bool MoveNext() noexcept {
      if (position_ == fin_) return false;
      position_ += descendant_ ? -1 : 1;
      return true;
    }
    const K& Clef() const { return Courante().cle; }
    const V& Valeur() const { return Courante().valeur; }

   private:
    const Entree& Courante() const { return (*entrees_)[(*ordre_)[size_t(position_)]]; }
    std::shared_ptr<const _TAB_ASSOCS> entrees_;
    std::shared_ptr<const TOrdre> ordre_;
    int32_t position_;
    int32_t fin_;
    bool descendant_;
  };
  class TIterateurMappingClef : public TIterateurMapping {
    VT_CLASSE_NOMMEE(TIterateurMappingClef, TIterateurMapping, "TIterateurMappingClef")
   public:
    using TIterateurMapping::TIterateurMapping;
  };
  class TITerateurMappingValeur : public TIterateurMapping {
    VT_CLASSE_NOMMEE(TITerateurMappingValeur, TIterateurMapping, "TITerateurMappingValeur")
   public:
    using TIterateurMapping::TIterateurMapping;
  };

  // Chooses the value index (ignored for values without order) and empties.
  void Initialiser(bool indexValeurs) {
    indexValeurs_ = indexValeurs && ValeursOrdonnees;
    Vider();
  }
  // Both counts to 0; the arrays keep their storage.
  void Vider() noexcept {
    alloues_ = 0;
    vivants_ = 0;
  }
  bool IndexValeurs() const noexcept { return indexValeurs_; }

  // Adds the pair, or replaces the value of a present key.
  void Definir(const K& cle, const V& valeur) {
    int32_t position;
    if (ChercherCle(cle, position)) ModifierEntree(position, valeur);
    else AjouterEntree(cle, valeur, position);
  }
  V Valeur(const K& cle) const {
    int32_t position;
    return ChercherCle(cle, position) ? EntreeA(position).valeur : V{};
  }
  bool TrouverValeur(const K& cle, V& valeur) const {
    int32_t position;
    if (!ChercherCle(cle, position)) return false;
    valeur = EntreeA(position).valeur;
    return true;
  }
  bool Contient(const K& cle) const {
    int32_t position;
    return ChercherCle(cle, position);
  }
  int32_t NombreElements() const noexcept { return vivants_; }

  // By value walks the value order when the mapping has it, the key order otherwise.
  TIterateurMappingClef IterateurCles(bool parValeur = false, bool descendant = false) const {
    return TIterateurMappingClef(entrees_, OrdreParcouru(parValeur), vivants_, descendant);
  }
  TITerateurMappingValeur IterateurValeurs(bool parValeur = false, bool descendant = false) const {
    return TITerateurMappingValeur(entrees_, OrdreParcouru(parValeur), vivants_, descendant);
  }

  // Values that are lists or sets: the item is appended to the key's list or
  // inserted in its set; an absent key gets a one-item value.
  template <class E>
  void AjouterValeur(const K& cle, const E& element)
    requires requires(V v, E e) { v.Add(e); }
  {
    int32_t position;
    if (ChercherCle(cle, position)) {
      V valeur = EntreeA(position).valeur;  // shares; Add makes it unique
      valeur.Add(element);
      ModifierEntree(position, valeur);
    } else {
      V valeur;
      valeur.Add(element);
      AjouterEntree(cle, valeur, position);
    }
  }
  template <class E>
  bool ContientValeur(const K& cle, const E& element) const
    requires requires(const V v, E e) { v.Contains(e); }
  {
    int32_t position;
    return ChercherCle(cle, position) && EntreeA(position).valeur.Contains(element);
  }
  // The key's list as an array, empty when the key is absent.
  template <class Tableau>
  void ValeurEnTableau(const K& cle, Tableau& tableau) const
    requires requires(const V v) { { v.ToArray() } -> std::convertible_to<Tableau>; }
  {
    int32_t position;
    tableau = ChercherCle(cle, position) ? EntreeA(position).valeur.ToArray() : Tableau{};
  }
  // A forward iterator over the key's list; none when the key is absent.
  template <class W = V>
  auto IterateurValeur(const K& cle) const -> std::optional<decltype(std::declval<const W&>().IteratorFwd())> {
    int32_t position;
    if (!ChercherCle(cle, position)) return std::nullopt;
    return EntreeA(position).valeur.IteratorFwd();
  }

 private:
  const Entree& EntreeA(int32_t position) const { return (*entrees_)[(*cles_)[size_t(position)]]; }

  // Binary search for the first place whose item is not below the sought one;
  // found when that item is equal.
  template <class F>
  bool Chercher(const TOrdre* ordre, F comparer, int32_t& position) const {
    int32_t lo = 0, hi = vivants_ - 1;
    bool trouve = false;
    while (hi >= lo) {
      int32_t mid = lo + (hi - lo) / 2;
      int8_t c = comparer((*entrees_)[(*ordre)[size_t(mid)]]);
      if (c <= 0) {
        hi = mid - 1;
        if (c == 0) {
          lo = mid;
          trouve = true;
        }
      } else {
        lo = mid + 1;
      }
    }
    position = lo;
    return trouve;
  }
  bool ChercherCle(const K& cle, int32_t& position) const {
    return Chercher(cles_.get(), [&](const Entree& e) { return OrdreCle::Comparer(cle, e.cle); }, position);
  }
  bool ChercherValeurCle(const V& valeur, const K& cle, int32_t& position) const {
    return Chercher(
        valeurs_.get(),
        [&](const Entree& e) {
          int8_t c = OrdreValeur::Comparer(valeur, e.valeur);
          return c ? c : OrdreCle::Comparer(cle, e.cle);
        },
        position);
  }

  template <class A>
  static void RendreUnique(std::shared_ptr<A>& tableau) {
    if (tableau.use_count() > 1) tableau = std::make_shared<A>(*tableau);
  }
  // Room for one more element at index n: grows by 10 when full, otherwise
  // makes the array unique.
  template <class A>
  static void PreparerEcriture(std::shared_ptr<A>& tableau, int32_t n) {
    if (!tableau) tableau = std::make_shared<A>();
    if (size_t(n) >= tableau->size()) {
      auto nouveau = std::make_shared<A>(tableau->begin(), tableau->end());
      nouveau->resize(size_t(n) + Croissance);
      tableau = std::move(nouveau);
    } else {
      RendreUnique(tableau);
    }
  }
  void InsererDansOrdre(std::shared_ptr<TOrdre>& ordre, int32_t place, uint32_t numero) {
    PreparerEcriture(ordre, vivants_);
    std::move_backward(ordre->begin() + place, ordre->begin() + vivants_, ordre->begin() + vivants_ + 1);
    (*ordre)[size_t(place)] = numero;
  }
  void RetirerDeOrdre(TOrdre& ordre, int32_t place) {
    std::move(ordre.begin() + place + 1, ordre.begin() + vivants_, ordre.begin() + place);
  }

  void AjouterEntree(const K& cle, const V& valeur, int32_t position) {
    PreparerEcriture(entrees_, alloues_);
    uint32_t numero = uint32_t(alloues_++);
    (*entrees_)[numero] = Entree{cle, valeur};
    int32_t placeValeur = 0;
    if constexpr (ValeursOrdonnees)
      if (indexValeurs_) ChercherValeurCle(valeur, cle, placeValeur);
    InsererDansOrdre(cles_, position, numero);
    if (indexValeurs_) InsererDansOrdre(valeurs_, placeValeur, numero);
    ++vivants_;
  }
  void ModifierEntree(int32_t position, const V& valeur) {
    RendreUnique(entrees_);
    uint32_t numero = (*cles_)[size_t(position)];
    Entree& e = (*entrees_)[numero];
    if constexpr (ValeursOrdonnees) {
      if (indexValeurs_) {
        // Keys are unique: only the entry's place in the value order moves.
        int32_t ancienne, nouvelle;
        ChercherValeurCle(e.valeur, e.cle, ancienne);
        RendreUnique(valeurs_);
        RetirerDeOrdre(*valeurs_, ancienne);
        --vivants_;
        ChercherValeurCle(valeur, e.cle, nouvelle);
        InsererDansOrdre(valeurs_, nouvelle, numero);
        ++vivants_;
      }
    }
    e.valeur = valeur;
  }
  std::shared_ptr<const TOrdre> OrdreParcouru(bool parValeur) const {
    return parValeur && indexValeurs_ ? valeurs_ : cles_;
  }

  std::shared_ptr<_TAB_ASSOCS> entrees_;
  std::shared_ptr<TOrdre> cles_;
  std::shared_ptr<TOrdre> valeurs_;
  int32_t alloues_ = 0;
  int32_t vivants_ = 0;
  bool indexValeurs_ = false;
};

using TMappingCardinalCardinal = _TEMPLATE_MAPPING<uint32_t, uint32_t>;
using TMappingCardinalEnsembleCardinal = _TEMPLATE_MAPPING<uint32_t, TEnsembleCardinal>;
using TMappingCardinalListeCardinal = _TEMPLATE_MAPPING<uint32_t, TListeCardinal>;
using TMappingIntegerInteger = _TEMPLATE_MAPPING<int32_t, int32_t>;
using TMappingInt64ListeInteger = _TEMPLATE_MAPPING<int64_t, TListeInteger>;
using TMappingCardinalInteger = _TEMPLATE_MAPPING<uint32_t, int32_t>;

}  // namespace vt
