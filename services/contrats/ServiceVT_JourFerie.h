#pragma once
// The contract of the public holidays: whole days, a first and a last one.

#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceJourFerie : IInvokable {
  VT_CONTRAT(IServiceJourFerie, IInvokable, "{3FBD2345-6E7B-4F1E-8220-54629E40AB6E}")
  // Merged with the holidays it meets or touches.
  virtual IPtr<IResultat> Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroJourFerie) = 0;
  virtual IPtr<IResultat> SupprimerPeriode(TDateTime ADebut, TDateTime AFin) = 0;
  virtual IPtr<IResultat> SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) = 0;
  VT_METHODES(VT_METHODE(Ajouter, "ADebut", "AFin", "ANumeroCree"), VT_METHODE(Supprimer, "ANumeroJourFerie"),
              VT_METHODE(SupprimerPeriode, "ADebut", "AFin"), VT_METHODE(SupprimerHorsDates, "ADebut", "AFin"))
};
VT_ACCESSEURS_SERVICE(JourFerie)

}  // namespace vt
