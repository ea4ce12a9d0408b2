/*
 * Forwards sub-family edits to the service contract. Names pass through TexteCourt with 30 at
 * creation, and batch deletion also hands the caller's array to the failure-reporting call.
 */
#include "services/traitements/TraitementsVT_SousFamille.h"

#include "services/traitements/EnveloppesChamps.h"
#include "services/traitements/TraitementsReference.h"

namespace vt {

VT_DONNEE_TRAITEMENTS(SousFamille, "SOUSFAMILLE")

bool CreerSousFamille(const std::string& nom, uint32_t famille) {
  return CreerParMethode<&IServiceSousFamille::Creer>(DonneeSousFamille, TexteCourt(nom, 30), famille);
}

VT_ENVELOPPES_TEXTE(SousFamille, Nom, 30, Courante, ArticleCourantDe(DonneeSousFamille))

bool SupprimerTableauSousFamilles(TArrayOfNumero* sousFamilles) {
  // An empty batch answers true, just as a completed deletion does.
  if (TableauVide(sousFamilles)) return true;
  return AppelerServiceAvecEchecs<IServiceSousFamille>(
      [&](IServiceSousFamille& s) { return s.SupprimerTableau(sousFamilles, OOT_ContinuerSiErreur); }, sousFamilles);
}

}  // namespace vt
