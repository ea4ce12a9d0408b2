/*
 * Creates, edits and deletes typology records in one table, answering a null result on success and
 * raising refusals through the shared helpers. The single-field setters go through
 * ModifierArticleLu, which reads the article, applies a lambda and writes it back. Creation and
 * the change of structure take several steps, so each opens a transaction first. The change of
 * structure and the deletion also look up the contributions that name the typology.
 */
#include "services/impl/ImplServiceVT_TypologieCours.h"

#include "data/apports/SupApportMatiere.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/transactions/ResultatsBase.h"
#include "database/transactions/ResultatsBaseVT.h"
#include "domain/acces/AccesCours.h"
#include "services/contrats/ServiceVT_PersonnalisationCursus.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/EditionArticles.h"

namespace vt {

VT_TABLE_SERVICE(Typologies, "TYPOLOGIECOURS")

VT_RECENSER_PAR_TABLES(TServiceTypologieCours, IServiceTypologieCours,
    {"TYPOLOGIECOURS", {"ANumeroCree", "ANumeroTypologieCours", "ATableauTypologieCours"}})

IPtr<IResultat> TServiceTypologieCours::Creer(const std::string& ANom, TypeStructureTypologie AStructure,
                                              uint32_t& ANumeroCree) {
  // Zero stays in the output when a refusal is raised; the real number is stored only after the
  // last write.
  ANumeroCree = 0;
  TTransactionService transaction(this);
  if (ANom.empty()) Refuser<TResultatBaseContexteIncorrect>();
  TNetXi* table = Typologies();
  TypeTypologieCoursXi t;
  InitialiserTypologieCours(t);
  t.Nom.Definir(ANom);
  t.Structure = AStructure;
  uint32_t cree = 0;
  CreerArticle(table, &t, cree);
  // Whether the article is the default one can be asked only once it has a number, hence a second
  // write for the duration.
  if (!table->NumeroEstArticleParDefaut(cree)) {
    t.Duree = DureeTypologieAucun();
    ModifierArticle(table, cree, &t);
  }
  ANumeroCree = cree;
  return nullptr;
}

// The default typology cannot be renamed, though its duration, colour and structure can be
// changed.
IPtr<IResultat> TServiceTypologieCours::ModifierNom(uint32_t n, const std::string& ANom) {
  return ModifierArticleLu<TypeTypologieCoursXi>(Typologies(), n, OptionRefuserParDefaut,
                                                 [&](TypeTypologieCoursXi& t) { t.Nom.Definir(ANom); });
}
IPtr<IResultat> TServiceTypologieCours::ModifierDuree(uint32_t n, int32_t ADuree) {
  return ModifierArticleLu<TypeTypologieCoursXi>(Typologies(), n, 0,
                                                 [&](TypeTypologieCoursXi& t) { t.Duree = ADuree; });
}
IPtr<IResultat> TServiceTypologieCours::ModifierCouleur(uint32_t n, TColor ACouleur) {
  return ModifierArticleLu<TypeTypologieCoursXi>(Typologies(), n, 0,
                                                 [&](TypeTypologieCoursXi& t) { t.Couleur = uint32_t(ACouleur); });
}

IPtr<IResultat> TServiceTypologieCours::ModifierStructure(uint32_t n, TypeStructureTypologie AStructure) {
  TTransactionService transaction(this);
  TCardinalDynArray apports;
  ApportsDuType(n, apports);
  // Tested before the structures are compared, so asking for no structure is refused even when the
  // typology already has none.
  if (AStructure == TypeStructureTypologie::ST_Aucune && !apports.empty())
    Refuser<TResultatBaseModificationImpossible>();
  return ModifierArticleLu<TypeTypologieCoursXi>(Typologies(), n, 0, [&](TypeTypologieCoursXi& t) {
    // Runs after the article was read, so a missing typology is refused before any entry is
    // removed; setting the same structure again removes nothing.
    if (t.Structure != AStructure && !apports.empty()) {
      IPtr<IServicePersonnalisationCursus> personnalisations = ServicePersonnalisationCursusDeListe(Proxies());
      for (uint32_t apport : apports) LeverSiRefus(personnalisations->EnleverTousDApport(apport, OOT_AnnulerSiErreur));
    }
    t.Structure = AStructure;
  });
}

IPtr<IResultat> TServiceTypologieCours::Supprimer(uint32_t n) {
  // One course is enough to block deletion; contributions are searched only when there is none.
  return SupprimerSaufAffecte(Typologies(), n, [n] {
    TCardinalDynArray liste;
    return CoursDeLaTypologie(n, liste) > 0 || ApportsDuType(n, liste) > 0;
  });
}

VT_SUPPRIMER_TABLEAU(TServiceTypologieCours, TArrayOfNumero*, Typologies())

}  // namespace vt
