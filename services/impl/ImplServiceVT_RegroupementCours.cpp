/*
 * Creates course groupings and deletes those no course uses, and registers this service together
 * with the typology one. Both operations work on the REGROUPEMENTCOURS table; deletion first asks
 * the course data which courses name the grouping.
 */
#include "services/impl/ImplServiceVT_RegroupementCours.h"

#include "base/product/RegistresProduit.h"
#include "data/cours/SupRegroupementCours.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/ImplServiceVT_TypologieCours.h"

namespace vt {

VT_RECENSER_PAR_TABLES(TServiceRegroupementCours, IServiceRegroupementCours,
    {"REGROUPEMENTCOURS", {"ANumeroCree", "ANumeroRegroupementCours"}})

IPtr<IResultat> TServiceRegroupementCours::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  // The function passed in sets the name, the one field chosen here.
  return CreerArticleRempli<TypeRegroupementCoursXi>(TableService("REGROUPEMENTCOURS"), ANumeroCree,
                                                     [&](TypeRegroupementCoursXi& r) { r.nom.Definir(ANom); });
}

IPtr<IResultat> TServiceRegroupementCours::Supprimer(uint32_t ANumeroRegroupementCours) {
  TNetXi* table = TableService("REGROUPEMENTCOURS");
  VerifierArticle(table, ANumeroRegroupementCours, 0);
  TCardinalDynArray cours;
  // One course is enough to refuse. The test precedes the deletion, so no course is left naming a
  // grouping that has gone.
  if (CoursDuRegroupement(ANumeroRegroupementCours, cours) > 0)
    RefuserSurTable<TResultatBaseElementAffecteAAutreElement>(table);
  SupprimerArticle(table, ANumeroRegroupementCours);
  return nullptr;
}

// Registers two factories under their class names, so a caller needs no separate registration for
// typologies.
void EnregistrerServicesTypologiesEtRegroupements() {
  EnregistrerFabrique<TServiceTypologieCours>("TServiceTypologieCours");
  EnregistrerFabrique<TServiceRegroupementCours>("TServiceRegroupementCours");
}

}  // namespace vt
