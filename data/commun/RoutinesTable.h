#pragma once
// The small routines every table unit offers around its handle, written
// once: a unit's EmpilerPositionX / DepilerPositionX and its readers call
// these with its own handle. A handle is nil while its table is not in the
// open base, and each of them then does nothing (or reads nothing).
//
//   void EmpilerPositionPays() { EmpilerPosition(XiPays); }
//   TypePaysXi p;
//   if (LireArticle(XiPays, numero, p)) ...
//   DeclarerIndexChamps(Xi(), IndexPaysLibelle, true, {ChampTexte(p.Libelle)});

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "data/commun/TableEntite.h"
#include "database/xi/Xi.h"
#include "foundation/text/ComparaisonsCles.h"

namespace vt {

// The handle's cursor pushed or popped.
inline void EmpilerPosition(void* xi) {
  if (xi) XiEmpiler(xi);
}
inline void DepilerPosition(void* xi) {
  if (xi) XiDepiler(xi);
}

// Record n into `article`; false, the article zero-filled, when n is not a
// live record.
template <class T>
bool LireArticle(const void* xi, uint32_t numero, T& article) {
  return LireEnregistrement(xi, numero, &article, sizeof article);
}

// Whether record n is in use, asked of the unit's test on its current
// record: n is made current for the test and the cursor put back after.
// False while the table is not in the open base.
//
//   bool PaysUtilise(uint32_t numero) { return ArticleUtilise(XiPays, numero, PaysCourantUtilise); }
inline bool ArticleUtilise(void* xi, uint32_t numero, bool (*courantUtilise)()) {
  if (!xi) return false;
  TPositionXi position(xi);
  XiLire(xi, numero);
  return courantUtilise();
}

// Searches index k for the key that `cle` writes into the current record:
// true on an exact match, the record found then current; otherwise the
// record that was current read back. False while the table is not in the
// open base.
//
//   return ChercherParCle(XiEleve, IndexEleveIdentifiant, [&] { EleveCourant().Identifiant.Definir(identifiant); });
template <class F>
bool ChercherParCle(void* xi, int32_t index, F&& cle) {
  if (!xi) return false;
  cle();
  return ChercherOuRevenir(xi, index);
}

// One field of an index key: where it lies in the handle's buffer, its
// size and how two values compare.
struct TypeChampIndex {
  const void* adresse;
  uint32_t longueur;
  TFonctionComparaisonCle comparer;
};

// The two kinds most keys are made of: a short string compared without
// case, and a 4-byte number (a record number, say) compared unsigned.
template <class T>
TypeChampIndex ChampTexte(const T& champ) {
  return {&champ, uint32_t(sizeof champ), ComparerChainesCourtesSansCasse};
}
// A macro, not a function: the fields are members of packed records, and a
// reference bound to one that is not on a 4-byte boundary is undefined; only
// its address is taken.
template <std::size_t Taille>
TypeChampIndex ChampCardinalA(const void* adresse) {
  static_assert(Taille == 4, "a cardinal key field has 4 bytes");
  return {adresse, 4, ComparerCardinal};
}
#define ChampCardinal(champ) ::vt::ChampCardinalA<sizeof(champ)>(&(champ))

// Index k over these fields, in key order, unique or not: the count of
// fields and their ranks follow from the list, so that they cannot disagree.
//
//   DeclarerIndexChamps(xi, IndexLienDemande, true, {ChampCardinal(l.Demande), ChampTexte(l.Libelle)});
//   DeclarerIndexChamps(xi, IndexLienVisible, false, {{&l.Visible, 1, ComparerByteDecroissant}});
inline void DeclarerIndexChamps(void* xi, int32_t index, bool unique, std::initializer_list<TypeChampIndex> champs) {
  XiDeclarerIndex(xi, index, uint32_t(champs.size()), unique);
  uint32_t rang = 0;
  for (const TypeChampIndex& c : champs) XiDeclarerChampIndex(xi, index, ++rang, c.adresse, c.longueur, c.comparer);
}

// Index k of one short-string field of that many bytes, compared without case.
inline void DeclarerIndexChaine(void* xi, int32_t index, const void* champ, uint32_t longueur, bool unique) {
  DeclarerIndexChamps(xi, index, unique, {{champ, longueur, ComparerChainesCourtesSansCasse}});
}

}  // namespace vt

// The definitions of the cursor routines VT_ROUTINES_POSITION declares, over
// the unit's handle, in namespace vt.
#define VT_DEFINIR_ROUTINES_POSITION(Nom, Poignee)          \
  void EmpilerPosition##Nom() { EmpilerPosition(Poignee); } \
  void DepilerPosition##Nom() { DepilerPosition(Poignee); }
