#pragma once
// A folder typed or pasted into a field. A copy from a file manager or a
// terminal brings blanks around it, quotes, or a "file://" address; these
// are taken off, then the folder must be a complete path of a folder that
// exists, or the planner is told which of these it is not.

#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(SaisieDossierVide, "Aucun dossier n'est indiqué.")
VT_TEXTE(SaisieDossierRelatif_S, "« %s » n'est pas un chemin complet : un dossier s'indique depuis la racine, « / ».")
VT_TEXTE(SaisieDossierFichier_S, "« %s » est un fichier, non un dossier.")
VT_TEXTE(SaisieDossierAbsent_S, "Le dossier « %s » n'existe pas.")

// The folder that `texte` names, ended by "/"; empty with the reason in
// `raison` when there is none.
std::string DossierSaisi(const std::string& texte, std::string& raison);

}  // namespace vt
