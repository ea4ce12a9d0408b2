#pragma once
// The automatic proxy a service registers, with the tables of its
// article-number arguments (see CadreServices.h, which includes this; a unit
// that keeps refusal helpers of its own includes this alone).

#include <initializer_list>
#include <span>

#include "database/model/Possede.h"
#include "services/contrats/Contrat.h"
#include "services/invocation/InvocationServices.h"

namespace vt {

// The proxies of the largest contracts are made once each, in a unit of its
// own (ProxyService*.cpp): a proxy describes every method of its contract and
// holds an executor per method, and made in the unit of its service it was
// most of that unit's compile time. The resource contract is the one that
// others extend: made once, its part of their proxies is shared. Every other
// contract's proxy is made where its service registers it.
struct IServiceRessource;
struct IServiceProfesseur;
struct IServiceEleve;
struct IServiceCours;
#define VT_PROXY_FAIT_A_PART(I)                                  \
  extern template TProxyAutoService* TProxyAutoService::Pour<I>(); \
  extern template void TProxyAutoService::AjouterMethodes<I>(TProxyAutoService&);
VT_PROXY_FAIT_A_PART(IServiceRessource)
VT_PROXY_FAIT_A_PART(IServiceProfesseur)
VT_PROXY_FAIT_A_PART(IServiceEleve)
VT_PROXY_FAIT_A_PART(IServiceCours)
#undef VT_PROXY_FAIT_A_PART
#define VT_FAIRE_PROXY(I)                                 \
  template TProxyAutoService* TProxyAutoService::Pour<I>(); \
  template void TProxyAutoService::AjouterMethodes<I>(TProxyAutoService&);

// An article-number argument and the table its numbers belong to; for the
// method named only, or every method when methode is nil.
struct TypeTableArgument {
  const char* argument;
  const char* table;
  const char* methode = nullptr;
};

// Gives the proxy's arguments their serialisers from the contract's
// description (methods from number 3 on, in order); entries of the later
// lists complete those of the first. An entry that names an argument of
// another type, or an argument no method has, raises: a misspelt name would
// otherwise leave a number travelling as a record number.
void AttribuerTables(TProxyAutoService& proxy, std::span<const TDescriptionMethode> methodes,
                     std::initializer_list<std::span<const TypeTableArgument>> tables);

// The automatic proxy of a contract with its article-number tables: made by
// `faire` and given its tables, or, while a proxy made so for the same
// contract and entries is alive, sharing its method descriptions (a base
// makes each of its services once for each of its proxy lists). What is
// changed on a proxy after this is changed for every proxy sharing it: only
// the change its every making does may follow.
TProxyAutoService* ProxyPartage(const TGUID& contrat, TProxyAutoService* (*faire)(),
                                std::span<const TDescriptionMethode> methodes,
                                std::initializer_list<std::span<const TypeTableArgument>> tables);

// The automatic proxy of contract I with its article-number tables.
template <class I>
TProxyAutoService* ProxyAvecTables(std::span<const TypeTableArgument> tables,
                                   std::span<const TypeTableArgument> suite = {}) {
  return ProxyPartage(I::IID, &TProxyAutoService::Pour<I>, contrat::TableMethodes<I>, {tables, suite});
}
template <class I>
TProxyAutoService* ProxyAvecTables(std::initializer_list<TypeTableArgument> tables) {
  return ProxyAvecTables<I>(std::span<const TypeTableArgument>(tables.begin(), tables.size()));
}

}  // namespace vt
