/*
 * Creates, changes and deletes modules, with a check of the matching cursus right on each of these
 * paths. Both creations end in the one that takes a code, and the single-field setters all pass
 * through one helper that tests the right and edits the record. Deletion calls the contribution
 * and sub-family services before it removes the module's own record.
 */
#include "services/impl/ImplServiceVT_Module.h"

#include <utility>

#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/modules/SupModule.h"
#include "database/transactions/ResultatsBase.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

TNetXi* Modules() { return TableService("MODULE"); }

template <class F>
IPtr<IResultat> ModifierModule(uint32_t module, F&& changement) {
  // The right is tested before the module is looked up, so a user without it is refused whether or
  // not the number exists.
  VerifierDroit(DroitModifierCursus());
  return ModifierArticleLu<TypeModuleXi>(Modules(), module, 0, std::forward<F>(changement));
}

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceModule, IServiceModule, {"MODULE", {"ANumeroCree", "ANumeroModule", "ATableauModules"}})

IPtr<IResultat> TServiceModule::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  return CreerAvecCode(ALibelle, "", ANumeroCree);
}

IPtr<IResultat> TServiceModule::CreerAvecCode(const std::string& ALibelle, const std::string& ACode,
                                              uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeModuleXi>(Modules(), ANumeroCree, [&](TypeModuleXi& m) {
    // This runs inside the filling routine, ahead of any field being set.
    VerifierDroit(DroitCreerCursus());
    InitialiserModule(m);
    m.Libelle.Definir(ALibelle);
    m.Code.Definir(ACode);
  });
}

VT_CHAMPS_MODULE(VT_DEFINIR_CHAMP, TServiceModule, ModifierModule, TypeModuleXi)

IPtr<IResultat> TServiceModule::Supprimer(uint32_t ANumeroModule) {
  TTransactionService transaction(this);
  VerifierDroit(DroitSupprimerCursus());
  TNetXi* table = Modules();
  // A module still held by a cursus is refused here, before any of its contributions or
  // sub-families is touched.
  if (ModuleDansUnCursus(ANumeroModule)) RefuserSurTable<TResultatBaseSuppressionImpossible>(table);
  VerifierArticle(table, ANumeroModule, 0);
  TListeProxiesServicesInvocables* proxies = Proxies();
  TPossede<TNumeroEtGenreApport> apport(Nouveau<TNumeroEtGenreApport>(ANumeroModule, TNumeroEtGenreApport::GA_Module));
  // The dependants go while the module's record still exists. A refusal from either service is
  // raised at once, so the module itself is not deleted after a partial clean-up.
  LeverSiRefus(ServiceApportMatiereDeListe(proxies)->SupprimerApportsDeLElementDuGenre(apport.get(), OOT_AnnulerSiErreur));
  TNumeroEtGenreFamille element(ANumeroModule, GF_Modules);
  LeverSiRefus(ServiceFamilleDeListe(proxies)->EnleverSousFamillesAElementDuGenre(&element, OOT_AnnulerSiErreur));
  SupprimerArticle(table, ANumeroModule);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceModule, const TCardinalDynArray&, Modules())

VT_ENREGISTRER_SERVICE(ServiceModule)

}  // namespace vt
