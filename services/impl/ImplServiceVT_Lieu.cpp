/*
 * Creates, changes and deletes the records of the LIEU table. Changes are given as lambdas to
 * shared helpers that read and write the record around them, and the array method repeats the
 * single change for each number. Deleting goes through the student service to move the students
 * elsewhere first.
 */
#include "services/impl/ImplServiceVT_Lieu.h"

#include "base/product/RegistresProduit.h"
#include "data/eleves/SupEleve.h"
#include "data/lieux/SupLieu.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

VT_TABLE_SERVICE(Lieux, "LIEU")

VT_RECENSER_PAR_TABLES(TServiceLieu, IServiceLieu,
    {"LIEU", {"ANumeroCree", "ANumeroLieu", "ATableauLieux"}},
    {"PAYS", {"ANumeroPays"}})

IPtr<IResultat> TServiceLieu::Creer(const std::string& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeLieuXi>(Lieux(), ANumeroCree, [&](TypeLieuXi& l) {
    l.Libelle.Definir(ALibelle);
    // A refusal here leaves the filling before the country is stored, so a place never receives an
    // unknown country from this call.
    VerifierArticle(TableService("PAYS"), ANumeroPays, OptionZeroAccepte);
    l.Pays = ANumeroPays;
  });
}

IPtr<IResultat> TServiceLieu::ModifierLibelle(uint32_t ANumeroLieu, const std::string& ALibelle) {
  return ModifierArticleLu<TypeLieuXi>(Lieux(), ANumeroLieu, 0, [&](TypeLieuXi& l) { l.Libelle.Definir(ALibelle); });
}

IPtr<IResultat> TServiceLieu::ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) {
  return ModifierArticleLu<TypeLieuXi>(Lieux(), ANumeroLieu, 0, [&](TypeLieuXi& l) {
    // Tested inside the change, so an unknown place is refused before the country is looked at.
    VerifierArticle(TableService("PAYS"), ANumeroPays, OptionZeroAccepte);
    l.Pays = ANumeroPays;
  });
}

IPtr<IResultat> TServiceLieu::ModifierPaysTableau(const TCardinalDynArray& ATableauLieux, uint32_t ANumeroPays,
                                                  TypeOptionOperationTableau AOption) {
  return ExecuterSurTableau<TResultatBaseModificationTableauPartielle>(
      this, Lieux(), ATableauLieux, AOption, [&](uint32_t n) { return ModifierPays(n, ANumeroPays); });
}

IPtr<IResultat> TServiceLieu::Supprimer(uint32_t ANumeroLieu) {
  TTransactionService transaction(this);
  TNetXi* table = Lieux();
  // The lambda is the transfer to make before the record goes. A student both born and living
  // there is in both lists, and is changed once for each field.
  return SupprimerApresReport(table, ANumeroLieu, [&] {
    TCardinalDynArray nes, habitants;
    ElevesNesAuLieu(ANumeroLieu, nes);
    // The students receive the default place, not 0.
    ModifierElevesReferencant(Proxies(), table, nes, &IServiceEleve::ModifierLieuTableau, NumeroLieuParDefaut());
    ElevesDuLieu(ANumeroLieu, habitants);
    ModifierElevesReferencant(Proxies(), table, habitants, &IServiceEleve::ModifierVilleTableau, NumeroLieuParDefaut());
  });
}

VT_ENREGISTRER_SERVICE(ServiceLieu)

}  // namespace vt
