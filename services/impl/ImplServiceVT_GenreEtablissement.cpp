/*
 * Creates, renames and deletes kinds of establishment, each method working on a single record of
 * GENREETABLISSEMENT. A new kind comes either from a record carried by the caller's object or from
 * a label placed on an initialised record. Reading, checking and writing are left to the shared
 * record helpers.
 */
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

constexpr const char* NomTableGenres = "GENREETABLISSEMENT";
VT_TABLE_SERVICE(Genres, NomTableGenres)

VT_RECENSER_PAR_TABLES(TServiceGenreEtablissement, IServiceGenreEtablissement,
    {"GENREETABLISSEMENT", {"ANumeroCree", "ANumeroGenreEtablissement"}})

IPtr<IResultat> TServiceGenreEtablissement::CreerSurModele(TObjetNetArticle* AGenreEtablissement,
                                                           uint32_t& ANumeroCree) {
  return CreerDepuisModele<TypeGenreEtablissementXi>(AGenreEtablissement, Genres(), NomTableGenres, ANumeroCree);
}

IPtr<IResultat> TServiceGenreEtablissement::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  return CreerArticleRempli<TypeGenreEtablissementXi>(Genres(), ANumeroCree, [&](TypeGenreEtablissementXi& g) {
    // Initialised first, then labelled: in the other order the initialisation could overwrite the
    // label.
    TGenreEtablissement::Initialiser(g);
    g.Libelle.Definir(ALibelle);
  });
}

// The flag is left unnamed because nothing here depends on it. The number is verified before the
// deletion.
IPtr<IResultat> TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement, bool) {
  TNetXi* table = Genres();
  VerifierArticle(table, ANumeroGenreEtablissement, 0);
  SupprimerArticle(table, ANumeroGenreEtablissement);
  return nullptr;
}

IPtr<IResultat> TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement,
                                                            const std::string& ALibelle) {
  // This passes OptionRefuserParDefaut where Supprimer passes 0, so the two do not ask the same of
  // the record.
  return ModifierArticleLu<TypeGenreEtablissementXi>(
      Genres(), ANumeroGenreEtablissement, OptionRefuserParDefaut,
      [&](TypeGenreEtablissementXi& g) { g.Libelle.Definir(ALibelle); });
}

VT_ENREGISTRER_SERVICE(ServiceGenreEtablissement)

}  // namespace vt
