#include "services/impl/CadreServices.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/text/Minuscules.h"
#include "services/invocation/SerialisateursParametres.h"

namespace vt {

namespace {

bool EgalSansCasseAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The serialiser of an argument of that type naming the table; nil for a
// type that holds no article number. Each argument gets its own object.
TSerialisateurParametre* SerialiseurDeTable(std::string_view type, const char* table) {
  // Every article-number serialiser of the services accepts 0 (no article):
  // the services check their arguments themselves.
  if (type == "Cardinal") return TSerialisateurNumeroArticle::Creer(table, 2);
  if (type == "TCardinalDynArray") return TSerialisateurDynArrayNumerosArticles::Creer(table);
  if (type == "TArrayOfNumero") return TSerialisateurTableauNumerosArticles::Creer(table);
  return nullptr;
}

}  // namespace

TNetXi* TableService(const char* nom) {
  TNetBase* base = BaseCourante();
  TNetXi* table = base ? base->TableParNom(nom) : nullptr;
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

void AttribuerTables(TProxyAutoService& proxy, std::span<const TDescriptionMethode> methodes,
                     std::initializer_list<std::span<const TypeTableArgument>> tables) {
  // Each entry's argument lowered once: every parameter of every method is
  // looked for among all the entries, at each making of a proxy. A parameter
  // is matched without lowering a copy of its name: most entries differ from
  // it in length, and the others are compared letter by letter, the
  // parameter's letters lowered as Minuscules would.
  struct TEntree {
    std::string argument;
    const TypeTableArgument* table;
  };
  std::vector<TEntree> entrees;
  std::vector<const TypeTableArgument*> inutilisees;
  for (const auto& liste : tables)
    for (const TypeTableArgument& t : liste) {
      entrees.push_back({Minuscules(t.argument), &t});
      inutilisees.push_back(&t);
    }
  auto utiliser = [&](const TypeTableArgument* t) { std::erase(inutilisees, t); };
  // A letter equal to the lowered one is lowered already: only the others
  // (capitals, or the letter where the names part) are lowered to compare.
  // From the end: many arguments begin alike ("numero...") and differ in
  // what they number.
  auto nomme = [](const std::string& bas, std::string_view nom) {
    return bas.size() == nom.size() && std::equal(bas.rbegin(), bas.rend(), nom.rbegin(), [](char b, char c) {
             return b == c || b == char(std::tolower(static_cast<unsigned char>(c)));
           });
  };

  for (size_t i = 0; i < methodes.size(); ++i) {
    const TDescriptionMethode& d = methodes[i];
    const size_t numero = size_t(PremierNumeroMethodeContrat) + i;
    if (numero >= proxy.Methodes.size()) break;
    TInfoMethode* methode = proxy.Methodes[numero].get();
    for (const TDescriptionParametre& p : d.Parametres) {
      // The entry of this method wins over one for every method.
      const TypeTableArgument* choisie = nullptr;
      for (const TEntree& e : entrees) {
        if (!nomme(e.argument, p.Nom)) continue;
        const TypeTableArgument& t = *e.table;
        if (t.methode && !EgalSansCasseAscii(t.methode, d.Nom)) continue;
        if (!choisie || (t.methode && !choisie->methode)) choisie = &t;
      }
      if (choisie) {
        const std::string nom(p.Nom);
        TSerialisateurParametre* s = SerialiseurDeTable(p.Type, choisie->table);
        if (!s)
          throw std::logic_error("argument " + nom + " de " + std::string(d.Nom) + " : pas un numéro d'article");
        methode->RemplacerSerialiseur(nom, s);
        utiliser(choisie);
      } else if (p.Type == "string" && Minuscules(std::string(p.Nom)).find("motdepasse") != std::string::npos) {
        methode->RemplacerSerialiseur(std::string(p.Nom), Nouveau<TSerialisateurParametreSecret>());
      }
    }
  }
  if (!inutilisees.empty())
    throw std::logic_error(std::string("argument sans méthode : ") + inutilisees.front()->argument);
}

TProxyAutoService* ProxyPartage(const TGUID& contrat, TProxyAutoService* (*faire)(),
                                std::span<const TDescriptionMethode> methodes,
                                std::initializer_list<std::span<const TypeTableArgument>> tables) {
  // The entries as written: a list may be made anew at each call, so it is
  // its content that names the proxy, not where it lies.
  std::vector<std::string> cle;
  for (const auto& liste : tables)
    for (const TypeTableArgument& t : liste) {
      cle.emplace_back(t.argument);
      cle.emplace_back(t.table);
      cle.emplace_back(t.methode ? t.methode : "\n");
    }
  struct TModele {
    TGUID contrat;
    std::vector<std::string> cle;
    TProxyAutoService::TGabarit gabarit;
  };
  static std::mutex garde;
  static std::vector<TModele> modeles;
  const std::lock_guard<std::mutex> verrou(garde);
  auto modele = std::find_if(modeles.begin(), modeles.end(),
                             [&](const TModele& m) { return m.contrat == contrat && m.cle == cle; });
  if (modele != modeles.end())
    if (TProxyAutoService* jumeau = TProxyAutoService::DepuisGabarit(modele->gabarit)) return jumeau;
  TPossede<TProxyAutoService> proxy(faire());
  AttribuerTables(*proxy, methodes, tables);
  if (modele != modeles.end()) modele->gabarit = proxy->Gabarit();
  else modeles.push_back({contrat, std::move(cle), proxy->Gabarit()});
  return proxy.release();
}

}  // namespace vt
