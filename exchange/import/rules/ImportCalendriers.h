#pragma once
// The calendars' lines of the manual import: one line per period, the
// lines of one calendar one after the other. The first line of a calendar
// fills its first period, each next line the next one; a missing calendar
// is created, a period renamed or given other weeks.
//
//   LierImportCalendriers(execution, lecteur);   // the run's start, lines and end of line

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

VT_TEXTE(EcrImportErreurLigneIgnoreeLibellePeriodeVide, "Le libellé de la période est vide")

// The line importer: the values of the line are the calendar columns'
// (LigneCalendrierImport), the previous line's calendar is kept here.
class TImportCalendrier {
 public:
  explicit TImportCalendrier(std::string separateur) : separateur_(std::move(separateur)) {}
  // The run's start (`premier`: no previous calendar) or a line's: the
  // line's values emptied.
  void Reinitialiser(const std::string& separateur, bool premier);
  // Whether the line names another calendar than the previous line.
  bool NouveauCalendrier() const;
  // The line into period `periode` (0 to 4) of its calendar, created when
  // missing. A period named for the first time adds 1 to `crees`, one
  // renamed or given other weeks to `modifies`; one already so counts
  // nothing. False when the calendar cannot be made or saved, the period
  // does not exist or the weeks do not read.
  bool ImporterLigne(int32_t periode, int32_t& crees, int32_t& modifies);

 private:
  std::string separateur_, precedent_;
};

// Binds the kind's handling to the reader of the run: the importer made at
// the run's start, each line's period index, the line's end.
void LierImportCalendriers(TExecutionImport& execution, TKvdFichierImport& lecteur);

std::vector<int32_t> NombresRapportCalendriers(const TCompteursImport& c);

}  // namespace vt
