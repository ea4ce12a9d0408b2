#pragma once
// The service of the time parameters of the current base. Changing the first
// date starts another year: in one transaction, the locked weeks are emptied,
// the public holidays outside the new year and the room-reservation requests
// are deleted. A first date given again changes nothing but republishes the
// time frame.
//
// The holidays and the requests are reached through ports that their
// services install when they start (nothing is deleted until then).

#include <functional>

#include "database/network/ProxiesServices.h"
#include "services/contrats/ServiceVT_ParametresTemps.h"
#include "services/impl/ServicesVT.h"

namespace vt {

struct TPortsParametresTemps {
  // Deletes the public holidays outside [debut, fin] (IServiceJourFerie.SupprimerHorsDates).
  std::function<void(TListeProxiesServicesInvocables* proxies, TDateTime debut, TDateTime fin)>
      SupprimerJoursFeriesHorsDates;
  // Deletes, forced and going on after a failure, every reservation request
  // in one of the four states whose weeks meet weeks 1 to 52.
  std::function<void(TListeProxiesServicesInvocables* proxies)> SupprimerDemandesReservation;
};
void InstallerPortsParametresTemps(TPortsParametresTemps ports);
const TPortsParametresTemps& PortsParametresTemps();

class TServiceParametresTemps : public TServicesVT, public IServiceParametresTemps {
  VT_SERVICE_VT(TServiceParametresTemps, IServiceParametresTemps)

  void ModifierPremiereDate(TDateTime date) override;
  void ModifierDomaineVerrouillage(const TypeDomaineHebdomadaire& domaine) override;
  void ModifierClotureAutomatique(bool cloture) override;
  // Locks the weeks before today's; weeks already locked stay so.
  void CloturerLesSemainesEcoulees() override;
};

// The time parameters and their service join the product base.
void EnregistrerParametresTemps();

}  // namespace vt
