#include "foundation/object/ReferencementMutuel.h"

namespace vt {

IPtr<ILienInterfaces> TReferencementMutuelDInterfaces::Lien(const TGUID& guid) {
  if (auto* lien = static_cast<TLienInterfaces*>(liens_.Valeur(guid))) return IPtr<ILienInterfaces>(lien);
  return IPtr<ILienInterfaces>(Nouveau<TLienInterfaces>(this, guid));
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* referencement, const TGUID& guid)
    : TObjetInterfacable(nullptr, /*libererAZero*/ true), referencement_(referencement), guid_(guid) {
  referencement_->liens_.Definir(guid_, this);
}

TLienInterfaces::~TLienInterfaces() {
  auto& liens = referencement_->liens_;
  // A link that another one replaced leaves that one registered.
  if (liens.Valeur(guid_) == this) liens.Definir(guid_, nullptr);
  if (liens.NombreElements() == 0) Detruire(referencement_);
}

IPtr<IInterface> TLienInterfaces::InterfaceDe(const TGUID& guid) {
  // This link keeps the registry alive while a link made for the call comes and goes.
  return referencement_->Lien(guid)->InterfaceLiee();
}

void TLienInterfaces::DefinirInterfaceDe(const TGUID& guid, IInterface* interface) {
  referencement_->Lien(guid)->DefinirInterfaceLiee(interface);
}

}  // namespace vt
