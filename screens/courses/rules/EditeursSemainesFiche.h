#pragma once
// What a week editor of the course sheet's extended view hands to the
// week-domain entry when the planner changes it: the kind of change (the
// course row changes the course weeks, or the potential weeks while no
// course of the sheet has course weeks; a resource row changes that
// resource's weeks in the courses), the editor's weeks as the rules read
// them, and the resource of the row.

#include <cstdint>
#include <string>

#include "foundation/calendar/TypeDomaine.h"
#include "screens/planning/domaines/SaisieDomaines.h"

namespace vt {

class TypeFicheCours;
class TRubrique;

// categorie: the row's list (0 the subject list, whose row is the course row).
int32_t GenreEditeurFiche(const TypeFicheCours& fiche, int categorie);

// The weeks the row's editor lets the planner change: the course row every
// week but the locked ones, a resource row the sheet's allowed weeks.
TypeDomaineHebdomadaire SemainesEditablesFiche(const TypeFicheCours& fiche, int categorie,
                                               const TypeDomaineHebdomadaire& verrouillees);

// The editor's state after the change: its new weeks and the secondary
// weeks it showed (weeks not shared by every course).
TypeEtatEditeurDomaine EtatEditeurFiche(const TypeFicheCours& fiche, int categorie,
                                        const TypeDomaineHebdomadaire& semaines,
                                        const TypeDomaineHebdomadaire& secondaires,
                                        const TypeDomaineHebdomadaire& verrouillees);

// The row's resource as the change of one resource's weeks reads it; the
// remove button of the period dialog only when it may leave the courses.
TypeRessourceFicheSaisie RessourceDeLaLigne(const TRubrique& ligne, std::string libelle, bool retirable);

}  // namespace vt
