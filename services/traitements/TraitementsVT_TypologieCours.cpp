/*
 * Forwards course-typology edits to the service. Creation and renaming both use the name length
 * 13, which must stay the same in the two places. Name and colour can also be edited on the
 * current typology, duration and structure by number alone.
 */
#include "services/traitements/TraitementsVT_TypologieCours.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(TypologieCours, "TYPOLOGIECOURS")

bool CreerTypologieCours(const std::string& nom, TypeStructureTypologie structure) {
  return CreerParMethode<&IServiceTypologieCours::Creer>(DonneeTypologieCours, TexteCourt(nom, 13), structure);
}

VT_ENVELOPPES_TEXTE(TypologieCours, Nom, 13, Courante, ArticleCourantDe(DonneeTypologieCours))

VT_ENVELOPPE_CHAMP(TypologieCours, Duree, int32_t)

VT_ENVELOPPE_CHAMP(TypologieCours, Structure, TypeStructureTypologie)

VT_ENVELOPPES_CHAMP(TypologieCours, Couleur, TColor, Courante, ArticleCourantDe(DonneeTypologieCours))

VT_ENVELOPPE_NUMEROS(SupprimerTableauTypologiesCours, &IServiceTypologieCours::SupprimerTableau)

}  // namespace vt
