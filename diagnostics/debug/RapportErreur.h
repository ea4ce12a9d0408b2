#pragma once
// The report of a run-time error: its message and the call stack, appended
// to the report file beside the open base (".LOG"), which the base's
// verification writes too.

#include <exception>
#include <string>

#include "diagnostics/debug/Debug.h"

namespace vt {

// The report file of application base 0 (base/fichiers/FichierLog.h).
std::string NomFichierLogApplication();
// Appends the text (each character one byte) to that file; an empty text
// writes and creates nothing. Raises when the file cannot be written.
void EcrireFichierLogApplication(const std::string& texte);
// The report of a stack: an empty line; "Pile d'appels (" date and time ")",
// " " and the message when there is one, " :"; as many dashes as that line
// has characters; an empty line; the calls.
std::string TexteRapportPile(const std::string& message, const std::string& dateHeure, const TPileDAppel& pile);
// Captures the stack here and writes its report with the message.
void EcrirePileDAppels(const std::string& message);
// The report procedure: the stack with the exception's message. When the file
// cannot be written, the message is shown instead, so that the error is not
// lost.
void RapporterErreur(void* emetteur, std::exception_ptr exception);

}  // namespace vt
