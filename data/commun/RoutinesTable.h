#pragma once
// The small routines every table unit offers around its handle, written
// once: a unit's EmpilerPositionX / DepilerPositionX and its readers call
// these with its own handle. A handle is nil while its table is not in the
// open base, and each of them then does nothing (or reads nothing).
//
//   void EmpilerPositionPays() { EmpilerPosition(XiPays); }
//   TypePaysXi p;
//   if (LireArticle(XiPays, numero, p)) ...

#include <cstdint>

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

// Index k of one short-string field of that many bytes, compared without case.
inline void DeclarerIndexChaine(void* xi, int32_t index, const void* champ, uint32_t longueur, bool unique) {
  XiDeclarerIndex(xi, index, 1, unique);
  XiDeclarerChampIndex(xi, index, 1, champ, longueur, ComparerChainesCourtesSansCasse);
}

}  // namespace vt
