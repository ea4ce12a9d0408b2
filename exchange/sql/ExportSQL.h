#pragma once
// The whole base as one SQL script (UTF-8 with its byte-order mark) in the
// generic, MySQL or Oracle dialect: the structure of every table that
// describes itself, then its rows. Each table and parameter set describes its
// own SQL table and rows; this unit owns the script: its sections,
// statements, order and encoding.

#include <cstdint>
#include <string>

#include "database/formats/StructuresSQL.h"
#include "domain/ParametresTaches.h"
#include "foundation/text/Textes.h"

namespace vt {

class TNetBase;

VT_TEXTE(SupExportAutoSQLExportAuFormatSQL, "Exportation au format SQL")
VT_TEXTE(ExportSQL_RS_Echange, "Export automatique au format SQL")
VT_TEXTE(ExportSQL_RS_FichierImpossible_SS, "le script \"%s\" n'a pas pu être écrit (%s).")

class TExportSQL {
 public:
  TExportSQL(TNetBase* base, TypeFormatSpecifiqueSQL dialecte, std::string nomFichier);
  // Written beside the file and renamed once complete: false (the former
  // file kept) when anything failed, `Raison()` then telling why.
  bool Exporter();
  const std::string& Raison() const noexcept { return raison_; }

 private:
  std::string raison_;
  TNetBase* base_;
  TypeFormatSpecifiqueSQL dialecte_;
  std::string nomFichier_;
};

// The statement of a table for a pass of the structure section (0 drop the
// added keys, 1 drop, 2 create, 3 indexes, 4 add the keys); empty for none.
std::string InstructionStructureSQL(const TStructureTable& table, int32_t passe);
// One row's INSERT, without its final ";".
std::string InstructionInsertionSQL(const TStructureTable& table);

// The automatic export after a save or at closing, as the settings ask: the
// script goes into its folder under the stored name made bare (".SQL"
// appended when missing). True when a script was written; a script asked
// for and not written is told (`SignalerEchecEchangeAutomatique`).
bool ExporterAutomatiquementEnSQL(const TParametresExportAutoSQL& parametres, TypeFrequenceImportExport evenement);
// Fills the SQL slot of the automatic exchanges.
void InstallerExportAutomatiqueSQL();

}  // namespace vt
