/*
 * Keeps the calendar selector in step with the resources on a course sheet. If a rubric already
 * uses the selected calendar nothing changes; otherwise the first rubric with an existing calendar
 * decides the new choice. The selector is reached through a port whose functions may be unset.
 */
#include "screens/planning/rules/CalendrierFiche.h"

#include "data/calendrier/SupCalendrier.h"
#include "data/commun/TableEntite.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/object/InstanceStatique.h"

namespace vt {

namespace {
bool CategorieACalendrier(uint8_t categorie) { return categorie >= 3 && categorie <= 5; }

uint32_t CalendrierDe(uint32_t ressource) {
  TypeRessourceXi r;
  return TRessource::Lire(ressource, r) ? r.groupe.calendrier : 0;
}
}  // namespace

VT_INSTANCE_STATIQUE(PortSelecteurCalendrier, TypePortSelecteurCalendrier)

bool RubriqueUtiliseCalendrierCourant(const TRubrique& rubrique) {
  if (!CategorieACalendrier(rubrique.Categorie) || !rubrique.Element || !XiCalendrier) return false;
  // The comparison is with the calendar table's current record, so the caller must have positioned
  // it first.
  const uint32_t courant = XiArticleCourant(XiCalendrier);
  return courant != 0 && CalendrierDe(rubrique.Element) == courant;
}

bool FicheCoursUtiliseCalendrierSelectionne(const TypeFicheCours& fiche) {
  const auto& port = PortSelecteurCalendrier();
  const int32_t position = port.Position ? port.Position() : 0;
  // Moving to the selector's rank makes that calendar current for the rubric test below; a
  // position of 0 or less means no selection.
  if (!XiCalendrier || position <= 0 || !XiAllerRang(XiCalendrier, IndexCalendrierLibelle, uint32_t(position)))
    return false;
  for (TRubrique* r : fiche.ListeRubriques())
    if (r && RubriqueUtiliseCalendrierCourant(*r)) return true;
  return false;
}

void SynchroniserCalendrierFicheCours(const TypeFicheCours& fiche) {
  const auto& port = PortSelecteurCalendrier();
  if (fiche.Cours.Nombre == 0 || !XiCalendrier || !XiRessource || !port.Choisir) return;
  // Declared before the check, which moves the calendar cursor and reads resources.
  TPositionXi calendriers(XiCalendrier), ressources(XiRessource);
  if (FicheCoursUtiliseCalendrierSelectionne(fiche)) return;
  for (TRubrique* r : fiche.ListeRubriques()) {
    if (!r || !CategorieACalendrier(r->Categorie) || !r->Element) continue;
    const uint32_t calendrier = CalendrierDe(r->Element);
    if (!calendrier || !XiExiste(XiCalendrier, calendrier)) continue;
    // The selector expects a rank in the label index, not a record number.
    port.Choisir(int32_t(XiRangArticle(XiCalendrier, calendrier, IndexCalendrierLibelle)));
    return;
  }
}

}  // namespace vt
