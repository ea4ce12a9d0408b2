/*
 * Creates, relabels and deletes the admission modality records of one table. Creation and
 * relabelling each give a shared editing template a short routine that sets the label, while
 * deletion gives one that moves the students to the default modality. That move goes through the
 * student service, so no student record is written from here.
 */
#include "services/impl/ImplServiceVT_ModaliteAdmission.h"

#include "base/product/RegistresProduit.h"
#include "data/eleves/SupEleve.h"
#include "data/lieux/SupModaliteAdmission.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

VT_TABLE_SERVICE(Modalites, "MODALITEADMISSION")

VT_RECENSER_PAR_TABLES(TServiceModaliteAdmission, IServiceModaliteAdmission,
    {"MODALITEADMISSION", {"ANumeroCree", "ANumeroModaliteAdmission"}})

IPtr<IResultat> TServiceModaliteAdmission::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeModaliteAdmissionXi>(Modalites(), ANumeroCree, [&](TypeModaliteAdmissionXi& m) {
    m.Libelle.Definir(ALibelle);
  });
}

IPtr<IResultat> TServiceModaliteAdmission::ModifierLibelle(uint32_t n, const std::string& ALibelle) {
  return ModifierArticleLu<TypeModaliteAdmissionXi>(Modalites(), n, 0,
                                                    [&](TypeModaliteAdmissionXi& m) { m.Libelle.Definir(ALibelle); });
}

IPtr<IResultat> TServiceModaliteAdmission::Supprimer(uint32_t n) {
  TTransactionService transaction(this);
  TNetXi* table = Modalites();
  return SupprimerApresReport(table, n, [&] {
    // The students are gathered before the first one changes, so the student service works on a
    // fixed list and not on a search that its own changes would alter.
    TCardinalDynArray eleves;
    ElevesDeModaliteAdmission(n, eleves);
    ModifierElevesReferencant(Proxies(), table, eleves, &IServiceEleve::ModifierModaliteAdmissionTableau,
                              NumeroModaliteAdmissionParDefaut());
  });
}

VT_ENREGISTRER_SERVICE(ServiceModaliteAdmission)

}  // namespace vt
