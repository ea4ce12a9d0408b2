#pragma once
// The cursor routines through which every table reads and writes its records.
//
// A table's handle is the address of its current-record buffer: table code
// keeps a typed pointer to its record layout that is at the same time the
// handle, reads fields of the current record through it, moves with XiPremier
// and XiSuivant, searches with XiChercher and writes back with XiModifier. The
// cursor object (TOldXi) sits just before the buffer, so the routines find it
// from the handle alone.
//
// XiStatut is the thread's status word. After a read or a move it is 1 when a
// record was loaded whose key on the index in use equals the key the buffer
// held before (always 1 without an index, as after XiLire), 2 when a record
// with another key was loaded (the next greater key after a search), 0 when
// none was. After a change it holds the store's result code (CodeXi...).
// Walks go on while it is above 0.
//
// Index numbers: 0 is the creation order, 1 .. N the field indexes declared
// for the handle. An undeclared index number reads as an empty index.

#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "database/xi/XiObj.h"
#include "foundation/text/ComparaisonsCles.h"
#include "foundation/values/Liste.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

extern thread_local constinit int32_t XiStatut;

// An index sorted on a list of fields of the record, each compared by its own
// key comparison in declaration order.
class TIndexComparaisonChamps : public TIndexComparaison {
  VT_CLASSE(TIndexComparaisonChamps, TIndexComparaison)
 public:
  struct TypeChamp {
    TFonctionComparaisonCle comparer = nullptr;
    uint32_t decalage = 0;  // offset of the field in the record
    uint32_t longueur = 0;  // in bytes
  };

  TIndexComparaisonChamps(TXi* xi, int32_t numero, uint32_t nombreChamps, bool unique)
      : TIndexComparaison(xi, unique), numero_(numero), champs_(nombreChamps) {}

  int32_t Numero() const noexcept override { return numero_; }
  uint32_t NombreChamps() const noexcept { return uint32_t(champs_.size()); }
  const TypeChamp& Champ(uint32_t numeroChamp) const { return champs_.at(numeroChamp - 1); }
  // Field numbers count from 1.
  void DefinirChamp(uint32_t numeroChamp, TFonctionComparaisonCle comparer, uint32_t decalage, uint32_t longueur);

  int32_t Comparer(const void* a, const void* b) const override {
    const auto* pa = static_cast<const uint8_t*>(a);
    const auto* pb = static_cast<const uint8_t*>(b);
    for (const TypeChamp& champ : champs_) {
      if (champ.comparer == nullptr) continue;
      int32_t c = champ.comparer(pa + champ.decalage, pb + champ.decalage, champ.longueur);
      if (c != 0) return c;
    }
    return 0;
  }
  // The key is the compared fields' bytes, one after the other. When every
  // field's comparison is an order of fixed bytes (numbers, raw bytes, either
  // way), each field is written so that the key's bytes read in that order
  // directly, padded with zeros to whole 8-byte words: a search then compares
  // words, with no call per field.
  uint32_t LargeurCle() const noexcept override { return largeurCle_; }
  void ExtraireCle(const void* article, uint8_t* cle) const override;
  int32_t ComparerCles(const uint8_t* a, const uint8_t* b) const override {
    if (clesOctets_) return ComparerMotsCles(a, b, largeurCle_);
    for (const TypeChampCle& champ : champsCle_)
      if (int32_t c = champ.comparer(a + champ.position, b + champ.position, champ.longueur); c != 0) return c;
    return 0;
  }
  // The fields whose comparison is known to read only its own bytes (and
  // numbers' full width); any other field makes the index shown every change.
  bool PlagesCle(std::vector<TPlageCle>& plages) const override;
  TIndexXi* Cloner(TXi* xi) const override;

 private:
  // How a field's bytes are written into a key that compares as bytes.
  enum class TypeForme : uint8_t { Aucune, Octets, OctetsInverses, Cardinal, CardinalInverse, Integer, Cardinaux };
  struct TypeChampCle {
    TFonctionComparaisonCle comparer;
    uint32_t decalage;  // in the record
    uint32_t position;  // in the extracted key
    uint32_t longueur;
    TypeForme forme;
  };
  static TypeForme FormeDuChamp(TFonctionComparaisonCle comparer, uint32_t longueur) noexcept;
  void DecrireCle();

  int32_t numero_;
  std::vector<TypeChamp> champs_;
  std::vector<TypeChampCle> champsCle_;  // the fields that compare, in order
  uint32_t largeurCle_ = 0;
};

// The saved positions of a cursor.
struct TypePile {
  std::vector<uint32_t> elements;
  uint32_t sommet = 0;
};
// Pushes a number; answers the entry used.
uint32_t PileEmpiler(TypePile& pile, uint32_t numero);
// Pops the top entry; 0 for an empty stack.
uint32_t PileDepiler(TypePile& pile);
void PileCopier(const TypePile& source, TypePile& destination);
inline void PileVider(TypePile& pile) noexcept { pile.sommet = 0; }

// The cursor object behind a handle.
class TOldXi : public TXi {
  VT_CLASSE(TOldXi, TXi)
 public:
  TOldXi(int32_t maximum, uint32_t tailleArticle, uint32_t nombreIndex, TypeRoutineCopie copie = nullptr,
         TypeRoutineLiberation liberation = nullptr)
      : TXi(maximum, tailleArticle, copie, liberation), IndexChamps(nombreIndex, nullptr) {}

  // The current buffer's size: the record size rounded up to even. The store
  // itself keeps records at the layout's own size, so that the buffers of
  // callers, sized by the layout, are never read or written past their end.
  uint32_t TailleTampon() const noexcept { return TailleArticle() + (TailleArticle() & 1); }

  // The index of a number: 0 the creation order, 1 .. N the field indexes;
  // nullptr for a number that is not declared.
  TIndexXi* Index(int32_t numero) const noexcept {
    if (numero == 0) return &IndexCreation();
    if (numero < 0 || size_t(numero) > IndexChamps.size()) return nullptr;
    return IndexChamps[size_t(numero) - 1];
  }
  uint32_t NombreIndexDeclares() const noexcept { return uint32_t(IndexChamps.size()); }

  uint32_t ArticleCourant = 0;  // 0: no current record
  uint32_t RangCache = 0;
  int32_t IndexCache = -1;  // the index RangCache belongs to; -1: none
  uint8_t* Tampon = nullptr;
  TypePile Pile;
  std::vector<TIndexComparaisonChamps*> IndexChamps;  // owned by the store's index array

 protected:
  TXi* CreerVide() const override;
};

using TypeTransactionXi = TOldXi*;

// The walk of a cursor record: it survives insertions and changes of key
// behind its record; deleting its record, or anything that moves it to a lower
// position, ends the walk.
struct TypeCurseurXi {
  uint32_t rang = 0;
  uint32_t article = 0;  // 0: none
  int32_t index = 0;
  TIndexXi* objetIndex = nullptr;
  void* xi = nullptr;
  uint8_t etat = 0;  // 0 not started, 1 running, 2 ended
};

// Callbacks of walks: they read the current record through the handle.
using TypeActionXi = bool (*)(void* argument);
using TypeMethodeXi = std::function<bool(void* argument)>;

// The cursor object of a handle (not nil).
TOldXi& ObjetXi(const void* xi) noexcept;

// Creation and declaration --------------------------------------------------

// A maximum of 0 or -1 means none; the buffer's size is the record size
// rounded up to even.
void XiCreer(void*& xi, int32_t maximum, uint32_t tailleArticle, uint32_t nombreIndex,
             TXi::TypeRoutineCopie copie = nullptr, TXi::TypeRoutineLiberation liberation = nullptr);
void XiDeclarerIndex(void* xi, int32_t index, uint32_t nombreChamps, bool unique);
// The field lies at an address inside the handle's buffer; a field that does
// not lie wholly inside it raises ERangeError.
void XiDeclarerChampIndex(void* xi, int32_t index, uint32_t champ, const void* adresse, uint32_t longueur,
                          TFonctionComparaisonCle comparer);
void XiDetruire(void*& xi);
void XiDupliquer(const void* xi, void*& copie);
// The buffer's size.
uint32_t XiTailleArticle(const void* xi);
uint32_t XiNombre(const void* xi);

template <class T>
void XiCreer(T*& xi, int32_t maximum, uint32_t tailleArticle, uint32_t nombreIndex,
             TXi::TypeRoutineCopie copie = nullptr, TXi::TypeRoutineLiberation liberation = nullptr) {
  void* p = nullptr;
  XiCreer(p, maximum, tailleArticle, nombreIndex, copie, liberation);
  xi = static_cast<T*>(p);
}
template <class T>
void XiDetruire(T*& xi) {
  void* p = xi;
  XiDetruire(p);
  xi = nullptr;
}
template <class T>
void XiDupliquer(const void* xi, T*& copie) {
  void* p = nullptr;
  XiDupliquer(xi, p);
  copie = static_cast<T*>(p);
}

// Reading into the current buffer ------------------------------------------

bool XiLire(void* xi, uint32_t numero);
bool XiAllerRang(void* xi, int32_t index, uint32_t rang);
bool XiPremier(void* xi, int32_t index);
bool XiDernier(void* xi, int32_t index);
// From no current record, the first.
bool XiSuivant(void* xi, int32_t index);
// From no current record, the last; from the first, none.
bool XiPrecedent(void* xi, int32_t index);
// The key is the buffer's content; loads the first record not below it and
// answers its position.
uint32_t XiChercher(void* xi, int32_t index);
bool XiDepiler(void* xi);
bool XiRelire(void* xi);
void XiEmpiler(void* xi);

// Reading into a caller's buffer (current record and status untouched) ------

// An unknown number releases and zero-fills the buffer.
bool XiLireDans(const void* xi, uint32_t numero, void* tampon);
// The first bytes of a record, at most the record size; the rest of the count
// is zero-filled.
bool XiLireOctets(const void* xi, uint32_t numero, void* tampon, uint32_t nombre);
uint32_t XiLireRang(const void* xi, int32_t index, uint32_t rang, void* tampon);
// The first record whose key equals the key in the buffer, copied into it;
// 0 when none (buffer untouched).
uint32_t XiChercherEgal(const void* xi, int32_t index, void* tampon);
uint32_t XiTrouverEgal(const void* xi, int32_t index, const void* cle);
void XiListerEgaux(const void* xi, int32_t index, const void* cle, TListeCardinal& liste);

// Positions and numbers -----------------------------------------------------

uint32_t XiArticleCourant(const void* xi);
bool XiExiste(const void* xi, uint32_t numero);
uint32_t XiRang(void* xi, int32_t index);
uint32_t XiRangArticle(const void* xi, uint32_t numero, int32_t index);
uint32_t XiArticleDeRang(const void* xi, uint32_t rang, int32_t index);
// The positions of the numbers that are in use.
void XiRangsArticles(const void* xi, int32_t index, const TCardinalDynArray& numeros, TEnsembleCardinal& rangs);

// Changes (the status word gets the store's result code) ---------------------

bool XiAjouter(void* xi);
uint32_t XiAjouterDepuis(void* xi, const void* tampon);
bool XiModifier(void* xi);
bool XiModifierArticle(void* xi, uint32_t numero, const void* tampon);
bool XiSupprimer(void* xi);
bool XiSupprimerArticle(void* xi, uint32_t numero);

// Transactions --------------------------------------------------------------

TypeTransactionXi XiDebutTransaction(void* xi);
void XiValiderTransaction(TypeTransactionXi& transaction);
// The buffer then shows the current record as restored, or is cleared when
// that number no longer exists.
void XiAnnulerTransaction(TypeTransactionXi& transaction);

// Cursors -------------------------------------------------------------------

void XiCurseurPremier(TypeCurseurXi& curseur, void* xi, int32_t index);
void XiCurseurChercher(TypeCurseurXi& curseur, void* xi, int32_t index, const void* cle);
bool XiCurseurSuivant(TypeCurseurXi& curseur);
bool XiCurseurSuivantLire(TypeCurseurXi& curseur, void* tampon);
bool XiCurseurSuivantArticle(TypeCurseurXi& curseur, const void*& adresse);
uint32_t XiCurseurRang(const TypeCurseurXi& curseur, int32_t index);

// Walks ---------------------------------------------------------------------

// Lists the records first (those the filter accepts, when there is one), then
// loads each in turn and calls the action while none answered true; records
// deleted meanwhile are skipped, so actions may change the table. Answers
// whether an action asked to stop.
bool XiParcourir(void* xi, int32_t index, TypeActionXi action, void* argumentAction, TypeActionXi filtre,
                 void* argumentFiltre, bool sauverPosition);
bool XiParcourirMethode(void* xi, int32_t index, const TypeMethodeXi& action, void* argumentAction,
                        const TypeMethodeXi& filtre, void* argumentFiltre, bool sauverPosition);

}  // namespace vt
