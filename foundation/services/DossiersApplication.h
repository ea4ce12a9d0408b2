#pragma once
// The program's working folders, as the lower layers need them. The
// application shell may install its own; by default each lies under a folder
// named after the maker, then one named after the program.

#include <functional>
#include <string>

namespace vt {

inline constexpr const char* NomEditeur = "Quarlo";
inline constexpr const char* NomDossierProgramme = "VELTARO";

// The user's data folder of the program ($XDG_DATA_HOME, else
// ~/.local/share, then maker and program), created when missing, ending with
// a separator. Empty when it cannot be created.
std::string RepertoireDonneesUtilisateur();
// The program's temporary folder ($TMPDIR, else /tmp, then maker and
// program), created when missing, ending with a separator.
std::string RepertoireTemporaire();

// Replaces how a folder is found (an empty function puts the default back).
using TFournisseurDossier = std::function<std::string()>;
void InstallerRepertoireDonneesUtilisateur(TFournisseurDossier fournisseur);
void InstallerRepertoireTemporaire(TFournisseurDossier fournisseur);

}  // namespace vt
