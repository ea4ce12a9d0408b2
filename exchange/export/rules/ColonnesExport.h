#pragma once
// The texts of the exported columns: each routine is a value function of the
// walk's row (LignesExport.h), the only state it touches being the courses'
// row number, which their number column advances. The export screen and the
// automatic course export bind them to their writers by caption.
//
//   fichier.AjouterColonne("Numero", TCF_Texte, 9, 0,
//                          FonctionExport(parcours, ValeurColonneExport(TypeDonneeExport::Cours,
//                                                                       "SupImportExportNumeroC")));

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <span>
#include <vector>

#include "exchange/export/rules/LignesExport.h"
#include "foundation/calendar/Dates.h"

namespace vt {

struct TypeRessourceXi;

// The row number, then "." and each index asked: the session on two digits,
// the others on three, padded with "0" (the three without a separator left
// as they are). Fixed widths put the number right-justified in 6 characters.
std::string FormaterNumero(const TEtatLignesExport& etat, uint8_t typeFormat, bool avecSeance, bool avecSousLigne,
                           bool avecPartie, bool avecFamille);
// The courses' number column: the row number advanced on the first line of
// the course (of its first session when sessions are detailed), on every
// line when its lines are not detailed, then written into `texte` as
// FormaterNumero writes it. Asked at every line, straight into the column's
// text.
void NumeroCoursDans(TParcoursExport& parcours, std::string& texte);
// Right-justified in the width with fixed-width fields (never cut: the
// writer cuts); as it stands otherwise.
std::string JustifierExport(std::string_view texte, int32_t largeur, uint8_t typeFormat);
// A teacher as the courses' teacher column writes it ("FormatNomsProfs"):
// the civility when the format is 2 or 3, the name, the first name when it
// is 1 or 3.
std::string TexteProfesseurExport(const TypeRessourceXi& r, uint8_t format);
// Hours ":" minutes, or decimal hours with ",".
std::string TexteDureeExport(int64_t secondes, bool decimal);
// A date as the exports write it, in the program's short format: dd/mm/yyyy.
std::string TexteDateExport(TDateTime date);
// A memo on one line: each line break (CR LF, LF CR, LF or CR) made "§",
// at most 255 characters.
std::string MemoSurUneLigne(std::string_view memo);

// The Cap Valley codes of a course line's classes and parts: the class's code
// for a class or for a part (`option` false), or each TD's or option's own
// code (`option` true), joined by ", ".
std::string CodesCapValleyExport(std::span<const uint32_t> parties, bool option);
// The site of the current course over the weeks selected in the main
// window; its rooms' names between "<<" and ">>" when they lie on several
// sites, the incoherence's text when no site is coherent.
std::string TexteSiteCoursExport();

using TValeurColonneExport = std::function<std::string(TParcoursExport& parcours, int32_t largeur)>;
struct TColonneExport {
  TValeurColonneExport Valeur;
  bool Protegee = false;  // "," made ";" when the file's separator is ","
};
// The routine of a kind's column by caption; an empty routine when there is
// none for it.
TColonneExport ValeurColonneExport(TypeDonneeExport donnee, std::string_view cle);
// What the columns read from the displays of the teaching services and of
// the apprenticeship-centre follow-up, which fill these at start. An empty
// member leaves its columns empty, but a teacher's T1, T2 and T3, which are
// then the quotas of the teacher's record.
struct TPortsColonnesExport {
  // The text of a column of the services display's row (a level's text, a
  // duration, a family sub-column named "<field>/<family>"); empty when the
  // display does not show it.
  std::function<std::string(int32_t ligne, std::string_view cle, bool decimal)> LigneServices;
  // A teacher's weighting ("SupImportExportPonderationC"), in seconds.
  std::function<std::optional<int64_t>(uint32_t professeur)> PonderationProfesseur;
  // A teacher's follow-up text for the column (T1 to T3, the yearly, realised,
  // remaining and available hours, the status's coefficient), the follow-up
  // being computed for the row by the walk's Positionner.
  std::function<std::optional<std::string>(uint32_t professeur, std::string_view cle, bool decimal)> SuiviCFA;
};
TPortsColonnesExport& PortsColonnesExport();
void InstallerPortsColonnesExport(TPortsColonnesExport ports);

// The row's record's sub-families in the family at that position among the
// genre's families, joined by ", ", each after "<family>"; empty when the
// genre has no such family.
std::string TexteFamillesExport(uint32_t element, TypeGenreFamilles genre, uint32_t rangFamille);

// The writer's routine over a column's value.
TFonctionColonne FonctionExport(TParcoursExport& parcours, TColonneExport colonne);

}  // namespace vt
