#pragma once
// The load tests in the program: what their ports answer here (a
// single-user program: exclusive mode is never asked for and always granted,
// the main window edits unless the base is open for consultation), and the
// internal menu's command that opens their console.

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrMenusTestsCharge, "Tests de charge")

class TEcranPrincipal;

void InstallerTestsCharge(TEcranPrincipal& ecran);
// The internal menu's "Tests de charge".
void CommandeTestsChargeProgramme(TEcranPrincipal& ecran);

}  // namespace vt
