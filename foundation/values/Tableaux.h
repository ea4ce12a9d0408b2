#pragma once
// Typed arrays: growable, serialisable, traceable arrays of one value type,
// with an optional kept-sorted mode in which every insertion goes to its
// sorted place and equal values may be refused. Positions run from 0.
//
// Every array class is an instance of one template, _ARRAY_Classe, over the
// per-type methods of its element type (release, comparison, text, writing,
// reading) and the parameter class of that type (elements given or taken as
// parameter objects). Settings, sorting and serialisation live once in
// TCustomArray.
//
// Object elements are shared by Assign and Cloner; only the source keeps the
// duty to free them, so that no object is freed twice.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/serialisation/ObjetSerialisable.h"
#include "foundation/services/Trace.h"
#include "foundation/values/LiensMetaInfo.h"
#include "foundation/values/Methodes.h"
#include "foundation/values/NomGabarit.h"
#include "foundation/values/Parametres.h"

namespace vt {

class TCustomArray;

struct IInstanciateurArray : IInterface {
  VT_INTERFACE(IInstanciateurArray, "{B9AD983F-083C-4B52-9A4A-45B3A69D1595}")
  virtual TCustomArray* Creer(int32_t taille, int32_t incrementTaille) = 0;
};

class TClasseArray : public TClasseObjetSerialisable {
 public:
  using TClasseObjetSerialisable::TClasseObjetSerialisable;
  // The virtual constructor: an array of that capacity and growth step, owned
  // by the caller.
  virtual TCustomArray* CreateAvecTaille(int32_t taille, int32_t incrementTaille) const = 0;
  virtual IPtr<IMetaInfo> MetaInfoElements() const = 0;
  void EnregistrerInstanciateurs(IMetaInfo* meta) const override;
  // Also links the element type and the class both ways; the first array
  // class of a type stays its array class.
  IPtr<IMetaInfoClasse> CompleterMetaInfo() const override;
};

class TCustomArray : public TObjetSerialisable, public ITracable {
  VT_CLASSE(TCustomArray, TObjetSerialisable)
  VT_INTERFACES(ITracable)
 public:
  using Metaclasse = TClasseArray;
  template <class T>
  struct ImplMetaclasse : ImplClasseSerialisable<T, Metaclasse> {
    using ImplClasseSerialisable<T, Metaclasse>::ImplClasseSerialisable;
    TCustomArray* CreateAvecTaille(int32_t taille, int32_t incrementTaille) const override {
      if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, bool, bool, IInterface*>) {
        T* tableau = Nouveau<T>(false, false, nullptr);
        tableau->InitialiserAvecTaille(taille, incrementTaille);
        return tableau;
      } else {
        return nullptr;
      }
    }
    IPtr<IMetaInfo> MetaInfoElements() const override { return T::MetaInfoElements(); }
  };

  // The generic constructor leaves every setting at zero; arrays are made by
  // CreateAvecTaille (or read).
  using TObjetSerialisable::TObjetSerialisable;

  // Settings (each setter does nothing when the value does not change).
  int32_t IncrementTaille = 0;
  bool LibererElements = false;
  int32_t ModeComparaison() const noexcept { return modeComparaison_; }
  TObject* ParamComparaison() const noexcept { return paramComparaison_; }
  bool Trie() const noexcept { return trie_; }
  bool ToujoursTrie() const noexcept { return toujoursTrie_; }
  bool DoublonsAutorises() const noexcept { return doublonsAutorises_; }
  // Kept sorted: sorts with the new mode. Otherwise stored, the order forgotten.
  void SetModeComparaison(int32_t mode);
  void SetParamComparaison(TObject* param);
  // True sorts, then keeps sorted; false allows duplicates again.
  void SetToujoursTrie(bool valeur);
  // False keeps the array sorted, and stays refused while equal elements exist.
  void SetDoublonsAutorises(bool valeur);

  virtual int32_t GetNombreElements() const = 0;
  // Sets the count only: no release, no storage change; a count beyond the
  // storage is refused.
  virtual void SetNombreElements(int32_t nombre) = 0;
  virtual int32_t GetTaille() const = 0;
  // Sets the storage length when it is not below the count.
  virtual void SetTaille(int32_t taille) = 0;
  virtual void LibererElement(int32_t index) = 0;
  virtual int8_t ComparerElements(int32_t i, int32_t j, int32_t mode, TObject* param) = 0;
  virtual std::string ElementEnTexte(int32_t index, uint8_t detail, TCustomTraceur* traceur) = 0;
  virtual void EcrireElement(int32_t index, IFormatter* formateur, TClasseFormat format) = 0;
  virtual void LireElement(int32_t index, IFormatter* formateur, TClasseFormat format) = 0;
  virtual void SupprimerIndex(int32_t index) = 0;
  virtual bool ElementVide(int32_t index) = 0;
  // Copies every setting (the same ParamComparaison); instances then copy the
  // elements with a capacity equal to the count.
  virtual void Assign(TCustomArray* source);
  // A new array of the same class holding the same settings and elements.
  virtual TCustomArray* Cloner();
  // Ajouter of every element of source; the last position, 0 for none.
  virtual int32_t AjouterTableau(TCustomArray* source) = 0;
  virtual void SupprimerTableau(TCustomArray* source) = 0;
  virtual void Echanger(int32_t i, int32_t j) = 0;
  virtual void Deplacer(int32_t de, int32_t vers) = 0;
  virtual void ElementVersParametre(int32_t index, TCustomParametre* parametre) = 0;
  virtual void ParametreVersElement(int32_t index, TCustomParametre* parametre) = 0;
  virtual void InsererParametre(TCustomParametre* parametre, int32_t index) = 0;
  virtual int32_t AjouterParametre(TCustomParametre* parametre) = 0;
  virtual int32_t RetirerParametre(TCustomParametre* parametre, int32_t nombre = -1) = 0;
  virtual bool ChercherParametre(TCustomParametre* parametre, int32_t mode, TObject* param, int32_t& index,
                                 int32_t debut = 0, bool versLaFin = true) = 0;
  static IPtr<IMetaInfo> MetaInfoElements() { return nullptr; }

  // Releases every element in increasing order, then count 0; the capacity stays.
  void Vider();
  void Compacter() { SetTaille(GetNombreElements()); }
  // Sorts by that mode and parameter, unless already sorted so.
  void Trier(int32_t mode, TObject* param);
  void Retrier() { Trier(modeComparaison_, paramComparaison_); }
  bool ContientDoublons(int32_t mode, TObject* param);

  // The serialisable prefix, capacity, growth step, LibererElements, Trie,
  // mode, ParamComparaison as an object, ToujoursTrie, DoublonsAutorises,
  // the trace switch, the count, then each element.
  void Ecrire(IFormatter* formateur, TClasseFormat format) override;
  // Restores the settings as written (no sorting) and the elements. A count
  // beyond the bytes left raises EReadError.
  void Lire(IFormatter* formateur, TClasseFormat format) override;

  bool GetTraceActive() override { return tracable_; }
  void SetTraceActive(bool valeur) override { tracable_ = valeur; }
  std::string TracerProprietes(TCustomTraceur* traceur) override;
  std::string TracerParametres(uint8_t detail, TCustomTraceur* traceur) override;
  std::string Tracer(uint8_t detail, TCustomTraceur* traceur) override;
  std::string EnTexte() override { return Tracer(0, nullptr); }

  const TClasseArray& ClasseArray() const noexcept { return static_cast<const TClasseArray&>(ClassType()); }

  // Room kept beyond the count when an array is read: the capacity read is
  // honoured up to this margin, so a damaged stream cannot ask for a huge
  // storage.
  static constexpr int32_t MargeCapaciteLue = 1024;

 protected:
  void InitialiserAvecTaille(int32_t taille, int32_t incrementTaille);
  // The growth step, at least one slot (a step read as 0 or less must still
  // make room) and at most PasMaximal (a step read from a damaged stream must
  // not make the next insertion huge).
  static constexpr int32_t PasMaximal = 65536;
  int32_t Pas() const noexcept { return std::clamp(IncrementTaille, 1, PasMaximal); }
  void TrierPlage(int32_t lo, int32_t hi);

  int32_t modeComparaison_ = 0;
  TObject* paramComparaison_ = nullptr;  // not owned
  bool trie_ = false;
  bool toujoursTrie_ = false;
  bool doublonsAutorises_ = false;
  bool tracable_ = false;
};

// The storage of an array's elements. std::vector<bool> packs its elements
// into bits and hands out proxies, where the array needs each element as an
// addressable value: arrays of booleans keep one bool per element.
class VecteurBooleens {
 public:
  size_t size() const noexcept { return taille_; }
  void resize(size_t taille) {
    std::unique_ptr<bool[]> nouvelles(new bool[taille]());
    std::copy(donnees_.get(), donnees_.get() + std::min(taille, taille_), nouvelles.get());
    donnees_ = std::move(nouvelles);
    taille_ = taille;
  }
  bool& operator[](size_t i) noexcept { return donnees_[i]; }
  const bool& operator[](size_t i) const noexcept { return donnees_[i]; }
  const bool& at(size_t i) const {
    if (i >= taille_) throw std::out_of_range("VecteurBooleens");
    return donnees_[i];
  }
  bool* data() noexcept { return donnees_.get(); }
  const bool* data() const noexcept { return donnees_.get(); }
  bool* begin() noexcept { return donnees_.get(); }
  const bool* begin() const noexcept { return donnees_.get(); }
  template <class It>
  void assign(It premier, It dernier) {
    resize(size_t(dernier - premier));
    std::copy(premier, dernier, donnees_.get());
  }

 private:
  std::unique_ptr<bool[]> donnees_;
  size_t taille_ = 0;
};

template <class T>
struct StockageElements {
  using Type = std::vector<T>;
};
template <>
struct StockageElements<bool> {
  using Type = VecteurBooleens;
};

template <class Methodes, class Parametre, NomGabarit NomClasse>
class _ARRAY_Classe : public TCustomArray {
  VT_CLASSE_NOMMEE(_ARRAY_Classe, TCustomArray, NomClasse.texte)
 public:
  using Type = typename Methodes::Type;
  static constexpr bool ElementsObjets = std::is_same_v<Type, TObject*>;

  using TCustomArray::TCustomArray;
  ~_ARRAY_Classe() override { Vider(); }

  // A new array owned by the caller.
  static _ARRAY_Classe* CreateAvecTaille(int32_t taille, int32_t incrementTaille) {
    return static_cast<_ARRAY_Classe*>(ReferenceClasse().CreateAvecTaille(taille, incrementTaille));
  }

  int32_t GetNombreElements() const override { return nombre_; }
  void SetNombreElements(int32_t nombre) override {
    if (nombre >= 0 && nombre <= GetTaille()) nombre_ = nombre;
  }
  int32_t GetTaille() const override { return int32_t(stockage_.size()); }
  void SetTaille(int32_t taille) override {
    if (taille >= nombre_) stockage_.resize(size_t(taille));
  }

  // The element at i; the empty value out of range.
  Type Element(int32_t i) const {
    if (!Valide(i)) {
      Type vide{};
      Methodes::Vider(vide, false);
      return vide;
    }
    return stockage_[size_t(i)];
  }
  // Refused when kept sorted or out of range; releases the old element when
  // the array owns its elements.
  void SetElement(int32_t i, Type valeur) {
    if (toujoursTrie_ || !Valide(i)) return;
    if (LibererElements) Methodes::Vider(stockage_[size_t(i)], true);
    stockage_[size_t(i)] = std::move(valeur);
    trie_ = false;
  }
  // Refused when kept sorted or i is outside 0..count.
  void Inserer(Type valeur, int32_t i) {
    if (toujoursTrie_ || i < 0 || i > nombre_) return;
    InsererA(std::move(valeur), i);
    trie_ = false;
  }
  // Appends; kept sorted, inserts at the sorted place (before equal elements),
  // or, duplicates refused, stores nothing when an equal element exists and
  // answers its position.
  int32_t Ajouter(Type valeur) {
    if (!toujoursTrie_) {
      InsererA(std::move(valeur), nombre_);
      trie_ = false;
      return nombre_ - 1;
    }
    int32_t index = 0;
    bool trouve = Chercher(valeur, index, 0, true);
    if (!trouve || doublonsAutorises_) InsererA(std::move(valeur), index);
    return index;
  }
  void SupprimerIndex(int32_t i) override {
    if (!Valide(i)) return;
    LibererElement(i);
    Extraire(i);
  }
  // Removes the first element equal to valeur, at most nombre times (-1: no
  // limit); answers how many went.
  int32_t RetirerOccurrences(const Type& valeur, int32_t nombre = -1) {
    // The positions are found first: removing an owned object may free the
    // very object compared with.
    std::vector<int32_t> positions;
    for (int32_t i = 0; i < nombre_ && (nombre < 0 || int32_t(positions.size()) < nombre); ++i)
      if (Methodes::Comparer(valeur, stockage_[size_t(i)], modeComparaison_, paramComparaison_) == 0)
        positions.push_back(i);
    for (auto p = positions.rbegin(); p != positions.rend(); ++p) SupprimerIndex(*p);
    return int32_t(positions.size());
  }
  bool Retirer(const Type& valeur) { return RetirerOccurrences(valeur) > 0; }

  // Whether an element equal to valeur was met; index as its position, or the
  // place where valeur would go.
  bool ChercherSelon(const Type& valeur, int32_t mode, TObject* param, int32_t& index, int32_t debut = 0,
                     bool versLaFin = true) const;
  bool Chercher(const Type& valeur, int32_t& index, int32_t debut = 0, bool versLaFin = true) const {
    return ChercherSelon(valeur, modeComparaison_, paramComparaison_, index, debut, versLaFin);
  }

  void LibererElement(int32_t i) override {
    if (Valide(i)) Methodes::Vider(stockage_[size_t(i)], LibererElements);
  }
  int8_t ComparerElements(int32_t i, int32_t j, int32_t mode, TObject* param) override {
    return Methodes::Comparer(stockage_.at(size_t(i)), stockage_.at(size_t(j)), mode, param);
  }
  bool ElementVide(int32_t i) override { return !Valide(i) || Methodes::EstVide(stockage_[size_t(i)]); }
  std::string ElementEnTexte(int32_t i, uint8_t detail, TCustomTraceur* traceur) override {
    return Valide(i) ? Methodes::EnTexte(stockage_[size_t(i)], detail, traceur) : std::string();
  }
  void EcrireElement(int32_t i, IFormatter* formateur, TClasseFormat format) override {
    if (Valide(i)) Methodes::Ecrire(stockage_[size_t(i)], formateur, format);
  }
  void LireElement(int32_t i, IFormatter* formateur, TClasseFormat format) override {
    if (Valide(i)) stockage_[size_t(i)] = Methodes::Lire(formateur, format);
  }

  void Assign(TCustomArray* source) override {
    if (source == this) return;
    auto* s = Meme(source);
    TCustomArray::Assign(source);
    if constexpr (ElementsObjets) LibererElements = false;
    stockage_.assign(s->stockage_.begin(), s->stockage_.begin() + s->nombre_);
    nombre_ = s->nombre_;
  }
  int32_t AjouterTableau(TCustomArray* source) override {
    auto* s = Meme(source);
    int32_t position = 0;
    for (int32_t i = 0, n = s->nombre_; i < n; ++i) position = Ajouter(s->stockage_[size_t(i)]);
    return position;
  }
  void SupprimerTableau(TCustomArray* source) override {
    auto* s = Meme(source);
    for (int32_t i = 0, n = s->nombre_; i < n; ++i) Retirer(s->stockage_[size_t(i)]);
  }
  void Echanger(int32_t i, int32_t j) override {
    if (i != j && Valide(i) && Valide(j)) std::swap(stockage_[size_t(i)], stockage_[size_t(j)]);
  }
  // Moves an element without releasing it. Refused on a kept-sorted array,
  // where the element could not be put back.
  void Deplacer(int32_t de, int32_t vers) override {
    if (de == vers || toujoursTrie_ || !Valide(de) || vers < 0 || vers >= nombre_) return;
    Type element = std::move(stockage_[size_t(de)]);
    Extraire(de);
    Inserer(std::move(element), vers);
  }

  void ElementVersParametre(int32_t i, TCustomParametre* p) override { Param(p)->SetValeur(Element(i)); }
  void ParametreVersElement(int32_t i, TCustomParametre* p) override { SetElement(i, Param(p)->GetValeur()); }
  void InsererParametre(TCustomParametre* p, int32_t i) override { Inserer(Param(p)->GetValeur(), i); }
  int32_t AjouterParametre(TCustomParametre* p) override { return Ajouter(Param(p)->GetValeur()); }
  int32_t RetirerParametre(TCustomParametre* p, int32_t nombre = -1) override {
    return RetirerOccurrences(Param(p)->GetValeur(), nombre);
  }
  bool ChercherParametre(TCustomParametre* p, int32_t mode, TObject* param, int32_t& index, int32_t debut = 0,
                         bool versLaFin = true) override {
    return ChercherSelon(Param(p)->GetValeur(), mode, param, index, debut, versLaFin);
  }
  static IPtr<IMetaInfo> MetaInfoElements() { return Methodes::MetaInfo(); }

  // Walks the elements: Suivant, then Courant.
  class Iterateur {
   public:
    explicit Iterateur(const _ARRAY_Classe& tableau) : tableau_(tableau) {}
    bool Suivant() { return ++position_ < tableau_.GetNombreElements(); }
    Type Courant() const { return tableau_.Element(position_); }

   private:
    const _ARRAY_Classe& tableau_;
    int32_t position_ = -1;
  };
  Iterateur CreerIterateur() const { return Iterateur(*this); }
  const Type* begin() const noexcept { return stockage_.data(); }
  const Type* end() const noexcept { return stockage_.data() + nombre_; }

  // ---- Arrays of cardinals ----
  bool Contient(uint32_t valeur) const
    requires std::same_as<Type, uint32_t>
  {
    int32_t index;
    return Chercher(valeur, index, 0, true);
  }
  // False for an empty array.
  bool EstInclusDans(const _ARRAY_Classe& autre) const
    requires std::same_as<Type, uint32_t>
  {
    if (nombre_ == 0) return false;
    for (int32_t i = 0; i < nombre_; ++i)
      if (!autre.Contient(stockage_[size_t(i)])) return false;
    return true;
  }
  std::vector<uint32_t> VersTableau() const
    requires std::same_as<Type, uint32_t>
  {
    return std::vector<uint32_t>(begin(), end());
  }
  // The content becomes a copy, with no sorting even when kept sorted.
  void AffecterTableau(const std::vector<uint32_t>& valeurs)
    requires std::same_as<Type, uint32_t>
  {
    stockage_ = valeurs;
    nombre_ = int32_t(valeurs.size());
    trie_ = false;
  }
  void AjouterTableauNatif(const std::vector<uint32_t>& valeurs)
    requires std::same_as<Type, uint32_t>
  {
    for (uint32_t v : valeurs) Ajouter(v);
  }
  bool Egal(const _ARRAY_Classe& autre) const
    requires std::same_as<Type, uint32_t>
  {
    return nombre_ == autre.nombre_ && std::equal(begin(), end(), autre.begin());
  }

  // ---- Arrays of week domains ----
  // Appends each run of consecutive weeks of the domain as one domain, in
  // increasing week order.
  void AjouterPlages(const TypeDomaineHebdomadaire& domaine)
    requires std::same_as<Type, TypeDomaineHebdomadaire>
  {
    for (const auto& plage : Plages(domaine)) Ajouter(plage);
  }
  // The weeks of the domain that no element holds, as runs, merged into the
  // elements: a run goes before the first element whose last week comes after
  // its own, the others at the end.
  void CompleterPlages(const TypeDomaineHebdomadaire& domaine)
    requires std::same_as<Type, TypeDomaineHebdomadaire>
  {
    uint64_t reste = domaine.Semaines();
    for (int32_t i = 0; i < nombre_; ++i) reste &= ~stockage_[size_t(i)].Semaines();
    if (reste == 0) return;
    const std::vector<Type> plages = Plages(TypeDomaineHebdomadaire::DepuisEntier64(reste));
    std::vector<Type> fusion;
    size_t j = 0;
    for (int32_t i = 0; i < nombre_; ++i) {
      const int derniere = DerniereSemaine(stockage_[size_t(i)]);
      while (j < plages.size() && DerniereSemaine(plages[j]) < derniere) fusion.push_back(plages[j++]);
      fusion.push_back(stockage_[size_t(i)]);
    }
    fusion.insert(fusion.end(), plages.begin() + std::ptrdiff_t(j), plages.end());
    Vider();
    for (const auto& d : fusion) InsererA(d, nombre_);
    trie_ = false;
  }

 private:
  bool Valide(int32_t i) const noexcept { return i >= 0 && i < nombre_; }

  void InsererA(Type valeur, int32_t i) {
    if (GetTaille() == nombre_) stockage_.resize(size_t(nombre_) + size_t(Pas()));
    std::move_backward(stockage_.begin() + i, stockage_.begin() + nombre_, stockage_.begin() + nombre_ + 1);
    stockage_[size_t(i)] = Type{};
    stockage_[size_t(i)] = std::move(valeur);
    ++nombre_;
  }
  // Takes the slot out without releasing it; the freed last slot is zeroed.
  void Extraire(int32_t i) {
    std::move(stockage_.begin() + i + 1, stockage_.begin() + nombre_, stockage_.begin() + i);
    stockage_[size_t(nombre_ - 1)] = Type{};
    --nombre_;
  }
  static std::vector<TypeDomaineHebdomadaire> Plages(const TypeDomaineHebdomadaire& domaine) {
    std::vector<TypeDomaineHebdomadaire> plages;
    for (int s = PremiereSemaineAnnee; s <= DerniereSemaineAnnee; ++s) {
      if (!domaine.Contient(s)) continue;
      int fin = s;
      while (fin < DerniereSemaineAnnee && domaine.Contient(fin + 1)) ++fin;
      plages.push_back(TypeDomaineHebdomadaire::Plage(s, fin));
      s = fin;
    }
    return plages;
  }
  static int DerniereSemaine(const TypeDomaineHebdomadaire& domaine) {
    for (int s = DerniereSemaineAnnee; s >= PremiereSemaineAnnee; --s)
      if (domaine.Contient(s)) return s;
    return 0;
  }
  static _ARRAY_Classe* Meme(TCustomArray* source) {
    auto* s = dynamic_cast<_ARRAY_Classe*>(source);
    if (!s) throw EInvalidCast("Transtypage incorrect : " + std::string(NomClasse.texte));
    return s;
  }
  static Parametre* Param(TCustomParametre* p) {
    auto* typed = dynamic_cast<Parametre*>(p);
    if (!typed) throw EInvalidCast("Transtypage incorrect : " + std::string(NomClasse.texte));
    return typed;
  }

  typename StockageElements<Type>::Type stockage_;
  int32_t nombre_ = 0;
};

template <class Methodes, class Parametre, NomGabarit NomClasse>
bool _ARRAY_Classe<Methodes, Parametre, NomClasse>::ChercherSelon(const Type& valeur, int32_t mode, TObject* param,
                                                          int32_t& index, int32_t debut, bool versLaFin) const {
  index = debut;
  if (debut < 0 || debut >= nombre_) return false;
  auto comparer = [&](int64_t i) { return Methodes::Comparer(valeur, stockage_[size_t(i)], mode, param); };
  bool trouve = false;
  if (trie_ && mode == modeComparaison_ && param == paramComparaison_) {
    if (versLaFin) {
      int64_t lo = int64_t(debut) - 1, hi = nombre_;
      while (hi > lo + 1) {
        int64_t milieu = (lo + hi) / 2;
        int8_t r = comparer(milieu);
        if (r == -1) hi = milieu;
        else if (r == 0) hi = milieu, trouve = true;
        else if (r == 1) lo = milieu;
        else break;
      }
      index = int32_t(hi);
    } else {
      int64_t lo = -1, hi = int64_t(debut) + 1;
      while (hi > lo + 1) {
        int64_t milieu = (lo + hi) / 2;
        int8_t r = comparer(milieu);
        if (r == -1) hi = milieu;
        else if (r == 0) lo = milieu, trouve = true;
        else if (r == 1) lo = milieu;
        else return false;
      }
      index = int32_t(lo);
    }
    return trouve;
  }
  const int32_t pas = versLaFin ? 1 : -1;
  for (int32_t i = debut; i >= 0 && i < nombre_; i += pas) {
    int8_t r = comparer(i);
    if (r == 0 || (r != -1 && r != 1)) {
      index = i;
      return r == 0;
    }
  }
  index = versLaFin ? nombre_ : -1;
  return false;
}

using TArrayOfObject = _ARRAY_Classe<TMethodesObject, TParametreObject, "TArrayOfObject">;
using TArrayOfInterface = _ARRAY_Classe<TMethodesInterface, TParametreInterface, "TArrayOfInterface">;
using TArrayOfString = _ARRAY_Classe<TMethodesString, TParametreString, "TArrayOfString">;
using TArrayOfClass = _ARRAY_Classe<TMethodesClass, TParametreClass, "TArrayOfClass">;
using TArrayOfInteger = _ARRAY_Classe<TMethodesInteger, TParametreInteger, "TArrayOfInteger">;
using TArrayOfDateTime = _ARRAY_Classe<TMethodesDateTime, TParametreDateTime, "TArrayOfDateTime">;
using TArrayOfCardinal = _ARRAY_Classe<TMethodesCardinal, TParametreCardinal, "TArrayOfCardinal">;

// Generated once, in Tableaux.cpp. A clang before 16 instantiates there
// the members whose constraints the element type fails too, so with it the
// arrays' members are generated where they are used instead.
#if defined(__clang__) && __clang_major__ < 16
#define VT_TABLEAU_GENERE(...)
#define VT_TABLEAU_GENERE_AILLEURS(...)
#else
#define VT_TABLEAU_GENERE(...) template class __VA_ARGS__;
#define VT_TABLEAU_GENERE_AILLEURS(...) extern template class __VA_ARGS__;
#endif
#define VT_TABLEAU_EXTERNE(X)                                                           \
  VT_TABLEAU_GENERE_AILLEURS(_ARRAY_Classe<TMethodes##X, TParametre##X, "TArrayOf" #X>) \
  VT_CLASSE_EXTERNE(_ARRAY_Classe<TMethodes##X, TParametre##X, "TArrayOf" #X>)
VT_TABLEAU_EXTERNE(Object) VT_TABLEAU_EXTERNE(Interface) VT_TABLEAU_EXTERNE(String) VT_TABLEAU_EXTERNE(Class)
VT_TABLEAU_EXTERNE(Integer) VT_TABLEAU_EXTERNE(DateTime) VT_TABLEAU_EXTERNE(Cardinal)
#undef VT_TABLEAU_EXTERNE

// Arrays of article numbers, the common currency of the service contracts.
class TArrayOfNumero : public TArrayOfCardinal {
  VT_CLASSE(TArrayOfNumero, TArrayOfCardinal)
 public:
  using TArrayOfCardinal::TArrayOfCardinal;
  // An empty array (capacity 0, step 100) with these two settings, in this order.
  static TArrayOfNumero* Create(bool doublonsAutorises, bool toujoursTrie);
};

VT_CLASSE_EXTERNE(TArrayOfNumero)

}  // namespace vt
