#pragma once
// The dialog of a list: its drawing and click routines are given the list
// (or one of its parts) and reach their dialog through its parents.

#include <QObject>

namespace vt {

// The first of the object and its parents that is a Fiche (nil when none).
template <class Fiche>
Fiche* FicheDeLaListe(const QObject* o) {
  for (; o; o = o->parent())
    if (auto* f = qobject_cast<const Fiche*>(o)) return const_cast<Fiche*>(f);
  return nullptr;
}

}  // namespace vt
