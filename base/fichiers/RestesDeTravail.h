#pragma once
// What a save, an archive or a restore killed mid-way leaves beside a base
// (temporary copies, each as large as the base) is removed whenever any base
// of that folder is opened for writing, and, for the folders the program
// worked in, when the program starts: those folders are remembered, the most
// recent first, in a small list in the user's data folder. Files a running
// program holds or makes are never removed.

#include <string>
#include <vector>

namespace vt {

// At most this many folders are remembered.
inline constexpr size_t NombreDossiersDeTravail = 32;

// Remembers the folder of the file (a base, an archive, a restored base).
// A list that cannot be written is no failure of the work.
void RetenirDossierDeTravail(const std::string& fichier);
// The folders remembered, the most recent first.
std::vector<std::string> DossiersDeTravail();
// At the program's start: the leftovers of every folder remembered and of
// the program's temporary folder.
void SupprimerRestesAuDemarrage();

}  // namespace vt
