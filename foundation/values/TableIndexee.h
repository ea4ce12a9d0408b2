#pragma once
// _TEMPLATE_TABLE: an in-memory table of records of one layout, numbered from
// 1, with reuse of freed numbers (greatest first), hooks that are asked before
// and told after every insertion, modification and deletion, and sorted
// indexes that are themselves hooks. One template, instantiated per record
// type.
//
// Hooks are called in the order they were attached, and only while active.
// A refusal by any hook (a unique index meeting an equal key) leaves the table
// unchanged. The table frees its indexes when it is destroyed; other hooks
// belong to whoever made them.
//
// A derived table whose records need its own LibererEnregistrement when the
// table goes calls LibererEnregistrements in its own destructor: the base
// destructor can only reach the base release.

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace vt {

template <class T>
class _TEMPLATE_TABLE;

template <class T>
class _TEMPLATE_HOOK {
 public:
  _TEMPLATE_HOOK() = default;
  _TEMPLATE_HOOK(const _TEMPLATE_HOOK&) = delete;
  _TEMPLATE_HOOK& operator=(const _TEMPLATE_HOOK&) = delete;
  virtual ~_TEMPLATE_HOOK() = default;

  // false refuses the insertion of the record under that number.
  virtual bool AvantAjout(const T& enregistrement, uint32_t numero) { return true; }
  virtual void ApresAjout(uint32_t numero) {}
  // false refuses the new content of the record.
  virtual bool AvantModification(uint32_t numero, const T& enregistrement) { return true; }
  virtual void ApresModification(uint32_t numero) {}
  virtual bool AvantSuppression(uint32_t numero) { return true; }
  virtual void ApresSuppression() {}
  // The table is being destroyed.
  virtual void Liberer() {}
  // The table has been emptied.
  virtual void Vider() {}
  virtual void SetActif(bool actif) { actif_ = actif; }
  bool Actif() const noexcept { return actif_; }

 protected:
  bool actif_ = false;
};

// Record numbers sorted by a comparison of records, equal keys by increasing
// number. Created active; while inactive it is empty.
template <class T>
class _TEMPLATE_INDEX : public _TEMPLATE_HOOK<T> {
 public:
  // Negative, 0 or positive; a method of an object is given as a bound callable.
  using TypeComparaison = std::function<int32_t(const T& a, const T& b)>;
  // An integer that orders records as the comparison does (equal keys for
  // equal records), ascending whatever the index's direction.
  using TypeCle = std::function<uint64_t(const T& enregistrement)>;

  _TEMPLATE_INDEX(const _TEMPLATE_TABLE<T>& table, bool unique, TypeComparaison comparaison, bool descendant)
      : table_(table), unique_(unique), descendant_(descendant), comparaison_(std::move(comparaison)) {
    this->actif_ = true;
  }

  bool Unique() const noexcept { return unique_; }
  bool Descendant() const noexcept { return descendant_; }
  // The record numbers in index order.
  const std::vector<uint32_t>& Liste() const noexcept { return liste_; }

  // The first record, in index order, whose key equals the given record's.
  bool Chercher(const T& cle, uint32_t& numero) const {
    bool egal = false;
    size_t rang = Position(cle, 0, egal);
    if (rang < liste_.size() && Comparer(table_.Enregistrement(liste_[rang]), cle) == 0) {
      numero = liste_[rang];
      return true;
    }
    numero = 0;
    return false;
  }
  bool ChercherEnregistrement(const T& cle, uint32_t& numero, T& enregistrement) const {
    if (!Chercher(cle, numero)) return false;
    enregistrement = table_.Enregistrement(numero);
    return true;
  }

  // With an integer key, a rebuild sorts (key, number) pairs taken once per
  // record instead of calling the comparison for every pair it compares; the
  // comparison still places the records added or modified later. Given
  // while the index is off, so that the list and the key never disagree;
  // none (an empty key) goes back to the comparison.
  void DefinirCle(TypeCle cle) { cle_ = std::move(cle); }

  // Switching on rebuilds the list from the table; a unique index over
  // duplicate keys stays off and empty. Switching off empties it.
  void SetActif(bool actif) override {
    liste_.clear();
    this->actif_ = actif;
    if (actif) Reconstruire();
  }

  bool AvantAjout(const T& enregistrement, uint32_t numero) override {
    bool egal = false;
    nouveau_ = Position(enregistrement, numero, egal);
    return !(egal && unique_);
  }
  void ApresAjout(uint32_t numero) override { liste_.insert(liste_.begin() + std::ptrdiff_t(nouveau_), numero); }
  bool AvantModification(uint32_t numero, const T& enregistrement) override {
    deplacer_ = Comparer(table_.Enregistrement(numero), enregistrement) != 0;
    if (!deplacer_) return true;
    bool egal = false;
    ancien_ = PositionNumero(numero);
    nouveau_ = Position(enregistrement, numero, egal);
    return !(egal && unique_);
  }
  void ApresModification(uint32_t) override {
    if (!deplacer_ || ancien_ >= liste_.size()) return;
    size_t nouveau = ancien_ < nouveau_ ? nouveau_ - 1 : nouveau_;
    if (nouveau == ancien_) return;
    uint32_t numero = liste_[ancien_];
    liste_.erase(liste_.begin() + std::ptrdiff_t(ancien_));
    liste_.insert(liste_.begin() + std::ptrdiff_t(nouveau), numero);
  }
  bool AvantSuppression(uint32_t numero) override {
    ancien_ = PositionNumero(numero);
    return true;
  }
  void ApresSuppression() override {
    if (ancien_ < liste_.size()) liste_.erase(liste_.begin() + std::ptrdiff_t(ancien_));
  }
  void Liberer() override { delete this; }
  void Vider() override { liste_.clear(); }

 private:
  int32_t Comparer(const T& a, const T& b) const {
    int32_t c = comparaison_(a, b);
    int32_t signe = (c > 0) - (c < 0);
    return descendant_ ? -signe : signe;
  }
  // The lower bound of (key, number), entries ordered by key then number;
  // egal tells whether an entry with an equal key lies at the bound.
  size_t Position(const T& cle, uint32_t numero, bool& egal) const {
    egal = false;
    auto place = std::partition_point(liste_.begin(), liste_.end(), [&](uint32_t p) {
      int32_t c = Comparer(table_.Enregistrement(p), cle);
      if (c != 0) return c < 0;
      egal = true;
      return p < numero;
    });
    return size_t(place - liste_.begin());
  }
  // The position of a number in the list, the list's size when absent.
  size_t PositionNumero(uint32_t numero) const {
    bool egal = false;
    size_t rang = Position(table_.Enregistrement(numero), numero, egal);
    return rang < liste_.size() && liste_[rang] == numero ? rang : liste_.size();
  }
  void Reconstruire() {
    if (cle_) {
      ReconstruireParCles();
      return;
    }
    auto iterateur = table_.CreerIterateur();
    while (iterateur.Suivant()) liste_.push_back(iterateur.Courant());
    std::sort(liste_.begin(), liste_.end(), [this](uint32_t a, uint32_t b) {
      int32_t c = Comparer(table_.Enregistrement(a), table_.Enregistrement(b));
      return c < 0 || (c == 0 && a < b);
    });
    if (!unique_) return;
    for (size_t i = 1; i < liste_.size(); ++i)
      if (Comparer(table_.Enregistrement(liste_[i - 1]), table_.Enregistrement(liste_[i])) == 0) {
        liste_.clear();
        this->actif_ = false;
        return;
      }
  }
  // Numbers come in increasing order, so pairs of equal keys are already in
  // the index's order and a list already sorted costs one pass.
  void ReconstruireParCles() {
    std::vector<std::pair<uint64_t, uint32_t>> paires;
    paires.reserve(table_.Nombre());
    for (auto iterateur = table_.CreerIterateur(); iterateur.Suivant();) {
      const uint64_t cle = cle_(table_.Enregistrement(iterateur.Courant()));
      paires.emplace_back(descendant_ ? ~cle : cle, iterateur.Courant());
    }
    if (!std::is_sorted(paires.begin(), paires.end())) std::sort(paires.begin(), paires.end());
    if (unique_)
      for (size_t i = 1; i < paires.size(); ++i)
        if (paires[i - 1].first == paires[i].first) {
          this->actif_ = false;
          return;
        }
    liste_.reserve(paires.size());
    for (const auto& p : paires) liste_.push_back(p.second);
  }

  const _TEMPLATE_TABLE<T>& table_;
  std::vector<uint32_t> liste_;
  bool unique_;
  bool descendant_;
  TypeComparaison comparaison_;
  TypeCle cle_;
  size_t ancien_ = 0;
  size_t nouveau_ = 0;
  bool deplacer_ = false;
};

template <class T>
class _TEMPLATE_TABLE {
 public:
  using TypeEnregistrement = T;
  using TypeDataArray = std::vector<T>;
  using Hook = _TEMPLATE_HOOK<T>;
  using Index = _TEMPLATE_INDEX<T>;

  // The live numbers in increasing order.
  class Iterateur {
   public:
    explicit Iterateur(const _TEMPLATE_TABLE& table) noexcept : table_(&table) {}
    bool Suivant() noexcept {
      const uint32_t haut = table_->PlusGrandNumero();
      while (courant_ < haut)
        if (table_->EstValide(++courant_)) return true;
      return false;
    }
    uint32_t Courant() const noexcept { return courant_; }

   private:
    const _TEMPLATE_TABLE* table_;
    uint32_t courant_ = 0;
  };

  _TEMPLATE_TABLE() = default;
  _TEMPLATE_TABLE(const _TEMPLATE_TABLE&) = delete;
  _TEMPLATE_TABLE& operator=(const _TEMPLATE_TABLE&) = delete;
  virtual ~_TEMPLATE_TABLE() {
    std::vector<Hook*> hooks;
    hooks.swap(hooks_);
    for (Hook* hook : hooks) hook->Liberer();
    Vider();
  }

  // Releases one record's owned parts.
  virtual void LibererEnregistrement(T& enregistrement) { enregistrement = T{}; }
  virtual void LibererEnregistrements() {
    for (Iterateur i(*this); i.Suivant();) LibererEnregistrement(donnees_[i.Courant() - 1]);
  }

  uint32_t Nombre() const noexcept { return nombre_; }
  // Places of the record array.
  uint32_t Longueur() const noexcept { return uint32_t(donnees_.size()); }
  uint32_t PlusGrandNumero() const noexcept { return nombre_ + uint32_t(libres_.size()); }
  bool EstValide(uint32_t numero) const noexcept {
    return numero >= 1 && numero <= PlusGrandNumero() && !std::binary_search(libres_.begin(), libres_.end(), numero);
  }
  // The record of a valid number.
  const T& Enregistrement(uint32_t numero) const { return donnees_[numero - 1]; }

  bool Ajouter(const T& enregistrement, uint32_t& numero) { return AjouterEnregistrement(enregistrement, numero); }
  // The record is moved in rather than copied.
  bool Ajouter(T&& enregistrement, uint32_t& numero) { return AjouterEnregistrement(std::move(enregistrement), numero); }
  bool Ajouter(const T& enregistrement) {
    uint32_t numero;
    return Ajouter(enregistrement, numero);
  }
  bool Ajouter(T&& enregistrement) {
    uint32_t numero;
    return Ajouter(std::move(enregistrement), numero);
  }

  bool Modifier(uint32_t numero, const T& enregistrement) {
    if (!EstValide(numero)) return false;
    for (Hook* hook : hooks_)
      if (hook->Actif() && !hook->AvantModification(numero, enregistrement)) return false;
    donnees_[numero - 1] = enregistrement;
    for (Hook* hook : hooks_)
      if (hook->Actif()) hook->ApresModification(numero);
    return true;
  }

  // Asks the hooks, releases the record and frees its number.
  bool Supprimer(uint32_t numero) {
    if (!EstValide(numero)) return false;
    for (Hook* hook : hooks_)
      if (hook->Actif() && !hook->AvantSuppression(numero)) return false;
    LibererEnregistrement(donnees_[numero - 1]);
    libres_.insert(std::lower_bound(libres_.begin(), libres_.end(), numero), numero);
    --nombre_;
    for (Hook* hook : hooks_)
      if (hook->Actif()) hook->ApresSuppression();
    return true;
  }

  // The record array keeps its length.
  void Vider() {
    if (libererAuVidage_) LibererEnregistrements();
    for (Hook* hook : hooks_)
      if (hook->Actif()) hook->Vider();
    libres_.clear();
    nombre_ = 0;
  }

  Iterateur CreerIterateur() const noexcept { return Iterateur(*this); }
  void AjouterHook(Hook* hook) { hooks_.push_back(hook); }
  Index* CreerIndex(bool unique, typename Index::TypeComparaison comparaison, bool descendant = false) {
    auto* index = new Index(*this, unique, std::move(comparaison), descendant);
    hooks_.push_back(index);
    // Active from the start, so it holds the records already there.
    index->SetActif(true);
    return index;
  }

 protected:
  bool libererAuVidage_ = false;

 private:
  template <class U>
  bool AjouterEnregistrement(U&& enregistrement, uint32_t& numero) {
    const bool reutilise = !libres_.empty();
    numero = reutilise ? libres_.back() : nombre_ + 1;
    for (Hook* hook : hooks_)
      if (hook->Actif() && !hook->AvantAjout(enregistrement, numero)) {
        numero = 0;
        return false;
      }
    if (reutilise) {
      libres_.pop_back();
      donnees_[numero - 1] = std::forward<U>(enregistrement);
    } else {
      // Copied first: the record may be one of this table's, which growing moves.
      T copie(std::forward<U>(enregistrement));
      const size_t nombre = size_t(nombre_) + 1;
      if (donnees_.empty()) donnees_.resize(10);
      else if (donnees_.size() < nombre) donnees_.resize(nombre + nombre / 2 + 1);
      donnees_[numero - 1] = std::move(copie);
    }
    ++nombre_;
    for (Hook* hook : hooks_)
      if (hook->Actif()) hook->ApresAjout(numero);
    return true;
  }

  TypeDataArray donnees_;
  std::vector<Hook*> hooks_;
  std::vector<uint32_t> libres_;  // increasing
  uint32_t nombre_ = 0;
};

}  // namespace vt
