#pragma once
// The list of service proxies of a base, as the kernel's services register
// into it. The service layer completes it (automatic proxies, invocation).

#include <cstdint>
#include <vector>

#include "database/transactions/Possede.h"
#include "foundation/object/Guid.h"
#include "foundation/object/Interface.h"

namespace vt {

// A service contract registered under its GUID, with the object that answers it here.
class TProxyAutoServiceInvocable : public TObject {
  VT_CLASSE(TProxyAutoServiceInvocable, TObject)
 public:
  TGUID Service{};
  IPtr<IInterface> ServiceLocal;
};

// The service contracts of a base, by GUID; it owns its proxies. The service
// layer completes it.
class TListeProxiesServicesInvocables : public TObject {
  VT_CLASSE(TListeProxiesServicesInvocables, TObject)
 public:
  void AjouterProxy(TProxyAutoServiceInvocable* proxy) { proxies_.emplace_back(proxy); }
  // Nil when the contract is not registered.
  TProxyAutoServiceInvocable* ProxyParService(const TGUID& service) const;
  int32_t Nombre() const noexcept { return int32_t(proxies_.size()); }
  void Vider() { proxies_.clear(); }

 private:
  std::vector<TPossede<TProxyAutoServiceInvocable>> proxies_;
};

}  // namespace vt
