#pragma once
// The hint of a course-sheet row's name while a block moves: whether the
// row's resource is taken at the candidate place, and by a locked or a
// protected course. Empty outside a move and on the subject row.

#include <string>

#include "data/fiche/Rubriques.h"
#include "foundation/text/Textes.h"

namespace vt {

struct TypeDeplacementFiche;

VT_TEXTE(EcrFicheCoursHintOccupationRessource, "%s est déjà occupé sur ce créneau")
VT_TEXTE(EcrFicheCoursHintOccupationRessourceDiplomeTDOption, "La promotion %s est déjà occupée sur ce créneau")
VT_TEXTE(EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfo, "%s est occupé par un cours verrouillé et protégé")
VT_TEXTE(EcrFicheCoursHintRessourceVerrouilleeProtegeeRougeInfoDiplomeTDOption,
         "La promotion %s est occupée par un cours verrouillé et protégé")

std::string HintLibelleRubrique(const TRubrique& rubrique, const std::string& libelle,
                                const TypeDeplacementFiche* deplacement);

}  // namespace vt
