#include "printing/dialogs/PresentationGrille.h"

#include <algorithm>
#include <cmath>

namespace vt::presentation {

void FixerTailleSouhaitee(TPoliceImpression& police, int32_t taille) {
  police.TailleSouhaitee = taille;
  if (taille < police.TailleMin) police.TailleMin = taille;
}

void FixerTailleMin(TPoliceImpression& police, int32_t taille) {
  police.TailleMin = taille;
  if (taille > police.TailleSouhaitee) police.TailleSouhaitee = taille;
}

void FixerTailleSansMinimum(TPoliceImpression& police, int32_t taille) {
  police.TailleSouhaitee = taille;
  if (taille < police.TailleMin / 2 + 1) police.TailleMin = taille;
}

long double BorneLargeurMaxTranche(int32_t largeurPageMm, int32_t hauteurPageMm, bool paysage,
                                   long double margeGaucheMm, long double margeDroiteMm) {
  const int32_t largeur = paysage ? std::max(largeurPageMm, hauteurPageMm) : std::min(largeurPageMm, hauteurPageMm);
  return std::max<long double>((largeur - margeGaucheMm - margeDroiteMm) / 30, 1);
}

long double BornerLargeurMaxTranche(long double valeur, long double borne, bool& horsBornes) {
  horsBornes = valeur < 1 || valeur > borne;
  return valeur > borne ? borne : valeur < 1 ? 1 : valeur;
}

uint8_t CouleurAffichee(uint8_t couleur, bool gestionSites) {
  if (gestionSites) return couleur;
  return couleur == 6 ? 1 : couleur == 7 ? 2 : couleur;
}

TypeBoutonsCouleur BoutonsCouleur(uint8_t couleur) {
  switch (couleur) {
    case 0: return {true, false, false, -1};
    case 1: return {false, true, false, 0};
    case 2: return {false, false, true, 0};
    case 3: return {false, true, false, 3};
    case 4: return {false, true, false, 1};
    case 5: return {false, false, true, 1};
    case 6: return {false, true, false, 2};
    case 7: return {false, false, true, 2};
    default: return {};
  }
}

uint8_t CouleurDuFond(int32_t sousBouton) {
  switch (sousBouton) {
    case 3: return 3;
    case 1: return 4;
    case 2: return 6;
    default: return 1;
  }
}

uint8_t CouleurDuTexte(int32_t sousBouton) {
  switch (sousBouton) {
    case 1: return 5;
    case 2: return 7;
    default: return 2;
  }
}

}  // namespace vt::presentation
