#pragma once
// The hint of a week cell of a course-sheet row's editor: the week's text,
// then, for a resource row of a visible sheet, "Férié" in a holiday week or
// the resource's occupied time that week (teachers, classes and their parts,
// rooms: the resources the occupation displays count).

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SupConstFerie, "Férié")

// What the hint reads of the base; the program's computes it, tests put stand-ins.
struct TypeSourcesHintSemaine {
  std::function<bool(int semaine)> SemaineFeriee;
  // Empty when the resource's kind has no occupation.
  std::function<std::string(uint32_t ressource, int categorie, int semaine)> Volume;
};
TypeSourcesHintSemaine& SourcesHintSemaine();

// categorie: the row's list (0 the course row).
std::string HintSemaineFiche(const std::string& libelleSemaine, int categorie, uint32_t ressource, int semaine,
                             bool ficheVisible);

// The ghost text of a resource's week (its volume, or a room group's peak),
// empty for a kind occupation does not count.
std::string TexteVolumeRessourceSemaine(uint32_t ressource, int categorie, int semaine);
// Some working day of the week is a public holiday.
bool SemaineAvecJourFerie(int semaine);

}  // namespace vt
