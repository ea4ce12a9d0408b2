#include "screens/selection/rules/GeometrieSelection.h"

#include <algorithm>

#include "domain/sites/SingletonSites.h"

namespace vt {

int32_t HautSelection(const TRect& controle, const TRect& principale, int32_t hauteur, int32_t hautActuel) {
  int32_t haut = controle.top > 0 ? controle.top - 12 : hautActuel;
  if (haut < principale.top) haut = principale.top;
  if (haut + hauteur > principale.bottom) haut = principale.top + principale.Hauteur() / 3;
  return haut;
}

int32_t GaucheSelection(const TRect& controle, const TRect& principale, int32_t largeur) {
  int32_t gauche = controle.right;
  if (gauche < principale.left) gauche = principale.left + 50;
  if (gauche + largeur > principale.right) {
    gauche = controle.left - largeur;
    if (gauche < principale.left || gauche + largeur > principale.right) gauche = principale.left + 50;
  }
  return gauche;
}

int32_t HauteurMinimaleSelection(const TMesuresSelection& m) { return 3 * m.HauteurLigne + m.PartieFixe + 3; }

int32_t HauteurClienteSelection(const TMesuresSelection& m) {
  const int64_t lignes = std::max(m.NombreLignes, LignesMinimalesSelection);
  const int64_t voulue = lignes * (m.HauteurLigne + 1) + m.PartieFixe;
  const int32_t deuxTiers = m.Principale.Hauteur() * 2 / 3;
  if (voulue > deuxTiers && m.HautDialogue + voulue > m.Principale.bottom) {
    if (m.HautDialogue + deuxTiers <= m.Principale.bottom) return deuxTiers;
    const int32_t espace = m.Principale.bottom - 10 - m.HautDialogue;
    if (espace > 150) return espace;
    return HauteurMinimaleSelection(m);
  }
  return int32_t(voulue);
}

int32_t LargeurSelection(const std::vector<int32_t>& colonnes, bool auMoins200, int32_t barre, int32_t cadre) {
  int64_t somme = 0;
  for (int32_t l : colonnes) somme += int64_t(l) + 1;
  if (auMoins200 && somme < 200) somme = 200;
  return int32_t(somme + barre + 2 * cadre + 4);
}

TDispositionFiltres DisposerFiltres(const TypeSelectionDuGenre& o, bool avecNouveau, bool pourFicheCours,
                                    bool famillesExistent) {
  TDispositionFiltres d;
  const bool siteDefini = o.Site != TSites::SiteIndefini();
  d.Extrait = o.AvecExtrait != 0;
  d.Libre = o.AvecLibre != 0;
  d.Uniquement = o.AvecCursus || o.AvecCapacite || o.AvecIntervenant || o.AvecProfDeLaMatiere ||
                 o.AvecTypeAdequat || siteDefini;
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
