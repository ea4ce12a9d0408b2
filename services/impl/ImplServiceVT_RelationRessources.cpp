/*
 * Creates and deletes the records that relate two resources. A record holds, for each of its two
 * ends, the resource's number, genre, code and name. Supprimer relies on the stored genres to
 * decide which ends need their workforce recomputed, and does so through the resource service.
 */
#include "services/impl/ImplServiceVT_RelationRessources.h"

#include "base/product/RegistresProduit.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "data/ressources/TableRessources.h"
#include "services/contrats/ServiceVT_Ressource.h"
#include "services/impl/ArgumentsParTable.h"
#include "services/impl/CadreServices.h"
#include "services/impl/ElevesReferencant.h"
#include "services/impl/FabriqueService.h"

namespace vt {

VT_TABLE_SERVICE(RelationsRessources, "RELATIONRESSOURCES")

VT_RECENSER_PAR_TABLES(TServiceRelationRessources, IServiceRelationRessources,
    {"RESSOURCE", {"ANumeroRessource"}},
    {"RELATIONRESSOURCES", {"ANumeroCree", "ANumeroRelationRessources", "ATableauRelationsRessources"}})

IPtr<IResultat> TServiceRelationRessources::Creer(uint32_t ANumeroRessource, uint32_t& ANumeroCree,
                                                  bool AObligatoire) {
  ANumeroCree = 0;
  TypeRessourceXi ressource;
  // The whole resource is read, not merely checked, because its genre, code and name are copied
  // into the relation.
  LireArticleVerifie(TableService("RESSOURCE"), ANumeroRessource, 0, &ressource);
  const TypeGenreRessource genre = ressource.genre;
  TypeRelationRessourcesXi r;
  InitialiserRelationRessources(r);
  // Both ends get the same values, here and in the next three lines, which makes the relation join
  // the resource to itself.
  r.genre1 = r.genre2 = genre;
  r.ressource1 = r.ressource2 = ANumeroRessource;
  r.code1 = r.code2 = ressource.code;
  r.nom1 = r.nom2 = ressource.nom;
  r.obligatoire = AObligatoire ? 1 : 0;
  r.deplie = (genre == TypeGenreRessource::TD || genre == TypeGenreRessource::Option) ? 0 : 1;
  r.visible = 1;
  CreerArticle(RelationsRessources(), &r, ANumeroCree);
  return nullptr;
}

IPtr<IResultat> TServiceRelationRessources::Supprimer(uint32_t ANumeroRelationRessources) {
  TTransactionService transaction(this);
  TNetXi* table = RelationsRessources();
  TypeRelationRessourcesXi r;
  LireArticleVerifie(table, ANumeroRelationRessources, 0, &r);
  const TypeGenreRessource genres[] = {r.genre1, r.genre2};
  const uint32_t ressources[] = {r.ressource1, r.ressource2};
  // The record read above stays in memory, so both ends are still known. Deleting first lets the
  // recomputation run without this relation.
  SupprimerArticle(table, ANumeroRelationRessources);
  for (int cote = 0; cote < 2; ++cote) {
    // Each end is judged by its own genre, so zero, one or two recomputations follow. A relation
    // made by Creer has the same resource at both ends and, if its genre qualifies, has it
    // recomputed twice.
    if (!AEffectifCalcule(genres[cote])) continue;
    LeverSiRefus(ServiceRequis<IServiceRessource>(Proxies(), table)->MettreAJourEffectifCalcule(ressources[cote]));
  }
  return nullptr;
}

// Supplies the SupprimerTableau declared in the header, for a list passed by reference and the
// relations table.
VT_SUPPRIMER_TABLEAU(TServiceRelationRessources, const TCardinalDynArray&, RelationsRessources())

VT_ENREGISTRER_SERVICE(ServiceRelationRessources)

}  // namespace vt
