#pragma once
// The two catalogues of what the program exchanges with text and dBase
// files: the kinds of data, each with its columns (number, name, captions,
// value type, width, default positions, import and export routines).
//
// - the main catalogue, of the manual import and export screens: subjects,
//   modules, teachers, diplomas, students, groups, rooms, courses, the four
//   teaching services, links between parts, calendars, statutory base, in
//   that order (the order the screens list them in);
// - the automatic catalogue: the teachers of the automatic import and the
//   courses of the automatic export.
//
// Both are built once, from tables, the first time they are asked for (after
// the language module: the captions are read then). Afterwards only the
// columns' positions, their switches and the options change.
//
// An export routine of a column writes from the export walk that is running
// (TExportCatalogue below); an import routine fills the import run that is
// open (exchange/importchecks).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export/rules/LignesExport.h"
#include "exchange/files/ChampsImportExport.h"

namespace vt {

// The numbers of the kinds.
enum : int32_t {
  DIE_Matieres = 0,
  DIE_Professeurs = 1,
  DIE_Groupes = 2,
  DIE_Diplomes = 3,
  DIE_Salles = 4,
  DIE_Cours = 5,
  DIE_LiensParties = 6,
  DIE_Modules = 7,
  DIE_ServicesProfs = 8,
  DIE_ServicesClasses = 9,
  DIE_ServicesSalles = 10,
  DIE_ServicesMatieres = 11,
  DIE_Eleves = 12,
  DIE_Calendriers = 13,
  DIE_BaseStatutaire = 14,
  DIE_CoursAuto = 15,
  DIE_ProfesseursAuto = 16,
};

TListeDonneesImportExportVT& ListeDonneesImportExport();
TListeDonneesImportExportVT& ListeDonneesImportExportAuto();
// The automatic teacher import's own, built alike: loading a format resets
// the positions and options of a whole catalogue, so an import sharing the
// course export's emptied the course columns (its window then could not be
// validated) and gave its options to the next course export.
TListeDonneesImportExportVT& ListeDonneesImportAuto();
// Build the catalogues now, when they have not been.
void InitialiserListeImportExport();
void InitialiserListeImportExportAuto();

// The name the export screen proposes for a kind's file ("EXP_MAT"), empty
// for a kind that is not exported.
std::string_view NomFichierExportParDefaut(int32_t donnee);

// A family of the teachers' services display's rubric columns: its name and
// its sub-families, each with the name of the display's cell that holds its
// hours ("<family>/<sub-family>").
struct TRubriqueColonnesServices {
  std::string Nom;
  std::string Cellule;
};
struct TFamilleColonnesServices {
  std::string Nom;
  std::vector<TRubriqueColonnesServices> Rubriques;
};
// Gives the 20 family columns of the teachers' services (101 to 120) the
// first 20 of these families, in order: the column of each is switched on,
// takes the family's name as its long name and holds one sub-column per
// sub-family, which writes that sub-family's hours as the display's row
// shows them; the columns beyond the families are switched off, without
// sub-columns. A parent column never holds a position of its own. A
// sub-column is numbered by its parent's number and its rank (10101 is the
// first of 101), which the format files keep; one whose cell was already
// there keeps its position across a new call.
void DonnerFamillesServicesProfs(TDonneeImportExport& donnee, const std::vector<TFamilleColonnesServices>& familles);

// The walk the catalogue's export routines write from, for the time of one
// export; a routine with no walk running writes an empty text.
class TExportCatalogue {
 public:
  explicit TExportCatalogue(TParcoursExport& parcours);
  ~TExportCatalogue();
  TExportCatalogue(const TExportCatalogue&) = delete;
  TExportCatalogue& operator=(const TExportCatalogue&) = delete;
  static TParcoursExport* Parcours() noexcept;

 private:
  TParcoursExport* precedent_;
};

}  // namespace vt
