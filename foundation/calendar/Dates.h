#pragma once
// Dates as the program stores them: TDateTime counts days since 30 December
// 1899 as a double, the fraction being the time of day. Calendar computations
// work on whole days (the value truncated towards zero), in the proleptic
// Gregorian calendar, years 1 to 9999.

#include <cstdint>
#include <string>

namespace vt {

using TDateTime = double;

inline constexpr int32_t AnneeMin = 1;
inline constexpr int32_t AnneeMax = 9999;

constexpr bool EstBissextile(int32_t annee) noexcept {
  return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}
// 0 for a month outside 1 to 12.
constexpr int32_t JoursDansMois(int32_t annee, int32_t mois) noexcept {
  constexpr int32_t jours[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (mois < 1 || mois > 12) return 0;
  return jours[mois - 1] + (mois == 2 && EstBissextile(annee) ? 1 : 0);
}

// The whole day of a date (truncated towards zero); 0 for a value that is not a
// finite date within years 1 to 9999.
int32_t JourEntier(TDateTime date) noexcept;

// False (and nothing changed) for a day, month or year outside the calendar.
bool EssayerEncoderDate(int32_t annee, int32_t mois, int32_t jour, TDateTime& date) noexcept;
// Raises EConvertError for an invalid date.
TDateTime EncoderDate(int32_t annee, int32_t mois, int32_t jour);
void DecoderDate(TDateTime date, int32_t& annee, int32_t& mois, int32_t& jour) noexcept;
// The day as dd/mm/yyyy: the short date the program writes whatever the locale.
std::string TexteJJMMAAAA(TDateTime date);

// ISO weekday: 1 Monday .. 7 Sunday.
int32_t JourDeLaSemaineIso(TDateTime date) noexcept;
// ISO 8601 week number (weeks begin on Monday; week 1 holds the year's first
// Thursday), with the year the week belongs to.
int32_t SemaineIso(TDateTime date, int32_t* anneeDeLaSemaine = nullptr) noexcept;
// The Monday of ISO week `semaine` of `annee`; false when that year has no such week.
bool LundiDeSemaineIso(int32_t annee, int32_t semaine, TDateTime& lundi) noexcept;

}  // namespace vt
