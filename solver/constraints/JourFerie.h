#pragma once
// No course on a public holiday. The holidays of the base are turned once, at
// preparation, into the weeks on which each day of the week is a holiday.

#include <array>
#include <functional>
#include <vector>

#include "foundation/calendar/Dates.h"
#include "solver/engine/Contraintes.h"

namespace vt {

struct TypePlageFeriee {
  TDateTime debut;
  TDateTime fin;
};
// The public holidays of the open base; none while nothing is installed.
using TypePortJoursFeries = std::function<void(std::vector<TypePlageFeriee>& plages)>;
void InstallerPortJoursFeries(TypePortJoursFeries port);
// For each day offset within a week below `jours`, the weeks of the run on
// which that day is a public holiday; false when there is none. `plages`
// holds the ranges read (kept by the caller so that a run reuses it).
bool SemainesFerieesParJour(const TypeDomaineHebdomadaire& run, int32_t jours,
                            std::array<TypeDomaineHebdomadaire, 7>& parDecalage, std::vector<TypePlageFeriee>& plages);

class TContrainteJourFerie : public TContrainteEval {
 public:
  bool Preparer(TContexteEvalCours& contexte) override;
  void Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) override;
  void ValeursSemaines(const TypePointPlace&, TValeurPlace&) override {}
  // The holiday weeks of the day at that offset within a week.
  const TypeDomaineHebdomadaire& Semaines(int32_t decalage) const { return parDecalage_[std::size_t(decalage)]; }

 private:
  std::array<TypeDomaineHebdomadaire, 7> parDecalage_{};
  std::vector<TypePlageFeriee> plages_;
};

}  // namespace vt
