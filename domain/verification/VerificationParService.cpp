/*
 * Passes a verification request to the tests service and turns refusals and standard exceptions
 * into a plain false. Around a repair run it also keeps the course sheet's display in step with
 * the records.
 */
#include "domain/verification/VerificationParService.h"

#include "foundation/services/Patience.h"
#include "services/contrats/ServiceVT_Tests.h"

namespace vt {

bool VerifierBaseParService(TypeGenreVerification genre, bool patience, std::vector<uint32_t>& cours) {
  cours.clear();
  const TPortFicheVerification& fiche = PortFicheVerification();
  std::vector<uint32_t> coursFiche;
  if (genre == AvecReparation && fiche.CoursDeLaFiche) coursFiche = fiche.CoursDeLaFiche();
  bool resultat = false;
  try {
    const auto appel = [&] {
      TCardinalDynArray repares;
      IPtr<IResultat> reponse = ServiceTests()->VerifierBase(genre, repares, resultat);
      cours.assign(repares.begin(), repares.end());
      // A reply that is not a success overrides whatever the call wrote into the result.
      if (!EstSucces(reponse.get())) resultat = false;
    };
    if (patience) Patienter(VerificationBase_SupTestsVerificationEnCours.Texte(), appel);
    else appel();
  } catch (const std::exception&) {
    // Leaving here also skips the display refresh below.
    return false;
  }
  if (genre == AvecReparation && fiche.ActualiserAffichagesCours) fiche.ActualiserAffichagesCours(coursFiche);
  return resultat;
}

void EcrireInfosVerificationsParService() {
  try {
    ServiceTests()->EcrireInfosVerificationsBase();
  } catch (const std::exception&) {
    // The report is a courtesy: its failure leaves the verification as it is.
  }
}

}  // namespace vt
