#pragma once
// The program's name as its window titles and message boxes show it, given
// by the program at its start. Qt's own display name is left unset: on X11 Qt
// adds it to every window's title, which named the program twice
// ("VELTARO - base — VELTARO").

#include <QString>

namespace vt {

// The name given, else the application's (its file's) name.
QString NomProgramme();
void DefinirNomProgramme(const QString& nom);

}  // namespace vt
