#pragma once
// TXi: the in-memory record store of one table. Records have a fixed size and
// are numbered from 1; freed numbers are reused, smallest first. Secondary
// indexes follow every change. Records always read in place; a transaction
// level keeps an undo entry for each change made in it (the record's former
// bytes, moved aside), so that beginning, committing and rolling back cost what
// the level changed, whatever the size of the table, and a read costs the same
// at any depth. The solver nests a level for each trial and rolls most of them
// back: nothing may grow with the table there.
//
// The store never raises on a refused change: Ajouter, Modifier and Supprimer
// answer their outcome and leave a result code (CodeXi...) in
// DernierCode(); after a refusal by an index, IndexRefus() names it.
//
// Records are moved as bytes when the store grows and an all-zero record is
// the empty record. Records that hold managed values give a copy routine and a
// clear routine at creation, and must keep those values where a byte move
// does not break them (handles, not self-referencing objects).

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "database/xi/SuiteCles.h"
#include "database/xi/SuiteNumeros.h"
#include "foundation/object/Classe.h"
#include "foundation/values/Liste.h"

namespace vt {

// Result codes of the last insertion, modification or deletion.
inline constexpr int32_t CodeXiAjoute = 1;
inline constexpr int32_t CodeXiReussi = 0;  // modified or deleted
inline constexpr int32_t CodeXiPlein = -1;  // the live count equals the maximum
inline constexpr int32_t CodeXiAjoutRefuse = -2;  // an index refused the insertion
inline constexpr int32_t CodeXiSuppressionInvalide = -3;  // deleting a number that is not in use
inline constexpr int32_t CodeXiModificationInvalide = -4;  // modifying a number that is not in use
inline constexpr int32_t CodeXiModificationRefusee = -5;  // an index refused the modification

class TXi;

// Two keys of the given width (a multiple of 8) as unsigned bytes in order,
// one 8-byte word at a time.
inline int32_t ComparerMotsCles(const uint8_t* a, const uint8_t* b, uint32_t largeur) noexcept {
  static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");
  for (uint32_t i = 0; i < largeur; i += 8) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) return __builtin_bswap64(x) < __builtin_bswap64(y) ? -1 : 1;
  }
  return 0;
}

// The abstract index of a store. Positions are 1-based; 0 means none.
class TIndexXi : public TObject {
  VT_CLASSE(TIndexXi, TObject)
 public:
  explicit TIndexXi(TXi* xi) noexcept : xi_(xi) {}
  TIndexXi(const TIndexXi&) = delete;
  TIndexXi& operator=(const TIndexXi&) = delete;

  TXi* Xi() const noexcept { return xi_; }
  // A hint: the last position found.
  uint32_t RangCache() const noexcept { return rangCache_; }
  void DefinirRangCache(uint32_t rang) noexcept { rangCache_ = rang; }

  // Debugging check of the index order: true when it holds.
  virtual bool Verifier() { return true; }
  virtual int32_t Numero() const noexcept { return 0; }
  virtual bool PeutAjouter(uint32_t numero, const void* article) { return true; }
  virtual void ApresAjout(uint32_t numero) {}
  virtual bool PeutModifier(uint32_t numero, const void* ancien, const void* nouveau) { return true; }
  virtual void ApresModification(uint32_t numero) {}
  virtual bool AvantSuppression(uint32_t numero, const void* article) { return true; }
  virtual void ApresSuppression(uint32_t numero) {}
  // Negative, 0 or positive.
  virtual int32_t Comparer(const void* a, const void* b) const = 0;
  // A full copy of this index bound to another store.
  virtual TIndexXi* Cloner(TXi* xi) const = 0;
  virtual uint32_t ArticleDeRang(uint32_t rang) = 0;
  virtual uint32_t RangArticle(uint32_t numero) = 0;
  // Lower-bound position of a key: the first record not below (article, numero).
  virtual uint32_t RangCle(const void* article, uint32_t numero) = 0;
  // Every record number in index order.
  virtual void Lister(TListeCardinal& liste) = 0;
  virtual void Vider() = 0;

 protected:
  TXi* xi_;
  uint32_t rangCache_ = 0;
};

// The creation order: record numbers in increasing order, computed from the
// store's freed numbers; it holds no list.
class TIndexCreation : public TIndexXi {
  VT_CLASSE(TIndexCreation, TIndexXi)
 public:
  using TIndexXi::TIndexXi;
  int32_t Comparer(const void*, const void*) const override { return 0; }
  TIndexXi* Cloner(TXi* xi) const override;
  uint32_t ArticleDeRang(uint32_t rang) override;
  uint32_t RangArticle(uint32_t numero) override;
  uint32_t RangCle(const void*, uint32_t numero) override { return RangArticle(numero); }
  void Lister(TListeCardinal& liste) override;
  void Vider() override {}
};

// An index sorted by a comparison of records, ties broken by record number.
// A unique index refuses a second record with an equal key and places every
// change at once; a non-unique index keeps inserted and re-keyed records
// aside, unsorted, and places them all at the next read, so that loading or
// re-keying many records costs one sort rather than one placed insertion each.
// Once the records kept aside are many, a re-keyed record's old entry is left
// in the list and dropped by that same pass.
class TIndexComparaison : public TIndexXi {
  VT_CLASSE(TIndexComparaison, TIndexXi)
 public:
  TIndexComparaison(TXi* xi, bool unique) noexcept : TIndexXi(xi), unique_(unique) {}

  bool Unique() const noexcept { return unique_; }
  // Set by the last lower-bound search when it met an equal key.
  bool CleExacte() const noexcept { return cleExacte_; }
  uint32_t NombreEnAttente() const noexcept { return nombreEnAttente_; }

  // Indexes whose key is a fixed run of bytes taken from the record answer
  // its width, extract it and compare two extracted keys the way Comparer
  // compares the records; 0 means records are compared in place.
  virtual uint32_t LargeurCle() const noexcept { return 0; }
  virtual void ExtraireCle(const void* article, uint8_t* cle) const {}
  virtual int32_t ComparerCles(const uint8_t* a, const uint8_t* b) const { return 0; }

  // A run of record bytes, [decalage, decalage + longueur).
  struct TPlageCle {
    uint32_t decalage, longueur;
  };
  // The runs of record bytes Comparer reads, when it reads no other and
  // finds two records equal whenever those bytes are: the store then leaves
  // this index out of a change that touches none of them, as the key cannot
  // have moved (see CleInchangee). False when that cannot be told; an index
  // that answers true must have nothing else to do on a change.
  virtual bool PlagesCle(std::vector<TPlageCle>& plages) const { return false; }
  // A change the store found to leave every byte of the key alone: what
  // PeutModifier notes for an equal key, after which ApresModification has
  // nothing to do.
  void CleInchangee() noexcept { nouveauRang_ = 0; }

  // Lower-bound position of (article, numero); numero 0 lands on the first
  // record of an equal key.
  uint32_t BorneInferieure(const void* article, uint32_t numero);
  // Position of record numero holding article, 0 when it is not in the list.
  uint32_t Localiser(const void* article, uint32_t numero) const;

  bool Verifier() override;
  bool PeutAjouter(uint32_t numero, const void* article) override;
  void ApresAjout(uint32_t numero) override;
  bool PeutModifier(uint32_t numero, const void* ancien, const void* nouveau) override;
  void ApresModification(uint32_t numero) override;
  bool AvantSuppression(uint32_t numero, const void* article) override;
  void ApresSuppression(uint32_t numero) override;
  uint32_t ArticleDeRang(uint32_t rang) override;
  uint32_t RangArticle(uint32_t numero) override;
  uint32_t RangCle(const void* article, uint32_t numero) override;
  void Lister(TListeCardinal& liste) override;
  void Vider() override;

 protected:
  // Copies this index's state into a new index of the concrete class.
  void CopierDans(TIndexComparaison& copie) const;
  // Key bytes of at most this width are kept beside the numbers.
  static constexpr uint32_t LargeurMaxCle = 64;
  // The key width the list keeps beside its numbers: LargeurCle() when the
  // records are plain bytes and the key is not too wide, else 0.
  uint32_t CleEnLigne() const noexcept;
  // Fixes the list's key width while it is empty.
  void PreparerListe();
  // The key layout changed under a list that holds entries: they keep their
  // numbers only.
  void OublierCles();
  void InsererEntree(uint32_t rang, uint32_t numero);
  // Lower bound of (cle, numero) in the list.
  uint32_t Place(const void* cle, uint32_t numero) const;
  // Whether records wait to be placed, or the list holds stale entries.
  bool AFusionner() const noexcept { return nombreEnAttente_ != 0 || listePerimee_ || !enAttente_.empty(); }
  // Places the records kept aside.
  void Fusionner();
  // Sorts record numbers by key, then number.
  void Trier(std::vector<uint32_t>& numeros) const;
  const uint8_t* Article(uint32_t numero) const;
  uint8_t Attente(uint32_t numero) const noexcept { return numero < attente_.size() ? attente_[numero] : 0; }
  void MettreEnAttente(uint32_t numero, uint8_t etat);
  // Two extracted keys of the list, compared without a call when they
  // compare as bytes.
  int32_t ComparerClesListe(const uint8_t* a, const uint8_t* b, uint32_t largeur) const {
    return clesOctets_ ? ComparerMotsCles(a, b, largeur) : ComparerCles(a, b);
  }

  // Kept aside: not in the list; or with its old entry still in the list.
  static constexpr uint8_t AttenteHorsListe = 1;
  static constexpr uint8_t AttentePerimee = 2;

  bool cleExacte_ = false;
  bool unique_;
  // Set by the concrete index: whether extracted keys compare as their
  // bytes, unsigned, in 8-byte words (ComparerMotsCles), the width a
  // multiple of 8.
  bool clesOctets_ = false;
  // The list holds entries of re-keyed records (AttentePerimee): it must not
  // be searched before the next placement.
  bool listePerimee_ = false;
  uint32_t ancienRang_ = 0;
  uint32_t rangLu_ = 0;  // the last position read, to tell a walk
  // Unique: where the change goes. Non-unique: 1 when the key changed, else 0.
  uint32_t nouveauRang_ = 0;
  // Non-unique: the records kept aside, in the order they came, with repeats
  // and numbers since placed or deleted (attente_ tells which still wait).
  std::vector<uint32_t> enAttente_;
  std::vector<uint8_t> attente_;  // by record number: 0 or an Attente... state
  uint32_t nombreEnAttente_ = 0;
  TSuiteCles liste_;
};

class TXi : public TObject {
  VT_CLASSE(TXi, TObject)
 public:
  // Copies one record onto another, taking care of managed values.
  using TypeRoutineCopie = void (*)(const void* source, void* destination);
  // Releases what one record holds.
  using TypeRoutineLiberation = void (*)(void* article);
  using TIndexes = std::vector<TIndexXi*>;

  // A maximum of 0 or below means none.
  TXi(int32_t maximum, uint32_t tailleArticle, TypeRoutineCopie copie = nullptr,
      TypeRoutineLiberation liberation = nullptr);
  TXi(const TXi&) = delete;
  TXi& operator=(const TXi&) = delete;
  // Rolls back every open transaction, then releases every record.
  ~TXi() override;

  // Replaces the indexes with copies of the other store's, bound to this one.
  virtual void CopierIndex(const TXi& autre);
  // A new store of the same class with this store's records and indexes as
  // they read now, and no transaction.
  virtual TXi* Cloner() const;
  virtual void DebuterTransaction();
  virtual void ValiderTransaction();
  virtual void AnnulerTransaction();
  virtual bool Supprimer(uint32_t numero);
  virtual bool Modifier(uint32_t numero, const void* article);
  // The new record number, 0 on refusal.
  virtual uint32_t Ajouter(const void* article);

  // Takes ownership of an index; indexes are added before the first record.
  void AjouterIndex(TIndexXi* index) {
    indexes_.push_back(index);
    motsPrets_ = false;
  }
  // An index's key changed its fields: the words keys read are found again
  // at the next change.
  void OublierMotsCles() noexcept { motsPrets_ = false; }
  const TIndexes& Indexes() const noexcept { return indexes_; }
  TIndexCreation& IndexCreation() const noexcept { return *indexCreation_; }
  TIndexXi* IndexRefus() const noexcept { return indexRefus_; }
  int32_t DernierCode() const noexcept { return codeResultat_; }

  uint32_t TailleArticle() const noexcept { return taille_; }
  int32_t Maximum() const noexcept { return maximum_; }
  uint32_t Nombre() const noexcept { return nombre_; }
  uint32_t PasCroissance() const noexcept { return pas_; }
  uint32_t SlotsAlloues() const noexcept { return slots_.alloues; }
  const TSuiteNumeros& Libres() const noexcept { return libres_; }
  // The highest number in use.
  uint32_t PlusGrandNumero() const noexcept { return nombre_ + libres_.Nombre(); }
  // Open transactions that have changed nothing yet, and those begun before
  // the last change.
  uint32_t DebutsEnAttente() const noexcept;
  uint32_t NiveauxSauves() const noexcept { return uint32_t(niveaux_.size()) - DebutsEnAttente(); }
  // Changes kept for rollback since the innermost transaction that changed
  // something began.
  uint32_t NombreSurcouche() const noexcept;
  TypeRoutineCopie RoutineCopie() const noexcept { return copie_; }
  TypeRoutineLiberation RoutineLiberation() const noexcept { return liberation_; }

  bool Valide(uint32_t numero) const noexcept {
    return numero != 0 && numero <= PlusGrandNumero() && (libres_.EstVide() || !libres_.Contient(numero));
  }
  // Where record numero (valid) reads.
  const uint8_t* AdresseLecture(uint32_t numero) const noexcept { return Slot(numero); }
  // Copies a record (copy routine, else bytes).
  void CopierArticle(const void* source, void* destination) const {
    if (source == destination) return;
    if (copie_ != nullptr) copie_(source, destination);
    else std::memcpy(destination, source, taille_);
  }
  // Releases a record (clear routine) and zero-fills it.
  void EffacerArticle(void* article) const;

 protected:
  // A store of the same class and settings, empty.
  virtual TXi* CreerVide() const;

 private:
  struct TBloc {
    uint8_t* bloc = nullptr;     // as allocated
    uint8_t* donnees = nullptr;  // the first record, on a cache line
    uint32_t alloues = 0;
  };
  // One change made inside a transaction, with what undoing it needs.
  struct TAnnulation {
    enum : uint8_t { Ajout, Modification, Suppression } genre;
    // Ajout: the number was a freed one. Suppression: it was the highest, and
    // the freed numbers above the next live one went with it.
    bool drapeau;
    uint32_t numero;
    size_t sauve;    // offset of the former record among the saved bytes
    size_t libres;   // Suppression of the highest: first trimmed number
  };

  uint8_t* Slot(uint32_t k) const noexcept { return slots_.donnees + size_t(k - 1) * taille_; }
  // Grows the slot block so that it holds slot k.
  void Assurer(uint32_t k);
  void EcrireArticle(uint32_t numero, const void* article);
  void LibererSlots() noexcept;
  void LibererIndexes() noexcept;
  bool EnTransaction() const noexcept { return !niveaux_.empty(); }
  void PreparerJournal();
  // Moves record numero's bytes aside for rollback, leaving its slot empty;
  // answers their offset among the saved bytes.
  size_t Sauver(uint32_t numero);
  uint8_t* Sauve(size_t decalage) noexcept { return sauves_.data() + decalage; }
  // Undoes one change.
  void Defaire(const TAnnulation& annulation);
  // Releases what the saved records of the entries from the given one hold.
  void OublierDepuis(size_t entree) noexcept;
  // Each index that tells which bytes its key reads, with the record's
  // 8-byte words holding them (bit k: bytes 8k to 8k + 7).
  struct TSuiviCle {
    TIndexComparaison* index;  // nullptr: shown every change
    uint64_t mots;
  };
  void PreparerMotsCles();
  // The words that differ between two records, as bits, among those from
  // the first any key reads to the last.
  uint64_t MotsChanges(const uint8_t* a, const uint8_t* b) const noexcept;
  // Whether index i is shown a change of these words.
  bool Concerne(size_t i, uint64_t changes) const noexcept {
    return suivis_[i].index == nullptr || (suivis_[i].mots & changes) != 0;
  }
  void DefinirCode(int32_t code, TIndexXi* refus = nullptr) noexcept {
    codeResultat_ = code;
    indexRefus_ = refus;
  }

  uint32_t taille_;
  TBloc slots_;
  int32_t maximum_;
  uint32_t nombre_ = 0;
  uint32_t pas_;
  TIndexes indexes_;
  TIndexCreation* indexCreation_;
  TIndexXi* indexRefus_ = nullptr;
  TSuiteNumeros libres_;  // increasing
  // Where each open transaction began: lengths of the undo journal, of the
  // saved bytes and of the saved freed numbers. Committing a nested level
  // hands its entries to its parent by dropping its mark.
  struct TNiveau {
    size_t journal, sauves, libres;
  };
  std::vector<TNiveau> niveaux_;
  std::vector<TAnnulation> journal_;
  std::vector<uint8_t> sauves_;          // records moved aside, each at the store's record size
  std::vector<uint32_t> libresRetires_;  // freed numbers trimmed by deleting the highest number
  TypeRoutineCopie copie_;
  TypeRoutineLiberation liberation_;
  int32_t codeResultat_ = 0;
  bool motsPrets_ = false;
  std::vector<TSuiviCle> suivis_;  // beside indexes_
  uint32_t premierMot_ = 0, finMots_ = 0;  // the whole words compared
  bool motCourt_ = false;  // and the short last word
};

}  // namespace vt
