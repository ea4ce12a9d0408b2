#pragma once
// The rows of a sheet changed from its lists: on the creation and extraction
// sheets the rows themselves (the extraction's criteria take several
// subjects at once and may lose their subject; no occupation is kept for
// them), on the course sheet the courses it shows, through the course
// services (a new subject, resources added or put in place of another).

#include <QRect>
#include <cstdint>
#include <functional>

#include "foundation/text/Textes.h"

namespace vt {

struct TRubrique;

namespace ecrcreat {
VT_TEXTE(SupEditeConfirmezModificationMatiere, "Voulez-vous changer la matière des cours")
}  // namespace ecrcreat

// Row `ligne` of the kind's list (0: the creation row) of the sheet of the
// editing context changed through the choice lists; answers the row to
// select (nullptr: none). The screen refreshes its lists after.
TRubrique* ModifierRubriqueFiche(uint8_t categorie, uint32_t ligne, const QRect& ancre);
// A row of the sheet of the editing context removed (a subject only from
// the extraction's criteria).
void RetirerRubriqueFiche(TRubrique* rubrique);

// The course service's change of subject on the processing weeks; tests
// put a stand-in. True when the course was changed.
using TModificationMatiere = std::function<bool(uint32_t cours, uint32_t matiere)>;
TModificationMatiere& ModificationMatiere();
// The sheet's courses (a father as its sons) that have `remplacee` as
// subject and meet the processing weeks take `matiere`; answers how many.
uint32_t RemplacerMatiereCoursSelectionnes(uint32_t matiere, uint32_t remplacee);

// The course sheet window's row `ligne` (0: the creation row) of list
// `categorie` (0 subject .. 6 rooms) activated: the subject or resources
// chosen, confirmed and given to the sheet's courses. Answers 0 when
// nothing was done, 1 done without change, 2 changed.
int32_t ModifierRessourceCoursSelectionnes(uint8_t categorie, uint32_t ligne, const QRect& ancre = {});

}  // namespace vt
