#include "database/transactions/ResultatsBase.h"

namespace vt {

IPtr<IResultat> AdopterResultat(TResultat* resultat) {
  IPtr<IResultat> r(resultat);
  if (resultat) {
    resultat->SetCollecte(false);
    resultat->Liberer();
  }
  return r;
}

IPtr<IResultat> NouvelleErreur(const std::string& message) { return AdopterResultat(Nouveau<TErreur>(message)); }

IPtr<IResultat> ErreurDeException(const std::exception& exception) {
  if (auto* e = dynamic_cast<const EResultat*>(&exception))
    if (IPtr<IResultat> resultat = const_cast<EResultat*>(e)->GetResultat()) return resultat;
  return NouvelleErreur(exception.what());
}

void ChainerSous(IResultat* erreur, IPtr<IResultat>& parent, const std::string& message) {
  if (!erreur) return;
  if (!parent) parent = NouvelleErreur(message);
  parent->AjouterResultat(erreur);
}

void TResultatBaseInfosIndex::Ecrire(IFormatter* formateur, TClasseFormat format) {
  TResultatBaseOperationTable::Ecrire(formateur, format);
  formateur->EcrireInteger(NumeroIndex);
}

void TResultatBaseInfosIndex::Lire(IFormatter* formateur, TClasseFormat format) {
  TResultatBaseOperationTable::Lire(formateur, format);
  formateur->LireInteger(NumeroIndex);
}

namespace {
// Refusals cross the network: streams may name them before any was made here.
[[maybe_unused]] const bool classesEnregistrees = [] {
  TResultatBaseArticleInexistant::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseArticleParDefaut::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseSuppressionImpossible::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseCreationImpossible::ReferenceClasse().CompleterMetaInfo();
  TResultatBaseModificationImpossible::ReferenceClasse().CompleterMetaInfo();
  return true;
}();
}  // namespace

}  // namespace vt
