/*
 * Declares the pure virtual interface through which a programme is created for a resource,
 * renamed, marked as deployed, tied to a teaching service and deleted. An implementation overrides
 * the methods, and VT_METHODES repeats them in the same order with their parameter names. Their
 * place in that order gives the method number.
 */
#pragma once
// The contract of the programmes of a resource and their teaching service.

#include "services/contrats/Accesseurs.h"
#include "services/contrats/TypesCurriculum.h"

namespace vt {

struct IServiceProgramme : IInvokable {
  VT_CONTRAT(IServiceProgramme, IInvokable, "{37AC7B7E-5814-48FB-9FA4-05690717C132}")
  virtual IPtr<IResultat> Creer(uint32_t ANumeroRessource, const std::string& ANom, uint32_t& ANumeroCree) = 0;
  virtual IPtr<IResultat> ModifierNom(uint32_t ANumeroProgramme, const std::string& ANomProgramme) = 0;
  virtual IPtr<IResultat> ModifierDeploiement(uint32_t ANumeroProgramme, const bool& AEstDeploye) = 0;
  virtual IPtr<IResultat> SupprimerTableau(TArrayOfNumero* ATableauProgrammes, TypeOptionOperationTableau AOption) = 0;
  // Takes two tables of the same type, resources first and teachers second, so swapping them still
  // compiles.
  virtual IPtr<IResultat> AssocierUnService(uint32_t ANumeroProgramme, TArrayOfNumero* ATableauRessource, TArrayOfNumero* ATableauProf, uint32_t ANumeroMatiere) = 0;
  // The first method declared here has number 3, so this sixth one has 3 + 5 = 8, as the
  // static_assert below requires.
  virtual IPtr<IResultat> EnleverLeServiceAssocie(uint32_t ANumeroProgramme) = 0;
  VT_METHODES(VT_METHODE(Creer, "ANumeroRessource", "ANom", "ANumeroCree"),
              VT_METHODE(ModifierNom, "ANumeroProgramme", "ANomProgramme"),
              VT_METHODE(ModifierDeploiement, "ANumeroProgramme", "AEstDeploye"),
              VT_METHODE(SupprimerTableau, "ATableauProgrammes", "AOption"),
              VT_METHODE(AssocierUnService, "ANumeroProgramme", "ATableauRessource", "ATableauProf", "ANumeroMatiere"),
              VT_METHODE(EnleverLeServiceAssocie, "ANumeroProgramme"))
};
VT_ACCESSEURS_SERVICE(Programme)

static_assert(NumeroMethode<IServiceProgramme>("EnleverLeServiceAssocie") == 8);

}  // namespace vt
