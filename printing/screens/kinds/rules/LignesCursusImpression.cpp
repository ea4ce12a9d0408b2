/*
 * Lays out the printed elements as one flat list of rows in which the place on the page is not
 * stored but follows from the row count modulo the lines per page. Blanks, titles and repeated
 * headers therefore all go through that list. Imprimer appends one element, Separer the gap before
 * the next. The free functions at the end prepare header texts, concerned texts and column widths.
 */
#include "printing/screens/kinds/rules/LignesCursusImpression.h"

#include <algorithm>
#include <numeric>

namespace vt::impcursus {
namespace {
// Only blanks are cut, so tabs stay; a text of blanks alone becomes empty, and TexteEntete then
// leaves it out.
std::string Rogner(const std::string& s) {
  const auto d = s.find_first_not_of(' ');
  if (d == std::string::npos) return {};
  return s.substr(d, s.find_last_not_of(' ') - d + 1);
}
}  // namespace

TLignesCursus::TLignesCursus(int32_t lignesParPage, TOptionsLignesCursus options)
    : L_(std::max(1, lignesParPage)), options_(std::move(options)) {}

void TLignesCursus::CompleterPage() {
  while (!DebutDePage()) Ajouter({});
}

void TLignesCursus::EnteteSuite(bool titres) {
  // Reads courant_, so it may run only inside Imprimer, which sets and clears it.
  TLigneImpCursus e{TNatureLigne::Entete, courant_->entete + " (" + options_.texteSuite + ")", {}, {}, {}, true};
  Ajouter(e);
  if (titres) Ajouter({TNatureLigne::Titres});
}

void TLignesCursus::Imprimer(const TElementAImprimer& e) {
  courant_ = &e;
  // A header needs two more rows below it: with 40 lines a page and 38 rows written, 2 are left,
  // so two blanks push it to the next page.
  if (Restantes() < 3) CompleterPage();
  Ajouter({TNatureLigne::Entete, e.entete, {}, {}, e.duree});
  const bool module = options_.module;
  bool titres = false;
  auto titresSiPremier = [&] {
    if (!titres) Ajouter({TNatureLigne::Titres});
    titres = true;
  };
  auto ligne = [&](const TLigneAffichage& l, TNatureLigne nature, const std::string& premier) {
    if (DebutDePage()) EnteteSuite(true);
    Ajouter({nature, premier, l.matiere, l.typologie, l.duree});
  };
  if (!e.lignes.empty()) titresSiPremier();
  for (const auto& l : e.lignes) {
    if (l.niveau > options_.profondeur || l.masquee) continue;
    if (!l.existe) continue;
    if (module) {
      ligne(l, l.niveau == 2 ? TNatureLigne::Niveau2 : TNatureLigne::Niveau1, {});
      continue;
    }
    const TNatureLigne n = l.niveau == 1   ? TNatureLigne::Niveau1
                           : l.niveau == 2 ? TNatureLigne::Niveau2
                                           : TNatureLigne::Niveau3;
    if (n == TNatureLigne::Niveau1) {
      if (DebutDePage()) EnteteSuite(true);
      Ajouter({n, l.module, {}, {}, l.duree});
    } else {
      ligne(l, n, l.module);
    }
  }
  if (!module && !e.horsModule.empty()) {
    if (DebutDePage()) EnteteSuite(true);
    titresSiPremier();
    Ajouter({TNatureLigne::Niveau1, options_.texteHorsModule});
    for (const auto& l : e.horsModule) {
      if (l.niveau > options_.profondeurHorsModule || l.masquee || !l.existe) continue;
      // Levels shift by one under the out-of-module heading: level 1 prints as Niveau2, the others
      // as Niveau3.
      ligne(l, l.niveau == 1 ? TNatureLigne::Niveau2 : TNatureLigne::Niveau3, options_.texteHorsModule);
    }
  }
  if (!e.concernes.empty()) {
    // A block that would be cut starts on a fresh page; one longer than a page still breaks, and
    // the loop repeats the header without titles.
    if (int32_t(e.concernes.size()) > Restantes() && !DebutDePage()) CompleterPage();
    for (const auto& texte : e.concernes) {
      if (DebutDePage()) EnteteSuite(false);
      Ajouter({TNatureLigne::Concerne, texte});
    }
  }
  courant_ = nullptr;
}

void TLignesCursus::Separer(bool unParPage) {
  if (unParPage)
    CompleterPage();
  else if (!DebutDePage())
    Ajouter({});
}

std::string TexteEntete(const std::vector<std::string>& parties) {
  std::string texte;
  for (const auto& p : parties) {
    const std::string r = Rogner(p);
    if (r.empty()) continue;
    if (!texte.empty()) texte += " - ";
    texte += r;
  }
  return texte;
}

std::string TexteConcernes(const std::vector<std::string>& libelles, const std::string& singulier,
                           const std::string& pluriel) {
  if (libelles.empty()) return {};
  std::string liste;
  for (const auto& l : libelles) liste += (liste.empty() ? "" : " ; ") + l;
  return (libelles.size() > 1 ? pluriel : singulier) + " : " + liste;
}

std::vector<int32_t> LargeursColonnes(std::vector<int32_t> largeurs, int32_t largeurUtileMm) {
  const int64_t somme = std::accumulate(largeurs.begin(), largeurs.end(), int64_t(0));
  // Millimetres become tenths, as the widths are. Widths of 1000 and 1500 on 200 mm give 2500
  // against 2000, so they print as 800 and 1200.
  const int64_t page = int64_t(largeurUtileMm) * 10;
  if (somme > 0 && page < somme)
    for (auto& l : largeurs) l = int32_t(int64_t(l) * page / somme);
  return largeurs;
}

}  // namespace vt::impcursus
