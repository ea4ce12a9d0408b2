#pragma once
// The names under which the file manager keeps older copies of a base, and
// the copy of one file.

#include <string>

#include "foundation/services/Version.h"

namespace vt {

// Inserts the suffix (blanks kept) between the bare name and the extension.
// A blank suffix leaves the name exactly as given. A name without folder is
// completed with dossierBase, the folder of the open base, never the current
// folder: a copy must land beside its base whatever the process has moved to.
// Both '/' and '\' separate folders, as names read from older bases use '\'.
void AjouterSuffixeNomFichier(const std::string& suffixe, std::string& nom, const std::string& dossierBase);

// Inserts "_V_a_b_c", the first three numbers of the version that wrote a base.
void NomFichierVersionne(const TypeVersion& version, std::string& nom, const std::string& dossierBase);

// Copies source to destination. An existing destination is replaced only when
// remplacer is 1; the replacing copy goes to a file beside the destination and
// is renamed over it, so a failure never leaves a half-copied file.
bool CopierFichier(const std::string& source, const std::string& destination, uint8_t remplacer);

}  // namespace vt
