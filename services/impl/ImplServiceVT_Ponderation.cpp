/*
 * Creates, revalues and deletes weightings in the PONDERATION table. Each operation hands that
 * table and a small lambda to a shared helper; the lambda fills in the record's value or, for a
 * deletion, answers whether a course still holds the weighting.
 */
#include "services/impl/ImplServiceVT_Ponderation.h"

#include "data/civilites/SupPonderation.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"

namespace vt {

namespace {
TNetXi* Ponderations() { return TableService("PONDERATION"); }
}  // namespace

VT_RECENSER_PAR_TABLES(TServicePonderation, IServicePonderation,
    {"PONDERATION", {"ANumeroCree", "ANumeroPonderation", "ATableauPonderation"}})

IPtr<IResultat> TServicePonderation::Creer(uint32_t AValeur, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypePonderationXi>(Ponderations(), ANumeroCree, [&](TypePonderationXi& p) {
    p.Valeur = AValeur;
  });
}

IPtr<IResultat> TServicePonderation::ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) {
  return ModifierArticleLu<TypePonderationXi>(Ponderations(), ANumeroPonderation, OptionRefuserParDefaut,
                                              [&](TypePonderationXi& p) { p.Valeur = AValeur; });
}

IPtr<IResultat> TServicePonderation::Supprimer(uint32_t ANumeroPonderation) {
  return SupprimerSaufAffecte(Ponderations(), ANumeroPonderation, [ANumeroPonderation] {
    TCardinalDynArray cours;
    // Only the counts matter; the array just receives the course numbers. The second search runs
    // only when the first finds no course, so one course in either role is enough to block the
    // deletion.
    return CoursDeLaPonderation(ANumeroPonderation, cours) > 0 || CoursDeLaPonderationT2(ANumeroPonderation, cours) > 0;
  });
}

VT_SUPPRIMER_TABLEAU(TServicePonderation, TArrayOfNumero*, Ponderations())

}  // namespace vt
