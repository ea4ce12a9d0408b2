#pragma once
// Checks of the tables a service's proxy gives its article-number arguments,
// so that those numbers cross a connection as identifiers. The bodies are in
// TablesArguments.cpp, compiled once: the checks walk the proxy's own method
// descriptions, so a test unit no longer makes its contract's compile-time
// method table, which cost each unit seconds.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vt {
class TProxyAutoService;
class TSerialisateurParametre;
class TListeProxiesServicesInvocables;
struct TGUID;
}  // namespace vt

namespace vt::essai {

// The table named by an article-number serialiser; "" for another kind.
std::string TableDe(const TSerialisateurParametre* s);

// The proxy registered under a contract in the list.
TProxyAutoService* ProxyDe(TListeProxiesServicesInvocables* proxies, const TGUID& contrat);

// The table of one argument of one method of the proxy; "" when none.
std::string TableArgument(TProxyAutoService* proxy, const char* methode, const char* argument);

// One argument and the table it should have ("" for none).
struct TypeTableAttendue {
  TProxyAutoService* proxy;
  const char* methode;
  const char* argument;
  const char* table;
};
void VerifierTablesAttendues(std::initializer_list<TypeTableAttendue> cas);

// Every number argument that names articles by its name (a number, an
// array, a list of resources, a created number) has its table's serialiser,
// but those listed as "Method.Argument" in sansTable (numbers that are no
// article of a table: a count, a place). The contract's methods are those of
// the proxy from the first contract number on; nomContrat names it in a failure.
void VerifierTablesProxy(TProxyAutoService* proxy, std::string_view nomContrat,
                         const std::vector<std::string>& sansTable = {});
template <class I>
void VerifierTables(TProxyAutoService* proxy, const std::vector<std::string>& sansTable = {}) {
  VerifierTablesProxy(proxy, I::NomContrat, sansTable);
}

}  // namespace vt::essai
