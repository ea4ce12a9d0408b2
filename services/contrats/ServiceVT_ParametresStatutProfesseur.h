#pragma once
// The contract of the defaults of the teachers' statutory service. Its
// methods answer nothing: a refusal is raised.

#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceParametresStatutProfesseur : IInvokable {
  VT_CONTRAT(IServiceParametresStatutProfesseur, IInvokable, "{6DD81806-F2E8-45B9-BFC3-2D39A2B212CE}")
  // Switching between yearly and weekly contributions converts the default one.
  virtual void ModifierApportEnAnnuel(bool AApportEnAnnuel) = 0;
  virtual void ModifierApportParDefaut(int32_t AApport) = 0;
  virtual void ModifierNbMoisParDefaut(int32_t ANbMois) = 0;
  virtual void ModifierT3MinParDefaut(int32_t AT3Min) = 0;
  virtual void ModifierCycleT1(int32_t ACycleT1) = 0;
  virtual void ModifierSeuilHSS(int32_t ASeuil) = 0;
  virtual void ModifierMaxHSS(int32_t ASeuil) = 0;
  virtual void ModifierSeuilHSA(int32_t ASeuil) = 0;
  virtual void ModifierMaxHSA(int32_t ASeuil) = 0;
  VT_METHODES(VT_METHODE(ModifierApportEnAnnuel, "AApportEnAnnuel"), VT_METHODE(ModifierApportParDefaut, "AApport"),
              VT_METHODE(ModifierNbMoisParDefaut, "ANbMois"), VT_METHODE(ModifierT3MinParDefaut, "AT3Min"),
              VT_METHODE(ModifierCycleT1, "ACycleT1"), VT_METHODE(ModifierSeuilHSS, "ASeuil"),
              VT_METHODE(ModifierMaxHSS, "ASeuil"), VT_METHODE(ModifierSeuilHSA, "ASeuil"),
              VT_METHODE(ModifierMaxHSA, "ASeuil"))
};
VT_ACCESSEURS_SERVICE(ParametresStatutProfesseur)

}  // namespace vt
