#include "services/impl/ImplServiceVT_Etablissement.h"

#include "base/product/RegistresProduit.h"
#include "data/etablissements/SupEtablissement.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

TNetXi* Etablissements() { return TableService("ETABLISSEMENT"); }

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceEtablissement, IServiceEtablissement,
    {"ETABLISSEMENT", {"ANumeroCree", "ANumeroEtablissement"}},
    {"GENREETABLISSEMENT", {"ANumeroGenreEtablissement"}})

IPtr<IResultat> TServiceEtablissement::Modifier(uint32_t numero,
                                                const std::function<void(TypeEtablissementXi&)>& changement) {
  return ModifierArticleLu<TypeEtablissementXi>(Etablissements(), numero, OptionRefuserParDefaut, changement);
}

IPtr<IResultat> TServiceEtablissement::Creer(uint32_t ARangEtablissement, std::string ANumeroRNE,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TypeEtablissementXi e{};
  e.RangEtablissement = ARangEtablissement;
  e.NumeroRNE = TexteEnChaine8(ANumeroRNE);
  CreerArticle(Etablissements(), &e, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceEtablissement::ModifierNom(uint32_t n, const std::string& ANom) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.Nom.Definir(ANom); });
}
IPtr<IResultat> TServiceEtablissement::ModifierRangEtablissement(uint32_t n, uint32_t ARang) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.RangEtablissement = ARang; });
}
IPtr<IResultat> TServiceEtablissement::ModifierAdresse(uint32_t n, const std::string& AAdresse) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.Adresse.Definir(AAdresse); });
}
IPtr<IResultat> TServiceEtablissement::ModifierGenreEtablissement(uint32_t n, uint32_t AGenre) {
  return Modifier(n, [&](TypeEtablissementXi& e) {
    if (AGenre != 0) VerifierArticle(TableService("GENREETABLISSEMENT"), AGenre, 0);
    e.GenreEtablissement = AGenre;
  });
}
IPtr<IResultat> TServiceEtablissement::ModifierNumeroRNE(uint32_t n, const std::string& ANumeroRNE) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.NumeroRNE = TexteEnChaine8(ANumeroRNE); });
}
IPtr<IResultat> TServiceEtablissement::ModifierCP(uint32_t n, std::string ACodePostal) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.CP.Definir(ACodePostal); });
}
IPtr<IResultat> TServiceEtablissement::ModifierVille(uint32_t n, std::string AVille) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.Ville.Definir(AVille); });
}
IPtr<IResultat> TServiceEtablissement::ModifierTelSecretariat(uint32_t n, const std::string& ATel) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.TelSecretariat.Definir(ATel); });
}
IPtr<IResultat> TServiceEtablissement::ModifierFax(uint32_t n, const std::string& AFax) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.Fax.Definir(AFax); });
}
IPtr<IResultat> TServiceEtablissement::ModifierOrigineConstruction(uint32_t n, TypeOrigineConstruction AOrigine) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.OrigineConstruction = AOrigine; });
}
IPtr<IResultat> TServiceEtablissement::ModifierCheminExportVerdane(uint32_t n, const std::string& AChemin) {
  return Modifier(n, [&](TypeEtablissementXi& e) { e.CheminExportationVerdane.Definir(AChemin); });
}

void EnregistrerServiceEtablissement() {
  EnregistrerFabrique<TServiceEtablissement>("TServiceEtablissement");
}

}  // namespace vt
