#pragma once
// The article-number arguments of a service written table by table: each
// table named once, with the arguments whose numbers are its records, for
// the method named only or for every method. The proxy is the one
// ProxyAvecTables makes of the same entries taken one by one.
//
//   RecenserService(IServiceLieu::IID, ProxyParTables<IServiceLieu>({
//       {"LIEU", {"ANumeroCree", "ANumeroLieu", "ATableauLieux"}},
//       {"PAYS", {"ANumeroPays"}},
//   }));
//
// A service whose recensement is only that proxy defines its
// RecenserServices with the same tables:
//
//   VT_RECENSER_PAR_TABLES(TServiceLieu, IServiceLieu,
//       {"LIEU", {"ANumeroCree", "ANumeroLieu", "ATableauLieux"}},
//       {"PAYS", {"ANumeroPays"}})
//
// and a resource kind's service, whose proxy takes the arguments every
// resource service shares (TablesArgumentsRessource) before its own, one
// entry an argument:
//
//   VT_RECENSER_RESSOURCE(TServiceGroupe, IServiceGroupe,
//       {"ANumeroCree", "RESSOURCE", "Creer"},
//       {"ANumeroGroupe", "RESSOURCE"})

#include <initializer_list>
#include <span>
#include <vector>

#include "services/impl/ProxiesTables.h"

namespace vt {

struct TypeArgumentsDeTable {
  const char* table;
  std::initializer_list<const char*> arguments;
  const char* methode = nullptr;
};

// One entry an argument, table after table, each in its order.
inline std::vector<TypeTableArgument> EntreesParArgument(std::initializer_list<TypeArgumentsDeTable> tables) {
  std::vector<TypeTableArgument> entrees;
  for (const TypeArgumentsDeTable& t : tables)
    for (const char* argument : t.arguments) entrees.push_back({argument, t.table, t.methode});
  return entrees;
}

template <class I>
TProxyAutoService* ProxyParTables(std::initializer_list<TypeArgumentsDeTable> tables) {
  const std::vector<TypeTableArgument> entrees = EntreesParArgument(tables);
  return ProxyAvecTables<I>(std::span<const TypeTableArgument>(entrees));
}

}  // namespace vt

// A service whose proxy converts no article number (its contract takes none).
#define VT_RECENSER_SANS_TABLE(Classe, Contrat) \
  void Classe::RecenserServices() { RecenserService(Contrat::IID, TProxyAutoService::Pour<Contrat>()); }

#define VT_RECENSER_PAR_TABLES(Classe, Contrat, ...) \
  void Classe::RecenserServices() { RecenserService(Contrat::IID, ProxyParTables<Contrat>({__VA_ARGS__})); }

#define VT_RECENSER_RESSOURCE(Classe, Contrat, ...)                                           \
  void Classe::RecenserServices() {                                                          \
    static constexpr TypeTableArgument tables[] = {__VA_ARGS__};                              \
    RecenserService(Contrat::IID, ProxyAvecTables<Contrat>(TablesArgumentsRessource(), tables)); \
  }
