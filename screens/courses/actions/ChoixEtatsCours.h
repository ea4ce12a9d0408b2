#pragma once
// The small dialog that chooses a set of course states (the print screens
// ask it which states to print), and the picture of each state.

#include <QRect>
#include <cstdint>
#include <string>

#include "foundation/text/Textes.h"
#include "services/contrats/ServiceVT_Cours.h"

class QPainter;

namespace vt {

VT_TEXTE(SupAffSelectionEtatsCoursTitreFenetre, "États des cours")

// "EtatEnEchec", "VerrouRouge", "EtatPlace", "EtatNonPlace",
// "EtatNonPlacable" (the top bit ignored); "" for another value.
std::string ImageEtatCours(uint8_t etat);
// The state's picture centred in the rectangle when it fits, else from its
// top-left corner; nothing for another value.
void DessinerImageEtatCours(uint8_t etat, const QRect& rect, QPainter& p);

// The tick list of the five states in display order; on validation the set
// is replaced. An empty set starts as the placed state alone.
bool ChoisirEtatsCours(TypeEnsembleEtatCours& etats);

}  // namespace vt
