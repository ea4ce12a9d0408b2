#include "services/impl/ImplServiceVT_GenreEtablissement.h"

#include <cstring>

#include "base/product/RegistresProduit.h"
#include "data/etablissements/SupEtablissement.h"
#include "database/stores/FluxSerialisable.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"
#include "services/impl/FabriqueService.h"

namespace vt {

namespace {

constexpr const char* NomTableGenres = "GENREETABLISSEMENT";

TNetXi* Genres() { return TableService(NomTableGenres); }

}  // namespace

VT_RECENSER_PAR_TABLES(TServiceGenreEtablissement, IServiceGenreEtablissement,
    {"GENREETABLISSEMENT", {"ANumeroCree", "ANumeroGenreEtablissement"}})

IPtr<IResultat> TServiceGenreEtablissement::CreerSurModele(TObjetNetArticle* AGenreEtablissement,
                                                           uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  TNetXi* table = Genres();
  TypeGenreEtablissementXi g = ArticleDuModele<TypeGenreEtablissementXi>(AGenreEtablissement, table, NomTableGenres);
  CreerArticle(table, &g, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceGenreEtablissement::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeGenreEtablissementXi>(Genres(), ANumeroCree, [&](TypeGenreEtablissementXi& g) {
    TGenreEtablissement::Initialiser(g);
    g.Libelle.Definir(ALibelle);
  });
}

IPtr<IResultat> TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement, bool) {
  TNetXi* table = Genres();
  VerifierArticle(table, ANumeroGenreEtablissement, 0);
  SupprimerArticle(table, ANumeroGenreEtablissement);
  return nullptr;
}

IPtr<IResultat> TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement,
                                                            const std::string& ALibelle) {
  return ModifierArticleLu<TypeGenreEtablissementXi>(
      Genres(), ANumeroGenreEtablissement, OptionRefuserParDefaut,
      [&](TypeGenreEtablissementXi& g) { g.Libelle.Definir(ALibelle); });
}

void EnregistrerServiceGenreEtablissement() {
  EnregistrerFabrique<TServiceGenreEtablissement>("TServiceGenreEtablissement");
}

}  // namespace vt
