/*
 * Creates, renames and deletes civilities through their contract, the name cut to 5 characters at
 * creation and at renaming alike, and the CIVILITE cursor naming the current one.
 */
#include "services/traitements/TraitementsVT_Civilite.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(Civilite, "CIVILITE")

bool CreerCivilite(const std::string& nom) {
  return CreerParMethode<&IServiceCivilite::Creer>(DonneeCivilite, TexteCourt(nom, 5));
}

VT_ENVELOPPES_TEXTE(Civilite, Nom, 5, Courante, ArticleCourantDe(DonneeCivilite))

VT_ENVELOPPE_SUPPRESSION(SupprimerTableauCivilites, &IServiceCivilite::SupprimerTableau)

}  // namespace vt
