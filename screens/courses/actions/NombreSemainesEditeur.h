#pragma once
// The number of weeks of one mobile course as the main window's week editor
// applies it: 999 stands for the value the editor holds, and a value the
// editor bounds is kept within them. The change itself goes through the
// course service, which checks protections and bounds again.

#include <cstdint>

namespace vt {

class TBarreDomaines;
class TQLSkinCustomDomaine;

// The course's number of weeks set to nombreSemaines (999: the editor's own
// positive value); false when the value is missing, outside the editor's
// bounds or the service changed nothing. editeur may be null (no main
// window): then 999 gives no value and no bounds apply.
bool AppliquerNombreSemainesEditeur(uint32_t cours, int32_t nombreSemaines, const TQLSkinCustomDomaine* editeur);

// A session count typed in the course list, given to the bar's
// potential-weeks editor as if typed there: the bar's change begins, 999
// stands for the editor's value when it has none (nothing changes), a value
// outside the editor's non-negative bounds is refused with the bar's
// message, then the bar's change ends and applies it to the sheet's
// courses. False without a bar or when the value stayed as it was.
bool SaisirNombreSeancesBarre(TBarreDomaines* barre, int32_t saisi);

// Fills the course table's week-editor hook with the main window's
// potential-weeks editor.
void InstallerNombreSemainesEditeur();

}  // namespace vt
