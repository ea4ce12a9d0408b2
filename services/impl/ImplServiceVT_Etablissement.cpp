/*
 * Creates establishments and changes their fields one at a time. Every setter hands a small change
 * to Modifier, which passes it to the shared read-and-write helper. Creation starts from the
 * default values and then sets the rank and register number.
 */
#include "services/impl/ImplServiceVT_Etablissement.h"

#include "base/product/RegistresProduit.h"
#include "data/etablissements/SupEtablissement.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

VT_TABLE_SERVICE(Etablissements, "ETABLISSEMENT")

VT_RECENSER_PAR_TABLES(TServiceEtablissement, IServiceEtablissement,
    {"ETABLISSEMENT", {"ANumeroCree", "ANumeroEtablissement"}},
    {"GENREETABLISSEMENT", {"ANumeroGenreEtablissement"}})

IPtr<IResultat> TServiceEtablissement::Modifier(uint32_t numero,
                                                const std::function<void(TypeEtablissementXi&)>& changement) {
  // The option makes the default establishment refused for every setter at once.
  return ModifierArticleLu<TypeEtablissementXi>(Etablissements(), numero, OptionRefuserParDefaut, changement);
}

IPtr<IResultat> TServiceEtablissement::Creer(uint32_t ARangEtablissement, std::string ANumeroRNE,
                                             uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeEtablissementXi>(Etablissements(), ANumeroCree, [&](TypeEtablissementXi& e) {
    // From the default establishment: a kind of 0 would be refused by the
    // base's verification, which wants the empty-label kind.
    TEtablissement::InitialiserParDefaut(e);
    // Set after the defaults, which would otherwise overwrite them.
    e.RangEtablissement = ARangEtablissement;
    e.NumeroRNE = TexteEnChaine8(ANumeroRNE);
  });
}

// Generates one setter per listed field, all passing through Modifier.
VT_CHAMPS_ETABLISSEMENT(VT_DEFINIR_CHAMP, TServiceEtablissement, Modifier, TypeEtablissementXi)

IPtr<IResultat> TServiceEtablissement::ModifierGenreEtablissement(uint32_t n, uint32_t AGenre) {
  return Modifier(n, [&](TypeEtablissementXi& e) {
    // Checked before the assignment, so an unknown kind leaves the establishment unwritten. 0 is
    // stored without a lookup.
    if (AGenre != 0) VerifierArticle(TableService("GENREETABLISSEMENT"), AGenre, 0);
    e.GenreEtablissement = AGenre;
  });
}
IPtr<IResultat> TServiceEtablissement::ModifierNumeroRNE(uint32_t n, const std::string& ANumeroRNE) {
  // Converted by TexteEnChaine8 as in Creer, so both ways of setting the number store the same
  // form.
  return Modifier(n, [&](TypeEtablissementXi& e) { e.NumeroRNE = TexteEnChaine8(ANumeroRNE); });
}

VT_ENREGISTRER_SERVICE(ServiceEtablissement)

}  // namespace vt
