#pragma once
// The list logic of calendars: deleting a selection of calendars, the name of
// a calendar, the label and dates of a week, the names of the five periods of
// a calendar and the period a week set forms. Weeks count from the base's
// first date; their first and last days are the first and last working days.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Tableaux.h"
#include "ui/lists/logic/SuppressionSelection.h"

namespace vt {

inline const TChaineRessource Calendriers_Defaut{"SupConstDéfaut2", "Défaut"};
inline const TChaineRessource Calendriers_Semaine{"SupConstSemaine1", "Semaine"};
inline const TChaineRessource Calendriers_Du{"SupConstDuDate", "du"};
inline const TChaineRessource Calendriers_Au{"SupConstAuDate", "au"};
inline const TChaineRessource Calendriers_Periode1{"SupConstPériode_14", "Période 1"};
inline const TChaineRessource Calendriers_Periode2{"SupCalenPeriode2", "Période 2"};
inline const TChaineRessource Calendriers_Periode3{"SupCalenPeriode3", "Période 3"};
inline const TChaineRessource Calendriers_Periode4{"SupCalenPeriode4", "Période 4"};
inline const TChaineRessource Calendriers_Periode5{"SupCalenPeriode5", "Période 5"};
inline const TChaineRessource Calendriers_UnSelectionne{"SupAffCalendrierSuppressionDuCalSelectionne",
                                                        "le calendrier sélectionné ?"};
inline const TChaineRessource Calendriers_Selectionnes{"SupAffCalendrierSuppressionDesCalSelectionnes",
                                                       "les calendriers sélectionnés ?"};
inline const TChaineRessource Calendriers_UnSur{"SupAffCalendrierUnCalendrierSur", "Un calendrier sur"};
inline const TChaineRessource Calendriers_PlusieursSur{"SupAffCalendrierCalendriersSur", "calendriers sur"};
inline const TChaineRessource Calendriers_IlEstUtilise{"SupAffCalendrierILEstUtilise", "il est utilisé."};
inline const TChaineRessource Calendriers_IlsSontUtilises{"SupAffCalendrierILsSontUtilises", "ils sont utilisés."};

// How the list logic hands deletions on; an empty member calls the service.
// Each answers false on failure and leaves in its array what stayed.
struct TPortSuppressionListes {
  std::function<bool(TArrayOfNumero* calendriers)> Calendriers;
  std::function<bool(TArrayOfNumero* statuts)> Statuts;
  std::function<bool(TArrayOfNumero* rubriques)> SousFamilles;
};
void InstallerPortSuppressionListes(TPortSuppressionListes port);
const TPortSuppressionListes& PortSuppressionListes();

// The calendar service's deletion, going on after an error: true when it
// answered without failure; an empty array does nothing. On failure echecs,
// when given, receives the calendars the service names as refused.
bool SupprimerCalendriersParService(const TCardinalDynArray& calendriers, TArrayOfNumero* echecs = nullptr);

// Asks, then deletes the calendars no resource uses. True only when the user
// said yes and every calendar handed on went; a refusal, in whole or in
// part, names the calendars that stayed, which restees, when given, receives.
bool SupprimerCalendriers(const TCardinalDynArray& selection, TCardinalDynArray* restees = nullptr);

std::string NomCalendrierDeLaTable();
// Empty when the number is not a calendar.
std::string NomCalendrier(uint32_t calendrier);

// "Semaine 5 (du 29/09/2025 au 04/10/2025)".
void LibelleSemaine(int32_t semaine, std::string& texte);
// "du <first day> au <last day>", the dates in the format given.
void LibelleDatesSemaine(int32_t semaine, const std::string& format, std::string& texte);
// The last working day of the week as a short date; empty outside 1..52.
std::string DateFinSemaine(int32_t semaine);
std::string DateFinDomaine(const TypeDomaineHebdomadaire& domaine);
// The week set as dates, the bounds of each run joined by a hyphen.
std::string LibelleDomaineDatesTiret(const TypeDomaineHebdomadaire& domaine, int32_t premierJour,
                                     const std::string& format, int32_t dernierJour, TDateTime reference);

// The name of period 0..4 of the current calendar, its default name when empty.
std::string NomPeriode(int32_t periode);
// Five lines "name : weeks as dates" for a class, TD group or option whose
// calendar exists; nothing otherwise.
void AjouterPeriodesRessource(uint32_t ressource, std::vector<std::string>& lignes);
bool PeriodeDuDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, int32_t& periode);
bool NomPeriodeDuDomaine(const TypeDomaineHebdomadaire& domaine, uint32_t ressource, std::string& texte);

}  // namespace vt
