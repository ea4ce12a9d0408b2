/*
 * Adds TD creation and the outside-teaching switch to the general resource service. Creation is
 * handed to CreerRessource with the TD kind, and the table versions call the single-item methods
 * for each element. The switch is also offered to the resource service through a port, filled in
 * at registration.
 */
#include "services/impl/ImplServiceVT_TD.h"

#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/ressources/TableRessources.h"
#include "services/impl/CreationParties.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/RefusAppels.h"

namespace vt {

void TServiceTD::RecenserServices() {
  RecenserService(IServiceTD::IID, ProxyAvecTables<IServiceTD>(TablesArgumentsRessource(), ArgumentsCreationParties));
}

IPtr<IResultat> TServiceTD::Creer(const std::string& ACode, const std::string& ANom, uint32_t ANumeroPartition,
                                  bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) {
  return CreerRessource(TypeGenreRessource::TD, ACode, ANom, "", ANumeroPartition, ACreerRelationsTDs, AEffectif,
                        ANumeroCree);
}

IPtr<IResultat> TServiceTD::CreerPourTableauPartition(const std::string& ACode, const std::string& ANom,
                                                      const TC& ATableauPartition, bool ACreerRelationsTDs,
                                                      uint32_t AEffectif, OOT AOption, TC& ANumerosCrees) {
  // The partitions share one code, name and headcount; only the partition number and the created
  // number differ from call to call.
  return CreerDansChaquePartition(this, ATableauPartition, AOption, ANumerosCrees, [&](uint32_t p, uint32_t& cree) {
    return Creer(ACode, ANom, p, ACreerRelationsTDs, AEffectif, cree);
  });
}

IPtr<IResultat> TServiceTD::ModifierHorsEnseignement(uint32_t ANumeroRessource, bool AHorsEnseignement) {
  // The right is tested before the resource is read, so a user without it learns nothing about the
  // number.
  VerifierDroit(DroitModifierTD());
  TypeRessourceXi r = LireRessource(ANumeroRessource, true);
  // TD groups share their table and record type with other kinds of resource, so a valid number
  // does not prove that it is a TD.
  if (r.genre != TypeGenreRessource::TD) RefuserSurTable<TResultatBaseContexteIncorrect>(Ressources());
  r.horsEnseignement = AHorsEnseignement;
  ModifierArticle(Ressources(), ANumeroRessource, &r);
  return nullptr;
}

IPtr<IResultat> TServiceTD::ModifierHorsEnseignementTableau(const TC& ATabRessources, bool AHorsEnseignement,
                                                            OOT AOption) {
  // Going through the single-item method repeats the right and kind checks for each resource.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Ressources(), ATabRessources, AOption,
      [&](uint32_t n) { return ModifierHorsEnseignement(n, AHorsEnseignement); });
}

void EnregistrerServiceTD() { EnregistrerFabrique<TServiceTD>("TServiceTD", CompleterPortsRessourceTD); }

void CompleterPortsRessourceTD() {
  CompleterPortsServiceRessource([](TPortsServiceRessource& ports) {
    // The service is looked up when the port is called, not when it is filled. The port returns
    // nothing, so a refusal has to leave through LeverSiRefus.
    ports.ModifierHorsEnseignement = [](uint32_t td, bool horsEnseignement) {
      LeverSiRefus(ServiceParDefaut<IServiceTD>()->ModifierHorsEnseignement(td, horsEnseignement));
    };
  });
}

}  // namespace vt
