/*
 * Finds a service contract by a linear scan in registration order; with duplicate GUIDs, the first
 * wins.
 */
#include "database/transactions/ProxiesServices.h"

namespace vt {

TProxyAutoServiceInvocable* TListeProxiesServicesInvocables::ProxyParService(const TGUID& service) const {
  for (const auto& proxy : proxies_)
    if (proxy->Service == service) return proxy.get();
  return nullptr;
}

}  // namespace vt
