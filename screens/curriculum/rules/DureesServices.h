#pragma once
// The week-by-week arithmetic of the teaching services: what a detail line
// counts in each week of its weeks, without the tables it comes from. The
// services computation fills these from a course and a resource; the totals,
// the display and the export only add them up over the weeks asked.
//
//   TDureesHebdo d;                                   // weeks 1..52, seconds
//   d.InitialiserSurDomaine(3600, semaines);
//   int64_t total = d.SommeSurDomaine(periode);
//
// Weeks are the bits 1..52 of a 64-bit mask, as a week domain keeps them.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace vt::services {

constexpr uint64_t MasqueSemainesServices = 0x001FFFFFFFFFFFFEull;

// One duration per week 1..52, in seconds. Sums are 64-bit: a grand total
// over a year of a whole college passes 2^31 seconds.
class TDureesHebdo {
 public:
  int64_t Cumul(int semaine) const noexcept { return Valide(semaine) ? valeurs_[size_t(semaine)] : 0; }
  void FixerCumul(int semaine, int64_t valeur) noexcept {
    if (Valide(semaine)) valeurs_[size_t(semaine)] = valeur;
  }
  int64_t SommeSurDomaine(uint64_t semaines) const noexcept;
  // The other's weeks of the domain added to these.
  void AjouterSurDomaine(const TDureesHebdo& autre, uint64_t semaines) noexcept;
  // The value in the weeks of the domain, 0 in the others.
  void InitialiserSurDomaine(int64_t valeur, uint64_t semaines) noexcept;

 private:
  static bool Valide(int semaine) noexcept { return semaine >= 1 && semaine <= 52; }
  std::array<int64_t, 53> valeurs_{};
};

// a x b / c rounded to the nearest (halves away from zero), through a wide
// intermediate; 0 when c is 0.
int64_t MulDivArrondi(int64_t a, int64_t b, int64_t c) noexcept;

// The weeks of a dated period (dates in days, as the base keeps them) that a
// course can count: for a placed course on weekday `jourPlace` (1 Monday ..
// 7), a first week whose start date falls after that weekday, or a last week
// whose end date falls before it, is left out. Weeks run from the base's
// first date, week 1 holding it, and stay within 1..52 (a date of 0 or one
// far past the year reaches no further). `jourPlace` 0: an unplaced course,
// no weekday adjustment. The result is also cut to `semainesCours`.
uint64_t DomainePeriodeDuCours(double debut, double fin, double premiereDate, int32_t jourPlace,
                               uint64_t semainesCours) noexcept;

// The four arrays of one detail line.
struct TDureesLigne {
  TDureesHebdo Ponderation;  // weighted minus real, per week
  TDureesHebdo Enseignee;    // placed, outside public holidays
  TDureesHebdo SurFeries;    // placed, on a public holiday (when counted)
  TDureesHebdo NonPlaces;    // unplaced courses
};

// What the durations of a line depend on.
struct TParametresDurees {
  uint32_t Duree = 0;            // places
  uint32_t PlacesParHeure = 1;   // the grid's places per hour
  bool Place = false;            // placed or imposed on the grid
  uint64_t SemainesFeriees = 0;  // of the line's weeks, those whose course day is a holiday
  bool ComptabiliserFeries = false;
  // Weighted length of one hour in tenths of a second (36000: a factor 1);
  // 0 or negative leaves no weighting difference.
  int32_t ValeurPonderation = 36000;
  bool AvecPonderation = false;  // the subjects and teachers views
  // An unplaced course's minutes within one week.
  std::function<int64_t(int semaine)> MinutesNonPlaceesSemaine;
};

// The line's arrays over its weeks.
TDureesLigne CalculerDureesLigne(const TParametresDurees& p, uint64_t semaines);

// A line is kept when it counts something (or holidays are counted) and it
// has a rubric or lines without one are shown.
bool LigneServiceRetenue(const TDureesLigne& d, uint64_t semaines, bool comptabiliserFeries, bool sansRubriqueAffichee,
                         uint32_t rangRubrique) noexcept;

// The partial-group split of a resource's weeks: one part per distinct set
// of attending groups, with the weeks where exactly that set attends; weeks
// no group attends make the part with the empty set. Parts come in the
// order of their sets (count, then ranks), ranks sorted in each set.
struct TPartieGroupes {
  std::vector<uint32_t> Groupes;
  uint64_t Semaines = 0;
};
struct TGroupePartiel {
  uint32_t Rang = 0;
  uint64_t Semaines = 0;
};
std::vector<TPartieGroupes> DecouperParGroupesPartiels(uint64_t semaines, const std::vector<TGroupePartiel>& groupes);

}  // namespace vt::services
