/*
 * Declares an abstract service through which an admission mode is created, relabelled and removed.
 * Creer hands back a number by reference, and the two other calls take such a number to say which
 * mode they act on. Each call returns an IResultat.
 */
#pragma once
// The contract of the admission modes of students.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesReference.h"

namespace vt {

struct IServiceModaliteAdmission : IInvokable {
  VT_CONTRAT(IServiceModaliteAdmission, IInvokable, "{75F9AD60-E068-439A-9390-32176A29EC57}")
  virtual IPtr<IResultat> Creer(const std::string& ALibelle, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierLibelle(uint32_t ANumeroModaliteAdmission, const std::string& ALibelleModalite) = 0;
  virtual IPtr<IResultat> Supprimer(uint32_t ANumeroModaliteAdmission) = 0;
  // The names follow the order of the C++ parameters, and the output ANumeroCree is listed with
  // the inputs.
  VT_METHODES(VT_METHODE(Creer, "ALibelle", "ANumeroCree"),
              VT_METHODE(ModifierLibelle, "ANumeroModaliteAdmission", "ALibelleModalite"),
              VT_METHODE(Supprimer, "ANumeroModaliteAdmission"))
};
VT_ACCESSEURS_SERVICE(ModaliteAdmission)

}  // namespace vt
