/*
 * Creates, edits and deletes the SMS templates of one table, mostly by handing a small edit to
 * shared helpers that read, fill and write the record. Each edit method supplies a lambda that
 * sets its one field. Deletion is the exception: it opens its own transaction and first works
 * through the SMS service, because sent messages refer to templates by number.
 */
#include "services/impl/ImplServiceVT_SMSType.h"

#include "base/product/RegistresProduit.h"
#include "data/sms/SupSMS.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"
#include "services/impl/RefusAppels.h"

namespace vt {

constexpr const char* NomTableModeles = "SMSTYPE";
VT_TABLE_SERVICE(Modeles, NomTableModeles)

VT_RECENSER_PAR_TABLES(TServiceSMSType, IServiceSMSType,
    {"SMSTYPE", {"ANumeroCree", "ANumeroSMSType", "ATableauSMSType"}})

IPtr<IResultat> TServiceSMSType::CreerSurModele(TObjetNetArticle* ASMSType, uint32_t& ANumeroCree) {
  return CreerDepuisModele<TypeSMSTypeXi>(ASMSType, Modeles(), NomTableModeles, ANumeroCree);
}

IPtr<IResultat> TServiceSMSType::Creer(int32_t AGenreDestinataire, int32_t ACategorie, const std::string& ALibelle,
                                       uint32_t& ANumeroCree) {
  // The record is initialised before the caller's three values are set, so that those values are
  // the ones that stay.
  return CreerArticleRempli<TypeSMSTypeXi>(Modeles(), ANumeroCree, [&](TypeSMSTypeXi& m) {
    InitialiserSMSType(m);
    m.GenreDestinataire = AGenreDestinataire;
    m.Categorie = ACategorie;
    m.Libelle.Definir(ALibelle);
  });
}

IPtr<IResultat> TServiceSMSType::Supprimer(uint32_t ANumeroSMSType, bool) {
  // Opened before the first check, so that the SMS changes and the deletion succeed or fail
  // together.
  TTransactionService transaction(this);
  TNetXi* table = Modeles();
  VerifierArticle(table, ANumeroSMSType, 0);
  const TCardinalDynArray sms = SMSDuModele(ANumeroSMSType);
  // The messages are detached, with template number 0, while the template still exists.
  // LeverSiRefus turns a refusal returned by the SMS service into an error, so the deletion below
  // is not reached. A template without messages skips the call.
  if (!sms.empty()) LeverSiRefus(ServiceSMSDeListe(Proxies())->ModifierSMSTypeTableau(sms, 0, OOT_ContinuerSiErreur));
  SupprimerArticle(table, ANumeroSMSType);
  return nullptr;
}

IPtr<IResultat> TServiceSMSType::ModifierLibelle(uint32_t ANumeroSMSType, const std::string& ALibelle) {
  return ModifierArticleLu<TypeSMSTypeXi>(Modeles(), ANumeroSMSType, OptionRefuserParDefaut,
                                          [&](TypeSMSTypeXi& m) { m.Libelle.Definir(ALibelle); });
}

IPtr<IResultat> TServiceSMSType::ModifierTexte(uint32_t ANumeroSMSType, const std::string& ATexte) {
  return ModifierArticleLu<TypeSMSTypeXi>(Modeles(), ANumeroSMSType, OptionRefuserParDefaut,
                                          [&](TypeSMSTypeXi& m) { m.Texte.Definir(ATexte); });
}

IPtr<IResultat> TServiceSMSType::ModifierEstDefaut(uint32_t ANumeroSMSType, bool AEstDefaut) {
  return ModifierArticleLu<TypeSMSTypeXi>(Modeles(), ANumeroSMSType, OptionRefuserParDefaut,
                                          [&](TypeSMSTypeXi& m) { m.EstDefaut = AEstDefaut; });
}

IPtr<IResultat> TServiceSMSType::ModifierEstDefautTableau(const TCardinalDynArray& ATableauSMSType, bool AEstDefaut,
                                                          TypeOptionOperationTableau AOption) {
  // Each number goes through the single-template method, so both routes apply the same checks.
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Modeles(), ATableauSMSType, AOption, [&](uint32_t n) { return ModifierEstDefaut(n, AEstDefaut); });
}

VT_ENREGISTRER_SERVICE(ServiceSMSType)

}  // namespace vt
