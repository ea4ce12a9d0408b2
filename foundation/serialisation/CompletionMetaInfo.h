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

// Both steps of a family whose completion links the class's meta-information
// with that of its value or element type (LierMetaInfos, LiensMetaInfo.h):
//   VT_METAINFO_FAMILLE(TClasseArray, TInstanciateurArray, IInstanciateurArray, MetaInfoElements,
//                       IAvecMetaInfoTypeElements, IAvecClasseArray, TAvecMetaInfoTypeElements, TAvecClasseArray)
#define VT_METAINFO_FAMILLE(Classe, Instanciateur, InterfaceFamille, MetaInfoLiee, IAvecMeta, IAvecClasse, \
                            TAvecMeta, TAvecClasse)                                                   \
  void Classe::EnregistrerInstanciateurs(::vt::IMetaInfo* meta) const {                               \
    ::vt::EnregistrerInstanciateur<Instanciateur, InterfaceFamille>(meta, this);                      \
  }                                                                                                   \
  ::vt::IPtr<::vt::IMetaInfoClasse> Classe::CompleterMetaInfo() const {                               \
    return ::vt::CompleterUneFois<IAvecMeta>(                                                         \
        [this] { return ::vt::TClasseObjetSerialisable::CompleterMetaInfo(); },                       \
        [this](::vt::IMetaInfoClasse* meta) {                                                         \
          ::vt::LierMetaInfos<IAvecMeta, IAvecClasse, TAvecMeta, TAvecClasse>(meta, MetaInfoLiee().get()); \
        });                                                                                           \
  }
