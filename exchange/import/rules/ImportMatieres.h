#pragma once
// The line handling of two kinds of the manual import: subjects, and cursus
// with their modules. Each end of line takes the line values the field
// routines filled, refuses the line or finds, creates and updates through
// the run's base, counting what it did.

#include <cstdint>
#include <string>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImportErreurLigneIgnoreeMatiereOuIdentVide, "Le libellé et l'identifiant de la matière sont vides")
VT_TEXTE(EcrImportErreurLigneIgnoreeImportCursus,
         "Il faut au moins un module ou un cursus, et pour une matière son type")

// A subject line. In the preview only the refusal is said.
void FinDeLigneMatiere(TExecutionImport& execution);

// The subject a course or cursus line names (label, identifier, code): found,
// or created when it has a label and no subject carries its identifier.
// False, the line counted as ignored, when the identifier names a subject of
// another label or code; false when it names none and there is no label.
bool ResoudreMatiere(TExecutionImport& execution, const std::string& libelle, const std::string& identifiant,
                     const std::string& code, uint32_t& matiere);

// What a cursus line does, by the values it gives.
enum class TCasCursus : uint8_t {
  ModuleCursusEtMatiere,  // module into cursus, then subject into module
  ModuleDansCursus,
  MatiereDansCursus,
  MatiereDansModule,
  CursusSeul,
  ModuleSeul,
  Refusee,
};
TCasCursus CasLigneCursus(const TLigneImport& ligne);
void FinDeLigneCursus(TExecutionImport& execution);

}  // namespace vt
