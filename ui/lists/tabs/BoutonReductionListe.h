#pragma once
// The eye shown at the head of a list's horizontal scroll bar while the
// user's setting that reduces the lists' contents is on: it tells the planner
// that the list does not show every row.

#include "foundation/text/Textes.h"

namespace vt {

class TQLSkinListe;
class TQLFlatBoutonImage;

VT_TEXTE(SupConstReductionContenuListesActive, "Le contenu des listes est réduit")

// Inserts the eye at the first place of the scroll bar's button row and
// returns it; call it only while the frame holds no eye, so that one stays.
TQLFlatBoutonImage* AjouterBoutonReductionListe(TQLSkinListe& liste);
// Takes the eye off the list and clears the reference; nothing without one.
void RetirerBoutonReductionListe(TQLSkinListe& liste, TQLFlatBoutonImage*& bouton);
// What a list frame does when it shows its information: the eye added while
// the reduction is on and the frame has none, taken off otherwise.
void AccorderBoutonReductionListe(TQLSkinListe& liste, TQLFlatBoutonImage*& bouton, bool reductionActive);

}  // namespace vt
