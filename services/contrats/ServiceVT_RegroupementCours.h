#pragma once
// The contract of the course groupings: made from a name (cut to 8
// characters), deleted while no course belongs to them.

#include "services/contrats/Accesseurs.h"

namespace vt {

struct IServiceRegroupementCours : IInvokable {
  VT_CONTRAT(IServiceRegroupementCours, IInvokable, "{A9AA6288-26C4-43BF-BE7E-E79E042BC4C3}")
  virtual IPtr<IResultat> Creer(const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroRegroupementCours) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANom", "ANumeroCree"), VT_METHODE(Supprimer, "ANumeroRegroupementCours"))
};
VT_ACCESSEURS_SERVICE(RegroupementCours)

}  // namespace vt
