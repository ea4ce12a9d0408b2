#pragma once
// The commands on a selection of subjects that the subject list and the main
// menu share: deleting them after the planner is told which are in use and
// which belong to modules or cursus, and giving them a maximum of hours per
// day or per week picked in the shared pop-up list.

#include <QRect>
#include <cstdint>

#include "foundation/values/Tableaux.h"

namespace vt {

// True when the planner said yes and every deletable subject went (each goes
// in its own transaction). Those the service keeps are named to the planner.
// Nothing is asked and nothing deleted when none may go.
bool SupprimerMatieresSelectionnees(const TCardinalDynArray& matieres);
// The subject list's retained selection; the list is reloaded afterwards
// without keeping the rows that went, and true, whenever some went.
bool SupprimerSelectionMatieres();

// The main menu's select-all while the subject list is the current list:
// every row of it selected and recorded. Nothing without a subject list.
void SelectionnerToutesMatieres();

// The picker beside `rect` (a screen rectangle); true when a row was
// validated and given to the subjects. The list of subjects shown is
// refreshed afterwards.
bool AffecterMaxHeuresMatieres(bool journalier, const QRect& rect, const TCardinalDynArray& matieres);

}  // namespace vt
