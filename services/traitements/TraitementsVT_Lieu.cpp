/*
 * Creates, renames and deletes places through IServiceLieu, with labels cut to 30 on both creation
 * and renaming.
 */
#include "services/traitements/TraitementsVT_Lieu.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(Lieu, "LIEU")

bool CreerLieu(const std::string& libelle, uint32_t paysParDefaut) {
  return CreerParMethode<&IServiceLieu::Creer>(DonneeLieu, TexteCourt(libelle, 30), paysParDefaut);
}

bool SupprimerLieu(uint32_t numero) {
  return AppelerService<IServiceLieu>([&](IServiceLieu& s) { return s.Supprimer(numero); });
}

// Takes the number from the current article of the place table, then follows the numbered
// deletion.
bool SupprimerLieuCourant() { return SupprimerLieu(ArticleCourantDe(DonneeLieu)); }

VT_ENVELOPPES_TEXTE(Lieu, Libelle, 30, Courant, ArticleCourantDe(DonneeLieu))

}  // namespace vt
