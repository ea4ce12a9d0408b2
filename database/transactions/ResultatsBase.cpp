/*
 * Builds the refusals tied to a table, streams the index number some of them carry, and registers
 * the concrete classes during static initialisation. Registration has to come before a stream
 * names one of these classes, which is why it hangs on a constant's initialiser and not on a call.
 */
#include "database/transactions/ResultatsBase.h"

namespace vt {

TResultatBase::TResultatBase(bool collecte, bool libererAZero, IInterface* controleur)
    : TResultat(collecte, libererAZero, controleur) {}
TResultatBase::~TResultatBase() = default;

TResultatBaseOperationTable::TResultatBaseOperationTable(bool collecte, bool libererAZero, IInterface* controleur)
    : TResultatBase(collecte, libererAZero, controleur) {}
// Only the pointer is kept, so the table must outlive any use made of it through the result.
TResultatBaseOperationTable::TResultatBaseOperationTable(TNetXi* table)
    : TResultatBase(true, false, nullptr), Table(table) {}
TResultatBaseOperationTable::~TResultatBaseOperationTable() = default;

void TResultatBaseInfosIndex::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TResultatBaseOperationTable::Ecrire(formateur, format);
  // Written after the inherited part and read back in the same order. The number decides
  // EstAnnulation, so a refusal by index 2 is still a cancellation on the other side.
  formateur->EcrireInteger(NumeroIndex);
}

void TResultatBaseInfosIndex::Lire(IFormatter* formateur, TClasseFormat format) {
  TResultatBaseOperationTable::Lire(formateur, format);
  formateur->LireInteger(NumeroIndex);
}

namespace {
// Refusals cross the network: streams may name them before any was made here.
[[maybe_unused]] const bool classesEnregistrees = [] {
  // The intermediate classes are left out; a new concrete refusal that can cross a connection
  // needs its own line here.
  TResultatBaseArticleInexistant::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseArticleParDefaut::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseSuppressionImpossible::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseCreationImpossible::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseModificationImpossible::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseAnnulationTraitementAvecErreur::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseAnnulationTraitementSansErreur::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseDroitsInsuffisants::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseSuppressionElementImpossible::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseModificationElementImpossible::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseModificationElementParDefautImpossible::ReferenceClasse().CompleterMetaInfo();
  // Of the file and network failures, only the one that stops a server
  // crosses a connection.
  EExceptionArretServeurNecessaire::ReferenceClasse().CompleterMetaInfo();
  return true;
}();
}  // namespace

}  // namespace vt
