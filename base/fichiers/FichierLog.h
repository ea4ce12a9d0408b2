#pragma once
// The report file of a base: the record of each repair of the verification
// and the call stacks of run-time errors go into the same file beside the
// base, appended so that earlier reports stay whole.

#include <string>

namespace vt {

// The base's file with the extension ".LOG" (added when it has none).
// Without a base file name: the program's name with ".LOG" in the user's data
// folder, since the program's own folder is not writable; empty when that
// folder cannot be made.
std::string NomFichierLog(const std::string& fichierBase);
// Appends the bytes to the file, created when missing. An empty text opens
// and creates nothing. False when the file cannot be opened or a write fails.
bool EcrireFichierLog(const std::string& chemin, const std::string& octets);

}  // namespace vt
