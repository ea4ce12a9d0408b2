#pragma once
// Small helpers shared by the resource units: the walk of an index from a
// key and the numbers it gives, the count of a walk's callbacks, and the
// tables of a base by name.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "data/commun/TableEntite.h"
#include "data/commun/TablesLiens.h"
#include "database/bases/NetBase.h"
#include "database/stores/NetXi.h"
#include "database/xi/Xi.h"

namespace vt {

using TPositionSauvee = TPositionXi;

// Walks an index from a key (all records from the first, without key),
// handing each record to the visitor in a buffer of type T with its number,
// while the visitor answers true. The walk reads into its own buffer, so the
// visitor may move the table's cursor.
template <class T, class F>
void ParcourirIndex(void* xi, int32_t index, const T* cle, F&& visiteur) {
  if (!xi) return;
  TypeCurseurXi curseur;
  if (cle)
    XiCurseurChercher(curseur, xi, index, cle);
  else
    XiCurseurPremier(curseur, xi, index);
  T r{};
  while (XiCurseurSuivantLire(curseur, &r))
    if (!visiteur(r, curseur.article)) break;
}

// The numbers of the records of an index from a key while `garder` holds
// for the record read, in index order, appended to `numeros`; their count
// then.
template <class T, class G>
uint32_t NumerosDepuisCle(void* xi, int32_t index, const T& cle, G&& garder, TCardinalDynArray& numeros) {
  ParcourirIndex(xi, index, &cle, [&](const T& r, uint32_t n) {
    if (!garder(r)) return false;
    numeros.push_back(n);
    return true;
  });
  return uint32_t(numeros.size());
}

// Walks the records whose field `champ`, the first of the index's key,
// holds `valeur`, handing each to the visitor with its number while it
// answers true. Packed records: the field is copied, never read in place.
template <class T, class V, class F>
void ParcourirValeur(void* xi, int32_t index, V T::*champ, V valeur, F&& visiteur) {
  T cle{};
  std::memcpy(&(cle.*champ), &valeur, sizeof valeur);
  ParcourirIndex(xi, index, &cle, [&](const T& r, uint32_t n) {
    V v;
    std::memcpy(&v, &(r.*champ), sizeof v);
    return v == valeur && visiteur(r, n);
  });
}

// The numbers of those records, in index order; `numeros` emptied first.
template <class T, class V>
uint32_t NumerosDeValeur(void* xi, int32_t index, V T::*champ, V valeur, TCardinalDynArray& numeros) {
  numeros.clear();
  ParcourirValeur(xi, index, champ, valeur, [&](const T&, uint32_t n) {
    numeros.push_back(n);
    return true;
  });
  return uint32_t(numeros.size());
}

// How many times a walk calls back, its callback never stopping it:
//   NombreDAppels([&](const auto& appel) { return ParcourirComposantesDuGroupe(groupe, appel); })
template <class P>
uint32_t NombreDAppels(P&& parcourir) {
  uint32_t n = 0;
  parcourir([&n] {
    ++n;
    return false;
  });
  return n;
}

// The table of a base under its data-object name: TableDeBase, under the
// name some units outside data/ still call it by.
inline TNetXi* TableDeLaBase(TNetBase* base, std::string_view nom) { return TableDeBase(base, nom); }

}  // namespace vt
