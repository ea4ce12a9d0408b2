/*
 * Works from measured widths alone to stagger labels that are wider than their boxes. The count of
 * lines and the offsets come from separate passes over the segments, each following a current
 * level j that falls back to 1 once a label no longer pushes the next one down.
 */
#include "printing/grille/EtagementEchelle.h"

#include <algorithm>

namespace vt {

namespace {

bool CoteACote(const TMesureSegmentEchelle& s) { return s.LargeurDebut + s.LargeurFin <= s.Largeur; }

}  // namespace

int32_t NombreLignesLibellesEchelle(const std::vector<TMesureSegmentEchelle>& segments, int32_t hauteur,
                                    int32_t hLibelle, int32_t plafond) {
  plafond = std::max(plafond, 1);
  int32_t k = 1, j = 1;
  for (const auto& s : segments) {
    if (k >= plafond) break;
    if (!s.AvecFin && s.LargeurDebut > s.Largeur) {
      ++j;
      // k keeps the deepest level reached: two wide labels in a row without end labels give j = 3
      // and k = 3.
      k = std::min(std::max(k, j), plafond);
    } else if (s.AvecDebut && s.AvecFin && !CoteACote(s) &&
               int64_t(hauteur) * (k - j + 1) / k <= 2 * int64_t(hLibelle)) {
      k = std::min(std::max(k, j + 1), plafond);
    } else {
      j = 1;
    }
  }
  return k;
}

int32_t HauteurLigneEchelle(int32_t hauteurLigne, int32_t k, int32_t hX, int32_t retrait, int32_t marges,
                            int32_t hauteurZone) {
  const int64_t besoin = int64_t(std::max(k, 1)) * hX + int64_t(std::max(k - 1, 0)) * retrait + marges;
  int32_t h = std::max(hauteurLigne, 1);
  while (h < besoin && h <= hauteurZone / 3) h += std::max(h / 10, 1);
  return h;
}

std::vector<int32_t> DecalagesLibellesEchelle(const std::vector<TMesureSegmentEchelle>& segments, int32_t k,
                                              int32_t hauteur, int32_t hX) {
  k = std::max(k, 1);
  std::vector<int32_t> r;
  r.reserve(segments.size());
  int32_t j = 1;
  for (const auto& s : segments) {
    const bool deux = s.AvecDebut && s.AvecFin;
    const bool etager = !s.AvecFin || (deux && j == k && CoteACote(s)) ||
                        (deux && j < k && int64_t(hauteur) * (k - j + 1) / k >= 2 * int64_t(hX));
    // With hauteur 60 and k = 3, levels 1, 2 and 3 give 0, 20 and 40.
    r.push_back(etager ? int32_t(int64_t(hauteur) * (j - 1) / k) : 0);
    // A wide label on the last level sends the next one back to the top.
    j = (s.LargeurDebut > s.Largeur && j < k && !s.AvecFin) ? j + 1 : 1;
  }
  return r;
}

}  // namespace vt
