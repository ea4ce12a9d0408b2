#pragma once
// The writing of a stored record whose layout differs from its in-memory
// record: the in-memory record is copied out (it may sit unaligned in the
// table), the stored one starts zero-filled, `remplir(x, s, erreur)` fills
// it, and it is written back, error or not, with the error returned.
//
//   return EcrireParCopie<TypeLibelleXi, TypeLibelleStocke>(xi, stocke, [this](auto& l, auto& s, auto& erreur) {
//     s.IdentRessource = ReferenceVersIdent(TableRessources(), l.Ressource, erreur, this);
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

}  // namespace vt
