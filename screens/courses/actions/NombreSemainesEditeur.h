#pragma once
// The number of weeks of one mobile course as the main window's week editor
// applies it: 999 stands for the value the editor holds, and a value the
// editor bounds is kept within them. The change itself goes through the
// course service, which checks protections and bounds again.

#include <cstdint>

namespace vt {

class TQLSkinCustomDomaine;

// The course's number of weeks set to nombreSemaines (999: the editor's own
// positive value); false when the value is missing, outside the editor's
// bounds or the service changed nothing. editeur may be null (no main
// window): then 999 gives no value and no bounds apply.
bool AppliquerNombreSemainesEditeur(uint32_t cours, int32_t nombreSemaines, const TQLSkinCustomDomaine* editeur);

// Fills the course table's week-editor hook with the main window's
// potential-weeks editor.
void InstallerNombreSemainesEditeur();

}  // namespace vt
