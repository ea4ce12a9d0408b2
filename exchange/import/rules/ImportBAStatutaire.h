#pragma once
// The teachers' statutory base in the manual import: each line names an
// existing teacher by name and first name and gives the figures of its
// statutory record (civility, status, yearly and monthly service, months
// worked, T1, T3, the T1 maxima). Teachers are never created here.
//
//   LierImportBAStatutaire(execution, lecteur);

#include <cstdint>
#include <vector>

#include "exchange/import/rules/LignesImport.h"
#include "foundation/text/Textes.h"

namespace vt {

// The line importer; the line's values are the kind's columns'
// (LigneBAStatutaireImport).
class TImportBAStatutaire {
 public:
  // Every value back to "not given".
  void Reinitialiser();
  // The line applied to its teacher: false when no teacher has the name and
  // first name, or a change was refused; `modifies` grows by one when the
  // teacher's record changed.
  bool Importer(int32_t& modifies);
};

void LierImportBAStatutaire(TExecutionImport& execution, TKvdFichierImport& lecteur);

std::vector<int32_t> NombresRapportBAStatutaire(const TCompteursImport& c);

}  // namespace vt
