#pragma once
// The hours of courses per subject and per teaching week for the chosen
// diplomas, without widgets: the minutes each course spreads on its weeks
// (as the occupation's spreading gives them: so many on each week, one more
// on each of the remainder weeks) summed per subject, per week and in all,
// and the month bands above the week columns.

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt::volumes {

using TMinutesSemaines = std::array<int64_t, 53>;  // by week number, 0 unused

struct TValeursMatiere {
  uint32_t matiere = 0;
  int64_t total = 0;
  TMinutesSemaines valeurs{};
};

class TVolumesMatieres {
 public:
  // A subject of the diplomas, in the order the subjects are walked.
  void Declarer(uint32_t matiere);
  // A course of the subject: `minutes` on each week of `semaines`, one more
  // on each of `enPlus` (weeks as bits, week n bit n).
  void Ajouter(uint32_t matiere, uint64_t semaines, uint64_t enPlus, int64_t minutes);
  // The subjects that got no minute leave the table.
  void RetirerVides();

  const std::vector<TValeursMatiere>& Valeurs() const { return valeurs_; }
  const TValeursMatiere* Chercher(uint32_t matiere) const;
  // Summed over the subjects when first asked after an addition: a course
  // adds to its subject's weeks only.
  const TMinutesSemaines& TotauxSemaines() const;
  int64_t Total() const { return total_; }

 private:
  TValeursMatiere& Valeurs(uint32_t matiere);
  std::vector<TValeursMatiere> valeurs_;
  std::vector<int32_t> index_;  // subject number -> place in valeurs_ + 1, grown on demand
  mutable TMinutesSemaines totaux_{};
  mutable bool totauxAJour_ = true;
  int64_t total_ = 0;
};

// A band of one month over the week columns of a page, its ends in sixths of
// a column from the left of the first column (a week cell in six day parts).
struct TBandeMois {
  int32_t annee = 0, mois = 0;
  int32_t debut = 0, fin = 0;
  friend bool operator==(const TBandeMois&, const TBandeMois&) = default;
};
// The first days of the page's week columns, in order.
std::vector<TBandeMois> BandesMois(const std::vector<TDateTime>& debutsSemaines);

}  // namespace vt::volumes
