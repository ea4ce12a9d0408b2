/*
 * Computes the position and size of the selection dialog, the height of the subject picker and the
 * layout of the filter panel, all from measures passed in. DisposerFiltres gives the panel, sort
 * bar and button heights, which are part of the fixed height the caller supplies to the height
 * functions. Both height functions share HauteurPlafonnee and differ in how they test against the
 * main window.
 */
#include "screens/selection/rules/GeometrieSelection.h"

#include <algorithm>

#include "domain/sites/SingletonSites.h"

namespace vt {

int32_t HautSelection(const TRect& controle, const TRect& principale, int32_t hauteur, int32_t hautActuel) {
  int32_t haut = controle.top > 0 ? controle.top - 12 : hautActuel;
  if (haut < principale.top) haut = principale.top;
  // For a main window from 0 to 900, a control at 700 and a height of 400, 688 + 400 passes 900
  // and the top becomes 300.
  if (haut + hauteur > principale.bottom) haut = principale.top + principale.Hauteur() / 3;
  return haut;
}

int32_t GaucheSelection(const TRect& controle, const TRect& principale, int32_t largeur) {
  int32_t gauche = controle.right;
  if (gauche < principale.left) gauche = principale.left + 50;
  if (gauche + largeur > principale.right) {
    // The left side is tried only after the right side has failed, and is checked against both
    // edges because a wide dialog can pass either.
    gauche = controle.left - largeur;
    if (gauche < principale.left || gauche + largeur > principale.right) gauche = principale.left + 50;
  }
  return gauche;
}

// The last 3 is one separator pixel for each of the three rows.
int32_t HauteurMinimaleSelection(const TMesuresSelection& m) { return 3 * m.HauteurLigne + m.PartieFixe + 3; }

namespace {

// Past two thirds of the main window and beyond its bottom: two thirds when
// they fit below the top, else the room down to 10 above the bottom when it
// is more than 150, else the minimum.
int32_t HauteurPlafonnee(int64_t voulue, int32_t deuxTiers, bool depasse, bool deuxTiersTiennent, int32_t espace,
                         int32_t minimale) {
  // A height that passes only one of the two limits is kept as wanted.
  if (!depasse) return int32_t(voulue);
  if (deuxTiersTiennent) return deuxTiers;
  return espace > 150 ? espace : minimale;
}

}  // namespace

int32_t HauteurClienteSelection(const TMesuresSelection& m) {
  // The 64-bit row count makes the product below 64-bit too, so a very long list cannot overflow
  // before the height is capped.
  const int64_t lignes = std::max(m.NombreLignes, LignesMinimalesSelection);
  const int64_t voulue = lignes * (m.HauteurLigne + 1) + m.PartieFixe;
  const int32_t deuxTiers = m.Principale.Hauteur() * 2 / 3;
  // With a main window from 0 to 900, 40 rows of 17 and a fixed part of 100, 820 is wanted. From a
  // top of 200 that passes both 600 and the bottom, and 600 fits, so 600 is used. From a top of
  // 400, 600 no longer fits and the room of 490 is taken.
  return HauteurPlafonnee(voulue, deuxTiers, voulue > deuxTiers && m.HautDialogue + voulue > m.Principale.bottom,
                          m.HautDialogue + deuxTiers <= m.Principale.bottom,
                          m.Principale.bottom - 10 - m.HautDialogue, HauteurMinimaleSelection(m));
}

int32_t LargeurSelection(const std::vector<int32_t>& colonnes, bool auMoins200, int32_t barre, int32_t cadre) {
  int64_t somme = 0;
  for (int32_t l : colonnes) somme += int64_t(l) + 1;
  // The minimum applies to the columns alone, before the bar and frames are added.
  if (auMoins200 && somme < 200) somme = 200;
  return int32_t(somme + barre + 2 * cadre + 4);
}

int32_t HauteurMinimaleMatieres(const TMesuresSelectionMatieres& m) {
  return m.PartieFixe + 5 * m.HauteurLigne + 5;
}

int32_t HauteurSelectionMatieres(const TMesuresSelectionMatieres& m) {
  const int64_t voulue = int64_t(m.PartieFixe) + int64_t(std::max(m.NombreLignes, 5)) * (m.HauteurLigne + 1);
  // Against the main window's height, as the form's top is taken.
  const int32_t hauteur = m.Principale.Hauteur();
  const int32_t deuxTiers = hauteur * 2 / 3;
  return HauteurPlafonnee(voulue, deuxTiers, voulue > deuxTiers && m.HautFiche + voulue > hauteur,
                          m.HautFiche + deuxTiers < hauteur, m.Principale.top + hauteur - m.HautFiche - 10,
                          HauteurMinimaleMatieres(m));
}

int32_t LargeurPremiereColonneMatieres(const std::vector<int32_t>& colonnes) {
  if (colonnes.empty()) return 0;
  int64_t somme = 0;
  for (int32_t l : colonnes) somme += int64_t(l) + 1;
  // Widths 60, 40 and 50 sum to 153 with their separators, so the first becomes 200 - 1 - 92 =
  // 107, and 108 + 41 + 51 makes 200.
  if (somme >= 200) return colonnes[0];
  // W - bar - 1 - the others (each + 1), W being the bar + 200.
  return int32_t(200 - 1 - (somme - (int64_t(colonnes[0]) + 1)));
}

TDispositionFiltres DisposerFiltres(const TypeSelectionDuGenre& o, bool avecNouveau, bool pourFicheCours,
                                    bool famillesExistent) {
  TDispositionFiltres d;
  const bool siteDefini = o.Site != TSites::SiteIndefini();
  d.Extrait = o.AvecExtrait != 0;
  d.Libre = o.AvecLibre != 0;
  // A defined site is enough to open this section, though it has no Avec flag of its own.
  d.Uniquement = o.AvecCursus || o.AvecCapacite || o.AvecIntervenant || o.AvecProfDeLaMatiere ||
                 o.AvecTypeAdequat || siteDefini;
  // A separator appears only between two sections that are both present.
  d.Separateur1 = d.Extrait && (d.Libre || d.Uniquement);
  d.Separateur2 = d.Libre && d.Uniquement;
  if (d.Uniquement) {
    if (o.AvecCursus) d.Cases.push_back(CF_Cursus);
    if (o.AvecCapacite) d.Cases.push_back(CF_Capacite);
    if (siteDefini) d.Cases.push_back(CF_SiteCompatible);
    if (o.AvecIntervenant) {
      d.Cases.push_back(CF_Intervenant);
      d.Cases.push_back(CF_NonIntervenant);
    }
    if (o.AvecProfDeLaMatiere) d.Cases.push_back(CF_ProfDeLaMatiere);
    if (o.AvecTypeAdequat) d.Cases.push_back(CF_TypeAdequat);
  }
  d.Familles = o.AvecFamilles && pourFicheCours && famillesExistent;
  // With the extracted box, the two free boxes and one capacity box, this gives 17 + 34 + 17 + 5 +
  // 5 = 78, and the label line adds 30 for a total of 108.
  int32_t h = (d.Extrait ? HauteurCaseFiltre : 0) + (d.Libre ? 2 * HauteurCaseFiltre : 0) +
              int32_t(d.Cases.size()) * HauteurCaseFiltre + (d.Separateur1 ? HauteurSeparateurFiltre : 0) +
              (d.Separateur2 ? HauteurSeparateurFiltre : 0);
  h += d.Uniquement ? HauteurCaseFiltre + 13 : 8;
  if (d.Familles) h = std::max(h, 150);
  d.Hauteur = h;
  d.HauteurTri = o.AvecTri ? 17 : 0;
  d.HauteurNouveau = avecNouveau ? 25 : 0;
  return d;
}

}  // namespace vt
