#pragma once
// _TEMPLATE_ASSOC: the sorted associative container of the program, a
// reference-counted object mapping keys to values. It keeps its pairs ordered
// by key (then value, when keys may repeat) and, with the value index, by value
// then key; it answers a fixed default value for a missing key and can own the
// values it holds.
//
// The default value stands for "no value": it is never stored in a live pair,
// and storing it removes the pair. Entries never move once written; the orders
// hold entry numbers, and a removed entry is reused by the next insertion.
//
// Each association has one cursor of each kind of walk: a walk must not be
// nested in a walk of the same kind, and a pair added or removed during a walk
// shifts the positions it holds. To remove pairs met during a walk, queue them
// with DifererSuppression and apply the queue afterwards.

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/object/Guid.h"
#include "foundation/object/Interface.h"
#include "foundation/object/ObjetInterfacable.h"
#include "foundation/values/Ordres.h"

namespace vt {

template <class K, class V, class OrdreCle = OrdreNaturel<K>, class OrdreValeur = OrdreNaturel<V>>
class _TEMPLATE_ASSOC : public TObjetInterfacable {
  VT_CLASSE_NOMMEE(_TEMPLATE_ASSOC, TObjetInterfacable, "_TEMPLATE_ASSOC")
 public:
  using TypeCle = K;
  using TypeValeur = V;
  static constexpr size_t Croissance = 20;

  _TEMPLATE_ASSOC(const V& defaut, bool clesUniques, bool possedeValeurs, bool indexValeurs)
      : clesUniques_(clesUniques), possedeValeurs_(possedeValeurs), indexValeurs_(indexValeurs), defaut_(defaut) {}
  ~_TEMPLATE_ASSOC() override { Vider(); }
  void AvantDestruction() override {
    Vider();
    TObjetInterfacable::AvantDestruction();
  }

  // Releases one value that leaves an owning association. Object values are
  // freed; other values are released with their last reference.
  virtual void LibererValeur(V& valeur) {
    if constexpr (std::is_pointer_v<V> && std::is_base_of_v<TObject, std::remove_pointer_t<V>>) {
      TObject* objet = valeur;
      valeur = nullptr;
      Detruire(objet);
    }
  }

  const V& ValeurParDefaut() const noexcept { return defaut_; }
  bool ClesUniques() const noexcept { return clesUniques_; }
  bool PossedeValeurs() const noexcept { return possedeValeurs_; }
  bool IndexValeurs() const noexcept { return indexValeurs_; }
  // Entries written and not reclaimed (live plus free).
  int32_t NombreAlloues() const noexcept { return int32_t(entrees_.size()); }

  // ---- definition and look-up ----

  // Single association: stores the value of a key; the default value removes it.
  void Definir(const K& cle, const V& valeur) {
    int32_t position;
    bool present = ChercherCle(cle, position);
    if (!EstDefaut(valeur)) {
      if (!present) AjouterEntree(cle, valeur, position);
      else if (!ValeursEgales(EntreeCle(position).valeur, valeur)) ModifierEntree(position, valeur);
    } else if (present) {
      SupprimerEntree(position);
    }
  }
  // Multi association: adds the pair (ajouter) or removes it; the default value
  // removes every pair of the key.
  void Definir(const K& cle, const V& valeur, bool ajouter) {
    if (EstDefaut(valeur)) {
      SupprimerCle(cle);
      return;
    }
    int32_t position;
    bool present = ChercherCleValeur(cle, valeur, position);
    if (!present && ajouter) AjouterEntree(cle, valeur, position);
    else if (present && !ajouter) SupprimerEntree(position);
  }
  // The key's value (its first pair's, in a multi association), or the default.
  V Valeur(const K& cle) const {
    int32_t position;
    return ChercherCle(cle, position) ? EntreeCle(position).valeur : defaut_;
  }
  bool Contient(const K& cle) const {
    int32_t position;
    return ChercherCle(cle, position);
  }
  // The number of distinct keys.
  int32_t NombreElements() const {
    if (clesUniques_) return Vivants();
    int32_t n = 0;
    for (int32_t i = 0; i < Vivants(); ++i)
      if (i == 0 || OrdreCle::Comparer(EntreeCle(i - 1).cle, EntreeCle(i).cle) != 0) ++n;
    return n;
  }
  // Removes every pair of the key; answers how many went.
  int32_t SupprimerCle(const K& cle) {
    int32_t position, n = 0;
    if (!ChercherCle(cle, position)) return 0;
    while (position < Vivants() && OrdreCle::Comparer(EntreeCle(position).cle, cle) == 0) {
      SupprimerEntree(position);
      ++n;
    }
    return n;
  }
  // Releases owned values and empties the association; capacities are kept.
  void Vider() {
    if (possedeValeurs_) {
      std::vector<V> aLiberer;
      if (indexValeurs_) {
        for (int32_t i = 0; i < Vivants(); ++i)
          if (i == 0 || !ValeursEgales(EntreeValeur(i - 1).valeur, EntreeValeur(i).valeur))
            aLiberer.push_back(EntreeValeur(i).valeur);
      } else {
        for (const Entree& e : entrees_)
          if (!EstDefaut(e.valeur)) aLiberer.push_back(e.valeur);
      }
      for (V& v : aLiberer) LibererValeur(v);
    }
    entrees_.clear();
    libres_.clear();
    cles_.clear();
    valeurs_.clear();
    enAttente_.clear();
    curseurCle_ = curseurValeur_ = curseurCleValeurs_ = -1;
  }

  // ---- walks ----

  bool PremiereCle(K& cle) {
    return Poser(curseurCle_, 0, Vivants() > 0) && (cle = EntreeCle(0).cle, true);
  }
  bool CleSuivante(K& cle) {
    if (curseurCle_ < 0) return false;
    int32_t c = curseurCle_ + 1;
    if (!clesUniques_)
      while (c < Vivants() && OrdreCle::Comparer(EntreeCle(c).cle, cle) == 0) ++c;
    if (!Poser(curseurCle_, c, c < Vivants())) return false;
    cle = EntreeCle(c).cle;
    return true;
  }
  // The key at a position of the key order (0 .. count of pairs - 1).
  const K& CleA(int32_t position) const { return EntreeCle(position).cle; }

  // Distinct values, in value order (value index on).
  bool PremiereValeur(V& valeur) {
    if (!Poser(curseurValeur_, 0, indexValeurs_ && Vivants() > 0)) return false;
    valeur = EntreeValeur(0).valeur;
    return true;
  }
  bool ValeurSuivante(V& valeur) {
    if (curseurValeur_ < 0) return false;
    int32_t c = curseurValeur_;
    const V courante = EntreeValeur(c).valeur;
    while (c < Vivants() && ValeursEgales(EntreeValeur(c).valeur, courante)) ++c;
    if (!Poser(curseurValeur_, c, c < Vivants())) return false;
    valeur = EntreeValeur(c).valeur;
    return true;
  }

  // Every pair in key order.
  bool PremierCouple(K& cle, V& valeur) { return Couple(curseurCle_, 0, false, cle, valeur); }
  bool CoupleSuivant(K& cle, V& valeur) { return curseurCle_ >= 0 && Couple(curseurCle_, curseurCle_ + 1, false, cle, valeur); }
  // Every pair in value order (value index on).
  bool PremierCoupleParValeur(K& cle, V& valeur) { return Couple(curseurValeur_, 0, true, cle, valeur); }
  bool CoupleSuivantParValeur(K& cle, V& valeur) {
    return curseurValeur_ >= 0 && Couple(curseurValeur_, curseurValeur_ + 1, true, cle, valeur);
  }

  // The values of one key, in value order.
  bool PremiereValeurDeCle(const K& cle, V& valeur) {
    int32_t position;
    bool present = ChercherCle(cle, position);
    if (!Poser(curseurCleValeurs_, position, present)) return false;
    valeur = EntreeCle(position).valeur;
    return true;
  }
  bool ValeurSuivanteDeCle(const K& cle, V& valeur) {
    if (curseurCleValeurs_ < 0) return false;
    int32_t c = curseurCleValeurs_ + 1;
    if (!Poser(curseurCleValeurs_, c, c < Vivants() && OrdreCle::Comparer(EntreeCle(c).cle, cle) == 0)) return false;
    valeur = EntreeCle(c).valeur;
    return true;
  }
  // Abandons the walks of values and of one key's values.
  void ReinitialiserParcours() noexcept { curseurValeur_ = curseurCleValeurs_ = -1; }

  // ---- deferred removal ----

  void DifererSuppression(const K& cle, const V& valeur) { enAttente_.emplace_back(cle, valeur); }
  // Removes the queued pairs in queue order (a default value removes the whole
  // key); answers the number of pairs removed.
  int32_t AppliquerSuppressionsDifferees() {
    int32_t n = 0;
    std::vector<std::pair<K, V>> file;
    file.swap(enAttente_);
    for (const auto& [cle, valeur] : file) {
      if (EstDefaut(valeur)) {
        n += SupprimerCle(cle);
      } else {
        int32_t position;
        if (ChercherCleValeur(cle, valeur, position)) {
          SupprimerEntree(position);
          ++n;
        }
      }
    }
    file.clear();
    enAttente_.swap(file);  // keeps the queue's capacity
    return n;
  }

  // True when the test answers true for a pair; pairs are visited in key order.
  template <class Test>
  bool ExisteCouple(Test&& test) const {
    for (int32_t i = 0; i < Vivants(); ++i)
      if (test(EntreeCle(i).cle, EntreeCle(i).valeur)) return true;
    return false;
  }

 protected:
  struct Entree {
    K cle{};
    V valeur{};
  };

  int32_t Vivants() const noexcept { return int32_t(cles_.size()); }
  const Entree& EntreeCle(int32_t position) const { return entrees_[cles_[size_t(position)]]; }
  const Entree& EntreeValeur(int32_t position) const { return entrees_[valeurs_[size_t(position)]]; }
  // For changes that keep the orders (the caller keeps the key and the value's order).
  V& ValeurEnPlace(int32_t position) { return entrees_[cles_[size_t(position)]].valeur; }

  bool EstDefaut(const V& valeur) const { return ValeursEgales(valeur, defaut_); }
  static bool ValeursEgales(const V& a, const V& b) { return OrdreValeur::Comparer(a, b) == 0; }

  // Binary searches: the first place whose item is not below the sought one;
  // found when that item is equal.
  template <class F>
  bool Chercher(const std::vector<uint32_t>& ordre, F comparer, int32_t& position) const {
    int32_t lo = 0, hi = int32_t(ordre.size()) - 1;
    bool trouve = false;
    while (hi >= lo) {
      int32_t mid = lo + (hi - lo) / 2;
      int8_t c = comparer(entrees_[ordre[size_t(mid)]]);
      if (c <= 0) {
        hi = mid - 1;
        trouve = trouve || c == 0;
      } else {
        lo = mid + 1;
      }
    }
    position = lo;
    return trouve;
  }
  bool ChercherCle(const K& cle, int32_t& position) const {
    return Chercher(cles_, [&](const Entree& e) { return OrdreCle::Comparer(cle, e.cle); }, position);
  }
  bool ChercherCleValeur(const K& cle, const V& valeur, int32_t& position) const {
    return Chercher(
        cles_,
        [&](const Entree& e) {
          int8_t c = OrdreCle::Comparer(cle, e.cle);
          return c ? c : OrdreValeur::Comparer(valeur, e.valeur);
        },
        position);
  }
  bool ChercherValeurCle(const V& valeur, const K& cle, int32_t& position) const {
    return Chercher(
        valeurs_,
        [&](const Entree& e) {
          int8_t c = OrdreValeur::Comparer(valeur, e.valeur);
          return c ? c : OrdreCle::Comparer(cle, e.cle);
        },
        position);
  }
  bool ChercherValeur(const V& valeur, int32_t& position) const {
    return Chercher(valeurs_, [&](const Entree& e) { return OrdreValeur::Comparer(valeur, e.valeur); }, position);
  }

  void AjouterEntree(const K& cle, const V& valeur, int32_t position) {
    uint32_t numero;
    if (libres_.empty()) {
      Reserver(entrees_);
      numero = uint32_t(entrees_.size());
      entrees_.push_back(Entree{cle, valeur});
    } else {
      numero = libres_.back();
      libres_.pop_back();
      entrees_[numero] = Entree{cle, valeur};
    }
    int32_t placeValeur = 0;
    if (indexValeurs_) ChercherValeurCle(valeur, cle, placeValeur);
    Inserer(cles_, position, numero);
    if (indexValeurs_) Inserer(valeurs_, placeValeur, numero);
  }
  void SupprimerEntree(int32_t position) {
    uint32_t numero = cles_[size_t(position)];
    Entree& e = entrees_[numero];
    if (indexValeurs_) {
      int32_t placeValeur;
      ChercherValeurCle(e.valeur, e.cle, placeValeur);
      valeurs_.erase(valeurs_.begin() + placeValeur);
    }
    cles_.erase(cles_.begin() + position);
    V partante = possedeValeurs_ ? std::move(e.valeur) : defaut_;
    e.valeur = defaut_;
    e.cle = K{};
    if (libres_.size() == libres_.capacity()) libres_.reserve(libres_.size() + 1 + Croissance);
    libres_.push_back(numero);
    int32_t ailleurs;
    if (!EstDefaut(partante) && (!indexValeurs_ || !ChercherValeur(partante, ailleurs))) LibererValeur(partante);
  }
  // Replaces a value; the previous one is not released, even when owned.
  void ModifierEntree(int32_t position, const V& valeur) {
    uint32_t numero = cles_[size_t(position)];
    Entree& e = entrees_[numero];
    if (!clesUniques_ || indexValeurs_) {
      // Out of both orders with the old value, back in with the new one.
      int32_t place;
      if (indexValeurs_) {
        ChercherValeurCle(e.valeur, e.cle, place);
        valeurs_.erase(valeurs_.begin() + place);
      }
      cles_.erase(cles_.begin() + position);
      ChercherCleValeur(e.cle, valeur, place);
      Inserer(cles_, place, numero);
      if (indexValeurs_) {
        ChercherValeurCle(valeur, e.cle, place);
        Inserer(valeurs_, place, numero);
      }
    }
    e.valeur = valeur;
  }

 private:
  template <class T>
  static void Reserver(std::vector<T>& v) {
    if (v.size() == v.capacity()) v.reserve(v.size() + Croissance);
  }
  static void Inserer(std::vector<uint32_t>& ordre, int32_t place, uint32_t numero) {
    Reserver(ordre);
    ordre.insert(ordre.begin() + place, numero);
  }
  // Sets a cursor to a position when the condition holds, to -1 otherwise.
  static bool Poser(int32_t& curseur, int32_t position, bool condition) noexcept {
    curseur = condition ? position : -1;
    return condition;
  }
  bool Couple(int32_t& curseur, int32_t position, bool parValeur, K& cle, V& valeur) {
    if (!Poser(curseur, position, position < Vivants() && (!parValeur || indexValeurs_))) return false;
    const Entree& e = parValeur ? EntreeValeur(position) : EntreeCle(position);
    cle = e.cle;
    valeur = e.valeur;
    return true;
  }

  std::vector<Entree> entrees_;
  std::vector<std::pair<K, V>> enAttente_;
  std::vector<uint32_t> libres_;
  std::vector<uint32_t> cles_;
  std::vector<uint32_t> valeurs_;
  int32_t curseurCle_ = -1;
  int32_t curseurValeur_ = -1;
  int32_t curseurCleValeurs_ = -1;
  bool clesUniques_;
  bool possedeValeurs_;
  bool indexValeurs_;
  V defaut_;
};

// ---- instances ----

#define VT_ASSOCIATION(Nom, Base)          \
  class Nom : public Base {                \
    VT_CLASSE(Nom, Base)                   \
                                           \
   public:

using _AssocGuidInterface = _TEMPLATE_ASSOC<TGUID, IPtr<IInterface>>;
using _AssocStringInterface = _TEMPLATE_ASSOC<std::string, IPtr<IInterface>>;
using _AssocCardinalString = _TEMPLATE_ASSOC<uint32_t, std::string>;
using _AssocStringCardinal = _TEMPLATE_ASSOC<std::string, uint32_t>;
using _AssocStringObject = _TEMPLATE_ASSOC<std::string, TObject*>;
using _AssocGuidCardinal = _TEMPLATE_ASSOC<TGUID, uint32_t>;
using _AssocGuidObjet = _TEMPLATE_ASSOC<TGUID, TObject*>;
using _AssocCardinalCardinal = _TEMPLATE_ASSOC<uint32_t, uint32_t>;
using _AssocClasseClasse = _TEMPLATE_ASSOC<TClass, TClass>;
using _AssocObjetClasse = _TEMPLATE_ASSOC<TObject*, TClass>;
using _AssocCardinalDomaine = _TEMPLATE_ASSOC<uint32_t, TypeDomaineHebdomadaire>;
using _AssocCardinalObjet = _TEMPLATE_ASSOC<uint32_t, TObject*>;
using _AssocClasseObjet = _TEMPLATE_ASSOC<TClass, TObject*>;

// The instances are generated once, in Association.cpp: every unit that holds
// an association would otherwise generate the whole container again.
extern template class _TEMPLATE_ASSOC<TGUID, IPtr<IInterface>>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<TGUID, IPtr<IInterface>>)
extern template class _TEMPLATE_ASSOC<std::string, IPtr<IInterface>>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<std::string, IPtr<IInterface>>)
extern template class _TEMPLATE_ASSOC<uint32_t, std::string>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<uint32_t, std::string>)
extern template class _TEMPLATE_ASSOC<std::string, uint32_t>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<std::string, uint32_t>)
extern template class _TEMPLATE_ASSOC<std::string, TObject*>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<std::string, TObject*>)
extern template class _TEMPLATE_ASSOC<TGUID, uint32_t>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<TGUID, uint32_t>)
extern template class _TEMPLATE_ASSOC<TGUID, TObject*>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<TGUID, TObject*>)
extern template class _TEMPLATE_ASSOC<uint32_t, uint32_t>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<uint32_t, uint32_t>)
extern template class _TEMPLATE_ASSOC<TClass, TClass>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<TClass, TClass>)
extern template class _TEMPLATE_ASSOC<TObject*, TClass>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<TObject*, TClass>)
extern template class _TEMPLATE_ASSOC<uint32_t, TypeDomaineHebdomadaire>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<uint32_t, TypeDomaineHebdomadaire>)
extern template class _TEMPLATE_ASSOC<uint32_t, TObject*>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<uint32_t, TObject*>)
extern template class _TEMPLATE_ASSOC<TClass, TObject*>;
VT_CLASSE_EXTERNE(_TEMPLATE_ASSOC<TClass, TObject*>)

// Unique keys, not owning; the default value and the value index are given.
#define VT_ASSOCIATION_SIMPLE(Nom, Base, Uniques)                                        \
  VT_ASSOCIATION(Nom, Base)                                                              \
  explicit Nom(const TypeValeur& defaut = TypeValeur{}, bool indexValeurs = false)       \
      : Base(defaut, Uniques, false, indexValeurs) {}                                    \
  };
// Object values, nil by default; ownership and the value index are given.
#define VT_ASSOCIATION_OBJETS(Nom, Base)                                                 \
  VT_ASSOCIATION(Nom, Base)                                                              \
  explicit Nom(bool possedeValeurs = false, bool indexValeurs = false)                   \
      : Base(nullptr, true, possedeValeurs, indexValeurs) {}                             \
  };
// Class values, the root class by default, no value index.
#define VT_ASSOCIATION_CLASSES(Nom, Base)                                                \
  VT_ASSOCIATION(Nom, Base)                                                              \
  Nom() : Base(&TObject::ReferenceClasse(), true, false, false) {}                       \
  };

VT_ASSOCIATION_SIMPLE(TAssociationGuidInterface, _AssocGuidInterface, true)
VT_ASSOCIATION_SIMPLE(TMultiAssociationStringInterface, _AssocStringInterface, false)
VT_ASSOCIATION_SIMPLE(TAssociationCardinalString, _AssocCardinalString, true)
VT_ASSOCIATION_SIMPLE(TAssociationStringCardinal, _AssocStringCardinal, true)
VT_ASSOCIATION_SIMPLE(TAssociationGuidCardinal, _AssocGuidCardinal, true)
VT_ASSOCIATION_SIMPLE(TAssociationCardinalCardinal, _AssocCardinalCardinal, true)
VT_ASSOCIATION_SIMPLE(TMultiAssociationCardinalCardinal, _AssocCardinalCardinal, false)
VT_ASSOCIATION_OBJETS(TAssociationStringObject, _AssocStringObject)
VT_ASSOCIATION_OBJETS(TAssociationGuidObjet, _AssocGuidObjet)
VT_ASSOCIATION_OBJETS(TAssociationCardinalObjet, _AssocCardinalObjet)
VT_ASSOCIATION_OBJETS(TAssociationClasseObjet, _AssocClasseObjet)
VT_ASSOCIATION_CLASSES(TAssociationClasseClasse, _AssocClasseClasse)
VT_ASSOCIATION_CLASSES(TAssociationObjetClasse, _AssocObjetClasse)

// Week domains by number; the empty domain stands for no value.
VT_ASSOCIATION(TAssociationCardinalDomaine, _AssocCardinalDomaine)
TAssociationCardinalDomaine() : _AssocCardinalDomaine(DomaineVide, true, false, false) {}

// The key's weeks united with the given ones; a result without week removes the key.
void AjouterDomaine(uint32_t cle, const TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& resultat) {
  resultat = TypeDomaineHebdomadaire::DepuisEntier64(Valeur(cle).Semaines() | semaines.Semaines());
  Definir(cle, resultat);
}
// Takes the weeks out of every key's domain; keys left without week go.
void RetirerDomaine(const TypeDomaineHebdomadaire& semaines) {
  for (int32_t i = 0; i < Vivants(); ++i) {
    TypeDomaineHebdomadaire& d = ValeurEnPlace(i);
    d = TypeDomaineHebdomadaire::DepuisEntier64(d.Semaines() & ~semaines.Semaines());
    if (d.EstVide()) DifererSuppression(CleA(i), DomaineVide);
  }
  AppliquerSuppressionsDifferees();
}
};

#undef VT_ASSOCIATION_SIMPLE
#undef VT_ASSOCIATION_OBJETS
#undef VT_ASSOCIATION_CLASSES
#undef VT_ASSOCIATION

}  // namespace vt
