#pragma once
// Checks of the tables a service's proxy gives its article-number arguments,
// so that those numbers cross a connection as identifiers.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "services/contrats/Contrat.h"
#include "services/impl/ProxiesTables.h"
#include "services/invocation/SerialisateursParametres.h"

namespace vt::essai {

// The table named by an article-number serialiser; "" for another kind.
inline std::string TableDe(const TSerialisateurParametre* s) {
  if (auto* n = dynamic_cast<const TSerialisateurNumeroArticle*>(s)) return n->NomNetTable();
  if (auto* d = dynamic_cast<const TSerialisateurDynArrayNumerosArticles*>(s)) return d->NomNetTable();
  if (auto* t = dynamic_cast<const TSerialisateurTableauNumerosArticles*>(s)) return t->NomNetTable();
  return "";
}

// The proxy registered under a contract in the list.
inline TProxyAutoService* ProxyDe(TListeProxiesServicesInvocables* proxies, const TGUID& contrat) {
  return dynamic_cast<TProxyAutoService*>(proxies->ProxyParService(contrat));
}

// The table of one argument of one method of the proxy; "" when none.
inline std::string TableArgument(TProxyAutoService* proxy, const char* methode, const char* argument) {
  if (!proxy) return "<no proxy>";
  const TInfoMethode* m = proxy->ChercherMethode(methode);
  if (!m) return "<no method>";
  const auto* p = m->ChercherParametre(argument);
  return p ? TableDe(p->Serialisateur.get()) : "<no argument>";
}

// One argument and the table it should have ("" for none).
struct TypeTableAttendue {
  TProxyAutoService* proxy;
  const char* methode;
  const char* argument;
  const char* table;
};
inline void VerifierTablesAttendues(std::initializer_list<TypeTableAttendue> cas) {
  for (const TypeTableAttendue& c : cas)
    EXPECT_EQ(TableArgument(c.proxy, c.methode, c.argument), c.table) << c.methode << "." << c.argument;
}

// Every number argument that names articles by its name (a number, an
// array, a list of resources, a created number) has its table's serialiser,
// but those listed as "Method.Argument" in sansTable (numbers that are no
// article of a table: a count, a place).
template <class I>
void VerifierTables(TProxyAutoService* proxy, const std::vector<std::string>& sansTable = {}) {
  ASSERT_TRUE(proxy) << I::NomContrat;
  const auto& methodes = contrat::TableMethodes<I>;
  for (size_t i = 0; i < methodes.size(); ++i) {
    const TInfoMethode& m = *proxy->Methodes[size_t(PremierNumeroMethodeContrat) + i];
    for (const TDescriptionParametre& p : methodes[i].Parametres) {
      const bool nombre = p.Type == "Cardinal" || p.Type == "TCardinalDynArray" || p.Type == "TArrayOfNumero";
      const bool article = p.Nom.starts_with("ANumero") || p.Nom.starts_with("ATab") || p.Nom.starts_with("ANoCours") ||
                           p.Nom == "AListeRessource";
      if (!nombre || !article) continue;
      const std::string nom = std::string(methodes[i].Nom) + "." + std::string(p.Nom);
      if (std::find(sansTable.begin(), sansTable.end(), nom) != sansTable.end()) continue;
      EXPECT_NE(TableDe(m.ChercherParametre(std::string(p.Nom))->Serialisateur.get()), "")
          << I::NomContrat << "." << nom;
    }
  }
}

}  // namespace vt::essai
