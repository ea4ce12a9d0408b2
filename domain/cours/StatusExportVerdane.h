#pragma once
// Why a course will or will not go out in the export to Verdane: its
// diagnosis (a set of flags), the picture of its export status in the course
// list, and what refuses it.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/text/TypesValeurs.h"

namespace vt {

enum : uint16_t {
  DEV_NonPlaceNotation = 0x0010,     // not placed, exported for the services only (informative)
  DEV_NonPlace = 0x0020,             // not placed, another status (blocking)
  DEV_SansEleves = 0x0040,           // services only, no class or part in any week (blocking)
  DEV_ElevesIncomplets = 0x0080,     // services only, some weeks without a class or part (warning)
  DEV_SansProfesseur = 0x0100,       // no teacher in any week (blocking)
  DEV_ProfesseursIncomplets = 0x0200,  // some weeks without a teacher (warning)
  DEV_Place = 0x0400,                // neither of the two "not placed" flags
  DEV_Pere = 0x1000,                 // a father course: its sons are diagnosed
  DEV_SansRemarque = 0x4000,         // none of the flags 0x0001 to 0x0200
};
inline constexpr uint16_t MasqueBloquantVerdane = 0x016D;
inline constexpr uint16_t MasqueAvertissementVerdane = 0x0282;

// What the diagnosis reads of one week of the course.
struct TypeSemaineDiagnosticVerdane {
  uint32_t eleves = 0;       // classes, tutorial groups and options
  uint32_t professeurs = 0;
};

// The diagnosis from the course's family, state, status and the resources of
// each of its weeks.
uint16_t DiagnosticExportVerdane(bool pere, uint8_t etat, TypeStatusExportationVerdane status,
                                 const std::vector<TypeSemaineDiagnosticVerdane>& semaines);
// The same read from the tables (the course's relations over its weeks: its
// course weeks when placed, else its potential weeks, within 1 to 52).
uint16_t DiagnosticExportVerdaneCours(uint32_t cours);
// Those weeks of the course, as bits 1 to 52; 0 for no course.
uint64_t SemainesExportVerdane(uint32_t cours);
inline bool CoursNonExportableVerdane(uint16_t diagnostic) { return (diagnostic & MasqueBloquantVerdane) != 0; }

// The picture of the status cell ("" for none); the diagnosis counts as 0
// for a course not exported.
std::string IconeStatusExportVerdane(TypeStatusExportationVerdane status, uint16_t diagnostic);
// The small pictures drawn at the cell's right edge: "i+Vert" beside a red
// picture, "DeployerDetailLigne" when the course has a detail to open.
std::string IconeDetailStatusExportVerdane(TypeStatusExportationVerdane status, uint16_t diagnostic);

// The courses of the base by outcome of the export towards Verdane on a
// date: father courses are not counted.
struct TypeComptesExportVerdane {
  uint32_t total = 0;
  uint32_t nonExportes = 0;
  uint32_t servicesSeuls = 0;   // SVD_ExporterNotation
  uint32_t avecEmploiDuTemps = 0;  // SVD_ExporterKVD
};
// One course counted: not exported when the export date is after the last
// working day of its last week, or when its diagnosis is blocking.
void CompterUnCoursExportVerdane(TDateTime dateExport, TDateTime dernierJourOuvre, TypeStatusExportationVerdane status,
                                 uint16_t diagnostic, TypeComptesExportVerdane& comptes);
// Every course of the table (in its index 2), on the base's calendar.
TypeComptesExportVerdane CompterCoursExportVerdane(TDateTime dateExport);

}  // namespace vt
