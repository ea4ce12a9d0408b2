#pragma once
// The placement properties of the selected courses: a fixed or variable
// place, and fixed weeks, mobile or cumulable sessions. The courses the
// properties rules refuse are left out; the others go in one array call.

#include <cstdint>

#include "foundation/text/Textes.h"
#include "foundation/text/TypesValeurs.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

VT_TEXTE(SupAffCoursVerifierRegleRendreCoursDetermine,
         "Vérifiez que le nombre de semaines de chaque cours est égal à son nombre de semaines possibles.")

// The placement dialog (modifiable: the place kind may change; offertes:
// bit n for TypeMobiliteCours n); false when cancelled.
bool ChoisirProprietesPlacementDialogue(bool modifiable, uint8_t offertes, bool& fractionnable,
                                        TypeMobiliteCours& mobilite);

// The given courses that can be read, are neither protected nor sons, and
// may take the properties, changed through the course service. False when
// none changed (with the message) or none was given.
bool ModifierProprietesPlacementCours(const TCardinalDynArray& cours, bool fractionnable, TypeMobiliteCours mobilite);
// Every course of the sheet, sons included; the sheet shown again and the
// current display refreshed unless sansConfirmation.
bool ModifierProprietesPlacementFiche(bool sansConfirmation, bool fractionnable, TypeMobiliteCours mobilite);
// The placement dialog over the selected courses (a single course offers its
// own values and what it allows), the question unless sansConfirmation,
// then the change.
bool ChoisirProprietesPlacementCours(bool sansConfirmation);

// The number of weeks (999: the week editor's own value) of the given
// mobile courses, protected ones left out, through the course card's week
// editor; true when some course changed. Reports and refreshes nothing.
bool ModifierNombreSemainesCours(const TCardinalDynArray& cours, int32_t nombreSemaines);

}  // namespace vt
