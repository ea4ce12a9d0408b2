/*
 * Finds the largest font height at which a course's items fit their block, then writes them, or a
 * footnote number when no height works. Disposer tries one grouping into lines, shrinking the
 * height until it fits or falls below the minimum. Formater starts with the given grouping and,
 * depending on what held the size down, lets Ameliorer split or join lines and try again. A
 * grouping is a vector of line marks parallel to the items, and both must have the same size.
 */
#include "printing/rules/grille/FormatageCours.h"

#include <algorithm>

namespace vt {

namespace {

// Scales h by available over needed space, rounded down: 100 available for 120 needed at height 12
// gives 10. When less is available than needed, the result is below a positive h; negative space
// counts as zero.
int32_t Proportion(int64_t disponible, int64_t besoin, int64_t h) {
  if (besoin <= 0) return 0;
  return int32_t(std::max<int64_t>(disponible, 0) * h / besoin);
}

// The first item of each line.
std::vector<size_t> DebutsLignes(const std::vector<uint8_t>& e) {
  std::vector<size_t> d;
  // Item 0 opens a line whatever its own mark says, so a non-empty grouping has at least one line.
  for (size_t i = 0; i < e.size(); ++i)
    if (i == 0 || e[i] != kEnchainementMemeLigne) d.push_back(i);
  return d;
}

int32_t Caracteres(const std::string& t) {
  int32_t n = 0;
  for (char c : t)
    if ((uint8_t(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TFormatteurContenu::Resultat TFormatteurContenu::Disposer(const TypeInfosCours& infos,
                                                          const std::vector<uint8_t>& enchainements,
                                                          TypeSolutionFormatImp& solution, int32_t hauteurMin,
                                                          int32_t hauteur) {
  Resultat res;
  solution.Hauteur = 0;
  solution.Positions.assign(infos.size(), {0, 0});
  if (infos.empty()) return res;
  hauteurMin = std::max(hauteurMin, 1);
  const TRectImp& r = p_.Rect;
  const auto& c = p_.Coins;
  const int32_t t = p_.MargeHaut, b = p_.MargeBas, l = p_.MargeGauche, d = p_.MargeDroite;
  // y0 and y1 are where the top boxes end, y2 and y3 where the bottom ones begin; a corner without
  // extent leaves the rectangle's own edge.
  const int32_t y0 = r.Haut + (c[0].second > 0 ? t + c[0].second : 0);
  const int32_t y1 = r.Haut + (c[1].second > 0 ? t + c[1].second : 0);
  const int32_t y2 = r.Bas - (c[2].second > 0 ? c[2].second - b : 0);
  const int32_t y3 = r.Bas - (c[3].second > 0 ? c[3].second - b : 0);
  const int32_t x0 = r.Gauche + (c[0].first > 0 ? l + c[0].first : 0);
  const int32_t x2 = r.Gauche + (c[2].first > 0 ? l + c[2].first : 0);
  const int32_t x1 = r.Droite - (c[1].first > 0 ? c[1].first - d : 0);
  const int32_t x3 = r.Droite - (c[3].first > 0 ? c[3].first - d : 0);
  const int32_t W = r.Largeur(), H = r.Hauteur();
  const std::vector<size_t> debuts = DebutsLignes(enchainements);
  const size_t n = debuts.size();
  std::vector<int32_t> largeurs(n), hauteurs(n);
  int32_t h = hauteur;

  // Every shrink strictly lowers h, so the loop ends.
  while (h >= hauteurMin) {
    // Only Echec is cleared for each height. TropLarge and TropHaut stay set, so that even a
    // success tells the caller what forced the size down.
    res.Echec = kFormatReussi;
    // Lines at height h.
    const int32_t espace = texte_.Largeur(" ", 0, h);
    int32_t plusLarge = 0, somme = 0;
    for (size_t k = 0; k < n; ++k) {
      const size_t fin = k + 1 < n ? debuts[k + 1] : infos.size();
      int32_t x = 0, haut = 0;
      for (size_t i = debuts[k]; i < fin; ++i) {
        if (i > debuts[k]) x += espace;
        solution.Positions[i].first = x;
        x += texte_.Largeur(infos[i].Texte, infos[i].Style, h);
        haut = std::max(haut, texte_.Hauteur(infos[i].Texte, infos[i].Style, h));
      }
      largeurs[k] = x;
      hauteurs[k] = haut;
      plusLarge = std::max(plusLarge, x);
      somme += haut;
    }
    if (plusLarge > W) {
      res.TropLarge = true;
      res.Echec = kFormatTropLarge;
      h = Proportion(W, plusLarge, h);
      continue;
    }
    int32_t v = t + b;
    const int32_t lignes = int32_t(n) - 1;
    if (lignes * v + somme > H) {
      res.TropHaut = true;
      if (p_.InterligneReduit && lignes * 2 * p_.MargeEtiquette + somme <= H) {
        v = 2 * p_.MargeEtiquette;
      } else {
        res.Echec = kFormatTropHaut;
        // Spacing does not scale with the font, so it is taken off first: with H 50, two gaps of 4
        // and 60 of text at height 12, the next height is 42 * 12 / 60 = 8.
        h = Proportion(int64_t(H) - int64_t(lignes) * v, somme, h);
        continue;
      }
    }
    // Placement between the corner boxes.
    const int32_t total = somme + lignes * v;
    int32_t y = (std::max(y0, y1) + std::min(y2, y3) - total) / 2;
    if (y < r.Haut)
      y = r.Haut;
    else if (y + total > r.Bas)
      y = r.Bas - total;
    bool recommencer = false, vertical = false;
    size_t placees = 0;
    for (size_t k = 0; k < n; ++k) {
      int32_t gauche = r.Gauche, droite = r.Droite;
      if (y < y0) gauche = x0;
      if (y < y1) droite = x1;
      if (y + hauteurs[k] > y2) gauche = std::max(gauche, x2);
      if (y + hauteurs[k] > y3) droite = std::min(droite, x3);
      if (droite - gauche < largeurs[k]) {
        res.TropLarge = true;
        res.Echec = kFormatCoin;
        const int32_t h2 = Proportion(droite - gauche, largeurs[k], h);
        // The text shrinks to clear the corner while the minimum allows it; otherwise this height
        // is kept and the lines are moved vertically out of the boxes' way.
        if (h2 >= hauteurMin) {
          h = h2;
          recommencer = true;
        } else {
          vertical = true;
        }
        break;
      }
      const int32_t decalage = (gauche + droite - largeurs[k]) / 2;
      const size_t fin = k + 1 < n ? debuts[k + 1] : infos.size();
      for (size_t i = debuts[k]; i < fin; ++i) {
        solution.Positions[i].first += decalage;
        solution.Positions[i].second = y;
      }
      y += hauteurs[k] + v;
      placees = k + 1;
    }
    if (recommencer) continue;
    if (vertical) {
      // Below the top boxes and above the bottom ones, over the whole width.
      int32_t yl = solution.Positions[debuts[0]].second;
      if (placees == 0) yl = y;
      const int32_t limite = std::min({y2, y3, r.Bas});
      bool echoue = false;
      for (size_t k = 0; k < n; ++k) {
        yl = std::max({yl, y0, y1});
        if (yl + hauteurs[k] > limite) {
          res.TropHaut = true;
          res.Echec = kFormatCoin;
          const int32_t h2 = Proportion(limite - yl, hauteurs[k], h);
          if (h2 >= hauteurMin) h = h2;
          else h = 0;
          echoue = true;
          break;
        }
        const size_t fin = k + 1 < n ? debuts[k + 1] : infos.size();
        // Lines placed before the failure already carry their horizontal offset; adding one again
        // would shift them twice.
        const int32_t decalage = k >= placees ? (r.Gauche + r.Droite - largeurs[k]) / 2 : 0;
        for (size_t i = debuts[k]; i < fin; ++i) {
          solution.Positions[i].first += decalage;
          solution.Positions[i].second = yl;
        }
        yl += hauteurs[k] + v;
      }
      if (echoue) continue;
    }
    // The vertical fallback arrives here with Echec still at kFormatCoin.
    res.Echec = kFormatReussi;
    solution.Hauteur = h;
    return res;
  }
  // Still a success here only if the starting height was already below the minimum and the loop
  // never ran.
  if (res.Echec == kFormatReussi) res.Echec = kFormatTropHaut;
  solution.Hauteur = 0;
  return res;
}

// Regroups step by step, each split or join building on the previous one, and keeps the tallest
// layout found. Each attempt starts again from the desired height.
void TFormatteurContenu::Ameliorer(const TypeInfosCours& infos, const std::vector<uint8_t>& enchainements,
                                   TypeSolutionFormatImp& meilleure, bool decouper, int32_t hauteurMin) {
  meilleure.Hauteur = 0;
  std::vector<uint8_t> e = enchainements;
  TypeSolutionFormatImp s;
  while (decouper ? DecouperLigne(infos, e) : JoindreLignes(infos, e)) {
    const Resultat r = Disposer(infos, e, s, hauteurMin, p_.HauteurSouhaitee);
    if (r.Echec != kFormatReussi) {
      // More lines do not cure excess height, nor longer lines excess width, so the search stops;
      // after other failures the next regrouping is tried.
      if ((decouper && r.Echec == kFormatTropHaut) || (!decouper && r.Echec == kFormatTropLarge)) break;
      continue;
    }
    if (s.Hauteur > meilleure.Hauteur) meilleure = s;
    // Once width no longer limits a split layout, or height a joined one, further regrouping has
    // nothing to gain.
    if (!(decouper ? r.TropLarge : r.TropHaut)) break;
  }
}

void TFormatteurContenu::Formater(const TypeInfosCours& infos, int32_t hauteurMin, TypeSolutionFormatImp& solution) {
  std::vector<uint8_t> e;
  for (const auto& i : infos) e.push_back(i.Enchainement);
  const Resultat r = Disposer(infos, e, solution, hauteurMin, p_.HauteurSouhaitee);
  TypeSolutionFormatImp seconde;
  // After a failure solution holds no layout, so Ameliorer may overwrite it; a corner failure
  // tries both directions. After a success limited in one direction only, the alternative goes
  // into seconde and wins only if it is taller.
  if (r.Echec == kFormatTropLarge) {
    Ameliorer(infos, e, solution, true, hauteurMin);
  } else if (r.Echec == kFormatTropHaut) {
    Ameliorer(infos, e, solution, false, hauteurMin);
  } else if (r.Echec == kFormatCoin) {
    Ameliorer(infos, e, solution, false, hauteurMin);
    Ameliorer(infos, e, seconde, true, hauteurMin);
  } else if (r.TropLarge != r.TropHaut) {
    Ameliorer(infos, e, seconde, r.TropLarge, hauteurMin);
  }
  if (seconde.Hauteur > solution.Hauteur) solution = seconde;
  if (solution.Hauteur == 0) solution.Positions.clear();
}

bool TFormatteurContenu::DecouperLigne(const TypeInfosCours& infos, std::vector<uint8_t>& e) const {
  const std::vector<size_t> debuts = DebutsLignes(e);
  // The line with the most characters, the first of equals.
  size_t meilleure = 0;
  int32_t plus = -1;
  for (size_t k = 0; k < debuts.size(); ++k) {
    const size_t fin = k + 1 < debuts.size() ? debuts[k + 1] : infos.size();
    int32_t n = 0;
    for (size_t i = debuts[k]; i < fin; ++i) n += Caracteres(infos[i].Texte) + 1;
    if (n > plus) plus = n, meilleure = k;
  }
  if (debuts.empty()) return false;
  const size_t premier = debuts[meilleure];
  const size_t fin = meilleure + 1 < debuts.size() ? debuts[meilleure + 1] : infos.size();
  const int32_t k = int32_t(fin - premier);
  // No other line is tried when the longest holds a single item.
  if (k < 2) return false;
  std::vector<int32_t> q(static_cast<size_t>(k));
  for (int32_t j = 0; j < k; ++j) q[size_t(j)] = (j ? q[size_t(j - 1)] : 0) + Caracteres(infos[premier + size_t(j)].Texte) + 1;
  const int32_t T = q[size_t(k - 1)];
  int32_t i = 2;
  while (i < k && q[size_t(i - 1)] < T / 2) ++i;
  int32_t coupe;  // the item that starts the new line, within the line
  if (i >= k) {
    coupe = k - 1;
  } else if (q[size_t(i - 1)] == T / 2) {
    coupe = i;
  } else {
    // A and B are the longer part when cutting before or after the item that crosses the middle.
    // Items of 5, 9 and 2 characters give q = 6, 16, 19, A = 12 and B = 16, so the cut falls
    // before the second item.
    const int32_t A = std::max(q[size_t(i - 2)], T + i - q[size_t(i - 2)] - k);
    const int32_t B = std::max(q[size_t(i - 1)], T + i - q[size_t(i - 1)] - k + 1);
    coupe = A < B ? i - 1 : i;
  }
  e[premier + size_t(coupe)] = kEnchainementNouvelleLigne;
  return true;
}

// Joins the neighbouring lines whose combined length is smallest, the first of equals, by changing
// the mark of the second line's first item. Returns false when no pair may be joined, which ends
// the loop in Ameliorer.
bool TFormatteurContenu::JoindreLignes(const TypeInfosCours& infos, std::vector<uint8_t>& e) const {
  const std::vector<size_t> debuts = DebutsLignes(e);
  std::vector<int32_t> longueurs(debuts.size(), 0);
  for (size_t k = 0; k < debuts.size(); ++k) {
    const size_t fin = k + 1 < debuts.size() ? debuts[k + 1] : infos.size();
    for (size_t i = debuts[k]; i < fin; ++i) longueurs[k] += Caracteres(infos[i].Texte) + 1;
  }
  int32_t meilleur = -1, plusCourt = 0;
  for (size_t k = 1; k < debuts.size(); ++k) {
    // A footnote's first item or a stand-alone marker keeps its own line.
    if (e[debuts[k]] == kEnchainementPremier) continue;
    const int32_t n = longueurs[k - 1] + 1 + longueurs[k];
    if (meilleur < 0 || n < plusCourt) meilleur = int32_t(k), plusCourt = n;
  }
  if (meilleur < 0) return false;
  e[debuts[size_t(meilleur)]] = kEnchainementMemeLigne;
  return true;
}

void TFormatteurContenu::Dessiner(const TypeInfosCours& infos, const TypeSolutionFormatImp& solution) {
  for (size_t i = 0; i < infos.size() && i < solution.Positions.size(); ++i)
    texte_.Ecrire(infos[i].Texte, infos[i].Style, solution.Hauteur, solution.Positions[i].first,
                  solution.Positions[i].second);
}

void TFormatteurContenu::Ecrire(const TypeInfosCours& infos,
                                const std::function<uint32_t(const TypeInfosCours&)>& numeroRenvoi) {
  TypeSolutionFormatImp solution;
  Formater(infos, p_.HauteurMin, solution);
  if (solution.Hauteur > 0) {
    Dessiner(infos, solution);
    return;
  }
  // The number is asked for only after the layout has failed, so texts that fit take none.
  EcrireRenvoi(numeroRenvoi ? numeroRenvoi(infos) : 0);
}

// A single item can be neither split nor joined, so only shrinking down to HauteurMinRenvoi can
// make it fit; if that fails, nothing is written.
void TFormatteurContenu::EcrireRenvoi(uint32_t numero) {
  const TypeInfosCours renvoi{{numero == 0 ? std::string("...") : "(" + std::to_string(numero) + ")", 0,
                               kEnchainementPremier}};
  TypeSolutionFormatImp solution;
  Formater(renvoi, p_.HauteurMinRenvoi, solution);
  if (solution.Hauteur > 0) Dessiner(renvoi, solution);
}

}  // namespace vt
