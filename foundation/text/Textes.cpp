#include "foundation/text/Textes.h"

#include <map>
#include <mutex>

namespace vt {

namespace {
struct Registre {
  std::mutex verrou;
  std::map<std::string, const char*, std::less<>> defauts;
  TRechercheTraduction recherche;
};
Registre& LeRegistre() {
  static Registre* r = new Registre();  // lives to the very end: texts are looked up at exit too
  return *r;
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

std::string TraduireCle(std::string_view cle) {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  if (r.recherche) {
    std::string texte;
    if (r.recherche(cle, texte)) return texte;
  }
  auto it = r.defauts.find(cle);
  return it == r.defauts.end() ? std::string() : std::string(it->second);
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

void InstallerRechercheTraduction(TRechercheTraduction recherche) {
  auto& r = LeRegistre();
  std::lock_guard verrou(r.verrou);
  r.recherche = std::move(recherche);
}

}  // namespace vt
