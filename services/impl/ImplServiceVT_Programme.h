#pragma once
// TServiceProgramme: the teaching programmes a resource writes, each
// optionally tied to a teaching service (a subject with the resources and
// teachers that follow it). No right is asked.
//
// A programme holds one service at a time: a second is refused
// (TResultatBaseElementAffecteAAutreElement) until the first is taken off.
// Deleting programmes runs each one in its own transaction (its service
// links, its contents through the content service, then itself); a refused
// programme rolls back only itself.

#include "services/contrats/ServiceVT_Programme.h"
#include "services/impl/ServicesVT.h"

namespace vt {

class TServiceProgramme : public TServicesVT, public IServiceProgramme {
  VT_SERVICE_VT(TServiceProgramme, IServiceProgramme)

  IPtr<IResultat> Creer(uint32_t ANumeroRessource, const std::string& ANom, uint32_t& ANumeroCree) override;
  IPtr<IResultat> ModifierNom(uint32_t ANumeroProgramme, const std::string& ANomProgramme) override;
  IPtr<IResultat> ModifierDeploiement(uint32_t ANumeroProgramme, const bool& AEstDeploye) override;
  IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauProgrammes, TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> AssocierUnService(uint32_t ANumeroProgramme, TArrayOfNumero* ATableauRessource,
                                    TArrayOfNumero* ATableauProf, uint32_t ANumeroMatiere) override;
  IPtr<IResultat> EnleverLeServiceAssocie(uint32_t ANumeroProgramme) override;
};

void EnregistrerServiceProgramme();

}  // namespace vt
