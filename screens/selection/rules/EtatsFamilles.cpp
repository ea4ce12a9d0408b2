/*
 * Holds the grid of tick states for families and their sub-families and computes where the choice
 * dialog sits and which column it scrolls to. Calculer fills one state per sub-family, Cliquer
 * changes them, and Ensembles turns them back into sub-family numbers, so Calculer has to run
 * first. The placing and scrolling functions are free functions that keep no state.
 */
#include "screens/selection/rules/EtatsFamilles.h"

#include <algorithm>

namespace vt {

void TEtatsFamilles::Calculer(const std::vector<TFamilleChoix>& familles, const std::vector<uint32_t>& elements,
                              const std::function<bool(uint32_t, uint32_t)>& appartient) {
  // The copy lets Ensembles translate a position into a sub-family number later; familles_ and
  // etats_ must keep the same shape.
  familles_ = familles;
  etats_.assign(familles.size(), {});
  for (size_t i = 0; i < familles.size(); ++i) {
    etats_[i].assign(familles[i].SousFamilles.size(), 0);
    for (size_t j = 0; j < familles[i].SousFamilles.size(); ++j) {
      size_t n = 0;
      for (uint32_t e : elements) n += appartient(e, familles[i].SousFamilles[j]) ? 1 : 0;
      // With no elements n stays 0 and so does the state, instead of 0 == 0 passing for a full
      // tick. For 3 elements, 2 belonging gives 1 and 3 gives 2.
      if (n > 0) etats_[i][j] = n == elements.size() ? 2 : 1;
    }
  }
}

uint8_t TEtatsFamilles::Etat(int32_t famille, int32_t position) const {
  if (famille < 0 || size_t(famille) >= etats_.size()) return 0;
  const auto& e = etats_[size_t(famille)];
  return position >= 0 && size_t(position) < e.size() ? e[size_t(position)] : 0;
}

void TEtatsFamilles::Cliquer(int32_t famille, int32_t position) {
  if (famille < 0 || size_t(famille) >= etats_.size()) return;
  auto& e = etats_[size_t(famille)];
  if (position < 0 || size_t(position) >= e.size()) return;
  // A partial tick (1) is cleared like a full one, so a click never produces state 1.
  e[size_t(position)] = e[size_t(position)] ? 0 : 2;
}

void TEtatsFamilles::Ensembles(std::vector<uint32_t>& cocheVerte, std::vector<uint32_t>& cocheGrise) const {
  cocheVerte.clear();
  cocheGrise.clear();
  for (size_t i = 0; i < etats_.size(); ++i)
    for (size_t j = 0; j < etats_[i].size(); ++j) {
      if (etats_[i][j] == 2) cocheVerte.push_back(familles_[i].SousFamilles[j]);
      if (etats_[i][j] == 1) cocheGrise.push_back(familles_[i].SousFamilles[j]);
    }
}

int32_t TEtatsFamilles::NombreLignes() const {
  size_t n = 0;
  for (const auto& f : familles_) n = std::max(n, f.SousFamilles.size());
  return int32_t(n);
}

TPoint PlacerChoixFamille(bool premiereFois, TPoint p, int32_t largeur, int32_t hauteur, const TRect& c,
                          const TRect& m) {
  if (premiereFois) {
    p = {c.right, c.top};
  } else if (p.y < c.bottom && p.y + hauteur > c.top) {
    // Overlapping the cell's rows: never cover the cell.
    if (p.x < c.left && p.x + largeur > c.left)
      p.x = c.left - largeur;
    else if (p.x >= c.left && p.x < c.right)
      p.x = c.right;
    else if (p.x <= c.left && p.x + largeur >= c.right)
      p.x = c.right;
  }
  if (p.x + largeur < 0) p.x = m.left;
  if (p.x > m.right) p.x = m.right - largeur;
  if (p.y + hauteur < 0) p.y = m.top;
  if (p.y > m.bottom) p.y = m.bottom - hauteur;
  return p;
}

int32_t ColonneGaucheEnPaires(int32_t ancienne, int32_t nouvelle, int32_t derniere) {
  if (nouvelle % 2 == 0) return nouvelle;
  // Going from 2 to 3 gives 4, while going back from 4 to 3 gives 2.
  const int32_t suivante = nouvelle > ancienne ? nouvelle + 1 : nouvelle - 1;
  return std::clamp(suivante, 0, std::max(derniere, 0));
}

int32_t ColonneGaucheInitiale(uint32_t familleAffichee) {
  // Family 4 gives column 2 and family 5 gives 4. Testing below 4 first keeps the unsigned
  // subtraction from wrapping.
  return familleAffichee < 4 ? 0 : int32_t(2 * familleAffichee - 6);
}

}  // namespace vt
