#pragma once
// The site line of a room row's name hint on the course sheet: when sites
// are in use and some course of the sheet has no site of its own, the
// course goes where its rooms are, so the planner is told each room's site.

#include <cstdint>
#include <string>

namespace vt {

class TypeFicheCours;
struct TRubrique;

// Some course of the sheet has no site of its own.
bool FicheAvecCoursSansSite(const TypeFicheCours& fiche);
// The hint with "Site : <name>" on a line of its own for a room row, when
// sites are in use and a course has none.
std::string HintAvecSiteSalle(std::string hint, uint8_t categorie, bool avecSites, bool coursSansSite,
                              const std::string& nomSite);
// The same read from the base for a row of the sheet.
std::string HintAvecSiteSalle(std::string hint, const TRubrique& rubrique, const TypeFicheCours& fiche);

}  // namespace vt
