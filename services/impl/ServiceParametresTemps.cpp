/*
 * Changes the first date, the locked weeks and the automatic closing of the current base. Apart
 * from a first date given again, a value already held returns early, before any right is asked. A
 * new first date also clears what belonged to the old year, through ports that other services
 * install in one shared set. Registration also gives the user parameters a function that reads the
 * locked weeks, so operations elsewhere can leave them out.
 */
#include "services/impl/ServiceParametresTemps.h"

#include <algorithm>
#include <cmath>

#include "base/parametres/ParametresUtilisateur.h"
#include "base/product/RegistresProduit.h"
#include "foundation/object/InstanceStatique.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ProxiesTables.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/ParametresTemps.h"

namespace vt {

namespace {
VT_INSTANCE_STATIQUE(PortsTemps, TPortsParametresTemps)
}  // namespace

// Replaces the whole set: a port left empty in the argument is empty afterwards, even if it was
// installed before.
void InstallerPortsParametresTemps(TPortsParametresTemps ports) { PortsTemps() = std::move(ports); }

void TServiceParametresTemps::RecenserServices() {
  RecenserService(IServiceParametresTemps::IID, ProxyAvecTables<IServiceParametresTemps>({}));
}

void TServiceParametresTemps::ModifierPremiereDate(TDateTime date) {
  TParametresTemps* temps = ParametresTemps();
  if (!temps) return;
  if (date == temps->PremiereDate()) {
    // The same year: nothing to clear, the frame is published again.
    temps->ModifierPremiereDate(date);
    return;
  }
  VerifierDroitModificationParametres();
  // All or nothing: a failure of any step undoes the others.
  TTransactionService transaction(this);
  // The date is stored first because the holiday deletion below reads the first and last dates
  // back from the set, and must get the bounds of the new year.
  temps->ModifierPremiereDate(date);
  temps->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire{});
  if (PortsTemps().SupprimerJoursFeriesHorsDates)
    PortsTemps().SupprimerJoursFeriesHorsDates(Proxies(), temps->PremiereDate(), temps->DerniereDate());
  // Each port is tested because calling an empty std::function throws, which would undo the change
  // of date.
  if (PortsTemps().SupprimerDemandesReservation) PortsTemps().SupprimerDemandesReservation(Proxies());
}

void TServiceParametresTemps::ModifierDomaineVerrouillage(const TypeDomaineHebdomadaire& domaine) {
  TParametresTemps* temps = ParametresTemps();
  if (!temps || domaine.Semaines() == temps->DomaineVerrouillage().Semaines()) return;
  VerifierDroitModificationParametres();
  temps->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire(domaine));
}

void TServiceParametresTemps::ModifierClotureAutomatique(bool cloture) {
  TParametresTemps* temps = ParametresTemps();
  if (!temps || cloture == temps->ClotureAutomatique()) return;
  VerifierDroitModificationParametres();
  temps->ModifierClotureAutomatique(cloture);
}

void TServiceParametresTemps::CloturerLesSemainesEcoulees() {
  TParametresTemps* temps = ParametresTemps();
  if (!temps) return;
  int32_t semaine = temps->SemaineDeLaDate(Maintenant());
  // Zero or less means that today falls before the first week, so no week has passed yet.
  if (semaine <= 0) return;
  // Past the end of the year the week is held at one after the last. If the last is 52, week 60
  // becomes 53 and the loop locks 1 to 52; in week 10 it locks 1 to 9.
  semaine = std::min(semaine, DerniereSemaineAnnee + 1);
  // Works on a copy that starts from the locked weeks and only adds to them, so the stored value
  // stays available for the comparison below.
  TypeDomaineHebdomadaire domaine = temps->DomaineVerrouillage();
  for (int32_t s = 1; s < semaine; ++s) domaine.Inclure(s);
  if (domaine.Semaines() == temps->DomaineVerrouillage().Semaines()) return;
  VerifierDroitModificationParametres();
  temps->ModifierDomaineVerrouillage(domaine);
}

void EnregistrerParametresTemps() {
  EnregistrerFabriqueParametres("TParametresTemps", [](TNetBase* base) -> TParametresBase* {
    return Nouveau<TParametresTemps>(base);
  });
  EnregistrerFabrique<TServiceParametresTemps>("TServiceParametresTemps");
  // The weeks an operation processes leave out the locked weeks of the base.
  PortsParametresUtilisateur().SemainesVerrouillees = [] {
    // The base is looked up at each call, not when the function is installed. Without parameters
    // the answer is an empty domain, so no week is left out.
    const TParametresTemps* temps = ParametresTempsDe(BaseCourante());
    return temps ? temps->DomaineVerrouillage() : TypeDomaineHebdomadaire{};
  };
}

const TPortsParametresTemps& PortsParametresTemps() { return PortsTemps(); }

}  // namespace vt
