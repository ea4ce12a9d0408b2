/*
 * Declares one call per scheduled task: three exports, an import, the server backup and the server
 * archiving. A call carries the complete settings of its task, so to change one of them the caller
 * must also pass the current values of the others. All methods return void. Argument order differs
 * from one task to the next, and has to be checked at each call.
 */
#pragma once
// The contract of the scheduled tasks of a base: each method gives every
// setting of one task; only the values that differ are stored and journalled.
// The automatic backup of the single-user edition has no method here: it is
// the machine's own matter, set directly on the parameter set.

#include "database/formats/StructuresSQL.h"
#include "services/contrats/TypesTaches.h"
#include "services/contrats/Accesseurs.h"

// The SQL format and the group handling each serve one export, while the frequency type is shared
// by the three exports and the ASCII import.
VT_TYPE_PARAMETRE(vt::TypeFrequenceImportExport, "TypeFrequenceImportExport")
VT_TYPE_PARAMETRE(vt::TypeFormatSpecifiqueSQL, "TypeFormatSpecifiqueSQL")
VT_TYPE_PARAMETRE(vt::TypeGestionGroupeExportVersVerdane, "TypeGestionGroupeExportVersVerdane")

namespace vt {

struct IServiceParametresTaches : IInvokable {
  VT_CONTRAT(IServiceParametresTaches, IInvokable, "{EE6C9E3E-A405-45F4-8A54-FDC794D72136}")
  virtual void ModifierParametresExportAutoSQL(const std::string& ARepertoire, bool AActif,
                                               TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                               int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat,
                                               const std::string& ANomFichier) = 0;
  // Same first five arguments as the SQL export, then the group handling in place of a format and
  // a file name.
  virtual void ModifierParametresExportationVerdane(const std::string& ARepertoire, bool AActif,
                                                    TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                                    int32_t AIntervalle,
                                                    TypeGestionGroupeExportVersVerdane AGestionGroupe) = 0;
  // Folder, file name and extension are three strings in a row, so swapping two of them still
  // compiles. The file name comes second here but last in the SQL export.
  virtual void ModifierParametresExportASCII(const std::string& ARepertoire, const std::string& ANomFichier,
                                             const std::string& AExtension, bool AActif,
                                             TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                             int32_t AIntervalle) = 0;
  // The import takes a folder alone, with neither file name nor extension.
  virtual void ModifierParametresImportASCII(const std::string& ARepertoire, bool AActif,
                                             TypeFrequenceImportExport AFrequence, TDateTime AHeure,
                                             int32_t AIntervalle) = 0;
  // AFrequence is a plain number here, not the enumeration used by the imports and exports. The
  // active flag comes first and the folder third, and the next date is supplied by the caller.
  virtual void ModifierParametresSauvegardeServeur(bool AActive, uint32_t AFrequence, const std::string& ARepertoire,
                                                   TDateTime ADateProchaine) = 0;
  // Has an hour and a next date but no frequency argument. ANombreArchives is a count and
  // AAvecFichierExterne a yes/no choice for external files.
  virtual void ModifierParametresArchivageServeur(bool AActive, TDateTime AHeure, uint32_t ANombreArchives,
                                                  const std::string& ARepertoire, TDateTime ADateProchaine,
                                                  bool AAvecFichierExterne) = 0;
  // Each list of names repeats the argument order of its own method, so moving a parameter above
  // means moving its name here as well.
  VT_METHODES(VT_METHODE(ModifierParametresExportAutoSQL, "ARepertoire", "AActif", "AFrequence", "AHeure",
                         "AIntervalle", "AFormat", "ANomFichier"),
              VT_METHODE(ModifierParametresExportationVerdane, "ARepertoire", "AActif", "AFrequence", "AHeure",
                         "AIntervalle", "AGestionGroupe"),
              VT_METHODE(ModifierParametresExportASCII, "ARepertoire", "ANomFichier", "AExtension", "AActif",
                         "AFrequence", "AHeure", "AIntervalle"),
              VT_METHODE(ModifierParametresImportASCII, "ARepertoire", "AActif", "AFrequence", "AHeure",
                         "AIntervalle"),
              VT_METHODE(ModifierParametresSauvegardeServeur, "AActive", "AFrequence", "ARepertoire",
                         "ADateProchaine"),
              VT_METHODE(ModifierParametresArchivageServeur, "AActive", "AHeure", "ANombreArchives", "ARepertoire",
                         "ADateProchaine", "AAvecFichierExterne"))
};
VT_ACCESSEURS_SERVICE(ParametresTaches)

}  // namespace vt
