#include "services/impl/ImplServiceVT_Ponderation.h"

#include "data/civilites/SupPonderation.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "services/impl/CadreServices.h"
#include "services/impl/RefusAppels.h"

namespace vt {

namespace {
TNetXi* Ponderations() { return TableService("PONDERATION"); }
}  // namespace

void TServicePonderation::RecenserServices() {
  RecenserService(IServicePonderation::IID, Nouveau<TProxyAutoServiceInvocable>());
}

IPtr<IResultat> TServicePonderation::Creer(uint32_t AValeur, uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypePonderationXi p{};
  p.Valeur = AValeur;
  CreerArticle(Ponderations(), &p, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServicePonderation::ModifierValeur(uint32_t ANumeroPonderation, uint32_t AValeur) {
  TNetXi* table = Ponderations();
  TypePonderationXi p;
  LireArticleVerifie(table, ANumeroPonderation, OptionRefuserParDefaut, &p);
  p.Valeur = AValeur;
  ModifierArticle(table, ANumeroPonderation, &p);
  return nullptr;
}

IPtr<IResultat> TServicePonderation::Supprimer(uint32_t ANumeroPonderation) {
  TNetXi* table = Ponderations();
  VerifierArticle(table, ANumeroPonderation, OptionRefuserParDefaut);
  TCardinalDynArray cours;
  if (CoursDeLaPonderation(ANumeroPonderation, cours) > 0 || CoursDeLaPonderationT2(ANumeroPonderation, cours) > 0)
    AnnulerSurTable<TResultatBaseAnnulationElementAffecteAAutreElement>(table);
  SupprimerArticle(table, ANumeroPonderation);
  return nullptr;
}

IPtr<IResultat> TServicePonderation::SupprimerTableau(TArrayOfNumero* ATableauPonderation,
                                                      TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseSuppressionTableauPartielle>(
      this, Ponderations(), ATableauPonderation, AOption, [&](uint32_t n) { return Supprimer(n); });
}

}  // namespace vt
