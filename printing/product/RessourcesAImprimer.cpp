/*
 * Collects what a grid print covers by adding to the caller's array, which is not emptied first.
 * Relation records from the main window's callbacks are turned into display positions on index
 * IRR_Tri, while student numbers are added unchanged. The courses' list takes its own path,
 * through the general planning or a single resource.
 */
#include "printing/product/RessourcesAImprimer.h"

#include "data/commun/TableEntite.h"
#include "data/eleves/SupEleve.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "database/xi/Xi.h"
#include "printing/product/PortsImpression.h"
#include "printing/product/rules/GenresImpression.h"

namespace vt {

namespace {

// The display position of a resource relation, when it is one.
void AjouterPositionDuLien(uint32_t lien, TTableauIndices& positions) {
  // A link of 0 or one whose record no longer exists adds nothing.
  if (lien && XiExiste(XiRelationRessources, lien))
    positions.Ajouter(XiRangArticle(XiRelationRessources, lien, IRR_Tri));
}

}  // namespace

void AjouterEntreeDeRessource(uint8_t genre, uint32_t ressource, TTableauIndices& positions) {
  if (!XiRelationRessources || !TRessource::Existe(ressource) || uint8_t(TRessource::Genre(ressource)) != genre)
    return;
  TPositionXi position(XiRelationRessources);
  // XiArticleCourant depends on the cursor position left by the successful search just before it,
  // so no other access to the relations may come between them. The guard above then restores the
  // caller's cursor.
  if (ExisteRelationEntreRessources(ressource, ressource))
    AjouterPositionDuLien(XiArticleCourant(XiRelationRessources), positions);
}

void ListeRessourcesAImprimer(uint8_t choix, uint8_t genreListe, TTableauIndices& positions, uint32_t ressource) {
  if (!XiRelationRessources) return;
  TPositionXi positionRelations(XiRelationRessources), positionEleves(XiEleve);
  const TPortsImpression& ports = PortsImpression();
  if (genreListe == kListeCours) {
    TCardinalDynArray liens;
    // The given resource serves only when the callback is unset or returns false. A planning that
    // is open but has no rows adds nothing.
    if (ports.RessourcesPlanningGeneral && ports.RessourcesPlanningGeneral(liens)) {
      for (uint32_t lien : liens) AjouterPositionDuLien(lien, positions);
    } else if (TRessource::Existe(ressource)) {
      AjouterEntreeDeRessource(uint8_t(TRessource::Genre(ressource)), ressource, positions);
    }
    return;
  }
  TCardinalDynArray entrees;
  if (choix == kChoixSelection) {
    if (ports.SelectionListe) entrees = ports.SelectionListe(genreListe);
  } else if (ports.EntreesListe) {
    // Mode 2 is the extraction; a choice other than 0 and 1 reads mode 1.
    entrees = ports.EntreesListe(genreListe, choix == kChoixExtraction ? 2 : 1);
  }
  for (uint32_t e : entrees) {
    if (genreListe == kListeEleves)
      positions.Ajouter(e);
    else
      AjouterPositionDuLien(e, positions);
  }
}

}  // namespace vt
