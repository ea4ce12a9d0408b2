#pragma once
// Teaching hours and counts kept one integer per teaching week (weeks 1 to 52)
// and grouped by month of the school year (month 1 is the calendar month of
// the year's first date, month 13 the same calendar month a year later).

#include <cstdint>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

class TFixedArrayOfValeurHebdomadaire {
 public:
  static constexpr int32_t NombreSemaines = 52;

  // Raise ERangeError for a week outside 1 to 52.
  int32_t Lire(int32_t semaine) const;
  void Ecrire(int32_t semaine, int32_t valeur);
  void Vider() noexcept;
  void Assigner(const TFixedArrayOfValeurHebdomadaire& autre) noexcept;
  // Empties the array, then gives the value to every week of the set.
  void AffecterDomaine(int32_t valeur, const TypeDomaineHebdomadaire& domaine) noexcept;
  void AjouterTableauDomaine(const TFixedArrayOfValeurHebdomadaire& autre,
                             const TypeDomaineHebdomadaire& domaine) noexcept;
  int32_t SommeDomaine(const TypeDomaineHebdomadaire& domaine) const noexcept;
  // The weeks of the set whose value is above 0.
  void DomaineValeursPositives(const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& resultat) const noexcept;
  // The smallest of the 52 values.
  int32_t Minimum() const noexcept;

 private:
  int32_t valeurs_[NombreSemaines] = {};
};

class TFixedArrayOfValeurMensuelle {
 public:
  static constexpr int32_t NombreMois = 13;

  // Raise ERangeError for a month outside 1 to 13.
  int32_t Lire(int32_t mois) const;
  void Ecrire(int32_t mois, int32_t valeur);
  void Vider() noexcept;
  void Assigner(const TFixedArrayOfValeurMensuelle& autre) noexcept;
  // Month n is bit n of the mask.
  void AjouterMois(const TFixedArrayOfValeurMensuelle& autre, uint16_t masqueMois) noexcept;
  int32_t SommeMois(uint16_t masqueMois) const noexcept;
  // Empties the array, then adds the value to the month of every week of the
  // set, the week's day being its first day plus the offset (nothing for a
  // negative offset).
  void RepartirParMois(int32_t valeur, const TypeDomaineHebdomadaire& domaine, int32_t decalageJour,
                       TDateTime premiereDate);
  // The same for one weekday (1 Monday .. 7 Sunday); every day leaves the
  // array empty.
  void RepartirParMoisJour(int32_t valeur, const TypeDomaineHebdomadaire& domaine, bool tousLesJours,
                           int32_t jourSemaine, TDateTime premiereDate);

 private:
  int32_t valeurs_[NombreMois] = {};
};

}  // namespace vt
