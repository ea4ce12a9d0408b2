#pragma once
// The texts of a services line's cells: which figure a column shows and
// when it shows one, and the text that stands for a missing resource. The
// display, the prints and the export read the lines only through these, each
// with its own duration formatter (the display and the prints group hours,
// the export writes "h:mm" or decimal hours).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "screens/curriculum/rules/LignesServices.h"

namespace vt::services {

using TFormatDuree = std::function<std::string(int64_t secondes)>;

// The text of a line without a resource in grouping column k (1..4): none,
// "without teacher", "without diploma" or "without room".
enum TSansRessource : uint8_t { SR_Rien = 0, SR_SansEnseignant, SR_SansDiplome, SR_SansSalle };
TSansRessource SansRessource(const TVueServices& vue, int k);

// The figures of the duration columns; nullopt when the column stays empty.
enum TFigureService : uint8_t {
  FS_Placee,       // taught + on holidays, > 0
  FS_HorsFeries,   // taught, > 0
  FS_SurFeries,    // on holidays, > 0
  FS_NonPlacee,    // unplaced, > 0
  FS_Ponderee,     // weighting difference, != 0
  FS_Totale,       // all four, > 0
  FS_Apport,       // statutory service, != 0, on a line without resource or without subject
  FS_EcartApport,  // all four less the service, != 0, on a line without course nor subject
};
std::optional<int64_t> FigureService(const TLigneService& l, TFigureService figure);
// The export's gap: the service prorated by the weeks of the selection over
// 52 (single precision, as the stored figures were made), the holidays left
// out, rounded to the nearest (halves to even); nullopt when nothing is left.
std::optional<int64_t> EcartApportProrata(const TLigneService& l, int32_t semainesSelection);

// A statutory service's text: a one-digit hour count gets a space before it,
// so that the column's hours line up.
std::string TexteApport(int64_t secondes, const TFormatDuree& format);

// The value of a rubric cell by its name (exact), when it is above 0.
std::optional<int64_t> CelluleRubrique(const std::vector<TCelluleRubrique>& cellules, const std::string& nom);

// The teachers view's grand totals, by the totals list's rows.
enum TTotalGeneral : uint8_t { TG_Placee, TG_SurFeries, TG_NonPlacee, TG_Ponderation, TG_Total, TG_Apport, TG_Ecart };
std::optional<int64_t> TotalGeneral(const TTotauxGeneraux& t, TTotalGeneral total, bool comptabiliserFeries);

}  // namespace vt::services
