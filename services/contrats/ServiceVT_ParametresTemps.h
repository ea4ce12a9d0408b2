#pragma once
// The contract of the time parameters: the first date of the year, the
// locked weeks, automatic closing, and the closing of the weeks already
// elapsed. Its methods answer nothing: a refusal is raised.

#include "foundation/calendar/TypeDomaine.h"
#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceParametresTemps : IInvokable {
  VT_CONTRAT(IServiceParametresTemps, IInvokable, "{E0D90961-E1A0-41D0-9355-705986110B28}")
  virtual void ModifierPremiereDate(TDateTime ADate) = 0;
  virtual void ModifierDomaineVerrouillage(const TypeDomaineHebdomadaire& ADomaine) = 0;
  virtual void ModifierClotureAutomatique(bool AClotureAutomatique) = 0;
  virtual void CloturerLesSemainesEcoulees() = 0;
  VT_METHODES(VT_METHODE(ModifierPremiereDate, "ADate"), VT_METHODE(ModifierDomaineVerrouillage, "ADomaine"),
              VT_METHODE(ModifierClotureAutomatique, "AClotureAutomatique"),
              VT_METHODE(CloturerLesSemainesEcoulees))
};
VT_ACCESSEURS_SERVICE(ParametresTemps)

}  // namespace vt
