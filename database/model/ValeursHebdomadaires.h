#pragma once
// Teaching hours and counts kept one integer per teaching week (weeks 1 to 52)
// and grouped by month of the school year (month 1 is the calendar month of
// the year's first date, month 13 the same calendar month a year later).

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

// The 0-based place of a 1-based number; ERangeError outside 1 to nombre.
int32_t PositionValeurNumerotee(int32_t numero, int32_t nombre);

// What the weekly and the monthly arrays keep alike: N integers read and
// written by their 1-based number.
template <int32_t N>
class TTableauValeursNumerotees {
 public:
  // Raise ERangeError for a number outside 1 to N.
  int32_t Lire(int32_t numero) const { return valeurs_[PositionValeurNumerotee(numero, N)]; }
  void Ecrire(int32_t numero, int32_t valeur) { valeurs_[PositionValeurNumerotee(numero, N)] = valeur; }
  void Vider() noexcept { std::fill(std::begin(valeurs_), std::end(valeurs_), 0); }
  void Assigner(const TTableauValeursNumerotees& autre) noexcept {
    std::copy(std::begin(autre.valeurs_), std::end(autre.valeurs_), valeurs_);
  }

 protected:
  int32_t valeurs_[N] = {};
};

class TFixedArrayOfValeurHebdomadaire : public TTableauValeursNumerotees<52> {
 public:
  static constexpr int32_t NombreSemaines = 52;

  // Empties the array, then gives the value to every week of the set.
  void AffecterDomaine(int32_t valeur, const TypeDomaineHebdomadaire& domaine) noexcept;
  void AjouterTableauDomaine(const TFixedArrayOfValeurHebdomadaire& autre,
                             const TypeDomaineHebdomadaire& domaine) noexcept;
  int32_t SommeDomaine(const TypeDomaineHebdomadaire& domaine) const noexcept;
  // The weeks of the set whose value is above 0.
  void DomaineValeursPositives(const TypeDomaineHebdomadaire& domaine, TypeDomaineHebdomadaire& resultat) const noexcept;
  // The smallest of the 52 values.
  int32_t Minimum() const noexcept;
};

class TFixedArrayOfValeurMensuelle : public TTableauValeursNumerotees<13> {
 public:
  static constexpr int32_t NombreMois = 13;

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
};

}  // namespace vt
