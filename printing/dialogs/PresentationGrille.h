#pragma once
// The rules of the grid presentation frame of the grid print dialogs, on the
// options alone: the wished and minimum sizes of the fonts kept in order,
// the bounds of the slice axis' maximum width on the page, and the course
// colouring's buttons (with the site colourings when sites are managed).

#include <cstdint>

#include "foundation/text/Textes.h"
#include "printing/rules/Options.h"

namespace vt {

VT_TEXTE(FrameImpressionGrillePresentation_RS_ValeurImpossible, "Valeur impossible !")
VT_TEXTE(FrameImpressionGrillePresentation_RS_LargeurMaxTranche_SS,
         "En tenant compte du format d'impression et des marges, la largeur maximale sur l'axe vertical doit "
         "être comprise entre %s et %s cm.")

namespace presentation {

// The wished size of a font with a minimum the user sees: a wished size
// below the minimum lowers it.
void FixerTailleSouhaitee(TPoliceImpression& police, int32_t taille);
// A minimum above the wished size raises it.
void FixerTailleMin(TPoliceImpression& police, int32_t taille);
// A font whose minimum no combo shows (comment, page foot): the wished size
// is stored; below half the minimum plus one, the minimum follows it.
void FixerTailleSansMinimum(TPoliceImpression& police, int32_t taille);

// The upper bound of the slice axis' width in centimetres: a third of the
// usable width of the page (millimetres: page size, the report's
// orientation, its left and right margins), at least 1.
long double BorneLargeurMaxTranche(int32_t largeurPageMm, int32_t hauteurPageMm, bool paysage,
                                   long double margeGaucheMm, long double margeDroiteMm);
// The value kept: within [1, bound]; `horsBornes` tells that it was not.
long double BornerLargeurMaxTranche(long double valeur, long double borne, bool& horsBornes);

// The buttons of a course colouring: none, background or text, and the
// sub-button (0 subject, 1 course type, 2 site, 3 one colour); -1 none.
struct TypeBoutonsCouleur {
  bool Aucune = false, Fond = false, Texte = false;
  int32_t SousBouton = -1;
  bool operator==(const TypeBoutonsCouleur&) const = default;
};
// Without site management a site colouring is shown as the subject's.
uint8_t CouleurAffichee(uint8_t couleur, bool gestionSites);
TypeBoutonsCouleur BoutonsCouleur(uint8_t couleur);
// The colouring a click on the background (text) button gives from the
// sub-button checked (-1: the subject's is checked).
uint8_t CouleurDuFond(int32_t sousBouton);
uint8_t CouleurDuTexte(int32_t sousBouton);

}  // namespace presentation

}  // namespace vt
