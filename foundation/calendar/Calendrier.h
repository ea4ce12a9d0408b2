#pragma once
// TMethodesCalendrier: the school year's weeks and months from its start date.
// Week 1 is the seven days from the start date, week n the seven days from
// start + 7(n - 1). Month positions count from the start date's month:
// position 1 is that month, position 13 the same month a year later (only the
// days before the anniversary of the start date). Every computation works on
// whole days.

#include <cstdint>
#include <string>

#include "foundation/calendar/Dates.h"
#include "foundation/object/ObjetInterfacable.h"

namespace vt {

class TMethodesCalendrier : public TClasseNonInstanciable {
  VT_CLASSE(TMethodesCalendrier, TClasseNonInstanciable)
 public:
  static int32_t NombreJoursDuMois(int32_t annee, int32_t mois) noexcept { return JoursDansMois(annee, mois); }
  // With the ISO flag the ISO week number of the date; without, the week index
  // of the date in the school year (0 or negative before the start).
  static int32_t NumeroSemaine(bool iso, TDateTime debut, TDateTime date) noexcept;
  // The week index and the day within it (0 = the start date's weekday).
  static void SemaineEtJour(TDateTime debut, TDateTime date, int32_t& semaine, int32_t& jour) noexcept;
  // Monday to Thursday: the Monday of the week; Friday to Sunday: the next Monday.
  static TDateTime LundiLePlusProche(TDateTime date) noexcept;
  // The text of week n: its ISO number in the calendar with the flag, n without.
  static std::string LibelleSemaine(int32_t semaine, bool iso, TDateTime debut);

  static int32_t NumeroDuMois(int32_t position, TDateTime debut) noexcept;
  static void AnneeEtMois(int32_t position, TDateTime debut, int32_t& annee, int32_t& mois) noexcept;
  // Day 1 of the month of that position; with the flag, the Monday on or before it.
  static TDateTime PremierJourDuMois(int32_t position, bool lundi, TDateTime debut) noexcept;
  // The part of that month within the school year: position 1 starts on the
  // start date; position 13 ends the day before its anniversary.
  static void DecomposerMois(int32_t position, TDateTime debut, int32_t& annee, int32_t& mois, int32_t& premierJour,
                             int32_t& nombreJours) noexcept;
  static int32_t NombreJoursDuMoisDeRang(int32_t position, TDateTime debut) noexcept;
  // The date start + 7k in the short date form (dd/mm/yyyy).
  static std::string DateDeSemaineEnTexte(int32_t k, TDateTime debut);
  // The short or long name of the month (1 to 12), first letter in capital on request.
  static std::string NomDuMois(int32_t mois, bool longue, bool majuscule);
  // First and last week index of the month of that position (a week that
  // straddles two months counts in both); the first is at least 1 and, with
  // the cap, the last at most 52.
  static void SemainesDuMois(int32_t position, bool plafond, TDateTime debut, int32_t& premiere,
                             int32_t& derniere) noexcept;
  // The one month a week belongs to (the month holding at least four of its
  // days): its position, its number, and its first and last week.
  static void MoisDeLaSemaine(int32_t semaine, TDateTime debut, int32_t& position, int32_t& mois, int32_t& premiere,
                              int32_t& derniere) noexcept;
};

}  // namespace vt
