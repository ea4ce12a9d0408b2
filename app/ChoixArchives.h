#pragma once
// The file dialogs of the archive commands (the base to archive, the archive
// with its options, the archive to restore and the base it becomes) and the
// two commands of the main menu that run them.

#include <QString>
#include <string>

#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrZipFichiersVeltaro, "Bases VELTARO")
VT_TEXTE(EcrZipFichiersArchives, "Archives")
VT_TEXTE(EcrZipChoixBaseArchiver, "Choisissez la base à archiver")
VT_TEXTE(EcrZipChoixRepertoire, "Choisissez le nom de l'archive")
VT_TEXTE(EcrZipOptionsFichierExterne, "Fichiers externes à archiver avec la base")
VT_TEXTE(EcrZipAvecDocJoint, "Documents joints")
VT_TEXTE(EcrZipAvecLettreType, "Lettres types")
VT_TEXTE(EcrZipAvecCourrier, "Courriers envoyés")
VT_TEXTE(EcrZipChoixUneArchiveRecuperer, "Choisissez l'archive à récupérer")
VT_TEXTE(EcrZipChoixRepDecompacterArchive, "Choisissez le nom de la base récupérée")
VT_TEXTE(EcrMenusArchiverBase, "&Archiver et compacter une base...")
VT_TEXTE(EcrMenusRestaurerBase, "&Récupérer une base compactée...")
VT_TEXTE(EcrMenusParametresConnexion, "&Paramètres de connexion...")
VT_TEXTE(EcrMenusServiceAssistance, "Poser une &question au service d'assistance...")

// Where the dialogs that choose a base or an archive open: the folder of the
// base the main window has open, else the folder of the last base the user
// had open, else the user's documents (never the folder the program was
// started from).
QString DossierDesBases();
// The base just opened, kept in the user's settings as the last one.
void RetenirDerniereBase(const std::string& chemin);

// Fills the archive commands' dialogs; only members still empty.
void InstallerChoixArchives();

// The main menu's commands: archive a base; restore an archive, then open
// the base it gave.
void CommandeArchiverBase();
void CommandeRestaurerBase();

}  // namespace vt
