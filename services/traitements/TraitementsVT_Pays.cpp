/*
 * Creates, edits and deletes countries through IServicePays. The creation uses the same widths as
 * the field wrappers, 30 for the name and the nationality and 3 for the code, so later edits
 * follow the same limits.
 */
#include "services/traitements/TraitementsVT_Pays.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(Pays, "PAYS")

bool CreerPays(const std::string& nom, const std::string& nationalite, const std::string& code) {
  return CreerParMethode<&IServicePays::Creer>(DonneePays,
                                               TexteCourt(nom, 30), TexteCourt(nationalite, 30), TexteCourt(code, 3));
}

VT_ENVELOPPES_TEXTE(Pays, Nom, 30, Courant, ArticleCourantDe(DonneePays))

VT_ENVELOPPES_TEXTE(Pays, Nationalite, 30, Courant, ArticleCourantDe(DonneePays))

VT_ENVELOPPES_TEXTE(Pays, Code, 3, Courant, ArticleCourantDe(DonneePays))

bool SupprimerPays(uint32_t numero) {
  return AppelerService<IServicePays>([&](IServicePays& s) { return s.Supprimer(numero); });
}
// The country deleted is whichever one is current in the table at the time of the call.
bool SupprimerPaysCourant() { return SupprimerPays(ArticleCourantDe(DonneePays)); }

}  // namespace vt
