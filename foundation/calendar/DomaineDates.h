#pragma once
// Week domains against the dates and months of the school year: a domain from
// dates, widened or thinned, written as dated French text ("du 3 au 7 mars
// 2025"), and converted to and from sets of month positions. Every operation
// takes the school year's start date (week 1 begins on it).
//
// These are class operations of TMethodesDomaine, which derives from this class.
//
// Date patterns are short lower-case texts made of, in order and each
// optional: a wording keyword ("du" followed by "au", "au" alone, "entrele" or
// "tiret" for a period, "le" for one day); j repeated (weekday name, 3 short,
// 4 long); d repeated (day, 1 or 2 digits); m repeated (month: 1 or 2 digits,
// 3 short name, 4 long name); "fyy" (two-digit year, written only when the
// two dates of a period fall in different years) or y repeated (year digits).

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// Month positions 1 to 13, position n at bit n.
using TypeEnsembleMois = uint16_t;

// The counts of a date pattern.
struct TypeFormatDate {
  int32_t jours = 0;    // weekday name
  int32_t chiffresJour = 0;
  int32_t mois = 0;
  int32_t annee = 0;    // year digits
  bool deuxChiffresSiAnneesDifferentes = false;
};

class TMethodesDomaineDates {
 public:
  // The date's week; with jusqua, weeks 1 to it (to the week before when not
  // inclusive). Empty before the start; after week 52, the full domain with
  // jusqua, else empty.
  static TypeDomaineHebdomadaire DomaineDeDate(bool jusqua, bool inclusif, TDateTime debut, TDateTime date);
  // The weeks between the two dates' weeks; empty unless both lie in 1 to 52.
  static TypeDomaineHebdomadaire DomaineEntreDates(TDateTime debut, TDateTime date1, TDateTime date2);
  // Every run of consecutive weeks widened by some weeks before and after,
  // within 1 to 52. True when the result differs from d.
  static bool Elargir(int32_t avant, int32_t apres, const TypeDomaineHebdomadaire& d, TypeDomaineHebdomadaire& e);
  // Numbers the weeks from d's first to its last 1, 2 .. p, 1, 2 ..; those
  // numbered above p - k are added to d (ajouter) or removed from it.
  static void AppliquerFrequence(bool ajouter, TypeDomaineHebdomadaire& d, int32_t periode, int32_t nombre);

  static TypeFormatDate AnalyserFormatDate(std::string_view motif);
  static std::string FormaterDate(TDateTime date, const TypeFormatDate& format);
  // One day (the first week's first day plus the offset) as text; "?" for an
  // empty domain.
  static std::string TexteJour(TDateTime debut, const TypeDomaineHebdomadaire& d, int32_t decalage,
                               std::string_view motif);
  // The period from the first week of d to its last as text; "?" for an
  // empty domain.
  static std::string TextePlage(TDateTime debut, const TypeDomaineHebdomadaire& d, int32_t decalagePremier,
                                std::string_view motif, int32_t decalageDernier);
  // The periods of every run of d, joined by the word given.
  static std::string TexteDomaineDates(TDateTime debut, const TypeDomaineHebdomadaire& d, int32_t decalagePremier,
                                       std::string_view liaison, std::string_view motif, int32_t decalageDernier);

  // The month positions in which a week of d begins.
  static TypeEnsembleMois MoisTouches(const TypeDomaineHebdomadaire& d, TDateTime debut);
  // The month positions all of whose weeks are in d: with quatreJours a week
  // belongs to the one month holding four of its days, otherwise a week that
  // straddles two months belongs to both.
  static TypeEnsembleMois MoisComplets(const TypeDomaineHebdomadaire& d, bool quatreJours, TDateTime debut);
  static TypeDomaineHebdomadaire DomaineDesMois(TypeEnsembleMois mois, TDateTime debut);
  // Empty for a position outside 1 to 13.
  static TypeDomaineHebdomadaire DomaineDuMois(int32_t position, TDateTime debut);
  static int32_t NombreMois(TypeEnsembleMois mois) noexcept;
  // 0 when empty.
  static int32_t PremierMois(TypeEnsembleMois mois) noexcept;
  static int32_t DernierMois(TypeEnsembleMois mois) noexcept;
  // To and from an integer mask in which position n is bit n - 1.
  static int32_t MoisEnMasque(TypeEnsembleMois mois) noexcept;
  static TypeEnsembleMois MasqueEnMois(int32_t masque) noexcept;
};

}  // namespace vt
