#include "foundation/text/Textes.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Dictionnaire.h"

namespace vt {

namespace {
// The declared keys with their defaults. A declaration, made by the static
// initialisation of every unit, only appends; the list is sorted by key (as
// std::string compares) and rid of repeated keys, the first declaration
// kept, when first read after a declaration. Keys and defaults are literals
// that live for the whole run.
struct RegistreTextes {
  struct TDeclaration {
    std::string_view cle;
    const char* defaut;
    uint32_t ordre;  // of declaration
  };
  std::mutex verrou;
  std::vector<TDeclaration> defauts;
  size_t tries = 0;  // the sorted start of defauts
  uint32_t declarees = 0;
  TRechercheTraduction recherche;

  // Room for every text the program declares, taken once.
  RegistreTextes() { defauts.reserve(2048); }

  void Declarer(const char* cle, const char* defaut) { defauts.push_back({cle, defaut, declarees++}); }
  void Trier() {
    if (tries == defauts.size()) return;
    // Of equal keys, the one declared first comes first and stays.
    std::sort(defauts.begin(), defauts.end(), [](const TDeclaration& a, const TDeclaration& b) {
      const int c = a.cle.compare(b.cle);
      return c < 0 || (c == 0 && a.ordre < b.ordre);
    });
    defauts.erase(std::unique(defauts.begin(), defauts.end(),
                              [](const TDeclaration& a, const TDeclaration& b) { return a.cle == b.cle; }),
                  defauts.end());
    tries = defauts.size();
  }
};
RegistreTextes& LeRegistre() {
  static RegistreTextes* r = new RegistreTextes();  // lives to the very end: texts are looked up at exit too
  return *r;
}

std::string EnPageDeCode(std::string utf8, int32_t pageDeCode) {
  if (EstPageDeCodeUtf8(pageDeCode)) return utf8;
  return ConvertirDepuisUnicode(Utf8VersUtf16(utf8), pageDeCode);
}
}  // namespace

TChaineRessource::TChaineRessource(const char* cle, const char* defaut) : cle_(cle), defaut_(defaut) {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.Declarer(cle, defaut);
  // Keys declared while the program runs are rid of repeats now and then.
  if (r.defauts.size() > 2 * r.tries + 4096) r.Trier();
}

std::string TChaineRessource::Texte() const {
  std::string t = TraduireCle(cle_);
  return t.empty() ? std::string(defaut_) : t;
}

std::string TraduireCle(std::string_view cle, int32_t pageDeCode) {
  TRechercheTraduction recherche;
  {
    auto& r = LeRegistre();
    std::lock_guard verrou(r.verrou);
    recherche = r.recherche;
  }
  std::string texte;
  if (recherche && recherche(cle, texte)) return EnPageDeCode(std::move(texte), pageDeCode);
  if (TDictionnaire::Traduire(cle, pageDeCode, texte)) return texte;
  // A key declared after the dictionary was built.
  const char* defaut = TexteParDefaut(cle);
  return defaut ? EnPageDeCode(defaut, pageDeCode) : std::string();
}

const char* TexteParDefaut(std::string_view cle) {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.Trier();
  auto it = std::lower_bound(r.defauts.begin(), r.defauts.end(), cle,
                             [](const auto& a, std::string_view c) { return a.cle < c; });
  return it == r.defauts.end() || it->cle != cle ? nullptr : it->defaut;
}

std::vector<std::string> ClesDeclarees() {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.Trier();
  std::vector<std::string> cles;
  cles.reserve(r.defauts.size());
  for (const auto& d : r.defauts) cles.emplace_back(d.cle);
  return cles;
}

std::string TexteDRCProgramme() {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.Trier();
  std::string defines = "/* Chaines de ressources du programme */\r\n";
  std::string table = "STRINGTABLE\r\nBEGIN\r\n";
  uint32_t numero = 65535;
  for (const auto& [cle, defaut, ordre] : r.defauts) {
    if (numero == 0) break;
    char chiffres[16];
    std::snprintf(chiffres, sizeof chiffres, "%05u", unsigned(numero--));
    defines.append("#define ").append(cle).append(" ").append(chiffres).append("\r\n");
    table.append("\t").append(cle).append(",\t\"");
    for (const char* c = defaut; *c; ++c) {
      switch (*c) {
        case '\\': table += "\\\\"; break;
        case '"': table += "\\\""; break;
        case '\r': table += "\\r"; break;
        case '\n': table += "\\n"; break;
        default: table += *c;
      }
    }
    table += "\"\r\n";
  }
  return defines + table + "END\r\n";
}

std::vector<std::pair<std::string_view, const char*>> TextesDeclares() {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.Trier();
  std::vector<std::pair<std::string_view, const char*>> textes;
  textes.reserve(r.defauts.size());
  for (const auto& d : r.defauts) textes.emplace_back(d.cle, d.defaut);
  return textes;
}

void InstallerRechercheTraduction(TRechercheTraduction recherche) {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.recherche = std::move(recherche);
}

}  // namespace vt
