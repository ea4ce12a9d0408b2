#pragma once
// The checks the web commands run on the site folder before they publish or
// supervise: the folder made when missing, a site of an older program (an
// index page without version) set aside or only reported. Messages go
// through the program's message box.

#include <functional>
#include <string_view>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(GestionDossierHTML_RS_RepertoireIntrouvable_S, "Le répertoire de destination \"%s\" est introuvable.")
VT_TEXTE(GestionDossierHTML_RS_GestionImpossible, "Gestion impossible")
VT_TEXTE(GestionDossierHTML_RS_GenerationImpossible, "Génération impossible")
VT_TEXTE(GestionDossierHTML_RS_EchecCreation, "Échec à la création du répertoire de destination des fichiers HTML")
VT_TEXTE(SupWebPageHTMLModifieTitre, "Pages Web")
VT_TEXTE(SupWebPagesHtmlReussiteRenomageRepertoirePagesObsoletes,
         "Les pages publiées par une version précédente ont été mises de côté dans le dossier \"%s\".")
VT_TEXTE(SupWebPagesHtmlEchecRenomageRepertoirePagesObsoletes,
         "Les pages publiées par une version précédente dans le dossier \"%s\" n'ont pas pu être mises de côté.")
VT_TEXTE(SupWebPagesHtmlObsoletesSupervisees,
         "Les pages publiées ont été créées par une version précédente : publiez-les de nouveau pour les superviser.")

// Whether the site folder exists afterwards; when it cannot be made, the
// planner is told why and, when publishing, offered another folder.
bool VerifierDossierPublication(std::string_view cheminIndex, bool gestion,
                                const std::function<void()>& choisirAutreDossier);
// A site whose index page carries no version: set aside when renaming is
// allowed, else reported.
void ControlerPagesObsoletes(std::string_view cheminIndex, bool renommer);

}  // namespace vt
