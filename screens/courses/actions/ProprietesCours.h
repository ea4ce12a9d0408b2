#pragma once
// Duplication and memo of the selected courses: the courses a client-side
// check refuses are left out, the others go in one array call of the course
// service, and the end reports a partial outcome.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/TableauxDynamiques.h"

namespace vt {

// The course list sorted again when one of its criteria is a changed column.
void RetrierSurColonnes(std::initializer_list<uint8_t> colonnes);

// 0 when the course may be duplicated over the processing weeks; 15 when it
// cannot be read or its weeks miss them, 16 without the right to create courses.
uint8_t VerifierDuplicationCours(uint32_t cours, const TypeDomaineHebdomadaire& traitement, bool droitCreer);

// After the question: the copies over the processing weeks, extracted and
// made visible. True when the user said yes.
bool DupliquerCours(const TCardinalDynArray& cours);
bool DupliquerCoursFiche();

// What a change of one property of courses does around its service call.
struct TypeChangementProprieteCours {
  uint8_t colonne = 0;             // the list re-sorted when a criterion is this column
  bool sansProteges = true;        // the protected courses left out before the call
  bool memoriserPositions = true;  // the sheet's selection follows courses the service split
};

// The property changed on the given courses by service (it answers how many
// changed): when some did, the base is marked modified, the list re-sorted,
// the outcome reported and the course displays refreshed; otherwise the
// user is told no course could be changed. True when some course changed.
bool ModifierProprieteCours(const TCardinalDynArray& cours, const TypeChangementProprieteCours& changement,
                            const std::function<uint32_t(const TCardinalDynArray&)>& service);

// The type of the given courses not closed to the user, over the weeks;
// true when some course changed.
bool ModifierTypologieCours(const TCardinalDynArray& cours, uint32_t typologie,
                            const TypeDomaineHebdomadaire& semaines);

// The memo (trimmed, 255 bytes at most) of the given courses not closed to
// the user, over the weeks; true when some course changed.
bool ModifierMemoCours(const TCardinalDynArray& cours, const std::string& memo,
                       const TypeDomaineHebdomadaire& semaines);

// The memo of the sheet's courses (fathers replaced by their sons) typed in
// the memo dialog, shown empty when their memos differ; the question unless
// sansConfirmation. The dialog's heading is the menu's unless given. True
// when some course changed.
bool SaisirMemoCours(bool sansConfirmation, const TChaineRessource* entete = nullptr);

}  // namespace vt
