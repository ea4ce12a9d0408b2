#pragma once
// The enumerations of the automatic exchanges, held in one byte (stored,
// journalled and passed to the task-parameter contract as such).

#include <cstdint>

namespace vt {

enum TypeFrequenceImportExport : uint8_t { FE_Fermeture, FE_Enregistrement, FE_HeureFixe, FE_IntervalleRegulier };
enum TypeGestionGroupeExportVersVerdane : uint8_t { GGEP_Suppression, GGEP_ConservationDansListeGroupe };

}  // namespace vt
