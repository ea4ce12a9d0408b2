/*
 * Registers the timetable refusals in one explicit call, which must run before a stream names any
 * of them.
 */
#include "database/transactions/ResultatsBaseVT.h"

namespace vt {

namespace {
// The comma fold completes the classes one by one, in the order of the argument list.
template <class... Classes>
void Completer() {
  (Classes::ReferenceClasse().CompleterMetaInfo(), ...);
}
}  // namespace

void EnregistrerResultatsBaseVT() {
  // The list is kept by hand: a refusal class added to the header must be added here too.
  Completer<TResultatBaseArticleProtege, TResultatBaseIdentifiantDejaAffecte,
            TResultatBaseCreationTDOuOptionSansPartition, TResultatBaseRessourceDansGroupe,
            TResultatBaseRessourceErronnee, TResultatBaseNombreSallesTropFaible, TResultatBasePlusDUneSalleUtilisee,
            TResultatBasePlusDUneSalleSimultanee, TResultatBaseGroupeDeSalleNonVide,
            TResultatBaseCoupleMatiereTypeExistant, TResultatBaseLiensPartieEntreClasseEtTDOption,
            TResultatBaseIncompatibiliteAffiliationLiensPartie, TResultatBaseIncompatibiliteKvdLiensPartie,
            TResultatBaseElementAffecteAAutreElement, TResultatBaseAnnulationElementAffecteAAutreElement,
            TResultatBaseModificationHorsDomaine, TResultatBaseCompactageImpossible,
            TResultatBaseFractionnementImpossible, TResultatBaseModifArticleParDefautFamilles>();
}

}  // namespace vt
