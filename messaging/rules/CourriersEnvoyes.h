#pragma once
// The sent letters of the open base as the screens change them: wrappers of
// the sent-letter contract, each answering false when the call raises or is
// refused. A sent letter's document is an external file of kind 3; the
// lookups on the table are data/courrier's.

#include <cstdint>
#include <string>

#include "foundation/values/TableauxDynamiques.h"
#include "foundation/calendar/Dates.h"

namespace vt {

class TCourrierEnvoye {
 public:
  TCourrierEnvoye() = delete;

  // The recipient is a student when `eleve`, a resource otherwise; the new
  // letter is the current record on success.
  static bool Creer(const std::string& nomFichier, const std::string& flux, uint32_t destinataire, bool eleve,
                    int32_t genre, TDateTime date, const std::string& commentaire, uint32_t modele,
                    uint32_t& numero);
  // Each letter in turn: one refused (gone meanwhile) leaves the others
  // deleted. True for none at all, without a call.
  static bool SupprimerTableau(const TCardinalDynArray& courriers);
  static bool RecupererStreamFichier(uint32_t courrier, std::string& flux);
};

}  // namespace vt
