/*
 * Edits cursus records and the RELATIONCURSUSMODULE records that link modules to them. Each change
 * tests a functional right, then works through the shared helpers for reading, filling and
 * creating records. Adding a module compares sets of subject and typology pairs before it writes
 * the link. Deleting a cursus undoes what depends on it through the other services and through
 * this class's own module removal, with LeverSiRefus turning a returned refusal into an exception
 * so that the later steps do not run.
 */
#include "services/impl/ImplServiceVT_Cursus.h"

#include <set>
#include <utility>

#include "base/product/RegistresProduit.h"
#include "base/users/DroitsFonctionnels.h"
#include "data/apports/SupApportMatiere.h"
#include "data/cursus/SupCursus.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "services/contrats/ServiceVT_ApportMatiere.h"
#include "services/contrats/ServiceVT_Famille.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

TNetXi* TableCursus() { return TableService("CURSUS"); }
TNetXi* TableModules() { return TableService("MODULE"); }
TNetXi* LiensCursus() { return TableService("RELATIONCURSUSMODULE"); }

using TCouples = std::set<std::pair<uint32_t, uint32_t>>;

// The (subject, typology) pairs an element contributes.
TCouples CouplesDe(uint32_t element, TypeGenreApport genre) {
  // A set, so that an element contributing the same pair twice still counts it once. A
  // contribution that cannot be read is passed over.
  TCouples couples;
  TCardinalDynArray apports;
  ApportsDeLElement(element, genre, apports);
  for (uint32_t n : apports) {
    TypeApportMatiereXi a{};
    if (XiLireDans(XiApportMatiere, n, &a)) {
      // Copied out first: the record is packed.
      const auto matiere = a.Matiere;
      const auto type = a.Type;
      couples.emplace(matiere, type);
    }
  }
  return couples;
}

// Both halves of a pair must match: {(3,1), (4,2)} meets {(4,2)} but not {(4,1)}. An empty set
// meets nothing.
bool SeRencontrent(const TCouples& a, const TCouples& b) {
  for (const auto& c : a)
    if (b.count(c)) return true;
  return false;
}

// The editor handed to the setters that VT_CHAMPS_CURSUS generates. The right is tested before the
// record is read, so a user without it is refused whatever the number.
template <class F>
IPtr<IResultat> ModifierCursusLu(uint32_t cursus, F&& changement) {
  VerifierDroit(DroitModifierCursus());
  return ModifierArticleLu<TypeCursusXi>(TableCursus(), cursus, 0, std::forward<F>(changement));
}

}  // namespace

// ANumeroCree stands for a cursus in Creer but for a link in AjouterModule, so those two entries
// also name their method.
VT_RECENSER_PAR_TABLES(TServiceCursus, IServiceCursus,
    {"CURSUS", {"ANumeroCree"}, "Creer"},
    {"RELATIONCURSUSMODULE", {"ANumeroCree"}, "AjouterModule"},
    {"CURSUS", {"ANumeroCursus", "ATableauCursus"}},
    {"MODULE", {"ANumeroModule", "ATableauModule"}})

IPtr<IResultat> TServiceCursus::Creer(const std::string& ALibelle, const std::string& ACode, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeCursusXi>(TableCursus(), ANumeroCree, [&](TypeCursusXi& c) {
    // Tested inside the filling step, which runs after ANumeroCree is set to 0 and before the
    // record is created, so a refusal leaves no cursus behind.
    VerifierDroit(DroitCreerCursus());
    InitialiserCursus(c);
    c.libelle.Definir(ALibelle);
    c.code.Definir(ACode);
  });
}

IPtr<IResultat> TServiceCursus::AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  VerifierDroit(DroitModifierCursus());
  VerifierArticle(TableCursus(), ANumeroCursus, 0);
  VerifierArticle(TableModules(), ANumeroModule, 0);
  // Computed once, then compared with each module of the cursus and with the cursus itself.
  const TCouples nouveaux = CouplesDe(ANumeroModule, GA_ApportModule);
  TCardinalDynArray modules;
  ListerModulesDuCursus(ANumeroCursus, modules);
  // The module being added is skipped, since its own pairs would clash with themselves. If it
  // brings (7,2), another module with (7,1) is accepted and one with (7,2) is refused.
  for (uint32_t m : modules)
    if (m != ANumeroModule && SeRencontrent(CouplesDe(m, GA_ApportModule), nouveaux))
      RefuserSurTable<TResultatBaseCoupleMatiereTypeExistant>(LiensCursus());
  // The cursus can contribute pairs directly, apart from its modules, and these clash in the same
  // way.
  if (SeRencontrent(CouplesDe(ANumeroCursus, GA_ApportCursus), nouveaux))
    RefuserSurTable<TResultatBaseCoupleMatiereTypeExistant>(LiensCursus());
  TypeRelationCursusModuleXi lien;
  InitialiserRelationCursusModule(lien);
  lien.Cursus = ANumeroCursus;
  lien.Module = ANumeroModule;
  CreerArticle(LiensCursus(), &lien, ANumeroCree);
  return nullptr;
}

VT_CHAMPS_CURSUS(VT_DEFINIR_CHAMP, TServiceCursus, ModifierCursusLu, TypeCursusXi)

IPtr<IResultat> TServiceCursus::Supprimer(uint32_t ANumeroCursus) {
  TTransactionService transaction(this);
  TNetXi* table = TableCursus();
  VerifierArticle(table, ANumeroCursus, 0);
  // A class still in the cursus keeps it, whatever the user may do; its TD
  // groups and options leave it below.
  TCardinalDynArray ressources;
  // This list serves twice: to refuse the deletion when a class is in it, then to detach the
  // remaining resources further down.
  RessourcesDuCursus(ANumeroCursus, ressources);
  for (uint32_t r : ressources)
    if (TRessource::Genre(r) == TypeGenreRessource::Classe) Refuser<TResultatBaseDroitsInsuffisants>();
  VerifierDroit(DroitSupprimerCursus());
  TListeProxiesServicesInvocables* proxies = Proxies();
  // TPossede holds the descriptor until the method ends, while the service call receives a plain
  // pointer to it.
  TPossede<TNumeroEtGenreApport> apport(Nouveau<TNumeroEtGenreApport>(ANumeroCursus, TNumeroEtGenreApport::GA_Cursus));
  LeverSiRefus(ServiceApportMatiereDeListe(proxies)->SupprimerApportsDeLElementDuGenre(apport.get(), OOT_AnnulerSiErreur));
  TCardinalDynArray modules;
  ListerModulesDuCursus(ANumeroCursus, modules);
  // Goes through EnleverModule for each module, which tests the right to change a cursus: deleting
  // a cursus that has modules therefore needs that right as well as the right to delete.
  LeverSiRefus(EnleverTableauModule(ANumeroCursus, modules, OOT_AnnulerSiErreur));
  TNumeroEtGenreFamille element(ANumeroCursus, GF_Cursus);
  LeverSiRefus(ServiceFamilleDeListe(proxies)->EnleverSousFamillesAElementDuGenre(&element, OOT_AnnulerSiErreur));
  if (!ressources.empty()) {
    IPtr<IServiceRessource> service = ServiceRessourceDeListe(proxies);
    // No class is left in the list at this point. Cursus 0 means none, so each resource is
    // detached and not deleted.
    for (uint32_t r : ressources) LeverSiRefus(service->ModifierCursus(r, 0));
  }
  // Last, once the steps above have removed what still named the cursus.
  SupprimerArticle(table, ANumeroCursus);
  return nullptr;
}

VT_SUPPRIMER_TABLEAU(TServiceCursus, const TCardinalDynArray&, TableCursus())

IPtr<IResultat> TServiceCursus::EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) {
  TTransactionService transaction(this);
  VerifierArticle(TableCursus(), ANumeroCursus, 0);
  VerifierArticle(TableModules(), ANumeroModule, 0);
  VerifierDroit(DroitModifierCursus());
  uint32_t lien = 0;
  // Both articles may exist without being linked; that case is refused as a missing article of the
  // link table.
  if (!NumeroRelationCursusModule(ANumeroCursus, ANumeroModule, lien) || lien == 0)
    RefuserSurTable<TResultatBaseArticleInexistant>(LiensCursus());
  TCardinalDynArray apports;
  // The personalisation service is looked up only when the module has contributions, so a module
  // without any can be removed without it.
  if (ApportsDeLElement(ANumeroModule, GA_ApportModule, apports) > 0) {
    IPtr<IServicePersonnalisationCursus> personnalisations = ServicePersonnalisationCursusDeListe(Proxies());
    for (uint32_t a : apports) LeverSiRefus(personnalisations->EnleverTousDApport(a, OOT_AnnulerSiErreur));
  }
  SupprimerArticle(LiensCursus(), lien);
  return nullptr;
}

IPtr<IResultat> TServiceCursus::EnleverTableauModule(uint32_t ANumeroCursus, const TCardinalDynArray& ATableauModule,
                                                     TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, LiensCursus(), ATableauModule, AOption, [&](uint32_t m) { return EnleverModule(ANumeroCursus, m); });
}

VT_ENREGISTRER_SERVICE(ServiceCursus)

}  // namespace vt
