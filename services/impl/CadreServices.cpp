#include "services/impl/CadreServices.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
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

}  // namespace

TNetXi* TableService(const char* nom) {
  TNetBase* base = BaseCourante();
  TNetXi* table = base ? base->TableParNom(nom) : nullptr;
  if (!table) Refuser<TResultatBaseContexteIncorrect>();
  return table;
}

namespace {

// What the entries give one argument: the serialiser to make, and the table
// it names (an index in TAttributions::tables).
struct TAttribution {
  enum class Genre : uint8_t { Numero, DynArrayNumeros, TableauNumeros, Secret };
  size_t numero;
  // The names are the contract's description, which lives as long as the program.
  std::string_view methode;
  std::string_view parametre;
  Genre genre;
  uint32_t table;
};
struct TAttributions {
  std::vector<std::string> tables;
  std::vector<TAttribution> liste;
};

// The kind of article-number serialiser of an argument of that type; none
// for a type that holds no article number.
std::optional<TAttribution::Genre> GenreDeTable(std::string_view type) {
  if (type == "Cardinal") return TAttribution::Genre::Numero;
  if (type == "TCardinalDynArray") return TAttribution::Genre::DynArrayNumeros;
  if (type == "TArrayOfNumero") return TAttribution::Genre::TableauNumeros;
  return std::nullopt;
}

// A password argument: its name holds "motdepasse" once lowered as
// Minuscules lowers, without making the lowered copy.
bool EstMotDePasse(std::string_view nom) {
  static constexpr std::string_view motif = "motdepasse";
  return std::search(nom.begin(), nom.end(), motif.begin(), motif.end(), [](char c, char m) {
           return char(std::tolower(static_cast<unsigned char>(c))) == m;
         }) != nom.end();
}

// Which argument gets which serialiser, from the contract's description and
// the entries alone, with every refusal: it is what a registration checks,
// while the proxy's descriptions are made only when read. Methods from
// number `nombre` on are left out (the proxy has none).
TAttributions Decider(std::span<const TDescriptionMethode> methodes,
                      std::initializer_list<std::span<const TypeTableArgument>> tables, size_t nombre) {
  // Each entry's argument lowered once: every parameter of every method is
  // looked for among all the entries, at each making of a proxy. A parameter
  // is matched without lowering a copy of its name: most entries differ from
  // it in length, and the others are compared letter by letter, the
  // parameter's letters lowered as Minuscules would.
  struct TEntree {
    std::string argument;
    const TypeTableArgument* table;
    uint32_t indice;
  };
  TAttributions a;
  std::vector<TEntree> entrees;
  std::vector<const TypeTableArgument*> inutilisees;
  for (const auto& liste : tables)
    for (const TypeTableArgument& t : liste) {
      entrees.push_back({Minuscules(t.argument), &t, uint32_t(a.tables.size())});
      // Copied: the entries may be gone by the time the descriptions are made.
      a.tables.emplace_back(t.table);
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
    if (numero >= nombre) break;
    for (const TDescriptionParametre& p : d.Parametres) {
      // The entry of this method wins over one for every method.
      const TEntree* choisie = nullptr;
      for (const TEntree& e : entrees) {
        if (!nomme(e.argument, p.Nom)) continue;
        const TypeTableArgument& t = *e.table;
        if (t.methode && !EgalSansCasseAscii(t.methode, d.Nom)) continue;
        if (!choisie || (t.methode && !choisie->table->methode)) choisie = &e;
      }
      if (choisie) {
        const std::optional<TAttribution::Genre> genre = GenreDeTable(p.Type);
        if (!genre)
          throw std::logic_error("argument " + std::string(p.Nom) + " de " + std::string(d.Nom) +
                                 " : pas un numéro d'article");
        a.liste.push_back({numero, d.Nom, p.Nom, *genre, choisie->indice});
        utiliser(choisie->table);
      } else if (p.Type == "string" && EstMotDePasse(p.Nom)) {
        a.liste.push_back({numero, d.Nom, p.Nom, TAttribution::Genre::Secret, 0});
      }
    }
  }
  if (!inutilisees.empty())
    throw std::logic_error(std::string("argument sans méthode : ") + inutilisees.front()->argument);
  return a;
}

// Each argument decided its serialiser, made for it alone.
void Attribuer(TProxyAutoService& proxy, const TAttributions& a) {
  const size_t nombre = proxy.Methodes.size();
  for (const TAttribution& x : a.liste) {
    if (x.numero >= nombre) continue;
    TInfoMethode* methode = proxy.Methodes[x.numero].get();
    TSerialisateurParametre* s = nullptr;
    // Every article-number serialiser of the services accepts 0 (no article):
    // the services check their arguments themselves.
    switch (x.genre) {
      case TAttribution::Genre::Numero: s = TSerialisateurNumeroArticle::Creer(a.tables[x.table], 2); break;
      case TAttribution::Genre::DynArrayNumeros: s = TSerialisateurDynArrayNumerosArticles::Creer(a.tables[x.table]); break;
      case TAttribution::Genre::TableauNumeros: s = TSerialisateurTableauNumerosArticles::Creer(a.tables[x.table]); break;
      case TAttribution::Genre::Secret: s = Nouveau<TSerialisateurParametreSecret>(); break;
    }
    methode->RemplacerSerialiseur(x.parametre, s);
  }
}

}  // namespace

void AttribuerTables(TProxyAutoService& proxy, std::span<const TDescriptionMethode> methodes,
                     std::initializer_list<std::span<const TypeTableArgument>> tables) {
  Attribuer(proxy, Decider(methodes, tables, proxy.Methodes.size()));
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
  // Checked now, so that a wrong entry fails its registration; applied when
  // the descriptions are made, which `faire` leaves to their first reading
  // (the contract's descriptions, `methodes`, are those of the proxy it makes).
  TAttributions attributions = Decider(methodes, tables, SIZE_MAX);
  TPossede<TProxyAutoService> proxy(faire());
  proxy->Methodes.Appliquer(
      [attributions = std::move(attributions)](TProxyAutoService& p) { Attribuer(p, attributions); });
  if (modele != modeles.end()) modele->gabarit = proxy->Gabarit();
  else modeles.push_back({contrat, std::move(cle), proxy->Gabarit()});
  return proxy.release();
}

}  // namespace vt
