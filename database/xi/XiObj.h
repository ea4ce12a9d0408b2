#pragma once
// TXi: the in-memory record store of one table. Records have a fixed size and
// are numbered from 1; freed numbers are reused, smallest first. Secondary
// indexes follow every change, and nested transactions save the store's state
// lazily: a transaction costs one counter until its first change, and then
// copies only the records it writes (copy on write, one overlay per level).
//
// The store never raises on a refused change: Ajouter, Modifier and Supprimer
// answer their outcome and leave a result code (CodeXi...) in
// DernierCode(); after a refusal by an index, IndexRefus() names it.
//
// Records are moved as bytes when the store grows and an all-zero record is
// the empty record. Records that hold managed values give a copy routine and a
// clear routine at creation, and must keep those values where a byte move
// does not break them (handles, not self-referencing objects).

#include <cstdint>
#include <vector>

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
  // A new index of the same class holding a copy of this index's lists only
  // (nullptr for an index that holds none).
  virtual TIndexXi* CopierEtat() const = 0;
  // Takes back the lists of a copy made by CopierEtat, leaving it empty.
  virtual void AssignerEtat(TIndexXi& copie) = 0;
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
  TIndexXi* CopierEtat() const override { return nullptr; }
  void AssignerEtat(TIndexXi&) override {}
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
// aside and places them all at the next read, so that loading many records
// costs one sort rather than one placed insertion each.
class TIndexComparaison : public TIndexXi {
  VT_CLASSE(TIndexComparaison, TIndexXi)
 public:
  TIndexComparaison(TXi* xi, bool unique) noexcept : TIndexXi(xi), unique_(unique) {}

  bool Unique() const noexcept { return unique_; }
  // Set by the last lower-bound search when it met an equal key.
  bool CleExacte() const noexcept { return cleExacte_; }
  uint32_t NombreEnAttente() const noexcept { return uint32_t(enAttente_.size()); }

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
  TIndexXi* CopierEtat() const override { return Cloner(nullptr); }
  void AssignerEtat(TIndexXi& copie) override;
  uint32_t ArticleDeRang(uint32_t rang) override;
  uint32_t RangArticle(uint32_t numero) override;
  uint32_t RangCle(const void* article, uint32_t numero) override;
  void Lister(TListeCardinal& liste) override;
  void Vider() override;

 protected:
  // Copies this index's state into a new index of the concrete class.
  void CopierDans(TIndexComparaison& copie) const;
  // Places the records kept aside.
  void Fusionner();
  const uint8_t* Article(uint32_t numero) const;

  bool cleExacte_ = false;
  bool unique_;
  uint32_t ancienRang_ = 0;
  // Unique: where the change goes. Non-unique: 1 when the key changed, else 0.
  uint32_t nouveauRang_ = 0;
  std::vector<uint32_t> enAttente_;  // increasing record numbers, not in the list
  TSuiteNumeros liste_;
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
  virtual void DebuterTransaction() { ++debutsEnAttente_; }
  virtual void ValiderTransaction();
  virtual void AnnulerTransaction();
  virtual bool Supprimer(uint32_t numero);
  virtual bool Modifier(uint32_t numero, const void* article);
  // The new record number, 0 on refusal.
  virtual uint32_t Ajouter(const void* article);

  // Takes ownership of an index; indexes are added before the first record.
  void AjouterIndex(TIndexXi* index) { indexes_.push_back(index); }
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
  // Transactions begun and not yet materialised, and materialised levels.
  uint32_t DebutsEnAttente() const noexcept { return debutsEnAttente_; }
  uint32_t NiveauxSauves() const noexcept;
  // Records written since the innermost materialised transaction began.
  uint32_t NombreSurcouche() const noexcept { return uint32_t(numerosSurcouche_.size()); }
  TypeRoutineCopie RoutineCopie() const noexcept { return copie_; }
  TypeRoutineLiberation RoutineLiberation() const noexcept { return liberation_; }

  bool Valide(uint32_t numero) const noexcept {
    return numero != 0 && numero <= PlusGrandNumero() && (libres_.EstVide() || !libres_.Contient(numero));
  }
  // Where record numero (valid) reads.
  const uint8_t* AdresseLecture(uint32_t numero) const noexcept {
    const TXi* x = this;
    while (x->etatSauve_) {
      if (numero < x->surcouche_.size() && x->surcouche_[numero]) return x->Slot(x->surcouche_[numero]);
      x = x->etatSauve_;
    }
    return x->Slot(numero);
  }
  // Where record numero is written; inside a transaction, its overlay slot,
  // made on the first write.
  uint8_t* AdresseEcriture(uint32_t numero);
  // Copies a record (copy routine, else bytes).
  void CopierArticle(const void* source, void* destination) const;
  // Releases a record (clear routine) and zero-fills it.
  void EffacerArticle(void* article) const;

 protected:
  // A store of the same class and settings, empty.
  virtual TXi* CreerVide() const;

 private:
  struct TBloc {
    uint8_t* donnees = nullptr;
    uint32_t alloues = 0;
  };

  uint8_t* Slot(uint32_t k) const noexcept { return slots_.donnees + size_t(k - 1) * taille_; }
  // Grows the slot block so that it holds slot k.
  void Assurer(uint32_t k);
  void EcrireArticle(uint32_t numero, const void* article);
  void LibererSlots() noexcept;
  void LibererIndexes() noexcept;
  void Materialiser();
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
  uint32_t debutsEnAttente_ = 0;
  TXi* etatSauve_ = nullptr;
  // While a saved state exists: the overlay slot of each record number written
  // in this level (0 for none), and the record number of each overlay slot.
  std::vector<uint32_t> surcouche_;
  std::vector<uint32_t> numerosSurcouche_;
  TypeRoutineCopie copie_;
  TypeRoutineLiberation liberation_;
  int32_t codeResultat_ = 0;
};

}  // namespace vt
