#include "database/xi/XiObj.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <utility>

namespace vt {

// ---------------------------------------------------------------------------
// Creation order

TIndexXi* TIndexCreation::Cloner(TXi* xi) const { return Nouveau<TIndexCreation>(xi); }

uint32_t TIndexCreation::ArticleDeRang(uint32_t rang) {
  if (rang == 0 || rang > xi_->Nombre()) return 0;
  // The freed number at position j has (number - j - 1) live numbers below
  // it: the rang-th live number is rang plus the freed numbers met before it.
  uint32_t libresAvant =
      xi_->Libres().PartitionIndexee([rang](uint32_t libre, uint32_t j) { return libre - j - 1 < rang; });
  return rang + libresAvant;
}

uint32_t TIndexCreation::RangArticle(uint32_t numero) {
  if (!xi_->Valide(numero)) return 0;
  return numero - xi_->Libres().BorneInferieure(numero);
}

void TIndexCreation::Lister(TListeCardinal& liste) {
  TCardinalDynArray numeros;
  numeros.reserve(xi_->Nombre());
  const TSuiteNumeros& libres = xi_->Libres();
  uint32_t i = 0;
  for (uint32_t n = 1, haut = xi_->PlusGrandNumero(); n <= haut; ++n) {
    if (i < libres.Nombre() && libres[i] == n) {
      ++i;
      continue;
    }
    numeros.push_back(n);
  }
  liste.AssignArray(numeros);
}

// ---------------------------------------------------------------------------
// Comparison index

const uint8_t* TIndexComparaison::Article(uint32_t numero) const { return xi_->AdresseLecture(numero); }

uint32_t TIndexComparaison::BorneInferieure(const void* cle, uint32_t numero) {
  // Records often come in key order (a base being read): a key above the last
  // one goes at the end without a search.
  if (const uint32_t nombre = liste_.Nombre(); nombre > 0 && Comparer(Article(liste_.Dernier()), cle) < 0) {
    cleExacte_ = false;
    return nombre + 1;
  }
  bool exacte = false;
  uint32_t rang = liste_.Partition([&](uint32_t p) {
    int32_t c = Comparer(Article(p), cle);
    if (c != 0) return c < 0;
    exacte = true;
    return p < numero;
  });
  // Every search that met an equal key probed a neighbour of the bound, so the
  // flag tells whether the list holds the key.
  cleExacte_ = exacte;
  if (exacte) rangCache_ = rang + 1;
  return rang + 1;
}

uint32_t TIndexComparaison::Localiser(const void* cle, uint32_t numero) const {
  uint32_t rang = liste_.Partition([&](uint32_t p) {
    int32_t c = Comparer(Article(p), cle);
    return c < 0 || (c == 0 && p < numero);
  });
  return rang < liste_.Nombre() && liste_[rang] == numero ? rang + 1 : 0;
}

void TIndexComparaison::Fusionner() {
  if (enAttente_.empty()) return;
  std::vector<uint32_t> nouveaux;
  nouveaux.swap(enAttente_);
  auto avant = [this](uint32_t a, uint32_t b) {
    int32_t c = Comparer(Article(a), Article(b));
    return c < 0 || (c == 0 && a < b);
  };
  std::sort(nouveaux.begin(), nouveaux.end(), avant);
  const uint32_t n = liste_.Nombre();
  if (uint64_t(nouveaux.size()) * 64 < n) {
    // A few: each goes to its place.
    for (uint32_t v : nouveaux) liste_.Inserer(liste_.Partition([&](uint32_t p) { return avant(p, v); }), v);
    return;
  }
  // Many: one merge, each new number's place searched from the previous one.
  std::vector<uint32_t> anciens = liste_.EnTableau();
  std::vector<uint32_t> fusion;
  fusion.reserve(anciens.size() + nouveaux.size());
  auto debut = anciens.begin();
  for (uint32_t v : nouveaux) {
    auto place = std::partition_point(debut, anciens.end(), [&](uint32_t p) { return avant(p, v); });
    fusion.insert(fusion.end(), debut, place);
    fusion.push_back(v);
    debut = place;
  }
  fusion.insert(fusion.end(), debut, anciens.end());
  liste_.Construire(fusion);
}

bool TIndexComparaison::Verifier() {
  Fusionner();
  for (uint32_t i = 1; i < liste_.Nombre(); ++i) {
    uint32_t a = liste_[i - 1], b = liste_[i];
    int32_t c = Comparer(Article(a), Article(b));
    if (c > 0 || (c == 0 && a >= b) || (c == 0 && unique_)) return false;
  }
  return true;
}

bool TIndexComparaison::PeutAjouter(uint32_t numero, const void* article) {
  if (!unique_) return true;
  nouveauRang_ = BorneInferieure(article, numero);
  return !cleExacte_;
}

void TIndexComparaison::ApresAjout(uint32_t numero) {
  if (unique_) {
    liste_.Inserer(nouveauRang_ - 1, numero);
    return;
  }
  if (enAttente_.empty() || enAttente_.back() < numero) enAttente_.push_back(numero);
  else enAttente_.insert(std::lower_bound(enAttente_.begin(), enAttente_.end(), numero), numero);
}

bool TIndexComparaison::PeutModifier(uint32_t numero, const void* ancien, const void* nouveau) {
  if (Comparer(ancien, nouveau) == 0) {
    nouveauRang_ = 0;
    return true;
  }
  if (unique_) {
    ancienRang_ = Localiser(ancien, numero);
    nouveauRang_ = BorneInferieure(nouveau, numero);
    return !cleExacte_;
  }
  // The list is ordered by the old key: find the record while it still reads so.
  nouveauRang_ = 1;
  ancienRang_ = std::binary_search(enAttente_.begin(), enAttente_.end(), numero) ? 0 : Localiser(ancien, numero);
  return true;
}

void TIndexComparaison::ApresModification(uint32_t numero) {
  if (nouveauRang_ == 0) return;
  if (unique_) {
    if (ancienRang_ == 0) return;
    uint32_t nouveau = nouveauRang_;
    if (ancienRang_ < nouveau) --nouveau;
    liste_.Deplacer(ancienRang_ - 1, nouveau - 1);
    return;
  }
  auto place = std::lower_bound(enAttente_.begin(), enAttente_.end(), numero);
  if (place != enAttente_.end() && *place == numero) return;
  enAttente_.insert(place, numero);
  if (ancienRang_ != 0) liste_.Supprimer(ancienRang_ - 1);
}

bool TIndexComparaison::AvantSuppression(uint32_t numero, const void* article) {
  // Placing what waits first keeps a run of deletions from searching the
  // waiting numbers one by one.
  Fusionner();
  ancienRang_ = Localiser(article, numero);
  return true;
}

void TIndexComparaison::ApresSuppression(uint32_t numero) {
  if (ancienRang_ != 0) liste_.Supprimer(ancienRang_ - 1);
  ancienRang_ = 0;
  auto place = std::lower_bound(enAttente_.begin(), enAttente_.end(), numero);
  if (place != enAttente_.end() && *place == numero) enAttente_.erase(place);
}

void TIndexComparaison::AssignerEtat(TIndexXi& copie) {
  auto& c = static_cast<TIndexComparaison&>(copie);
  liste_ = std::move(c.liste_);
  enAttente_ = std::move(c.enAttente_);
  c.enAttente_.clear();
}

void TIndexComparaison::CopierDans(TIndexComparaison& copie) const {
  copie.rangCache_ = rangCache_;
  copie.cleExacte_ = cleExacte_;
  copie.unique_ = unique_;
  copie.ancienRang_ = ancienRang_;
  copie.nouveauRang_ = nouveauRang_;
  copie.enAttente_ = enAttente_;
  copie.liste_ = liste_;
}

uint32_t TIndexComparaison::ArticleDeRang(uint32_t rang) {
  Fusionner();
  return rang >= 1 && rang <= liste_.Nombre() ? liste_[rang - 1] : 0;
}

uint32_t TIndexComparaison::RangArticle(uint32_t numero) {
  if (!xi_->Valide(numero)) return 0;
  Fusionner();
  if (rangCache_ >= 1 && rangCache_ <= liste_.Nombre() && liste_[rangCache_ - 1] == numero) return rangCache_;
  uint32_t rang = Localiser(Article(numero), numero);
  if (rang != 0) rangCache_ = rang;
  return rang;
}

uint32_t TIndexComparaison::RangCle(const void* article, uint32_t numero) {
  Fusionner();
  return BorneInferieure(article, numero);
}

void TIndexComparaison::Lister(TListeCardinal& liste) {
  Fusionner();
  liste.AssignArray(liste_.EnTableau());
}

void TIndexComparaison::Vider() {
  enAttente_.clear();
  liste_.Vider();
}

// ---------------------------------------------------------------------------
// Store

namespace {
constexpr int64_t OctetsParPas = 262144;
constexpr int64_t MaximumParDefaut = 1024;
}  // namespace

TXi::TXi(int32_t maximum, uint32_t tailleArticle, TypeRoutineCopie copie, TypeRoutineLiberation liberation)
    : taille_(tailleArticle), maximum_(maximum > 0 ? maximum : -1), copie_(copie), liberation_(liberation) {
  // At most 256 KiB per step, never less than one record, computed in 64 bits
  // so that a large record times a large maximum cannot wrap.
  const int64_t m = maximum_ > 0 ? maximum_ : MaximumParDefaut;
  const int64_t taille = std::max<int64_t>(taille_, 1);
  pas_ = uint32_t(std::max<int64_t>(1, std::min(taille * m, OctetsParPas) / taille));
  indexCreation_ = Nouveau<TIndexCreation>(this);
}

TXi::~TXi() {
  while (debutsEnAttente_ != 0 || etatSauve_ != nullptr) AnnulerTransaction();
  LibererSlots();
  LibererIndexes();
  Detruire(indexCreation_);
}

TXi* TXi::CreerVide() const { return Nouveau<TXi>(maximum_, taille_, copie_, liberation_); }

void TXi::LibererIndexes() noexcept {
  for (TIndexXi* index : indexes_) Detruire(index);
  indexes_.clear();
}

void TXi::CopierIndex(const TXi& autre) {
  LibererIndexes();
  for (TIndexXi* index : autre.indexes_) indexes_.push_back(index->Cloner(this));
}

TXi* TXi::Cloner() const {
  TXi* copie = CreerVide();
  copie->CopierIndex(*this);
  copie->nombre_ = nombre_;
  copie->libres_ = libres_;
  const uint32_t haut = PlusGrandNumero();
  if (haut != 0) {
    copie->Assurer(haut);
    if (etatSauve_ == nullptr && copie_ == nullptr) {
      std::memcpy(copie->slots_.donnees, slots_.donnees, size_t(haut) * taille_);
    } else {
      // Records read through the open levels, if any: the copy holds the
      // state as it reads now, with no transaction.
      for (uint32_t n = 1; n <= haut; ++n)
        if (Valide(n)) copie->CopierArticle(AdresseLecture(n), copie->Slot(n));
    }
  }
  return copie;
}

uint32_t TXi::NiveauxSauves() const noexcept {
  uint32_t niveaux = 0;
  for (const TXi* x = etatSauve_; x != nullptr; x = x->etatSauve_) ++niveaux;
  return niveaux;
}

void TXi::Assurer(uint32_t k) {
  if (k <= slots_.alloues) return;
  // Whole growth steps; the block grows by half its size at least, so that
  // filling a large table copies each record a bounded number of times.
  const uint64_t pas = pas_;
  auto enPas = [pas](uint64_t slots) { return (slots + pas - 1) / pas * pas; };
  const uint64_t besoin = enPas(k);
  uint64_t alloues = std::max(besoin, enPas(uint64_t(slots_.alloues) + slots_.alloues / 2));
  if (maximum_ > 0) alloues = std::max(besoin, std::min(alloues, enPas(uint64_t(maximum_))));
  alloues = std::min<uint64_t>(alloues, std::numeric_limits<uint32_t>::max());
  if (taille_ != 0 && alloues > std::numeric_limits<size_t>::max() / taille_) throw std::bad_alloc();
  const size_t avant = size_t(slots_.alloues) * taille_;
  const size_t apres = size_t(alloues) * taille_;
  void* donnees = std::realloc(slots_.donnees, std::max<size_t>(apres, 1));
  if (donnees == nullptr) throw std::bad_alloc();
  slots_.donnees = static_cast<uint8_t*>(donnees);
  std::memset(slots_.donnees + avant, 0, apres - avant);
  slots_.alloues = uint32_t(alloues);
}

void TXi::LibererSlots() noexcept {
  if (liberation_ != nullptr)
    for (uint32_t k = 1; k <= slots_.alloues; ++k) liberation_(Slot(k));
  std::free(slots_.donnees);
  slots_ = {};
}

void TXi::CopierArticle(const void* source, void* destination) const {
  if (source == destination) return;
  if (copie_ != nullptr) copie_(source, destination);
  else std::memcpy(destination, source, taille_);
}

void TXi::EffacerArticle(void* article) const {
  if (liberation_ != nullptr) liberation_(article);
  std::memset(article, 0, taille_);
}

uint8_t* TXi::AdresseEcriture(uint32_t numero) {
  if (etatSauve_ == nullptr) {
    Assurer(numero);
    return Slot(numero);
  }
  uint32_t k = numero < surcouche_.size() ? surcouche_[numero] : 0;
  if (k == 0) {
    if (numero >= surcouche_.size()) surcouche_.resize(size_t(numero) + 1);
    k = uint32_t(numerosSurcouche_.size()) + 1;
    Assurer(k);
    numerosSurcouche_.push_back(numero);
    surcouche_[numero] = k;
  }
  return Slot(k);
}

void TXi::EcrireArticle(uint32_t numero, const void* article) {
  // The source may lie in this store's own block, which the write may move.
  const auto source = reinterpret_cast<uintptr_t>(article);
  const auto debut = reinterpret_cast<uintptr_t>(slots_.donnees);
  if (slots_.donnees != nullptr && source >= debut && source < debut + size_t(slots_.alloues) * taille_) {
    const uintptr_t decalage = source - debut;
    uint8_t* destination = AdresseEcriture(numero);
    CopierArticle(slots_.donnees + decalage, destination);
    return;
  }
  CopierArticle(article, AdresseEcriture(numero));
}

void TXi::Materialiser() {
  // Everything that may fail comes before the store changes.
  TXi* etat = Nouveau<TXi>(maximum_, taille_, copie_, liberation_);
  try {
    etat->libres_ = libres_;
    etat->indexes_.reserve(indexes_.size());
    for (TIndexXi* index : indexes_) etat->indexes_.push_back(index->CopierEtat());
  } catch (...) {
    Detruire(etat);
    throw;
  }
  --debutsEnAttente_;
  etat->nombre_ = nombre_;
  etat->slots_ = std::exchange(slots_, TBloc{});
  etat->surcouche_ = std::move(surcouche_);
  etat->numerosSurcouche_ = std::move(numerosSurcouche_);
  surcouche_.clear();
  numerosSurcouche_.clear();
  etat->etatSauve_ = std::exchange(etatSauve_, etat);
  etat->debutsEnAttente_ = std::exchange(debutsEnAttente_, 0);
}

void TXi::ValiderTransaction() {
  if (debutsEnAttente_ != 0) {
    --debutsEnAttente_;
    return;
  }
  TXi* etat = etatSauve_;
  if (etat == nullptr) return;
  // The enclosing transaction keeps its own saved state.
  if (etat->debutsEnAttente_ != 0) etat->Materialiser();
  for (uint32_t k = 1; k <= numerosSurcouche_.size(); ++k) {
    uint32_t n = numerosSurcouche_[k - 1];
    if (Valide(n)) etat->CopierArticle(Slot(k), etat->AdresseEcriture(n));
  }
  LibererSlots();
  slots_ = std::exchange(etat->slots_, TBloc{});
  surcouche_ = std::move(etat->surcouche_);
  numerosSurcouche_ = std::move(etat->numerosSurcouche_);
  etatSauve_ = std::exchange(etat->etatSauve_, nullptr);
  Detruire(etat);
}

void TXi::AnnulerTransaction() {
  if (debutsEnAttente_ != 0) {
    --debutsEnAttente_;
    return;
  }
  TXi* etat = etatSauve_;
  if (etat == nullptr) return;
  for (size_t i = 0; i < indexes_.size() && i < etat->indexes_.size(); ++i)
    if (etat->indexes_[i] != nullptr) indexes_[i]->AssignerEtat(*etat->indexes_[i]);
  LibererSlots();
  nombre_ = etat->nombre_;
  libres_ = std::move(etat->libres_);
  slots_ = std::exchange(etat->slots_, TBloc{});
  surcouche_ = std::move(etat->surcouche_);
  numerosSurcouche_ = std::move(etat->numerosSurcouche_);
  etatSauve_ = std::exchange(etat->etatSauve_, nullptr);
  debutsEnAttente_ = std::exchange(etat->debutsEnAttente_, 0);
  Detruire(etat);
}

uint32_t TXi::Ajouter(const void* article) {
  indexRefus_ = nullptr;
  const bool reutilise = !libres_.EstVide();
  if ((maximum_ > 0 && nombre_ >= uint32_t(maximum_)) ||
      (!reutilise && nombre_ == std::numeric_limits<uint32_t>::max())) {
    DefinirCode(CodeXiPlein);
    return 0;
  }
  const uint32_t numero = reutilise ? libres_.Premier() : nombre_ + 1;
  for (TIndexXi* index : indexes_)
    if (!index->PeutAjouter(numero, article)) {
      DefinirCode(CodeXiAjoutRefuse, index);
      return 0;
    }
  if (debutsEnAttente_ != 0) Materialiser();
  EcrireArticle(numero, article);
  if (reutilise) libres_.Supprimer(0);
  ++nombre_;
  for (TIndexXi* index : indexes_) index->ApresAjout(numero);
  DefinirCode(CodeXiAjoute);
  return numero;
}

bool TXi::Modifier(uint32_t numero, const void* article) {
  indexRefus_ = nullptr;
  if (!Valide(numero)) {
    DefinirCode(CodeXiModificationInvalide);
    return false;
  }
  const uint8_t* ancien = AdresseLecture(numero);
  for (TIndexXi* index : indexes_)
    if (!index->PeutModifier(numero, ancien, article)) {
      DefinirCode(CodeXiModificationRefusee, index);
      return false;
    }
  if (debutsEnAttente_ != 0) Materialiser();
  EcrireArticle(numero, article);
  for (TIndexXi* index : indexes_) index->ApresModification(numero);
  DefinirCode(CodeXiReussi);
  return true;
}

bool TXi::Supprimer(uint32_t numero) {
  indexRefus_ = nullptr;
  if (!Valide(numero)) {
    DefinirCode(CodeXiSuppressionInvalide);
    return false;
  }
  if (debutsEnAttente_ != 0) Materialiser();
  const uint8_t* article = AdresseLecture(numero);
  for (TIndexXi* index : indexes_)
    if (!index->AvantSuppression(numero, article)) {
      DefinirCode(CodeXiReussi);
      return false;
    }
  const uint32_t haut = PlusGrandNumero();
  if (numero < haut) {
    libres_.Inserer(libres_.BorneInferieure(numero), numero);
  } else {
    // The highest number goes: the freed numbers above the next live one go
    // with it, so that numbering restarts right after the last live record.
    const uint32_t suivant = indexCreation_->ArticleDeRang(nombre_ - 1);
    while (!libres_.EstVide() && libres_.Dernier() > suivant) libres_.SupprimerDernier();
  }
  for (TIndexXi* index : indexes_) index->ApresSuppression(numero);
  --nombre_;
  DefinirCode(CodeXiReussi);
  return true;
}

}  // namespace vt
