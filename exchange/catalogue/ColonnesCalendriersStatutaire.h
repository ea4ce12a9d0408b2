#pragma once
// The columns of two kinds that the catalogue declares without routines of
// their own: the calendars (one line per period: calendar, period, weeks)
// and the teachers' statutory base. Their import routines keep the line's
// values here, where the kinds' line importers read them
// (exchange/import/rules); the calendars' export routines write the period
// the export walk stands on.
//
//   DeclarerRoutinesCalendriers(donnee);     // once, when the catalogue is built
//   LigneCalendrierImport().Periode;         // what the line's column said

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export/rules/LignesExport.h"
#include "exchange/files/ChampsImportExport.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// Maxima of the statutory figures, in hundredths of an hour as the teacher
// record keeps them: a year (8,736 h), a month (744 h) and a week (168 h).
inline constexpr int32_t MaxStatutaireAnnuel = 873600, MaxStatutaireMensuel = 74400,
                         MaxStatutaireHebdo = 16800;

// The values of the calendar line being read.
struct TLigneCalendrierImport {
  std::string Calendrier;  // at most 30 characters
  std::string Periode;     // at most 12
  std::string Semaines;    // the weeks text as written, at most 255
};
TLigneCalendrierImport& LigneCalendrierImport();

// The values of the statutory-base line being read; a figure not given is
// -1 (the months 0), a text not given empty.
struct TLigneBAStatutaireImport {
  std::string Civilite, Nom, Prenom, Mode, Statut;
  int32_t Apport = -1, NombreMois = 0, ApportMensuel = -1, T1 = -1, T3 = -1, MaxHebdo = -1, MaxCycle = -1;
};
TLigneBAStatutaireImport& LigneBAStatutaireImport();

// The weeks of a period as the calendar column writes them: "[1..5,8]" in
// the user's week labels, "," written ";" in a file separated by "," and
// "." written "-" in one separated by ".".
std::string TexteSemainesCalendrier(uint64_t semaines, std::string_view separateur);
// The same text read back (the replacements undone); empty when it names no
// week.
TypeDomaineHebdomadaire SemainesCalendrierDepuisTexte(std::string_view texte, std::string_view separateur);

// The rows of a calendar export: every calendar by label, as many lines as
// up to its last named period.
std::vector<TEntreeListeExport> EntreesCalendriers();

// The routines given to the kinds' columns.
void DeclarerRoutinesCalendriers(TDonneeImportExport& donnee);
void DeclarerRoutinesBAStatutaire(TDonneeImportExport& donnee);

}  // namespace vt
