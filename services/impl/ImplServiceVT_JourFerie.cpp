/*
 * Maintains the holiday ranges of JOURFERIE. Adding a range first works out which stored ranges it
 * absorbs, deletes them and creates the merged one. The two period deletions share AppliquerPlan,
 * which has a planning function list the deletions and changes before Appliquer writes them. Range
 * operations run in a transaction, since one request may touch several records.
 */
#include "services/impl/ImplServiceVT_JourFerie.h"

#include "base/product/RegistresProduit.h"
#include "data/joursferies/SupJourFerie.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

TNetXi* JoursFeries() { return TableService("JOURFERIE"); }

void VerifierPlage(TNetXi* table, TDateTime debut, TDateTime fin) {
  // Equal bounds are accepted; an end before the start is refused.
  if (fin < debut) RefuserSurTable<TResultatBaseModificationImpossible>(table);
}

// The plan of the holiday table: deletions first, so that a rewritten or
// new range never meets one that goes; then the changes in their order.
void Appliquer(TNetXi* table, const TCardinalDynArray& aSupprimer, const TypeListeModifsJours& modifs) {
  for (uint32_t numero : aSupprimer) TServicesBaseTransactionnel::SupprimerArticle(table, numero);
  for (const TypeModifJour& modif : modifs) {
    TypeJourFerieXi jour = modif.JourFerie;
    // Number 0 marks a range to create; any other number is the record to rewrite.
    if (modif.Numero == 0) {
      uint32_t cree = 0;
      TServicesBaseTransactionnel::CreerArticle(table, &jour, cree);
    } else {
      TServicesBaseTransactionnel::ModifierArticle(table, modif.Numero, &jour);
    }
  }
}

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceJourFerie, IServiceJourFerie, {"JOURFERIE", {"ANumeroCree", "ANumeroJourFerie"}})

IPtr<IResultat> TServiceJourFerie::Ajouter(TDateTime ADebut, TDateTime AFin, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TTransactionService transaction(this);
  TNetXi* table = JoursFeries();
  VerifierPlage(table, ADebut, AFin);
  TCardinalDynArray absorbes;
  TypeJourFerieXi jour;
  InitialiserJourFerie(jour);
  // Fills both the list of absorbed ranges and the record to store, so the stored range may differ
  // from the one asked for.
  JoursFeriesAFusionner(absorbes, jour, ADebut, AFin);
  // No changes are passed: the new range is created below instead, because its number must go back
  // to the caller.
  Appliquer(table, absorbes, {});
  CreerArticle(table, &jour, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceJourFerie::Supprimer(uint32_t ANumeroJourFerie) {
  TNetXi* table = JoursFeries();
  TypeJourFerieXi jour;
  // The record read is not used; the call is there to check the number under
  // OptionRefuserParDefaut before the deletion.
  LireArticleVerifie(table, ANumeroJourFerie, OptionRefuserParDefaut, &jour);
  SupprimerArticle(table, ANumeroJourFerie);
  return nullptr;
}

IPtr<IResultat> TServiceJourFerie::SupprimerPeriode(TDateTime ADebut, TDateTime AFin) {
  return AppliquerPlan(ADebut, AFin, JoursFeriesARetirerDePeriode);
}

IPtr<IResultat> TServiceJourFerie::SupprimerHorsDates(TDateTime ADebut, TDateTime AFin) {
  return AppliquerPlan(ADebut, AFin, JoursFeriesHorsDates);
}

IPtr<IResultat> TServiceJourFerie::AppliquerPlan(TDateTime debut, TDateTime fin, TPlanJoursFeries plan) {
  TTransactionService transaction(this);
  TNetXi* table = JoursFeries();
  VerifierPlage(table, debut, fin);
  TCardinalDynArray aSupprimer;
  TypeListeModifsJours modifs;
  // The plan is complete before the first write, so its choices rest on the table as it was.
  plan(aSupprimer, modifs, debut, fin);
  Appliquer(table, aSupprimer, modifs);
  return nullptr;
}

VT_ENREGISTRER_SERVICE(ServiceJourFerie)

}  // namespace vt
