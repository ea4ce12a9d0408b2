#pragma once
// Duration and grouping of the selected courses, and the memory of course
// positions that lets a selection survive a service call which split or
// replaced some of its courses.

#include <cstdint>
#include <string>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Indices.h"
#include "foundation/values/TableauxDynamiques.h"

class QWidget;

namespace vt {

VT_TEXTE(SupAffCoursConfirmationChangerDuree, "Voulez-vous changer la durée des cours sélectionnés")
VT_TEXTE(EcrCoursConfirmerChangerRegroupement, "Voulez-vous grouper les cours sélectionnés sous le nom « %s » ?")
VT_TEXTE(EcrCoursConfirmerEnleverRegroupement, "Voulez-vous enlever le regroupement des cours sélectionnés ?")

// For each course, at the same position, its father (or itself when it has none).
TCardinalDynArray MemoriserPeresDesCours(const TCardinalDynArray& cours);
TCardinalDynArray MemoriserPeresDesCoursIndices(const TypeIndices& cours);
// Each course that no longer exists replaced by the course remembered at its
// position when that one exists; the set form keeps its values sorted.
void RemplacerCoursDisparusTableau(TCardinalDynArray& cours, const TCardinalDynArray& peres);
void RemplacerCoursDisparus(TypeIndices& cours, const TCardinalDynArray& peres);

// The duration (in places) of the given courses over the weeks: fathers
// replaced by their sons (unless the duration is 0), each course submitted
// when its weeks meet them and the check allows it. The caller's array keeps
// valid course numbers afterwards. True when some course was submitted.
bool ModifierDureeCours(bool autoriserSurIndisponibilite, TCardinalDynArray& cours, bool parLeHaut, uint32_t duree,
                        const TypeDomaineHebdomadaire& semaines);
// The duration picker, then the question (unless sansConfirmation), then
// the change on the selected courses over the processing weeks.
bool ChoisirDureeCours(const QWidget* ancre, bool sansConfirmation);

// The grouping (0 removes it) of every given course, protected or not;
// true as soon as some course was given.
bool ModifierRegroupementCours(const TypeIndices& cours, uint32_t regroupement);
// The grouping typed or chosen for the selected courses: found by name,
// created when new, none for an empty name; true when some course took it.
bool GrouperCoursFiche();
// The grouping named so (case ignored), created through the service when
// none has that name; 0 when it cannot be made.
uint32_t RegroupementDeNom(const std::string& nom);

}  // namespace vt
