#pragma once
// Mutual interface links: objects that must reach one another through
// interfaces without keeping one another alive share a registry of links keyed
// by interface GUID. Each object publishes one of its interfaces in its link
// and finds the others' through it. Neither the registry nor a link holds a
// reference on the interfaces passed around; the registry lives as long as
// one of its links does.
//
// An object whose interface is stored in a link must clear it (or release its
// link) before it dies: the registry does not notice.

#include <cstdint>

#include "foundation/object/ObjetInterfacable.h"
#include "foundation/values/Association.h"

namespace vt {

struct ILienInterfaces : IInterface {
  VT_INTERFACE(ILienInterfaces, "{AD4279C9-5EB6-4632-A027-22506A81D04F}")
  // The interface held by the link, with a new reference for the caller.
  virtual IPtr<IInterface> InterfaceLiee() = 0;
  // Stores it without taking a reference.
  virtual void DefinirInterfaceLiee(IInterface* interface) = 0;
  // The same on the registry's link of another GUID (a link created for the
  // call when that GUID has none, gone when the call ends).
  virtual IPtr<IInterface> InterfaceDe(const TGUID& guid) = 0;
  virtual void DefinirInterfaceDe(const TGUID& guid, IInterface* interface) = 0;
};

class TLienInterfaces;

class TReferencementMutuelDInterfaces : public TObject {
  VT_CLASSE(TReferencementMutuelDInterfaces, TObject)
 public:
  TReferencementMutuelDInterfaces() = default;
  // The link registered under the GUID, or a new one that registers itself.
  IPtr<ILienInterfaces> Lien(const TGUID& guid);
  int32_t NombreLiens() const { return liens_.NombreElements(); }

 private:
  friend class TLienInterfaces;
  TAssociationGuidObjet liens_;  // GUID -> its link, without reference
};

class TLienInterfaces : public TObjetInterfacable, public ILienInterfaces {
  VT_CLASSE(TLienInterfaces, TObjetInterfacable)
  VT_INTERFACES(ILienInterfaces)
 public:
  // Registers the link under its GUID, in place of any link registered there.
  TLienInterfaces(TReferencementMutuelDInterfaces* referencement, const TGUID& guid);
  // Unregisters the link; the last link frees the registry.
  ~TLienInterfaces() override;

  IPtr<IInterface> InterfaceLiee() override { return IPtr<IInterface>(interface_); }
  void DefinirInterfaceLiee(IInterface* interface) override { interface_ = interface; }
  IPtr<IInterface> InterfaceDe(const TGUID& guid) override;
  void DefinirInterfaceDe(const TGUID& guid, IInterface* interface) override;

  const TGUID& Guid() const noexcept { return guid_; }

 private:
  TReferencementMutuelDInterfaces* referencement_;
  TGUID guid_;
  IInterface* interface_ = nullptr;  // without reference
};

}  // namespace vt
