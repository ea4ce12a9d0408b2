/*
 * Adapts weekday numbers and argument order to TMethodesDomaineDates and replaces the caller's
 * texte with the result.
 */
#include "foundation/calendar/TextesSemainesJours.h"

#include "foundation/calendar/DomaineDates.h"

namespace vt {

// Friday (jour 5) of a set starting in week 3 is 14 + 4 = 18 days after reference.
void TMethodesDomaineVT::LibelleDateDomaine(const TypeDomaineHebdomadaire& domaine, int32_t jour, std::string& texte,
                                            const std::string& format, TDateTime reference) {
  texte = TMethodesDomaineDates::TexteJour(reference, domaine, jour - 1, format);
}

// Gaps are not shown: weeks 2, 3 and 9 read as one period from week 2 to week 9.
void TMethodesDomaineVT::LibelleDomaineDates(const TypeDomaineHebdomadaire& domaine, int32_t premier,
                                             std::string& texte, const std::string& format, int32_t dernier,
                                             TDateTime reference) {
  texte = TMethodesDomaineDates::TextePlage(reference, domaine, premier - 1, format, dernier - 1);
}

// Here weeks 2, 3 and 9 give two periods, weeks 2 to 3 and week 9, each with its own keyword
// wording.
void TMethodesDomaineVT::LibelleDomaineDatesTiret(const TypeDomaineHebdomadaire& domaine, int32_t premier,
                                                  std::string& texte, const std::string& format, int32_t dernier,
                                                  TDateTime reference) {
  // The run-by-run text has no runs to write for an empty set: it reads "?"
  // as the two other texts do.
  texte = domaine.EstVide()
              ? std::string("?")
              : TMethodesDomaineDates::TexteDomaineDates(reference, domaine, premier - 1, "-", format, dernier - 1);
}

}  // namespace vt
