#pragma once
// An owned object of the model: freed through Detruire (its before-destruction
// step, then delete) when the owner lets it go.

#include <memory>

#include "foundation/object/Classe.h"

namespace vt {

struct DetruireObjetModele {
  void operator()(TObject* objet) const noexcept { Detruire(objet); }
};

template <class T>
using TPossede = std::unique_ptr<T, DetruireObjetModele>;

template <class T, class... A>
TPossede<T> NouveauPossede(A&&... args) {
  return TPossede<T>(Nouveau<T>(std::forward<A>(args)...));
}

}  // namespace vt
