#include "services/impl/CadreServices.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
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
  // The name is the contract's description, which lives as long as the program.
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
  size_t nombreEntrees = 0;
  for (const auto& liste : tables) nombreEntrees += liste.size();
  entrees.reserve(nombreEntrees);
  a.tables.reserve(nombreEntrees);
  for (const auto& liste : tables)
    for (const TypeTableArgument& t : liste) {
      entrees.push_back({Minuscules(t.argument), &t, uint32_t(a.tables.size())});
      // Copied: the entries may be gone by the time the descriptions are made.
      a.tables.emplace_back(t.table);
    }
  std::vector<bool> utilisees(entrees.size());
  // The entries by the length of their argument, each length's in the
  // order written (which decides between two that match): a parameter is
  // compared only with the entries of its own length, mostly none.
  size_t longueurMax = 0;
  for (const TEntree& e : entrees) longueurMax = std::max(longueurMax, e.argument.size());
  std::vector<uint32_t> debut(longueurMax + 2, 0);
  for (const TEntree& e : entrees) ++debut[e.argument.size() + 1];
  for (size_t l = 1; l < debut.size(); ++l) debut[l] += debut[l - 1];
  std::vector<uint32_t> parLongueur(entrees.size());
  {
    std::vector<uint32_t> suivant(debut.begin(), debut.end() - 1);
    for (uint32_t k = 0; k < entrees.size(); ++k) parLongueur[suivant[entrees[k].argument.size()]++] = k;
  }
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
      const size_t longueur = p.Nom.size();
      const uint32_t* const fin = longueur <= longueurMax ? parLongueur.data() + debut[longueur + 1] : nullptr;
      for (const uint32_t* k = longueur <= longueurMax ? parLongueur.data() + debut[longueur] : nullptr; k != fin; ++k) {
        const TEntree& e = entrees[*k];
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
        a.liste.push_back({numero, p.Nom, *genre, choisie->indice});
        utilisees[size_t(choisie - entrees.data())] = true;
      } else if (p.Type == "string" && EstMotDePasse(p.Nom)) {
        a.liste.push_back({numero, p.Nom, TAttribution::Genre::Secret, 0});
      }
    }
  }
  // The first unused entry in the order written; an entry given twice (the
  // same object in both lists) is used once either is.
  for (size_t k = 0; k < entrees.size(); ++k) {
    if (utilisees[k]) continue;
    bool ailleurs = false;
    for (size_t j = 0; j < entrees.size() && !ailleurs; ++j) ailleurs = utilisees[j] && entrees[j].table == entrees[k].table;
    if (!ailleurs) throw std::logic_error(std::string("argument sans méthode : ") + entrees[k].table->argument);
  }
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
  // Each name ends with a nul, which no name holds: one string tells the
  // entries apart as a list of their names would.
  std::string cle;
  size_t longueurCle = 0;
  for (const auto& liste : tables)
    for (const TypeTableArgument& t : liste)
      longueurCle += std::strlen(t.argument) + std::strlen(t.table) + (t.methode ? std::strlen(t.methode) : 1) + 3;
  cle.reserve(longueurCle);
  for (const auto& liste : tables)
    for (const TypeTableArgument& t : liste)
      for (const char* nom : {t.argument, t.table, t.methode ? t.methode : "\n"}) cle.append(nom).push_back('\0');
  struct TModele {
    TGUID contrat;
    std::string cle;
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
