#include "services/traitements/TraitementsVT_Lieu.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS("LIEU")

bool CreerLieu(const std::string& libelle, uint32_t paysParDefaut) {
  return CreerParMethode<&IServiceLieu::Creer>(Donnee, TexteCourt(libelle, 30), paysParDefaut);
}

bool SupprimerLieu(uint32_t numero) {
  return AppelerService<IServiceLieu>([&](IServiceLieu& s) { return s.Supprimer(numero); });
}

bool SupprimerLieuCourant() { return SupprimerLieu(ArticleCourantDe(Donnee)); }

VT_ENVELOPPES_TEXTE(Lieu, Libelle, 30, Courant, ArticleCourantDe(Donnee))

}  // namespace vt
