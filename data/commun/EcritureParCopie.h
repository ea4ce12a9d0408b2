#pragma once
// The reading and the writing of a stored record whose layout differs from its in-memory
// record: the in-memory record is copied out (it may sit unaligned in the
// table), the stored one starts zero-filled, `remplir(x, s, erreur)` fills
// it, and it is written back, error or not, with the error returned.
//
//   return EcrireParCopie<TypeLibelleXi, TypeLibelleStocke>(xi, stocke, [this](auto& l, auto& s, auto& erreur) {
//     s.IdentRessource = ReferenceVersIdent(TableRessources(), l.Ressource, erreur, this);
//   });
//
// The reading is the mirror: the stored record is copied out, the in-memory
// one starts zero-filled, `lire(s, x, erreur)` fills it, and it is written
// only when no error was set; a refused record leaves the table's untouched.
//
//   return LireParCopie<TypeLibelleStocke, TypeLibelleXi>(stocke, xi, [this](auto& s, auto& l, auto& erreur) {
//     l.Ressource = ReferenceVersNumero(TableRessources(), s.IdentRessource, erreur, this);
//   });

#include <cstring>

#include "foundation/services/Resultat.h"

namespace vt {

template <class Xi, class Stocke, class F>
IPtr<IResultat> EcrireParCopie(const void* xi, void* stocke, F&& remplir) {
  Xi x;
  std::memcpy(&x, xi, sizeof x);
  Stocke s{};
  IPtr<IResultat> erreur;
  remplir(static_cast<const Xi&>(x), s, erreur);
  std::memcpy(stocke, &s, sizeof s);
  return erreur;
}

template <class Stocke, class Xi, class F>
IPtr<IResultat> LireParCopie(const void* stocke, void* xi, F&& lire) {
  Stocke s;
  std::memcpy(&s, stocke, sizeof s);
  Xi x{};
  IPtr<IResultat> erreur;
  lire(static_cast<const Stocke&>(s), x, erreur);
  if (erreur) return erreur;
  std::memcpy(xi, &x, sizeof x);
  return nullptr;
}

}  // namespace vt
