#pragma once
// What the mail layer fills at start: the waits of the SMTP client, the
// settings and questions of the mail batches, the support request's form and
// sending, and the alert form of the course sheet.

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(InstallationMessagerie_RS_TitreAssistance, "Envoi d'une base au service d'assistance")
VT_TEXTE(SupEnvoiBaseAssistanceEnvoiEnCours, "Envoi de la demande au service d'assistance en cours...")

void InstallerMessagerie();

// One pass of the settings test of the support request: the stored settings
// tested against their server; false, after telling why, when they fail or
// are incomplete.
bool TesterConnexionAssistance();

}  // namespace vt
