#pragma once
// The two steps every serialisable class family takes on its meta-information:
// its instantiator registered under the general interface and under the
// family's own, and the meta-information completed once, under the lock.
//
//   void TClasseArray::EnregistrerInstanciateurs(IMetaInfo* meta) const {
//     EnregistrerInstanciateur<TInstanciateurArray, IInstanciateurArray>(meta, this);
//   }
//   return CompleterUneFois<IAvecMetaInfoTypeElements>(
//       [this] { return TClasseObjetSerialisable::CompleterMetaInfo(); },
//       [this](IMetaInfoClasse* meta) { LierMetaInfos<…>(meta, MetaInfoElements().get()); });

#include "foundation/object/MetaInfo.h"
#include "foundation/serialisation/ObjetSerialisable.h"

namespace vt {

template <class Instanciateur, class InterfaceFamille, class Classe>
void EnregistrerInstanciateur(IMetaInfo* meta, const Classe* classe) {
  meta->AjouterExtension(IInstanciateur::IID, Nouveau<Instanciateur>(classe));
  meta->AjouterExtension(InterfaceFamille::IID, Nouveau<Instanciateur>(classe));
}

// `completer` runs only while the meta-information does not answer Marque.
template <class Marque, class Base, class Completer>
IPtr<IMetaInfoClasse> CompleterUneFois(Base&& base, Completer&& completer) {
  VerrouMetaInfo verrou;
  IPtr<IMetaInfoClasse> meta = base();
  if (!Supports<Marque>(meta.get())) completer(meta.get());
  return meta;
}

}  // namespace vt
