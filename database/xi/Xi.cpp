/*
 * Implements the handle functions over record tables: a handle is the address of a record buffer,
 * and the TOldXi that owns it is found through a pointer stored just before that buffer.
 * Navigation turns an index and a rank into a record number, then Charger copies the record into
 * the buffer and sets XiStatut, a word shared by every handle of the thread. The object also
 * remembers the current record number and its rank in the last index used, which the functions
 * that add or rewrite records, or jump by number, invalidate by setting IndexCache to -1. Cursors
 * and the functions that take a caller's buffer read without moving that current position. The
 * first part describes how index fields are packed into keys, as plain ordered bytes where the
 * comparisons allow it.
 */
#include "database/xi/Xi.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

#include "foundation/object/Exceptions.h"
#include "foundation/text/Format.h"
#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

VT_TEXTE(Xi_RS_IndexNonDeclarable, "Numéro d'index hors des index de la table, ou déjà déclaré : %d")
VT_TEXTE(Xi_RS_ChampHorsArticle, "Champ d'index hors de l'article")

thread_local constinit int32_t XiStatut = 0;

// ---------------------------------------------------------------------------
// Field index

namespace {

// Keys are a few bytes: copied in words here rather than through a library
// call each.
void CopierCourt(uint8_t* d, const uint8_t* s, uint32_t n) noexcept {
  // Goes from the widest step to the narrowest: 13 bytes are copied as one run of 8, one of 4 and
  // a single byte. Each memcpy has a constant size, so neither address needs to be aligned.
  for (; n >= 8; n -= 8, d += 8, s += 8) std::memcpy(d, s, 8);
  if (n >= 4) {
    std::memcpy(d, s, 4);
    n -= 4, d += 4, s += 4;
  }
  for (; n != 0; --n) *d++ = *s++;
}

// The bytes a field's comparison reads: a number's comparison reads its
// whole size whatever width the field was declared with. `connue` says the
// comparison is one of the project's, known to read only these bytes and to
// find equal bytes equal; for any other, the declared width.
uint32_t LargeurLue(TFonctionComparaisonCle c, uint32_t longueur, bool& connue) noexcept {
  connue = true;
  if (c == &ComparerOctets || c == &ComparerOctetsDecroissant || c == &ComparerTableauxCardinal) return longueur;
  if (c == &ComparerByte || c == &ComparerByteDecroissant) return std::max<uint32_t>(longueur, 1);
  // A declared width below 4 still counts as 4, since the comparison loads a whole number: a field
  // declared with 2 bytes takes 4 in the key.
  if (c == &ComparerCardinal || c == &ComparerCardinalDecroissant || c == &ComparerInteger)
    return std::max<uint32_t>(longueur, 4);
  if (c == &ComparerChainesCourtesSansCasse && longueur != 0) return longueur;
  if (c == &ComparerReferencesUtilisateurs) return std::max<uint32_t>(longueur, sizeof(TypeReferenceUtilisateur));
  connue = false;
  return longueur;
}

}  // namespace

void TIndexComparaisonChamps::DefinirChamp(uint32_t numeroChamp, TFonctionComparaisonCle comparer,
                                           uint32_t decalage, uint32_t longueur) {
  // Field numbers start at 1. Number 0 wraps to a huge position, so at() raises for it as it does
  // for a number past the last field.
  TypeChamp& champ = champs_.at(numeroChamp - 1);
  champ.comparer = comparer;
  champ.decalage = decalage;
  champ.longueur = longueur;
  OublierCles();
  DecrireCle();
  if (xi_ != nullptr) xi_->OublierMotsCles();
}

// Appends to the list without clearing it, and skips fields not yet defined. On false the list may
// already hold the ranges of earlier fields, so the caller must not use it as a complete
// description.
bool TIndexComparaisonChamps::PlagesCle(std::vector<TPlageCle>& plages) const {
  for (const TypeChamp& champ : champs_) {
    if (champ.comparer == nullptr) continue;
    // The bytes each comparison reads; every one of them finds equal bytes
    // equal.
    bool connue;
    const uint32_t lus = LargeurLue(champ.comparer, champ.longueur, connue);
    if (!connue) return false;
    plages.push_back({champ.decalage, lus});
  }
  return true;
}

// Tells whether a field can be turned into bytes whose plain unsigned order is the order of its
// comparison. Any other pairing of comparison and width gives Aucune, and one such field is enough
// for DecrireCle to give up byte keys for the whole index.
TIndexComparaisonChamps::TypeForme TIndexComparaisonChamps::FormeDuChamp(TFonctionComparaisonCle comparer,
                                                                         uint32_t longueur) noexcept {
  // Only the comparisons that read exactly the declared width: a number's
  // comparison reads its own size whatever the width says.
  if (comparer == &ComparerOctets) return TypeForme::Octets;
  if (comparer == &ComparerOctetsDecroissant) return TypeForme::OctetsInverses;
  if (comparer == &ComparerByte && longueur == 1) return TypeForme::Octets;
  if (comparer == &ComparerByteDecroissant && longueur == 1) return TypeForme::OctetsInverses;
  if (comparer == &ComparerCardinal && longueur == 4) return TypeForme::Cardinal;
  if (comparer == &ComparerCardinalDecroissant && longueur == 4) return TypeForme::CardinalInverse;
  if (comparer == &ComparerInteger && longueur == 4) return TypeForme::Integer;
  if (comparer == &ComparerTableauxCardinal && longueur % 4 == 0) return TypeForme::Cardinaux;
  return TypeForme::Aucune;
}

// Lays the defined fields one after the other in the key and decides between byte keys and raw
// copies. A one-byte field followed by a 4-byte Cardinal gets positions 0 and 1 and a width of 5.
// ExtraireCle depends on this description, so it must be rebuilt whenever a field changes.
void TIndexComparaisonChamps::DecrireCle() {
  champsCle_.clear();
  largeurCle_ = 0;
  bool octets = true;
  for (const TypeChamp& champ : champs_) {
    if (champ.comparer == nullptr) continue;
    const TypeForme forme = FormeDuChamp(champ.comparer, champ.longueur);
    octets = octets && forme != TypeForme::Aucune;
    champsCle_.push_back({champ.comparer, champ.decalage, largeurCle_, champ.longueur, forme});
    // The key holds all the bytes the comparison reads, so that comparing
    // keys reads what comparing records reads, and never the next field's
    // bytes or past the key.
    bool connue;
    largeurCle_ += LargeurLue(champ.comparer, champ.longueur, connue);
  }
  // A key without fields compares equal to any other, as Comparer does.
  clesOctets_ = octets && largeurCle_ != 0;
  // Rounds up to whole 8-byte words, 5 becoming 8. ExtraireCle clears the key 8 bytes at a time
  // and would write past its end with any other width; the padding stays zero in every key, so it
  // never affects the order.
  if (clesOctets_) largeurCle_ = (largeurCle_ + 7) / 8 * 8;
}

// The destination must have room for largeurCle_ bytes. Without byte keys the fields are copied as
// they stand in the record, to be compared by their own comparison functions.
void TIndexComparaisonChamps::ExtraireCle(const void* article, uint8_t* cle) const {
  const auto* p = static_cast<const uint8_t*>(article);
  if (!clesOctets_) {
    // Each field's place runs to the next one's: the bytes its comparison reads.
    for (size_t i = 0; i < champsCle_.size(); ++i) {
      // The copied size comes from the distance to the next field rather than from the declared
      // width, which may be smaller than what the comparison reads.
      const uint32_t fin = i + 1 < champsCle_.size() ? champsCle_[i + 1].position : largeurCle_;
      CopierCourt(cle + champsCle_[i].position, p + champsCle_[i].decalage, fin - champsCle_[i].position);
    }
    return;
  }
  // Each field as bytes that read in its comparison's order: numbers big
  // end first, signed ones with the sign bit turned over, decreasing ones
  // complemented.
  for (uint32_t i = 0; i < largeurCle_; i += 8) std::memset(cle + i, 0, 8);
  for (const TypeChampCle& champ : champsCle_) {
    const uint8_t* source = p + champ.decalage;
    uint8_t* destination = cle + champ.position;
    // The mask is applied before the bytes are swapped, so that the sign bit ends up in the first
    // byte. With 0x80000000, -1 gives 7F FF FF FF and 0 gives 80 00 00 00, so -1 sorts first. With
    // 0xFFFFFFFF, 2 gives FF FF FF FD and 1 gives FF FF FF FE, so the larger number sorts first.
    auto nombre = [](const uint8_t* s, uint8_t* d, uint32_t masque) {
      uint32_t v;
      std::memcpy(&v, s, 4);
      v = __builtin_bswap32(v ^ masque);
      std::memcpy(d, &v, 4);
    };
    switch (champ.forme) {
      case TypeForme::Octets:
        CopierCourt(destination, source, champ.longueur);
        break;
      case TypeForme::OctetsInverses:
        for (uint32_t i = 0; i < champ.longueur; ++i) destination[i] = uint8_t(~source[i]);
        break;
      case TypeForme::Cardinal:
        nombre(source, destination, 0);
        break;
      case TypeForme::CardinalInverse:
        nombre(source, destination, 0xFFFFFFFFu);
        break;
      case TypeForme::Integer:
        nombre(source, destination, 0x80000000u);
        break;
      case TypeForme::Cardinaux:
        // An array is converted number by number, each keeping its place, so the first number that
        // differs decides the order.
        for (uint32_t i = 0; i < champ.longueur; i += 4) nombre(source + i, destination + i, 0);
        break;
      case TypeForme::Aucune:
        break;
    }
  }
}

TIndexXi* TIndexComparaisonChamps::Cloner(TXi* xi) const {
  auto* copie = Nouveau<TIndexComparaisonChamps>(xi, numero_, NombreChamps(), unique_);
  copie->champs_ = champs_;
  copie->champsCle_ = champsCle_;
  copie->largeurCle_ = largeurCle_;
  CopierDans(*copie);
  return copie;
}

// ---------------------------------------------------------------------------
// Position stack

uint32_t PileEmpiler(TypePile& pile, uint32_t numero) {
  // sommet counts the elements in use, while the vector keeps spare room. It starts at 10 and
  // grows by half plus one: 10, 16, 25. The answer is the position the number was stored at, 0 for
  // the first.
  if (pile.elements.empty()) pile.elements.resize(10);
  else if (pile.sommet >= pile.elements.size()) pile.elements.resize(size_t(pile.sommet) + pile.sommet / 2 + 1);
  pile.elements[pile.sommet] = numero;
  return pile.sommet++;
}

// An empty stack gives 0, but so does a pushed 0. A caller that must tell them apart tests sommet
// first, as XiDepiler does.
uint32_t PileDepiler(TypePile& pile) { return pile.sommet == 0 ? 0 : pile.elements[--pile.sommet]; }

void PileCopier(const TypePile& source, TypePile& destination) {
  destination.elements = source.elements;
  destination.sommet = source.sommet;
}

// ---------------------------------------------------------------------------
// Handles

namespace {

// The buffer block: the cursor object's address, then the record.
constexpr size_t EnTeteTampon = sizeof(TOldXi*);

// The address returned is past the header, so it must go back through LibererTampon and never
// directly to free. calloc leaves the record zeroed.
uint8_t* AllouerTampon(TOldXi* objet) {
  auto* bloc = static_cast<uint8_t*>(std::calloc(1, EnTeteTampon + size_t(objet->TailleTampon())));
  if (bloc == nullptr) throw std::bad_alloc();
  std::memcpy(bloc, &objet, sizeof objet);
  return bloc + EnTeteTampon;
}

void LibererTampon(uint8_t* tampon) noexcept { std::free(tampon - EnTeteTampon); }

// Loads record n into the buffer and sets the status word.
bool Charger(TOldXi& o, uint32_t numero) {
  // The status says how the new record relates to what the buffer held before: 0 when there is no
  // such record, 1 when its key in the cached index equals the buffer's, or when no index is
  // cached, and 2 when the keys differ. The comparison must come before the copy, which overwrites
  // the old key.
  o.ArticleCourant = numero;
  if (o.Valide(numero)) {
    const uint8_t* article = o.AdresseLecture(numero);
    TIndexXi* index = o.IndexCache >= 0 ? o.Index(o.IndexCache) : nullptr;
    XiStatut = index == nullptr || index->Comparer(o.Tampon, article) == 0 ? 1 : 2;
    o.CopierArticle(article, o.Tampon);
    return true;
  }
  // A missing record leaves no current record and an erased buffer, so stale fields cannot be
  // taken for a record just read.
  o.ArticleCourant = 0;
  XiStatut = 0;
  o.EffacerArticle(o.Tampon);
  return false;
}

// The number of the first record whose key equals the key, 0 when none.
uint32_t TrouverEgal(const TOldXi& o, int32_t index, const void* cle) {
  TIndexXi* objet = o.Index(index);
  if (objet == nullptr) return 0;
  // RangCle gives the place where the key belongs, which may lie past the end or on a record with
  // another key, hence the bounds test and the final comparison.
  uint32_t rang = objet->RangCle(cle, 0);
  if (rang == 0 || rang > o.Nombre()) return 0;
  uint32_t numero = objet->ArticleDeRang(rang);
  return numero != 0 && objet->Comparer(o.AdresseLecture(numero), cle) == 0 ? numero : 0;
}

// A new handle is its object's buffer; the object is freed when no buffer
// can be had for it.
uint8_t* TamponDuNouveau(TOldXi* objet) {
  // Takes ownership of the object: if the allocation fails it is destroyed here and the exception
  // goes on, so callers have nothing to release.
  try {
    objet->Tampon = AllouerTampon(objet);
  } catch (...) {
    Detruire(objet);
    throw;
  }
  XiStatut = 0;
  return objet->Tampon;
}

}  // namespace

TXi* TOldXi::CreerVide() const {
  return Nouveau<TOldXi>(Maximum(), TailleArticle(), NombreIndexDeclares(), RoutineCopie(), RoutineLiberation());
}

// Reads back the pointer that AllouerTampon wrote just before the record. It works only on a
// handle, not on a caller's own record buffer, and does not accept null.
TOldXi& ObjetXi(const void* xi) noexcept {
  TOldXi* objet;
  std::memcpy(&objet, static_cast<const uint8_t*>(xi) - EnTeteTampon, sizeof objet);
  return *objet;
}

void XiCreer(void*& xi, int32_t maximum, uint32_t tailleArticle, uint32_t nombreIndex, TXi::TypeRoutineCopie copie,
             TXi::TypeRoutineLiberation liberation) {
  if (tailleArticle == std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
  // The caller's variable is assigned only once both object and buffer exist, so it keeps its
  // value when creation raises.
  xi = TamponDuNouveau(Nouveau<TOldXi>(maximum, tailleArticle, nombreIndex, copie, liberation));
}

void XiDeclarerIndex(void* xi, int32_t index, uint32_t nombreChamps, bool unique) {
  TOldXi& o = ObjetXi(xi);
  // Index numbers start at 1 and are stored at position index - 1. The lower bound is tested
  // first, so a negative number never reaches the conversion to size_t. Declaring the same number
  // twice raises.
  if (index < 1 || size_t(index) > o.IndexChamps.size() || o.IndexChamps[size_t(index) - 1] != nullptr)
    throw ERangeError(Format(Xi_RS_IndexNonDeclarable.Texte(), {index}));
  auto* objet = Nouveau<TIndexComparaisonChamps>(&o, index, nombreChamps, unique);
  o.AjouterIndex(objet);
  o.IndexChamps[size_t(index) - 1] = objet;
}

void XiDeclarerChampIndex(void* xi, int32_t index, uint32_t champ, const void* adresse, uint32_t longueur,
                          TFonctionComparaisonCle comparer) {
  // The field is given by its address inside this handle's own buffer, and its offset is the
  // distance from the buffer's start. In a 16-byte record, a 4-byte field at offset 12 ends at 16
  // and is accepted; at offset 13 it raises. The sum is made in 64 bits so that a huge width
  // cannot wrap round and pass.
  TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = index >= 1 ? o.Index(index) : nullptr;
  const auto debut = reinterpret_cast<uintptr_t>(o.Tampon);
  const auto champAdresse = reinterpret_cast<uintptr_t>(adresse);
  if (objet == nullptr || champ == 0 || champ > o.IndexChamps[size_t(index) - 1]->NombreChamps() ||
      champAdresse < debut || champAdresse - debut + uint64_t(longueur) > o.TailleArticle())
    throw ERangeError(Xi_RS_ChampHorsArticle.Texte());
  o.IndexChamps[size_t(index) - 1]->DefinirChamp(champ, comparer, uint32_t(champAdresse - debut), longueur);
}

void XiDetruire(void*& xi) {
  if (xi == nullptr) return;
  TOldXi* objet = &ObjetXi(xi);
  // The buffer's address is kept aside because the object holding it goes first. The record must
  // be erased while the object still exists, since the object does the erasing.
  uint8_t* tampon = objet->Tampon;
  objet->EffacerArticle(tampon);
  Detruire(objet);
  LibererTampon(tampon);
  xi = nullptr;
}

void XiDupliquer(const void* xi, void*& copie) {
  // Cleared first, so that a null source or a failed copy leaves the caller with null.
  copie = nullptr;
  if (xi == nullptr) return;
  const TOldXi& o = ObjetXi(xi);
  auto* c = static_cast<TOldXi*>(o.Cloner());
  // The clone's IndexChamps must point at its own indexes, so the table is refilled from them by
  // number. The position stack is copied too, but the duplicate gets a fresh zeroed buffer.
  for (TIndexXi* index : c->Indexes()) {
    int32_t k = index->Numero();
    if (k >= 1 && size_t(k) <= c->IndexChamps.size())
      c->IndexChamps[size_t(k) - 1] = static_cast<TIndexComparaisonChamps*>(index);
  }
  PileCopier(o.Pile, c->Pile);
  copie = TamponDuNouveau(c);
}

uint32_t XiTailleArticle(const void* xi) { return xi == nullptr ? 0 : ObjetXi(xi).TailleTampon(); }
uint32_t XiNombre(const void* xi) { return xi == nullptr ? 0 : ObjetXi(xi).Nombre(); }

// ---------------------------------------------------------------------------
// Reading into the current buffer

bool XiLire(void* xi, uint32_t numero) {
  TOldXi& o = ObjetXi(xi);
  // With no cached index, Charger reports 1 for any record found, and the next XiRang computes the
  // rank afresh.
  o.IndexCache = -1;
  return Charger(o, numero);
}

bool XiAllerRang(void* xi, int32_t index, uint32_t rang) {
  TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = o.Index(index);
  // Set before Charger runs, so that the status compares keys in this very index: going forward, 1
  // means the same key as the record just left and 2 the start of another key.
  o.IndexCache = index;
  if (objet != nullptr && rang >= 1 && rang <= o.Nombre()) {
    o.RangCache = rang;
    o.ArticleCourant = objet->ArticleDeRang(rang);
    objet->DefinirRangCache(rang);
  } else {
    // A rank outside 1 to Nombre() leaves rank 0 and no current record. Hence XiSuivant past the
    // last record ends the walk with status 0, and calling it once more starts again at rank 1.
    o.RangCache = 0;
    o.ArticleCourant = 0;
    if (objet != nullptr) objet->DefinirRangCache(0);
  }
  return Charger(o, o.ArticleCourant);
}

bool XiPremier(void* xi, int32_t index) { return XiAllerRang(xi, index, 1); }
bool XiDernier(void* xi, int32_t index) { return XiAllerRang(xi, index, ObjetXi(xi).Nombre()); }
bool XiSuivant(void* xi, int32_t index) { return XiAllerRang(xi, index, XiRang(xi, index) + 1); }

bool XiPrecedent(void* xi, int32_t index) {
  // Rank 0 means no position, from which going back starts at the last record. From rank 1 the
  // target is rank 0, which ends the walk with an empty buffer.
  uint32_t rang = XiRang(xi, index);
  return rang == 0 ? XiDernier(xi, index) : XiAllerRang(xi, index, rang - 1);
}

uint32_t XiChercher(void* xi, int32_t index) {
  TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = o.Index(index);
  // The key is read from the handle's buffer, which XiAllerRang then overwrites with the record at
  // the rank found. As the buffer still holds the key when Charger compares, XiStatut becomes 1
  // for an exact match and 2 when another key stands at that rank.
  uint32_t rang = objet == nullptr ? 0 : objet->RangCle(o.Tampon, 0);
  XiAllerRang(xi, index, rang);
  return rang;
}

bool XiDepiler(void* xi) {
  if (xi == nullptr) return false;
  TOldXi& o = ObjetXi(xi);
  // An empty stack leaves buffer and position untouched. False also comes back when the popped
  // record no longer exists, but then the buffer has been erased.
  if (o.Pile.sommet == 0) return false;
  uint32_t numero = PileDepiler(o.Pile);
  o.IndexCache = -1;
  return Charger(o, numero);
}

bool XiRelire(void* xi) {
  TOldXi& o = ObjetXi(xi);
  // Puts the stored record back in the buffer, dropping any changes made there and not yet
  // written.
  o.IndexCache = -1;
  return Charger(o, o.ArticleCourant);
}

void XiEmpiler(void* xi) {
  if (xi == nullptr) return;
  TOldXi& o = ObjetXi(xi);
  // Keeps the record number, not its rank or its contents, so the position survives changes to the
  // index order. A current number of 0 is pushed as well, which keeps pushes and pops paired.
  PileEmpiler(o.Pile, o.ArticleCourant);
}

// ---------------------------------------------------------------------------
// Reading into a caller's buffer

bool XiLireDans(const void* xi, uint32_t numero, void* tampon) {
  const TOldXi& o = ObjetXi(xi);
  if (o.Valide(numero)) {
    o.CopierArticle(o.AdresseLecture(numero), tampon);
    return true;
  }
  o.EffacerArticle(tampon);
  return false;
}

bool XiLireOctets(const void* xi, uint32_t numero, void* tampon, uint32_t nombre) {
  const TOldXi& o = ObjetXi(xi);
  auto* destination = static_cast<uint8_t*>(tampon);
  // Copies raw bytes without going through CopierArticle and fills what remains with zeros: asking
  // for 20 bytes of a 16-byte record gives 16 bytes and 4 zeros. For a missing record all the
  // bytes are zero.
  const uint32_t lus = o.Valide(numero) ? std::min(nombre, o.TailleArticle()) : 0;
  if (lus != 0) std::memcpy(destination, o.AdresseLecture(numero), lus);
  std::memset(destination + lus, 0, nombre - lus);
  return o.Valide(numero);
}

uint32_t XiLireRang(const void* xi, int32_t index, uint32_t rang, void* tampon) {
  const TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = o.Index(index);
  uint32_t numero = objet != nullptr && rang >= 1 && rang <= o.Nombre() ? objet->ArticleDeRang(rang) : 0;
  return XiLireDans(xi, numero, tampon) ? numero : 0;
}

uint32_t XiChercherEgal(const void* xi, int32_t index, void* tampon) {
  const TOldXi& o = ObjetXi(xi);
  // The same buffer gives the key and receives the record. When nothing matches it is left as it
  // was, unlike in XiLireDans, which erases it.
  uint32_t numero = TrouverEgal(o, index, tampon);
  if (numero != 0) o.CopierArticle(o.AdresseLecture(numero), tampon);
  return numero;
}

uint32_t XiTrouverEgal(const void* xi, int32_t index, const void* cle) { return TrouverEgal(ObjetXi(xi), index, cle); }

void XiListerEgaux(const void* xi, int32_t index, const void* cle, TListeCardinal& liste) {
  liste.Clear();
  const TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = o.Index(index);
  if (objet == nullptr) return;
  // Equal keys stand side by side in the index, so the walk starts at the key's place and stops at
  // the first record that differs.
  for (uint32_t rang = objet->RangCle(cle, 0); rang >= 1 && rang <= o.Nombre(); ++rang) {
    uint32_t numero = objet->ArticleDeRang(rang);
    if (objet->Comparer(o.AdresseLecture(numero), cle) != 0) break;
    liste.Add(numero);
  }
}

// ---------------------------------------------------------------------------
// Positions and numbers

uint32_t XiArticleCourant(const void* xi) { return ObjetXi(xi).ArticleCourant; }
bool XiExiste(const void* xi, uint32_t numero) { return ObjetXi(xi).Valide(numero); }

uint32_t XiRang(void* xi, int32_t index) {
  TOldXi& o = ObjetXi(xi);
  // The cached rank holds only for the index it was computed in. Asking for another index replaces
  // it, and also changes which key Charger will compare next.
  if (index == o.IndexCache) return o.RangCache;
  TIndexXi* objet = o.Index(index);
  uint32_t rang = objet != nullptr && o.ArticleCourant != 0 ? objet->RangArticle(o.ArticleCourant) : 0;
  o.IndexCache = index;
  o.RangCache = rang;
  return rang;
}

uint32_t XiRangArticle(const void* xi, uint32_t numero, int32_t index) {
  const TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = o.Index(index);
  return objet != nullptr && o.Valide(numero) ? objet->RangArticle(numero) : 0;
}

uint32_t XiArticleDeRang(const void* xi, uint32_t rang, int32_t index) {
  const TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = o.Index(index);
  return objet != nullptr && rang >= 1 && rang <= o.Nombre() ? objet->ArticleDeRang(rang) : 0;
}

void XiRangsArticles(const void* xi, int32_t index, const TCardinalDynArray& numeros, TEnsembleCardinal& rangs) {
  rangs.Clear();
  const TOldXi& o = ObjetXi(xi);
  TIndexXi* objet = o.Index(index);
  if (objet == nullptr) return;
  // Numbers of missing records and those without a rank in this index are left out, so the set may
  // hold fewer entries than the list given.
  for (uint32_t numero : numeros)
    if (uint32_t rang = o.Valide(numero) ? objet->RangArticle(numero) : 0; rang != 0) rangs.Add(rang);
}

// ---------------------------------------------------------------------------
// Changes

uint32_t XiAjouterDepuis(void* xi, const void* tampon) {
  TOldXi& o = ObjetXi(xi);
  uint32_t numero = o.Ajouter(tampon);
  XiStatut = o.DernierCode();
  // An insertion can shift ranks, so the cached one is dropped. The current record does not change
  // here; XiAjouter moves it to the new record.
  o.IndexCache = -1;
  return numero;
}

bool XiAjouter(void* xi) {
  TOldXi& o = ObjetXi(xi);
  uint32_t numero = XiAjouterDepuis(xi, o.Tampon);
  if (numero != 0) o.ArticleCourant = numero;
  return numero != 0;
}

bool XiModifierArticle(void* xi, uint32_t numero, const void* tampon) {
  TOldXi& o = ObjetXi(xi);
  bool fait = o.Modifier(numero, tampon);
  XiStatut = o.DernierCode();
  o.IndexCache = -1;
  // Keeps the handle's buffer in step when its current record is rewritten from elsewhere. When
  // the buffer itself was the source there is nothing to bring back.
  if (fait && numero == o.ArticleCourant && tampon != o.Tampon) o.CopierArticle(o.AdresseLecture(numero), o.Tampon);
  return fait;
}

bool XiModifier(void* xi) {
  TOldXi& o = ObjetXi(xi);
  return XiModifierArticle(xi, o.ArticleCourant, o.Tampon);
}

bool XiSupprimerArticle(void* xi, uint32_t numero) {
  TOldXi& o = ObjetXi(xi);
  bool fait = o.Supprimer(numero);
  XiStatut = o.DernierCode();
  // Deleting another record leaves the buffer and the current number alone; a refused deletion
  // leaves them too.
  if (fait && numero == o.ArticleCourant) {
    o.EffacerArticle(o.Tampon);
    o.ArticleCourant = 0;
  }
  return fait;
}

bool XiSupprimer(void* xi) { return XiSupprimerArticle(xi, ObjetXi(xi).ArticleCourant); }

// ---------------------------------------------------------------------------
// Transactions

TypeTransactionXi XiDebutTransaction(void* xi) {
  TOldXi& o = ObjetXi(xi);
  o.DebuterTransaction();
  // The token is the table object itself, not the handle, so ending the transaction needs no
  // handle.
  return &o;
}

void XiValiderTransaction(TypeTransactionXi& transaction) {
  if (transaction == nullptr) return;
  transaction->ValiderTransaction();
  // Reset only after success: if validation raises, the caller still holds the token and can
  // cancel.
  transaction = nullptr;
}

void XiAnnulerTransaction(TypeTransactionXi& transaction) {
  if (transaction == nullptr) return;
  TOldXi& o = *transaction;
  // Reset before cancelling, so the token cannot be used twice even if the cancellation raises.
  transaction = nullptr;
  o.AnnulerTransaction();
  o.IndexCache = -1;
  // The current record may have been restored or undone, so it is read again. One that was added
  // during the transaction and no longer exists leaves an empty buffer.
  Charger(o, o.ArticleCourant);
}

// ---------------------------------------------------------------------------
// Cursors

void XiCurseurPremier(TypeCurseurXi& curseur, void* xi, int32_t index) {
  TOldXi& o = ObjetXi(xi);
  curseur.xi = xi;
  curseur.index = index;
  curseur.objetIndex = o.Index(index);
  curseur.rang = 1;
  // The first record is chosen here but not yet delivered: etat 0 makes the first XiCurseurSuivant
  // return it instead of moving on.
  curseur.article = curseur.objetIndex != nullptr && o.Nombre() != 0 ? curseur.objetIndex->ArticleDeRang(1) : 0;
  curseur.etat = 0;
}

void XiCurseurChercher(TypeCurseurXi& curseur, void* xi, int32_t index, const void* cle) {
  TOldXi& o = ObjetXi(xi);
  curseur.xi = xi;
  curseur.index = index;
  curseur.objetIndex = o.Index(index);
  // Starts at the place of the key, whose record may have a different key. The walk does not stop
  // where the key changes, so the caller must test for that.
  curseur.rang = curseur.objetIndex != nullptr ? curseur.objetIndex->RangCle(cle, 0) : 0;
  curseur.article = curseur.rang >= 1 && curseur.rang <= o.Nombre() ? curseur.objetIndex->ArticleDeRang(curseur.rang) : 0;
  curseur.etat = 0;
}

bool XiCurseurSuivant(TypeCurseurXi& curseur) {
  TOldXi& o = ObjetXi(curseur.xi);
  TIndexXi* index = curseur.objetIndex;
  // State 0 is before the first record, 1 is on a delivered record and 2 is finished. Once
  // finished, later calls keep answering false until the cursor is set up again.
  switch (curseur.etat) {
    case 0:
      // The first call of a walk stays on its first record.
      if (o.Valide(curseur.article)) curseur.etat = 1;
      else curseur.article = 0;
      break;
    case 1: {
      if (o.Nombre() == 0 || index == nullptr) {
        curseur.article = 0;
        break;
      }
      const uint32_t nombre = o.Nombre();
      // When the record is still at its remembered rank, no search is needed. Otherwise its rank
      // is looked up: if an insertion moved it from 5 to 6, the walk goes on at 7 and does not
      // deliver it twice.
      uint32_t rang = curseur.rang >= 1 && curseur.rang <= nombre && index->ArticleDeRang(curseur.rang) == curseur.article
                          ? curseur.rang
                          : index->RangArticle(curseur.article);
      if (rang < curseur.rang) {
        curseur.article = 0;  // deleted, or moved behind the walk
      } else if (curseur.rang < nombre) {
        curseur.rang = rang + 1;
        curseur.article = index->ArticleDeRang(curseur.rang);
      } else {
        curseur.article = 0;
      }
      break;
    }
    default:
      curseur.article = 0;
  }
  if (curseur.article == 0) {
    curseur.etat = 2;
    return false;
  }
  return true;
}

bool XiCurseurSuivantLire(TypeCurseurXi& curseur, void* tampon) {
  // The result can be ignored: at the end of the walk the cursor's number is 0, and XiLireDans
  // gives the answer and erases the caller's buffer.
  XiCurseurSuivant(curseur);
  return XiLireDans(curseur.xi, curseur.article, tampon);
}

bool XiCurseurSuivantArticle(TypeCurseurXi& curseur, const void*& adresse) {
  bool trouve = XiCurseurSuivant(curseur);
  // The address leads to the table's own record, not to a copy, and is null at the end of the
  // walk.
  adresse = trouve ? ObjetXi(curseur.xi).AdresseLecture(curseur.article) : nullptr;
  return trouve;
}

uint32_t XiCurseurRang(const TypeCurseurXi& curseur, int32_t index) {
  const TOldXi& o = ObjetXi(curseur.xi);
  TIndexXi* objet = o.Index(index);
  return objet != nullptr && o.Valide(curseur.article) ? objet->RangArticle(curseur.article) : 0;
}

// ---------------------------------------------------------------------------
// Walks

namespace {

// Collects the record numbers before running any action, so that actions may add, delete or move
// records without disturbing the walk. Records added meanwhile are not visited. An action that
// returns true stops the walk and makes the result true; running through all the numbers gives
// false.
template <class Action, class Filtre>
bool Parcourir(void* xi, int32_t index, const Action& action, const Filtre& filtre, bool avecFiltre, bool sauver) {
  if (xi == nullptr) return false;
  TOldXi& o = ObjetXi(xi);
  if (sauver) XiEmpiler(xi);
  // The position comes back even when an action raises.
  struct Restauration {
    // Built after the push, so it pops only what was really pushed. Actions must leave the stack
    // as they found it, or another position comes back. The pop reloads the buffer and sets
    // XiStatut again.
    void* xi;
    bool actif;
    ~Restauration() {
      if (actif) XiDepiler(xi);
    }
  } restauration{xi, sauver};

  TCardinalDynArray numeros;
  if (avecFiltre) {
    XiPremier(xi, index);
    // The filter reads the handle's buffer, so each record has to be loaded to be tested.
    // XiSuivant sets the status anew at each turn, and 0 marks the end of the index.
    while (XiStatut > 0) {
      if (filtre()) numeros.push_back(o.ArticleCourant);
      XiSuivant(xi, index);
    }
  } else if (TIndexXi* objet = o.Index(index)) {
    TListeCardinal liste;
    objet->Lister(liste);
    numeros = liste.ToArray();
  }
  // Each record is read and filtered a second time, because an earlier action may have deleted it
  // or changed it so that it no longer qualifies.
  for (uint32_t numero : numeros)
    if (XiLire(xi, numero) && (!avecFiltre || filtre()) && action()) return true;
  return false;
}

}  // namespace

bool XiParcourir(void* xi, int32_t index, TypeActionXi action, void* argumentAction, TypeActionXi filtre,
                 void* argumentFiltre, bool sauverPosition) {
  // A null filter is never called: its lambda exists, but the flag computed from the pointer keeps
  // Parcourir from using it.
  return Parcourir(
      xi, index, [&] { return action(argumentAction); }, [&] { return filtre(argumentFiltre); }, filtre != nullptr,
      sauverPosition);
}

bool XiParcourirMethode(void* xi, int32_t index, const TypeMethodeXi& action, void* argumentAction,
                        const TypeMethodeXi& filtre, void* argumentFiltre, bool sauverPosition) {
  return Parcourir(
      xi, index, [&] { return action(argumentAction); }, [&] { return filtre(argumentFiltre); },
      static_cast<bool>(filtre), sauverPosition);
}

}  // namespace vt
