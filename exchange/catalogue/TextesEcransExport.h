/*
 * Gives the export windows a single set of labels, choices and questions, each pairing a resource
 * key with a French default text. The constants are inline, so every source including the header
 * shares the same objects and no source file has to define them. The key is what identifies a
 * text: rewording a default leaves the identity alone, while editing a key makes it another text.
 */
#pragma once
// The texts the export screen and the automatic export window share: one
// key, one default, whichever screen shows it.

#include "foundation/text/Textes.h"

namespace vt {

// Keys are plain identifiers and need not match the constant's name or the wording shown, so a
// number at the end of one is part of it and must be kept.
inline const TChaineRessource TexteEcranExportDisponibles{"SupConstDisponibles1", "Disponibles"};
inline const TChaineRessource TexteEcranExportAExporter{"EcrExporAExporter", "À exporter"};
inline const TChaineRessource TexteEcranExportChampsExporter{"EcrExporChampsExporter", "Champs à exporter"};
inline const TChaineRessource TexteEcranExportTous{"SupConstTous1", "Tous"};
inline const TChaineRessource TexteEcranExportAucun{"SupConstAucun1", "Aucun"};
inline const TChaineRessource TexteEcranExportFormatDBase{"SupConstFormat_dbase_(*.dbf)15", "Format dBase (*.dbf)"};
// The key stops in the middle of a word while the default is complete. Completing the key to match
// would name a different resource.
inline const TChaineRessource TexteEcranExportFormatFixe{"SupConstFormat_texte_(*.txt)_avec_champs_de_long15", "Format texte (*.txt) avec champs de longueur fixe"};
// This key contains an accented letter, so its bytes depend on the encoding of the source. Saving
// the header in another encoding would change the key as well as the default.
inline const TChaineRessource TexteEcranExportFormatSeparateur{"SupConstFormat_texte_(*.txt)_avec_le_séparateur_16", "Format texte (*.txt) avec le séparateur"};
inline const TChaineRessource TexteEcranExportTypeExport{"EcrExporSelectionTypeExport", "Format de l'export"};
// This text and the next four name the separator choices for the user. They are words to display,
// not the separator characters themselves.
inline const TChaineRessource TexteEcranExportTabulation{"SupConstTabulation1", "Tabulation"};
inline const TChaineRessource TexteEcranExportEspace{"SupConstEspace1", "Espace"};
inline const TChaineRessource TexteEcranExportVirgule{"SupConstVirgule1", "Virgule"};
inline const TChaineRessource TexteEcranExportPointVirgule{"EcrExporPointVirgule", "Point-virgule"};
inline const TChaineRessource TexteEcranExportAutre{"SupConstAutre1", "Autre"};
inline const TChaineRessource TexteEcranExportEntete{"EcrExportNomChampsLigneUn", "Nom des champs en première ligne"};
inline const TChaineRessource TexteEcranExportDecimales{"EcrExportDureeEnDecimales", "Durées en décimales"};
inline const TChaineRessource TexteEcranExportDeployerCours{"SupConstDéployer_les_cours_complexes_(1_ressourc9", "Déployer les cours complexes (1 ressource par ligne)"};
inline const TChaineRessource TexteEcranExportSeances{"SupConstDétailler_les_cours_par_séance_denseign8", "Détailler les cours par séance d'enseignement"};
inline const TChaineRessource TexteEcranExportNomsComplets{"EcrExportNomCompletTDsEtOptions", "Noms complets des TD et options"};
inline const TChaineRessource TexteEcranExportDiplomes{"EcrExportExtraireUniquementDiplome", "Extraire uniquement le diplôme"};
inline const TChaineRessource TexteEcranExportNomsProfs{"EcrExportEnseignantsPersonnalise", "Noms des enseignants :"};
inline const TChaineRessource TexteEcranExportCivilite{"EcrExportCivilite", "Civilité"};
inline const TChaineRessource TexteEcranExportNom{"EcrExportNom", "Nom"};
inline const TChaineRessource TexteEcranExportPrenom{"EcrExportPrenom", "Prénom"};
inline const TChaineRessource TexteEcranExportToutesFamilles{"EcrExportExporterToutesLesFamilles", "Exporter toutes les familles (une ligne par famille)"};
inline const TChaineRessource TexteEcranExportCapValley{"EcrExportExportCapValley", "Export Cap Valley"};
inline const TChaineRessource TexteEcranExportGestionFormats{"SupConstGestion_des_formats3", "Gestion des formats"};
inline const TChaineRessource TexteEcranExportNomFormat{"SupConstNom_du_format3", "Nom du format"};
inline const TChaineRessource TexteEcranExportCharger{"SupConstCharger1", "Charger"};
inline const TChaineRessource TexteEcranExportEnregistrer{"SupConstEnregistrer1", "Enregistrer"};
inline const TChaineRessource TexteEcranExportVisualisation{"EcrExporVisualisation", "Visualisation"};
inline const TChaineRessource TexteEcranExportToutVisualiser{"EcrExportToutVisualiser", "Tout visualiser"};
inline const TChaineRessource TexteEcranExportLabelFormat{"EcrExportLabelFormatExport", "Formats d'export"};
// This question concerns overwriting an existing file, whereas the next one concerns keeping
// changes made to a format. They are not interchangeable.
inline const TChaineRessource TexteEcranExportRemplacerFormat{"SupConstVoulez-vous_vraiment_remplacer_ce_fichie6", "Voulez-vous vraiment remplacer ce fichier ?"};
inline const TChaineRessource TexteEcranExportEnregistrerFormat{"EcrExporConfirmerEnregistrementFormatExport", "Le format d'export a été modifié. Voulez-vous l'enregistrer ?"};

}  // namespace vt
