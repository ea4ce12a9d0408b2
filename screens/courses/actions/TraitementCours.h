#pragma once
// One routine applied to a set of courses (the sheet's, the list's or the
// whole table): refused as a whole when every course is closed to the user,
// the treated courses remembered and the course displays refreshed after.

#include <cstdint>
#include <functional>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupTraiterCoursOperInterditeCoursProtege,
         "Opération interdite : vous n'avez pas de droit d'accès sur ce cours protégé.")
VT_TEXTE(SupTraiterCoursOpersInterditesCoursProtege,
         "Opération interdite : vous n'avez pas de droit d'accès sur ces cours protégés.")

struct TOptionsTraitement {
  bool VerifierProtection = false;
  bool CoursDeLaFiche = false;   // the sheet's courses, fathers as their sons
  bool CoursDeLaListe = false;   // the courses the list shows, likewise
  bool Conclure = false;         // report a partial outcome
  bool ActualiserTraitesSeuls = false;
  bool Jauge = false;            // a progress gauge, one step a course
  bool RechargerFiche = false;   // the sheet reloaded with the treated courses
};

// True (a refusal, with its message) when every course considered is
// closed to the current user.
bool VerifierCoursNonProteges(bool coursDeLaFiche, bool coursDeLaListe);

// The routine works on the course given and answers whether it treated
// it; `finir` runs once after the walk. A sheet course the routine made
// vanish (a split or replaced course) gives way to its remembered father.
// Answers the number treated.
uint32_t TraiterCours(const std::function<bool(uint32_t cours)>& routine, const std::function<void()>& finir,
                      const TOptionsTraitement& options);

}  // namespace vt
