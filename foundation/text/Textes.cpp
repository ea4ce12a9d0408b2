#include "foundation/text/Textes.h"

#include <cstdio>
#include <map>
#include <mutex>

#include "foundation/text/ChaineUnicode.h"
#include "foundation/text/Dictionnaire.h"

namespace vt {

namespace {
struct RegistreTextes {
  std::mutex verrou;
  std::map<std::string, const char*, std::less<>> defauts;
  TRechercheTraduction recherche;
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
  r.defauts.emplace(cle, defaut);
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
  auto it = r.defauts.find(cle);
  return it == r.defauts.end() ? nullptr : it->second;
}

std::vector<std::string> ClesDeclarees() {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  std::vector<std::string> cles;
  for (const auto& [cle, texte] : r.defauts) cles.push_back(cle);
  return cles;
}

std::string TexteDRCProgramme() {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  std::string defines = "/* Chaines de ressources du programme */\r\n";
  std::string table = "STRINGTABLE\r\nBEGIN\r\n";
  uint32_t numero = 65535;
  for (const auto& [cle, defaut] : r.defauts) {
    if (numero == 0) break;
    char chiffres[16];
    std::snprintf(chiffres, sizeof chiffres, "%05u", unsigned(numero--));
    defines += "#define " + cle + " " + chiffres + "\r\n";
    table += "\t" + cle + ",\t\"";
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
  std::vector<std::pair<std::string_view, const char*>> textes;
  textes.reserve(r.defauts.size());
  for (const auto& [cle, defaut] : r.defauts) textes.emplace_back(cle, defaut);
  return textes;
}

void InstallerRechercheTraduction(TRechercheTraduction recherche) {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.recherche = std::move(recherche);
}

}  // namespace vt
