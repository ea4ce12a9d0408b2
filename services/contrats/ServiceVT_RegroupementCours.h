#pragma once
// The contract of the named course groupings.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceRegroupementCours : IInvokable {
  VT_CONTRAT(IServiceRegroupementCours, IInvokable, "{79F37F65-9CC9-4514-84F0-D9069198658B}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroRegroupementCours) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANom", "ANumeroCree"), VT_METHODE(Supprimer, "ANumeroRegroupementCours"))
};
VT_ACCESSEURS_SERVICE(RegroupementCours)

}  // namespace vt
