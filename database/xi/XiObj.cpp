#include "database/xi/XiObj.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

uint32_t TIndexComparaison::CleEnLigne() const noexcept {
  // Keys kept beside the numbers must read as the record does: bytes only,
  // never handles that a copy routine looks after.
  const uint32_t largeur = LargeurCle();
  return largeur <= LargeurMaxCle && xi_ != nullptr && xi_->RoutineCopie() == nullptr ? largeur : 0;
}

void TIndexComparaison::PreparerListe() {
  if (liste_.EstVide()) liste_.DefinirLargeurCle(CleEnLigne());
}

void TIndexComparaison::OublierCles() {
  if (liste_.LargeurCle() == 0) return;
  const std::vector<uint32_t> numeros = liste_.EnTableau();
  liste_.Vider();
  liste_.DefinirLargeurCle(0);
  liste_.Construire(numeros, [](uint32_t, uint8_t*) {});
}

void TIndexComparaison::InsererEntree(uint32_t rang, uint32_t numero) {
  PreparerListe();
  uint8_t cle[LargeurMaxCle];
  if (liste_.LargeurCle() != 0) ExtraireCle(Article(numero), cle);
  liste_.Inserer(rang, numero, cle);
}

uint32_t TIndexComparaison::BorneInferieure(const void* cle, uint32_t numero) {
  const uint32_t nombre = liste_.Nombre();
  if (nombre == 0) {
    cleExacte_ = false;
    return 1;
  }
  uint8_t octets[LargeurMaxCle];
  const uint32_t largeur = liste_.LargeurCle();
  const bool enLigne = largeur != 0;
  if (enLigne) ExtraireCle(cle, octets);
  auto comparer = [&](uint32_t p, const uint8_t* k) {
    return enLigne ? ComparerClesListe(k, octets, largeur) : Comparer(Article(p), cle);
  };
  // Records often come in key order (a base being read): a key above the last
  // one goes at the end without a search.
  if (comparer(liste_.Dernier(), liste_.CleDerniere()) < 0) {
    cleExacte_ = false;
    return nombre + 1;
  }
  bool exacte = false;
  uint32_t rang = liste_.Partition([&](uint32_t p, const uint8_t* k) {
    int32_t c = comparer(p, k);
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

uint32_t TIndexComparaison::Place(const void* cle, uint32_t numero) const {
  uint8_t octets[LargeurMaxCle];
  const uint32_t largeur = liste_.LargeurCle();
  const bool enLigne = largeur != 0;
  if (enLigne) ExtraireCle(cle, octets);
  return liste_.Partition([&](uint32_t p, const uint8_t* k) {
    int32_t c = enLigne ? ComparerClesListe(k, octets, largeur) : Comparer(Article(p), cle);
    return c < 0 || (c == 0 && p < numero);
  });
}

uint32_t TIndexComparaison::Localiser(const void* cle, uint32_t numero) const {
  uint32_t rang = Place(cle, numero);
  return rang < liste_.Nombre() && liste_[rang] == numero ? rang + 1 : 0;
}

void TIndexComparaison::MettreEnAttente(uint32_t numero, uint8_t etat) {
  if (numero >= attente_.size()) attente_.resize(std::max<size_t>(size_t(numero) + 1, attente_.size() * 3 / 2));
  if (attente_[numero] == 0) {
    ++nombreEnAttente_;
    enAttente_.push_back(numero);
  }
  attente_[numero] = etat;
}

void TIndexComparaison::Trier(std::vector<uint32_t>& numeros) const {
  const uint32_t largeur = LargeurCle();
  if (largeur == 0 || numeros.size() < 64) {
    std::sort(numeros.begin(), numeros.end(), [this](uint32_t a, uint32_t b) {
      int32_t c = Comparer(Article(a), Article(b));
      return c < 0 || (c == 0 && a < b);
    });
    return;
  }
  // Many records: their keys are read once, in number order so that the
  // records are met in memory order, and the sort compares the copied keys.
  std::sort(numeros.begin(), numeros.end());
  std::vector<uint8_t> cles(numeros.size() * size_t(largeur));
  for (size_t i = 0; i < numeros.size(); ++i) ExtraireCle(Article(numeros[i]), cles.data() + i * largeur);
  std::vector<uint32_t> ordre(numeros.size());
  for (uint32_t i = 0; i < ordre.size(); ++i) ordre[i] = i;
  // Equal keys keep number order: the numbers were sorted first.
  std::stable_sort(ordre.begin(), ordre.end(), [&](uint32_t a, uint32_t b) {
    return ComparerClesListe(cles.data() + size_t(a) * largeur, cles.data() + size_t(b) * largeur, largeur) < 0;
  });
  std::vector<uint32_t> tries(numeros.size());
  for (size_t i = 0; i < ordre.size(); ++i) tries[i] = numeros[ordre[i]];
  numeros.swap(tries);
}

namespace {

// The numbers placed by a merge: after each creation a search merges the one
// record that waits, so the list's storage is kept by the thread between
// merges rather than allocated for each. A merge inside a merge (none is
// known) would only allocate its own.
thread_local std::vector<uint32_t> nouveauxLibres;

struct TNouveaux {
  std::vector<uint32_t> liste = std::exchange(nouveauxLibres, {});
  ~TNouveaux() {
    // A list grown by a large load goes back to the heap.
    if (liste.capacity() > 4096) return;
    liste.clear();
    nouveauxLibres = std::move(liste);
  }
};

}  // namespace

void TIndexComparaison::Fusionner() {
  if (!AFusionner()) {
    enAttente_.clear();
    return;
  }
  std::vector<uint32_t> anciens;
  if (listePerimee_) {
    // Drop the entries of re-keyed records while their marks still say so.
    anciens.reserve(liste_.Nombre());
    liste_.PourChaque([&](uint32_t p) {
      if (Attente(p) == 0) anciens.push_back(p);
    });
  }
  TNouveaux garde;
  std::vector<uint32_t>& nouveaux = garde.liste;
  nouveaux.clear();
  nouveaux.reserve(nombreEnAttente_);
  for (uint32_t v : enAttente_)
    if (v < attente_.size() && attente_[v] != 0) {
      attente_[v] = 0;
      nouveaux.push_back(v);
    }
  enAttente_.clear();
  nombreEnAttente_ = 0;
  Trier(nouveaux);
  auto avant = [this](uint32_t a, uint32_t b) {
    int32_t c = Comparer(Article(a), Article(b));
    return c < 0 || (c == 0 && a < b);
  };
  const bool perimee = std::exchange(listePerimee_, false);
  if (!perimee && uint64_t(nouveaux.size()) * 64 < liste_.Nombre()) {
    // A few: each goes to its place.
    for (uint32_t v : nouveaux) InsererEntree(Place(Article(v), v), v);
    return;
  }
  // Many: one merge, each new number's place searched from the previous one.
  if (!perimee) anciens = liste_.EnTableau();
  std::vector<uint32_t> fusion;
  fusion.reserve(anciens.size() + nouveaux.size());
  auto debut = anciens.begin();
  for (uint32_t v : nouveaux) {
    auto place = debut == anciens.end() ? debut
                                        : std::partition_point(debut, anciens.end(), [&](uint32_t p) { return avant(p, v); });
    fusion.insert(fusion.end(), debut, place);
    fusion.push_back(v);
    debut = place;
  }
  fusion.insert(fusion.end(), debut, anciens.end());
  liste_.Vider();
  PreparerListe();
  liste_.Construire(fusion, [this](uint32_t n, uint8_t* cle) { ExtraireCle(Article(n), cle); });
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
  if (unique_) InsererEntree(nouveauRang_ - 1, numero);
  else MettreEnAttente(numero, AttenteHorsListe);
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
  nouveauRang_ = 1;
  ancienRang_ = 0;
  // A record already aside, or a list already left stale: nothing to find.
  // Once many records wait, the whole list is rebuilt at the next read anyway,
  // so the old entry is left there rather than searched for.
  if (Attente(numero) != 0 || listePerimee_) return true;
  if (uint64_t(nombreEnAttente_ + 1) * 64 >= liste_.Nombre()) return true;
  // The list is ordered by the old key: find the record while it still reads so.
  ancienRang_ = Localiser(ancien, numero);
  return true;
}

void TIndexComparaison::ApresModification(uint32_t numero) {
  if (nouveauRang_ == 0) return;
  if (unique_) {
    if (ancienRang_ == 0) return;
    uint32_t nouveau = nouveauRang_;
    if (ancienRang_ < nouveau) --nouveau;
    // The entry goes with its new key bytes.
    liste_.Supprimer(ancienRang_ - 1);
    InsererEntree(nouveau - 1, numero);
    return;
  }
  if (Attente(numero) != 0) return;
  if (ancienRang_ != 0) {
    liste_.Supprimer(ancienRang_ - 1);
    MettreEnAttente(numero, AttenteHorsListe);
  } else {
    listePerimee_ = true;
    MettreEnAttente(numero, AttentePerimee);
  }
}

bool TIndexComparaison::AvantSuppression(uint32_t numero, const void* article) {
  ancienRang_ = 0;
  if (Attente(numero) == AttenteHorsListe) return true;
  if (listePerimee_) Fusionner();
  ancienRang_ = Localiser(article, numero);
  return true;
}

void TIndexComparaison::ApresSuppression(uint32_t numero) {
  if (ancienRang_ != 0) liste_.Supprimer(ancienRang_ - 1);
  ancienRang_ = 0;
  // Its entry among those aside is skipped when they are placed.
  if (Attente(numero) != 0) {
    attente_[numero] = 0;
    --nombreEnAttente_;
  }
}

void TIndexComparaison::CopierDans(TIndexComparaison& copie) const {
  copie.rangCache_ = rangCache_;
  copie.cleExacte_ = cleExacte_;
  copie.unique_ = unique_;
  copie.clesOctets_ = clesOctets_;
  copie.listePerimee_ = listePerimee_;
  copie.ancienRang_ = ancienRang_;
  copie.nouveauRang_ = nouveauRang_;
  copie.enAttente_ = enAttente_;
  copie.attente_ = attente_;
  copie.nombreEnAttente_ = nombreEnAttente_;
  copie.liste_ = liste_;
}

uint32_t TIndexComparaison::ArticleDeRang(uint32_t rang) {
  if (AFusionner()) Fusionner();
  const uint32_t nombre = liste_.Nombre();
  if (rang < 1 || rang > nombre) return 0;
  // A walk asks for one position after another, and its records lie anywhere
  // in the store: the record a few steps ahead is fetched now, so that its
  // memory has arrived when the walk gets there.
  constexpr uint32_t Avance = 16;
  if (rang == rangLu_ + 1 && rang + Avance <= nombre) {
    // Both ends: a record may straddle two cache lines.
    const uint8_t* article = Article(liste_[rang - 1 + Avance]);
    __builtin_prefetch(article);
    __builtin_prefetch(article + xi_->TailleArticle() - 1);
  }
  rangLu_ = rang;
  return liste_[rang - 1];
}

uint32_t TIndexComparaison::RangArticle(uint32_t numero) {
  if (!xi_->Valide(numero)) return 0;
  if (AFusionner()) Fusionner();
  if (rangCache_ >= 1 && rangCache_ <= liste_.Nombre() && liste_[rangCache_ - 1] == numero) return rangCache_;
  uint32_t rang = Localiser(Article(numero), numero);
  if (rang != 0) rangCache_ = rang;
  return rang;
}

uint32_t TIndexComparaison::RangCle(const void* article, uint32_t numero) {
  // Most searches find nothing waiting: no call for it.
  if (AFusionner()) Fusionner();
  return BorneInferieure(article, numero);
}

void TIndexComparaison::Lister(TListeCardinal& liste) {
  Fusionner();
  liste.AssignArray(liste_.EnTableau());
}

void TIndexComparaison::Vider() {
  enAttente_.clear();
  attente_.clear();
  nombreEnAttente_ = 0;
  listePerimee_ = false;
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
  while (EnTransaction()) AnnulerTransaction();
  LibererSlots();
  LibererIndexes();
  Detruire(indexCreation_);
}

TXi* TXi::CreerVide() const { return Nouveau<TXi>(maximum_, taille_, copie_, liberation_); }

void TXi::LibererIndexes() noexcept {
  for (TIndexXi* index : indexes_) Detruire(index);
  indexes_.clear();
  motsPrets_ = false;
}

void TXi::CopierIndex(const TXi& autre) {
  LibererIndexes();
  for (TIndexXi* index : autre.indexes_) indexes_.push_back(index->Cloner(this));
  motsPrets_ = false;
}

void TXi::PreparerMotsCles() {
  suivis_.clear();
  premierMot_ = finMots_ = 0;
  motCourt_ = false;
  // Words are numbered from the record's start, one bit each: an index whose
  // key reaches past the 64th word is shown every change.
  const uint32_t mots = std::min<uint32_t>(64, (taille_ + 7) / 8);
  uint64_t lus = 0;
  std::vector<TIndexComparaison::TPlageCle> plages;
  for (TIndexXi* index : indexes_) {
    TSuiviCle suivi{nullptr, 0};
    auto* comparaison = dynamic_cast<TIndexComparaison*>(index);
    plages.clear();
    bool connu = comparaison != nullptr && comparaison->PlagesCle(plages);
    for (size_t p = 0; connu && p < plages.size(); ++p) {
      const auto [decalage, longueur] = plages[p];
      if (longueur == 0) continue;
      const uint32_t dernier = uint32_t((uint64_t(decalage) + longueur - 1) / 8);
      connu = uint64_t(decalage) + longueur <= taille_ && dernier < mots;
      for (uint32_t mot = decalage / 8; connu && mot <= dernier; ++mot) suivi.mots |= uint64_t(1) << mot;
    }
    if (connu) {
      suivi.index = comparaison;
      lus |= suivi.mots;
    } else {
      suivi.mots = 0;
    }
    suivis_.push_back(suivi);
  }
  if (lus != 0) {
    // A short last word is compared on its own bytes.
    const uint32_t pleins = taille_ / 8;
    const uint32_t haut = 64 - uint32_t(std::countl_zero(lus));
    premierMot_ = uint32_t(std::countr_zero(lus));
    finMots_ = std::min(haut, pleins);
    motCourt_ = haut > pleins;
  }
  motsPrets_ = true;
}

uint64_t TXi::MotsChanges(const uint8_t* a, const uint8_t* b) const noexcept {
  if (a == b) return 0;
  // Every word from the first a key reads to the last, in one run: cheaper
  // than picking the key words out.
  uint64_t changes = 0;
  uint32_t mot = premierMot_;
#if defined(__SSE2__)
  // Two words at a time: a word is unchanged when both its halves are.
  for (; mot + 2 <= finMots_; mot += 2) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + size_t(mot) * 8));
    const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + size_t(mot) * 8));
    const __m128i moities = _mm_cmpeq_epi32(x, y);
    const __m128i mots = _mm_and_si128(moities, _mm_shuffle_epi32(moities, _MM_SHUFFLE(2, 3, 0, 1)));
    changes |= uint64_t(~_mm_movemask_pd(_mm_castsi128_pd(mots)) & 3) << mot;
  }
#endif
  for (; mot < finMots_; ++mot) {
    uint64_t x, y;
    std::memcpy(&x, a + size_t(mot) * 8, 8);
    std::memcpy(&y, b + size_t(mot) * 8, 8);
    changes |= uint64_t(x != y) << mot;
  }
  if (motCourt_) {
    const uint32_t debut = taille_ / 8 * 8;
    if (std::memcmp(a + debut, b + debut, taille_ - debut) != 0) changes |= uint64_t(1) << (taille_ / 8);
  }
  return changes;
}

TXi* TXi::Cloner() const {
  TXi* copie = CreerVide();
  copie->CopierIndex(*this);
  copie->nombre_ = nombre_;
  copie->libres_ = libres_;
  const uint32_t haut = PlusGrandNumero();
  if (haut != 0) {
    copie->Assurer(haut);
    // Records read in place: the copy holds the state as it reads now, with
    // no transaction.
    if (copie_ == nullptr) {
      std::memcpy(copie->slots_.donnees, slots_.donnees, size_t(haut) * taille_);
    } else {
      for (uint32_t n = 1; n <= haut; ++n)
        if (Valide(n)) copie->CopierArticle(AdresseLecture(n), copie->Slot(n));
    }
  }
  return copie;
}

uint32_t TXi::DebutsEnAttente() const noexcept {
  uint32_t n = 0;
  for (auto i = niveaux_.rbegin(); i != niveaux_.rend() && i->journal == journal_.size(); ++i) ++n;
  return n;
}

uint32_t TXi::NombreSurcouche() const noexcept {
  for (auto i = niveaux_.rbegin(); i != niveaux_.rend(); ++i)
    if (i->journal != journal_.size()) return uint32_t(journal_.size() - i->journal);
  return 0;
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
  // Records start on a cache line, so that a record no larger than one line
  // is read with one memory fetch.
  constexpr size_t Ligne = 64;
  const size_t decalage = size_t(slots_.donnees - slots_.bloc);
  void* bloc = std::realloc(slots_.bloc, apres + Ligne);
  if (bloc == nullptr) throw std::bad_alloc();
  auto* debut = static_cast<uint8_t*>(bloc);
  uint8_t* donnees = debut + (Ligne - reinterpret_cast<uintptr_t>(debut) % Ligne) % Ligne;
  // The block may have moved to another alignment: the records follow.
  if (donnees != debut + decalage) std::memmove(donnees, debut + decalage, avant);
  slots_.bloc = debut;
  slots_.donnees = donnees;
  std::memset(slots_.donnees + avant, 0, apres - avant);
  slots_.alloues = uint32_t(alloues);
}

void TXi::LibererSlots() noexcept {
  if (liberation_ != nullptr)
    for (uint32_t k = 1; k <= slots_.alloues; ++k) liberation_(Slot(k));
  std::free(slots_.bloc);
  slots_ = {};
}

void TXi::EffacerArticle(void* article) const {
  if (liberation_ != nullptr) liberation_(article);
  std::memset(article, 0, taille_);
}

void TXi::EcrireArticle(uint32_t numero, const void* article) {
  // The source may lie in this store's own block, which the write may move.
  const auto source = reinterpret_cast<uintptr_t>(article);
  const auto debut = reinterpret_cast<uintptr_t>(slots_.donnees);
  if (slots_.donnees != nullptr && source >= debut && source < debut + size_t(slots_.alloues) * taille_) {
    const uintptr_t decalage = source - debut;
    Assurer(numero);
    CopierArticle(slots_.donnees + decalage, Slot(numero));
    return;
  }
  Assurer(numero);
  CopierArticle(article, Slot(numero));
}

size_t TXi::Sauver(uint32_t numero) {
  const size_t decalage = sauves_.size();
  sauves_.resize(decalage + taille_);
  // A byte move: what the record holds goes with its bytes, and comes back
  // the same way on rollback.
  uint8_t* slot = Slot(numero);
  std::memcpy(Sauve(decalage), slot, taille_);
  std::memset(slot, 0, taille_);
  return decalage;
}

void TXi::PreparerJournal() {
  // Room for one more entry, so that logging a change done cannot fail.
  if (journal_.size() == journal_.capacity()) journal_.reserve(journal_.size() * 2 + 16);
}

void TXi::DebuterTransaction() {
  niveaux_.push_back({journal_.size(), sauves_.size(), libresRetires_.size()});
}

void TXi::OublierDepuis(size_t entree) noexcept {
  if (liberation_ == nullptr) return;
  for (size_t i = entree; i < journal_.size(); ++i)
    if (journal_[i].genre != TAnnulation::Ajout) liberation_(Sauve(journal_[i].sauve));
}

void TXi::ValiderTransaction() {
  if (!EnTransaction()) return;
  niveaux_.pop_back();
  // A nested level's entries now belong to its parent; the outermost level's
  // go, with what their saved records hold.
  if (EnTransaction()) return;
  OublierDepuis(0);
  journal_.clear();
  sauves_.clear();
  libresRetires_.clear();
}

void TXi::AnnulerTransaction() {
  if (!EnTransaction()) return;
  const TNiveau niveau = niveaux_.back();
  niveaux_.pop_back();
  while (journal_.size() > niveau.journal) {
    Defaire(journal_.back());
    journal_.pop_back();
  }
  sauves_.resize(niveau.sauves);
  libresRetires_.resize(niveau.libres);
}

void TXi::Defaire(const TAnnulation& a) {
  const uint32_t numero = a.numero;
  uint8_t* slot = Slot(numero);
  switch (a.genre) {
    case TAnnulation::Ajout:
      for (TIndexXi* index : indexes_) index->AvantSuppression(numero, slot);
      // The number was the first freed one, or the next after the highest.
      if (a.drapeau) libres_.Inserer(0, numero);
      --nombre_;
      for (TIndexXi* index : indexes_) index->ApresSuppression(numero);
      EffacerArticle(slot);
      break;
    case TAnnulation::Modification: {
      const uint8_t* ancien = Sauve(a.sauve);
      if (!motsPrets_) PreparerMotsCles();
      const uint64_t changes = MotsChanges(slot, ancien);
      for (size_t i = 0; i < indexes_.size(); ++i) {
        if (Concerne(i, changes)) indexes_[i]->PeutModifier(numero, slot, ancien);
        else suivis_[i].index->CleInchangee();
      }
      if (liberation_ != nullptr) liberation_(slot);
      std::memcpy(slot, ancien, taille_);
      for (size_t i = 0; i < indexes_.size(); ++i)
        if (Concerne(i, changes)) indexes_[i]->ApresModification(numero);
      break;
    }
    case TAnnulation::Suppression: {
      if (a.drapeau) {
        for (size_t i = a.libres; i < libresRetires_.size(); ++i) libres_.Ajouter(libresRetires_[i]);
        libresRetires_.resize(a.libres);
      } else {
        libres_.Supprimer(libres_.BorneInferieure(numero));
      }
      ++nombre_;
      if (liberation_ != nullptr) liberation_(slot);
      std::memcpy(slot, Sauve(a.sauve), taille_);
      for (TIndexXi* index : indexes_) {
        index->PeutAjouter(numero, slot);
        index->ApresAjout(numero);
      }
      break;
    }
  }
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
  // Everything that may fail comes before the store changes.
  if (EnTransaction()) PreparerJournal();
  EcrireArticle(numero, article);
  if (reutilise) libres_.Supprimer(0);
  ++nombre_;
  if (EnTransaction()) journal_.push_back({TAnnulation::Ajout, reutilise, numero, 0, 0});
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
  // Most changes leave most keys alone (a course's state, its stamp): the
  // indexes whose key words did not change are not asked.
  if (!motsPrets_) PreparerMotsCles();
  const uint64_t changes = MotsChanges(ancien, static_cast<const uint8_t*>(article));
  for (size_t i = 0; i < indexes_.size(); ++i) {
    if (!Concerne(i, changes)) {
      suivis_[i].index->CleInchangee();
      continue;
    }
    if (!indexes_[i]->PeutModifier(numero, ancien, article)) {
      DefinirCode(CodeXiModificationRefusee, indexes_[i]);
      return false;
    }
  }
  if (!EnTransaction()) {
    EcrireArticle(numero, article);
  } else {
    PreparerJournal();
    size_t sauve;
    if (article == ancien) {
      // Written onto itself: the record stays, a copy is kept for rollback.
      sauve = sauves_.size();
      sauves_.resize(sauve + taille_);
      CopierArticle(ancien, Sauve(sauve));
    } else {
      sauve = Sauver(numero);
      try {
        EcrireArticle(numero, article);
      } catch (...) {
        std::memcpy(Slot(numero), Sauve(sauve), taille_);
        sauves_.resize(sauve);
        throw;
      }
    }
    journal_.push_back({TAnnulation::Modification, false, numero, sauve, 0});
  }
  for (size_t i = 0; i < indexes_.size(); ++i)
    if (Concerne(i, changes)) indexes_[i]->ApresModification(numero);
  DefinirCode(CodeXiReussi);
  return true;
}

bool TXi::Supprimer(uint32_t numero) {
  indexRefus_ = nullptr;
  if (!Valide(numero)) {
    DefinirCode(CodeXiSuppressionInvalide);
    return false;
  }
  const uint8_t* article = AdresseLecture(numero);
  for (TIndexXi* index : indexes_)
    if (!index->AvantSuppression(numero, article)) {
      DefinirCode(CodeXiReussi);
      return false;
    }
  const bool transaction = EnTransaction();
  size_t sauve = 0;
  if (transaction) {
    PreparerJournal();
    // The indexes have read the record: its bytes can go aside.
    sauve = Sauver(numero);
  }
  const uint32_t haut = PlusGrandNumero();
  const size_t retires = libresRetires_.size();
  if (numero < haut) {
    libres_.Inserer(libres_.BorneInferieure(numero), numero);
  } else {
    // The highest number goes: the freed numbers above the next live one go
    // with it, so that numbering restarts right after the last live record.
    const uint32_t suivant = indexCreation_->ArticleDeRang(nombre_ - 1);
    while (!libres_.EstVide() && libres_.Dernier() > suivant) {
      if (transaction) libresRetires_.push_back(libres_.Dernier());
      libres_.SupprimerDernier();
    }
    std::reverse(libresRetires_.begin() + std::ptrdiff_t(retires), libresRetires_.end());
  }
  for (TIndexXi* index : indexes_) index->ApresSuppression(numero);
  --nombre_;
  if (transaction) journal_.push_back({TAnnulation::Suppression, numero >= haut, numero, sauve, retires});
  DefinirCode(CodeXiReussi);
  return true;
}

}  // namespace vt
