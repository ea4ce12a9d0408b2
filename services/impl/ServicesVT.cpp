/*
 * Decides whether the current user may change the current base's parameters, and raises the
 * refusal that stops a setter before it stores.
 */
#include "services/impl/ServicesVT.h"

#include "base/users/DroitsFonctionnels.h"
#include "base/users/Utilisateurs.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/transactions/ResultatsBase.h"
#include "domain/ParametresTemps.h"

namespace vt {

TParametresTemps* TServicesVT::ParametresTemps() { return ParametresTempsDe(BaseCourante()); }

bool TServicesVT::DroitModificationParametres() {
  TNetBase* base = BaseCourante();
  // Internal work passes before the user's group is looked at; with no base, the group alone
  // decides.
  if (base && base->TraitementInterne()) return true;
  // The test relies on the order of the enumeration: a group kind placed before GG_Modification
  // gains the right.
  return GenreGroupeUtilisateurCourant() <= uint8_t(TypeGenreGroupeUtilisateurs::GG_Modification);
}

void TServicesVT::VerifierDroitModificationParametres() {
  if (DroitModificationParametres()) return;
  auto* refus = Nouveau<TResultatBaseDroitsInsuffisants>();
  IPtr<IResultat> garde = AdopterResultat(refus);
  refus->Lever();
}

}  // namespace vt
