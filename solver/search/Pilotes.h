#pragma once
// The drivers of the place search: place-and-arrange of one course chosen on
// the grid (the search at a rising depth inside one transaction) and the
// resolution of failed courses pass after pass, each pass allowing one more
// level of deposing. Progress is counted in volume: a course's duration in
// places times the number of weeks it still has to be placed on.

#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "foundation/values/Liste.h"
#include "solver/search/AnalyseEchec.h"
#include "solver/search/InterfacesCalculateur.h"
#include "solver/search/MondeRecherche.h"
#include "solver/search/RecherchePlace.h"

namespace vt {

namespace recherche {
VT_TEXTE(SupConst1er_niveau_de_recherche4, "1er niveau de recherche")
VT_TEXTE(SupOptimEmeNiveauDeRecherche, "ème niveau de recherche")
// The two failure reasons that the analysis alone gives.
VT_TEXTE(SupOptimRaisonDebordementMMJ, "Le maximum d'heures par jour de la matière est atteint")
VT_TEXTE(SupOptimRaisonTropDeCoursMemeMatiere, "Aucun jour ne reste libre pour la matière")
}  // namespace recherche

// The text of a failure reason that the analysis writes; empty for the
// reasons whose texts the course screens give.
std::string TexteRaisonEchecAnalyse(TypeRaisonEchec raison);

// The text shown for a depth of place-and-arrange (1 to 10).
std::string TexteNiveauRecherche(int32_t niveau);

// Place-and-arrange of one course at the place chosen on the grid. The course
// number given back is the course searched on success; on failure the one
// given, or its father (or itself) when it no longer exists. A failed run
// keeps nothing.
bool RechercherSolutionCours(IMondeRecherche& monde, IProgressionOptimiseur* progression, uint32_t& cours,
                             uint32_t place, const TypeDomaineHebdomadaire& semaines);

// The deepest level the resolution of failures allows, its last pass's:
// the tenth level of place-and-arrange.
inline constexpr int32_t NiveauMaximumResolution = 11;

// The resolution of failures, with the application's consent; 0 for every
// failed course, 0 passes for as many as its levels allow. The course list's selection is
// emptied once the calculation bracket is open. A caller that has just
// evaluated the failed course gives its evaluation for the first search.
bool ResoudreEchecs(IMondeRecherche& monde, IProgressionSolutionneur* progression,
                    const TypeDomaineHebdomadaire& semaines, uint32_t cours, uint32_t maximumPasses,
                    TEvaluationDonnee donnee = {});
// True when no volume remains to be placed and none was found without solution.
bool PlacerCoursParPasses(IMondeRecherche& monde, IProgressionSolutionneur* progression,
                          const TypeDomaineHebdomadaire& semaines, uint32_t cours, TEnsembleCardinal& deplaces,
                          uint32_t maximumPasses, TEvaluationDonnee donnee = {});

// Failed courses that are not fathers, extracted and kept by the working
// filter, whose potential weeks meet the weeks, by course number.
std::vector<uint32_t> CoursEnEchec(IMondeRecherche& monde, const TypeDomaineHebdomadaire& semaines);
int64_t VolumeCours(IMondeRecherche& monde, const std::vector<uint32_t>& cours,
                    const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes);
// Of the course's father's sons (a father's own sons), else of the course.
int64_t VolumeFamille(IMondeRecherche& monde, uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                      bool fractionnerFixes);
int64_t VolumeEchecs(IMondeRecherche& monde, const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes);
void ReinitialiserRaisonsEchec(IMondeRecherche& monde, const std::vector<uint32_t>& cours,
                               const TypeDomaineHebdomadaire& semaines);
void ReinitialiserEchecs(IMondeRecherche& monde, const TypeDomaineHebdomadaire& semaines);
// The courses of the next pass: fathers stand for their sons; those with
// volume left and no reason yet.
bool CoursDeLaPasse(IMondeRecherche& monde, const TEnsembleCardinal& candidats, TEnsembleCardinal& passe,
                    const TypeDomaineHebdomadaire& semaines, bool fractionnerFixes);

}  // namespace vt
