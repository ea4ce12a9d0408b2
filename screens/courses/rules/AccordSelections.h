#pragma once
// Keeps the resource displays consistent with the course sheet: while a
// zoomed timetable or a planning is shown, the current resource of the
// teachers', diplomas', groups' and rooms' displays is one the sheet's
// courses use, or none. Called by the zoomed timetable's refresh and by the
// grid when it selects a course.
//
// The displays' current resources, what each display shows and the
// relations between diplomas, TD groups, options and groupings come through
// TypePortAccordSelections; an empty member answers as a program without
// that display would (nothing shown, no relation).

#include <cstdint>
#include <functional>

#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TypeFicheCours;
class TRubrique;

struct TypePortAccordSelections {
  // A zoomed timetable, planning, weekly, general or resource planning is shown.
  std::function<bool()> PlanningAffiche;
  // The current resource of a list kind's display (3, 4, 6, 7); 0 none.
  std::function<uint32_t(int32_t genreListe)> RessourceCourante;
  // The resource is shown: under the list reduction, or by its own display
  // mark when the course list is not the current list.
  std::function<bool(uint32_t ressource, bool reductionListe)> RessourceAffichee;
  // The weeks the displays work on.
  std::function<TypeDomaineHebdomadaire()> SemainesUtilisateur;
  std::function<void(int32_t genreListe, uint32_t ressource)> SelectionnerRessourceCourante;
  // The kind's current resource and its selections cleared, its list redrawn.
  std::function<void(int32_t genreListe)> ViderRessourceCourante;
  // r is a grouping made of the diploma, TD or option d.
  std::function<bool(uint32_t r, uint32_t d)> RegroupementComposeDe;
  // The diploma a TD or option belongs to, and its partition; 0 none.
  std::function<uint32_t(uint32_t tdOuOption)> DiplomeDe;
  std::function<uint32_t(uint32_t tdOuOption)> PartitionDe;
};
TypePortAccordSelections& PortAccordSelections();

// The rubric stands for the resource: its own, or for a diploma, TD or
// option row a grouping made of it, its diploma, or a TD or option of the
// same partition, unless those are left out.
bool RubriqueDesigneRessource(const TRubrique& rubrique, uint32_t ressource, bool sansTdOption,
                              bool sansRegroupement, bool sansDiplome);

void AccorderSelectionsAvecFiche(const TypeFicheCours& fiche, bool sansTdOption, bool sansRegroupement,
                                 bool sansDiplome);

}  // namespace vt
