/*
 * Declares the calls that change the settings of the lunch break and of the day's breaks, one
 * setting per call. The parameter types it needs are registered first, the contract then declares
 * its methods and lists them by name, and the accessors come last, from the contract's short name.
 * No method has an output parameter, so a normal return is the only sign of success.
 */
#pragma once
// The contract of the lunch break and the breaks of the day. Its methods
// answer nothing: a refusal is raised. Places are place numbers of the grid.

#include "base/parametres/ParametresDemiPension.h"
#include "database/services/TypesNoyau.h"
#include "services/contrats/Accesseurs.h"

VT_TYPE_PARAMETRE(vt::TypeListeGenreRessource, "TypeListeGenreRessource")
VT_TYPE_PARAMETRE(uint8_t, "TypePause")

namespace vt {

struct IServiceDemiPension : IInvokable {
  VT_CONTRAT(IServiceDemiPension, IInvokable, "{C2F123DC-D14F-4CBB-8F8C-38690E1C7882}")
  virtual void ModifierActivation(bool AActivation) = 0;
  // Start and end change in separate calls. To move a break from places 4 to 6 to places 8 to 10,
  // setting the start first pairs 8 with the old end 6; setting the end first gives 4 to 10, which
  // stays in order.
  virtual void ModifierDebut(uint32_t ADebut) = 0;
  virtual void ModifierFin(uint32_t AFin) = 0;
  virtual void ModifierDureeService(uint32_t ADureeService) = 0;
  virtual void ModifierGenresRessources(TypeListeGenreRessource AGenresRessourcesDemiPension) = 0;
  virtual void ModifierRegroupementAutourDP(bool ARegroupement) = 0;
  virtual void ModifierEspacementMinimumClasse(uint32_t AEspacementMinimum) = 0;
  virtual void ModifierEspacementMinimumProfesseur(uint32_t AEspacementMinimum) = 0;
  virtual void ModifierPlaceDemiJournee(uint32_t APlaceDemiJournee) = 0;
  virtual void ModifierPauseActive(TypePause APause, bool AActive) = 0;
  virtual void ModifierPausePlace(TypePause APause, uint32_t APlace) = 0;
  VT_METHODES(VT_METHODE(ModifierActivation, "AActivation"), VT_METHODE(ModifierDebut, "ADebut"),
              VT_METHODE(ModifierFin, "AFin"), VT_METHODE(ModifierDureeService, "ADureeService"),
              VT_METHODE(ModifierGenresRessources, "AGenresRessourcesDemiPension"),
              VT_METHODE(ModifierRegroupementAutourDP, "ARegroupement"),
              VT_METHODE(ModifierEspacementMinimumClasse, "AEspacementMinimum"),
              VT_METHODE(ModifierEspacementMinimumProfesseur, "AEspacementMinimum"),
              VT_METHODE(ModifierPlaceDemiJournee, "APlaceDemiJournee"),
              VT_METHODE(ModifierPauseActive, "APause", "AActive"), VT_METHODE(ModifierPausePlace, "APause", "APlace"))
};
VT_ACCESSEURS_SERVICE(DemiPension)

}  // namespace vt
