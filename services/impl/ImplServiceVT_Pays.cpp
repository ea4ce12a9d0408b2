/*
 * Creates, edits and deletes country records, each holding a name, a nationality and a code. The
 * setters are generated from one field list and share a single helper that edits the record.
 * Deletion hands the places and then the students to their own services, which give them the
 * default country before the record goes.
 */
#include "services/impl/ImplServiceVT_Pays.h"

#include "base/product/RegistresProduit.h"
#include "data/eleves/SupEleve.h"
#include "data/lieux/SupLieu.h"
#include "services/contrats/ServiceVT_Lieu.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

TNetXi* TablePays() { return TableService("PAYS"); }

template <class Changement>
IPtr<IResultat> Modifier(uint32_t numero, Changement&& changement) {
  // Option 0 is passed for each setter, so they all check the country's number in the same way.
  return ModifierArticleLu<TypePaysXi>(TablePays(), numero, 0, changement);
}

}  // namespace

VT_RECENSER_PAR_TABLES(TServicePays, IServicePays, {"PAYS", {"ANumeroCree", "ANumeroPays"}})

IPtr<IResultat> TServicePays::Creer(const std::string& ANom, const std::string& ANationalite, const std::string& ACode,
                                    uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypePaysXi>(TablePays(), ANumeroCree, [&](TypePaysXi& p) {
    p.Nom.Definir(ANom);
    p.Nationalite.Definir(ANationalite);
    p.Code.Definir(ACode);
  });
}

VT_CHAMPS_PAYS(VT_DEFINIR_CHAMP, TServicePays, Modifier, TypePaysXi)

IPtr<IResultat> TServicePays::Supprimer(uint32_t ANumeroPays) {
  TTransactionService transaction(this);
  TNetXi* table = TablePays();
  return SupprimerApresReport(table, ANumeroPays, [&] {
    TCardinalDynArray lieux, eleves;
    // The place service is fetched only when there are places to move, so a country without any
    // does not need it.
    if (ListerLieuxDuPays(ANumeroPays, lieux) > 0)
      LeverSiRefus(ServiceRequis<IServiceLieu>(Proxies(), table)
                       ->ModifierPaysTableau(lieux, NumeroPaysParDefaut(), OOT_AnnulerSiErreur));
    ElevesNesDansLePays(ANumeroPays, eleves);
    ModifierElevesReferencant(Proxies(), table, eleves, &IServiceEleve::ModifierPaysTableau, NumeroPaysParDefaut());
  });
}

VT_ENREGISTRER_SERVICE(ServicePays)

}  // namespace vt
