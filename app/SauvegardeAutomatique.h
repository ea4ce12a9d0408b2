#pragma once
// The automatic backup of the open base: a copy of its file, "_SAUV" before
// its extension, in the backup folder, made when the next backup time has
// come, the next one then set one interval later.

#include <string>

namespace vt {

// Stops the timer; when the backup is on and its time has come, makes it and
// sets the next time; then arms the timer for the time left.
void ProgrammerSauvegardeAutomatique();
// The copy itself; false (and a message) when the folder cannot be made or
// the copy fails.
bool SauvegardeAutomatique();
// The name of the copy of a base file in a folder.
std::string CheminSauvegardeAutomatique(const std::string& fichierBase, const std::string& dossier);
// Installs the scheduling for the backup page and for the opening and
// closing of a base.
void InstallerSauvegardeAutomatique();
// The timer waits for the next backup.
bool SauvegardeAutomatiqueProgrammee();

}  // namespace vt
