/*
 * Checks which table of articles each number argument of a service method is tied to, by looking
 * at the argument's serialiser in the proxy. Tests can compare chosen arguments with expected
 * tables, or sweep a whole proxy for number arguments left without one. Both ways read the table
 * through TableDe, where an empty string means none.
 */
#include "tests/services/impl/TablesArguments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "services/contrats/Contrat.h"
#include "services/impl/ProxiesTables.h"
#include "services/invocation/SerialisateursParametres.h"

namespace vt::essai {

// A null serialiser fails all three casts and so gives "" as well.
std::string TableDe(const TSerialisateurParametre* s) {
  if (auto* n = dynamic_cast<const TSerialisateurNumeroArticle*>(s)) return n->NomNetTable();
  if (auto* d = dynamic_cast<const TSerialisateurDynArrayNumerosArticles*>(s)) return d->NomNetTable();
  if (auto* t = dynamic_cast<const TSerialisateurTableauNumerosArticles*>(s)) return t->NomNetTable();
  return "";
}

TProxyAutoService* ProxyDe(TListeProxiesServicesInvocables* proxies, const TGUID& contrat) {
  return dynamic_cast<TProxyAutoService*>(proxies->ProxyParService(contrat));
}

// The texts in angle brackets name the step that failed, so a comparison with a table name fails
// with a readable cause; "" means the argument exists but has no table.
std::string TableArgument(TProxyAutoService* proxy, const char* methode, const char* argument) {
  if (!proxy) return "<no proxy>";
  const TInfoMethode* m = proxy->ChercherMethode(methode);
  if (!m) return "<no method>";
  const auto* p = m->ChercherParametre(argument);
  return p ? TableDe(p->Serialisateur.get()) : "<no argument>";
}

void VerifierTablesAttendues(std::initializer_list<TypeTableAttendue> cas) {
  for (const TypeTableAttendue& c : cas)
    EXPECT_EQ(TableArgument(c.proxy, c.methode, c.argument), c.table) << c.methode << "." << c.argument;
}

namespace {

// Whether the argument carries article numbers: its serialiser has a table
// already, or is the plain form of a number, an array of numbers or an
// object. The proxy describes every object argument alike, so an object
// counts only under the name the contracts give their TArrayOfNumero
// arguments, and no other object (ATab...).
bool ArgumentDeNumeros(const TInfoParametre& p) {
  const TSerialisateurParametre* s = p.Serialisateur.get();
  if (!s) return false;
  if (!TableDe(s).empty()) return true;
  // typeid compares exact classes, so a serialiser derived from a plain one does not match. The
  // null test above must come first, as typeid on a dereferenced null pointer throws.
  const std::type_info& type = typeid(*s);
  if (type == typeid(TSerialisateurParametreCardinal)) return true;
  if (type == typeid(TSerialisateurParametreDynArray)) {
    const TSerialisateurParametre* e = static_cast<const TSerialisateurParametreDynArray*>(s)->SerialisateurElements();
    return e && typeid(*e) == typeid(TSerialisateurParametreCardinal);
  }
  return type == typeid(TSerialisateurParametreObject) && p.Nom.starts_with("ATab");
}

}  // namespace

void VerifierTablesProxy(TProxyAutoService* proxy, std::string_view nomContrat,
                         const std::vector<std::string>& sansTable) {
  ASSERT_TRUE(proxy) << nomContrat;
  // Without this a proxy describing no contract method would pass, since the loop below would not
  // run.
  ASSERT_GT(proxy->Methodes.size(), size_t(PremierNumeroMethodeContrat)) << nomContrat;
  for (size_t i = size_t(PremierNumeroMethodeContrat); i < proxy->Methodes.size(); ++i) {
    const TInfoMethode& m = *proxy->Methodes[i];
    for (const auto& p : m.Parametres) {
      const bool article = p->Nom.starts_with("ANumero") || p->Nom.starts_with("ATab") ||
                           p->Nom.starts_with("ANoCours") || p->Nom == "AListeRessource";
      // Both tests are needed: the name alone would also catch arguments whose serialiser carries
      // no numbers.
      if (!article || !ArgumentDeNumeros(*p)) continue;
      const std::string nom = m.Nom + "." + p->Nom;
      // Exemptions are written "Method.Argument" and must match exactly, case included.
      if (std::find(sansTable.begin(), sansTable.end(), nom) != sansTable.end()) continue;
      EXPECT_NE(TableDe(p->Serialisateur.get()), "") << nomContrat << "." << nom;
    }
  }
}

}  // namespace vt::essai
