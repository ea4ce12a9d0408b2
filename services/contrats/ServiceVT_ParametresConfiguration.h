#pragma once
// The contract of the base's configuration parameters. Its methods answer
// nothing: a refusal is raised.

#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceParametresConfiguration : IInvokable {
  VT_CONTRAT(IServiceParametresConfiguration, IInvokable, "{46F774AB-13AB-4AC8-BDFB-CC83F005BA1B}")
  virtual void ModifierLienSelonAutresClasses(bool ALiensSelonAutresClasses) = 0;
  virtual void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) = 0;
  virtual void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) = 0;
  virtual void ModifierActivationCFA(bool AActivationCFA) = 0;
  virtual void ModifierFichierRacineHTML(const std::string& AFichierRacineHTML) = 0;
  // The computed headcount of every group follows through the group service.
  virtual void ModifierGestionParEleves(bool AGestionParEleves) = 0;
  virtual void ModifierGestionEffectif(bool AGestionEffectif) = 0;
  virtual void ModifierConserverTrace(bool AConserverTrace) = 0;
  virtual void ModifierJoursConservationJournal(uint32_t ANbJoursConservations) = 0;
  virtual void SupprimerLesJournauxInutiles() = 0;
  virtual void ModifierIndicatifSMSDefaut(const std::string& AIndicatifSMS) = 0;
  VT_METHODES(VT_METHODE(ModifierLienSelonAutresClasses, "ALiensSelonAutresClasses"),
              VT_METHODE(ModifierActivationModuleEtCursus, "AModulesEtCursusActives"),
              VT_METHODE(ModifierSuiviModificationPageHTML, "ASuiviModificationPageHTML"),
              VT_METHODE(ModifierActivationCFA, "AActivationCFA"),
              VT_METHODE(ModifierFichierRacineHTML, "AFichierRacineHTML"),
              VT_METHODE(ModifierGestionParEleves, "AGestionParEleves"),
              VT_METHODE(ModifierGestionEffectif, "AGestionEffectif"),
              VT_METHODE(ModifierConserverTrace, "AConserverTrace"),
              VT_METHODE(ModifierJoursConservationJournal, "ANbJoursConservations"),
              VT_METHODE(SupprimerLesJournauxInutiles), VT_METHODE(ModifierIndicatifSMSDefaut, "AIndicatifSMS"))
};
VT_ACCESSEURS_SERVICE(ParametresConfiguration)

}  // namespace vt
