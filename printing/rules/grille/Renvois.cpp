/*
 * Numbers the texts that did not fit their blocks and renders them as footnotes, either as styled
 * pieces or as HTML. A grid's group gives equal texts one number and draws new ones from the
 * counter of the store that owns it, so numbering runs on from grid to grid. The store creates and
 * removes the groups and moves the counter back on removal. Item texts go through TexteHTML on the
 * HTML paths, while the pieces carry them unescaped.
 */
#include "printing/rules/grille/Renvois.h"

#include <algorithm>

#include "foundation/serialisation/EntitesSgml.h"

namespace vt {

namespace {

const char* kRetour = "\r\n";

std::string Separateur(uint8_t enchainement) {
  if (enchainement == kEnchainementNouvelleLigne) return " - ";
  if (enchainement == kEnchainementMemeLigne) return ", ";
  return {};
}

// Decodes one UTF-8 sequence; a broken one counts as its first byte.
uint32_t LireCodePoint(const std::string& t, size_t& i) {
  const auto c = uint8_t(t[i]);
  // n is the number of continuation bytes the lead byte announces.
  const int n = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (n == 0 || i + size_t(n) >= t.size()) {
    ++i;
    return c;
  }
  // The mask keeps the payload bits of the lead byte: for C3 A9, 3 shifted by 6 plus 0x29 gives
  // 233.
  uint32_t cp = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    const auto s = uint8_t(t[i + size_t(k)]);
    if ((s & 0xC0) != 0x80) {
      ++i;
      return c;
    }
    cp = (cp << 6) | (s & 0x3F);
  }
  i += size_t(n) + 1;
  return cp;
}

}  // namespace

std::string TexteHTML(const std::string& texte) {
  std::string r;
  r.reserve(texte.size());
  for (size_t i = 0; i < texte.size();) {
    const uint32_t cp = LireCodePoint(texte, i);
    // Only plain ASCII passes through; other characters take a named entity when the table has
    // one, otherwise their decimal code.
    if (cp < 0x80 && cp != '&' && cp != '<' && cp != '>' && cp != '"') {
      r += char(cp);
    } else if (const std::string* e = EntitesHtml().Entite(cp)) {
      r += *e;
    } else {
      r += "&#" + std::to_string(cp) + ";";
    }
  }
  return r;
}

std::string OuvertureTableRenvois(const std::string& police, int32_t taille) {
  // The font name is escaped like any text written into the page.
  return "<table style=\"font-family:" + TexteHTML(police) + ";font-size:" + std::to_string(taille) + "px\">";
}

// ---- a grid's group

uint32_t TRenvoisCoursGrille::NumeroRenvoi(const TypeInfosCours& infos) {
  // Compares with the stored texts in turn, so a repeated text takes no new number.
  for (const auto& [n, t] : textes_)
    if (t->Egal(infos)) return n;
  const uint32_t n = proprietaire_.ProchainNumero();
  textes_[n] = std::make_unique<TInfosCours>(infos);
  if (premier_ == 0) premier_ = n;
  return n;
}

std::vector<uint32_t> TRenvoisCoursGrille::Numeros() const {
  std::vector<uint32_t> r;
  for (const auto& [n, t] : textes_) r.push_back(n);
  return r;
}

uint32_t TRenvoisCoursGrille::DernierNumero() const {
  if (premier_ == 0 && textes_.empty()) return 0;
  // Relies on the group's numbers being consecutive: first number 4 with three texts gives 6. A
  // number drawn by another group in between would break this.
  return premier_ + uint32_t(textes_.size()) - 1;
}

std::string TRenvoisCoursGrille::TitreAvecSuite(bool suite) const {
  return suite ? titre_ + " (" + ImpressionContenuGrille_RS_Suite.Texte() + ")" : titre_;
}

const TInfosCours* TRenvoisCoursGrille::Renvoi(uint32_t n) const {
  auto it = textes_.find(n);
  return it == textes_.end() ? nullptr : it->second.get();
}

std::vector<TypeMorceauRenvoi> TRenvoisCoursGrille::Morceaux(uint32_t n) const {
  std::vector<TypeMorceauRenvoi> r;
  const TInfosCours* t = Renvoi(n);
  if (!t) return r;
  r.push_back({"", "(" + std::to_string(n) + ") ", 0, kEnchainementNumero});
  bool premier = true;
  for (const auto& i : t->Infos()) {
    // The first item is marked as such whatever its own mark, and so gets no separator.
    const uint8_t e = premier ? kEnchainementPremier : i.Enchainement;
    r.push_back({premier ? std::string() : Separateur(e), i.Texte, i.Style, e});
    premier = false;
  }
  r.push_back({"", " ; ", 0, kEnchainementFin});
  return r;
}

// Appends to html, whereas RenvoiHTMLLigne replaces its argument; both leave it untouched when n
// is unknown.
bool TRenvoisCoursGrille::RenvoiHTML(uint32_t n, std::string& html) const {
  const TInfosCours* t = Renvoi(n);
  if (!t) return false;
  html += "<tr>";
  html += kRetour;
  html += "<td width=\"20px\" valign=\"top\">(" + std::to_string(n) + ")</td>";
  html += kRetour;
  html += "<td>";
  bool ecrit = false;
  for (const auto& i : t->Infos()) {
    if (ecrit) html += Separateur(i.Enchainement);
    if (i.Style & (kStyleGras | kStyleItalique | kStyleSouligne)) {
      std::string style;
      if (i.Style & kStyleGras) style += "font-weight:bold; ";
      if (i.Style & kStyleItalique) style += "font-style:italic; ";
      if (i.Style & kStyleSouligne) style += "text-decoration:underline; ";
      html += "<font style=\"" + style + "\">" + TexteHTML(i.Texte) + "</font>";
    } else {
      html += TexteHTML(i.Texte);
    }
    ecrit = true;
  }
  if (ecrit) html += " ; ";
  html += "</td></tr>";
  html += kRetour;
  return true;
}

bool TRenvoisCoursGrille::RenvoiHTMLLigne(uint32_t n, std::string& texte) const {
  const TInfosCours* t = Renvoi(n);
  if (!t) return false;
  texte.clear();
  for (const auto& i : t->Infos()) {
    if (!texte.empty()) texte += Separateur(i.Enchainement);
    std::string ouvre, ferme;
    // Closing tags are put in front of the earlier ones so that they nest: bold italic closes the
    // italic first.
    if (i.Style & kStyleGras) ouvre += "<b>", ferme = "</b>" + ferme;
    if (i.Style & kStyleItalique) ouvre += "<i>", ferme = "</i>" + ferme;
    if (i.Style & kStyleSouligne) ouvre += "<u>", ferme = "</u>" + ferme;
    texte += ouvre + TexteHTML(i.Texte) + ferme;
  }
  if (!texte.empty()) texte += ";";
  return true;
}

// ---- the store

TRenvoisCoursGrille* TRenvoisCoursImp::RenvoisGrille(uint32_t grille) const {
  auto it = groupes_.find(grille);
  return it == groupes_.end() ? nullptr : it->second.get();
}

void TRenvoisCoursImp::Retirer(uint32_t grille) {
  auto it = groupes_.find(grille);
  if (it == groupes_.end()) return;
  // Read before the group is erased. Its numbers are given out again: removing a group that began
  // at 4 makes 4 the next number.
  suivant_ = it->second->PremierNumero();
  // A group that never numbered anything leaves the numbering where it was.
  if (suivant_ == 0) suivant_ = 1;
  groupes_.erase(it);
}

TRenvoisCoursGrille& TRenvoisCoursImp::CreerRenvoisGrille(uint32_t grille, std::string titre) {
  auto& g = groupes_[grille];
  // A group already held for this grid is destroyed, so references to it end here; the counter
  // does not move.
  g = std::make_unique<TRenvoisCoursGrille>(std::move(titre), *this);
  return *g;
}

std::string TRenvoisCoursImp::GabaritNumeros() const {
  uint32_t plus = 0;
  for (const auto& [grille, g] : groupes_) plus = std::max(plus, g->DernierNumero());
  if (plus == 0) return "() ";
  // Only the digit count matters: a highest number of 12 gives "(88) ".
  return "(" + std::string(std::to_string(plus).size(), '8') + ") ";
}

}  // namespace vt
