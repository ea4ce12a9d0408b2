/*
 * Creates weightings, changes their value and deletes lists of them through IServicePonderation;
 * the value is a number, so no text is cut.
 */
#include "services/traitements/TraitementsVT_Ponderation.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(Ponderation, "PONDERATION")

bool CreerPonderation(uint32_t valeur) {
  return CreerParMethode<&IServicePonderation::Creer>(DonneePonderation, valeur);
}

VT_ENVELOPPES_CHAMP(Ponderation, Valeur, uint32_t, Courante, ArticleCourantDe(DonneePonderation))

VT_ENVELOPPE_NUMEROS(SupprimerTableauPonderations, &IServicePonderation::SupprimerTableau)

}  // namespace vt
