#pragma once
// The resources free at each place of the grid, found by simulation: a local
// course holding every candidate resource is evaluated over the whole grid
// under the occupation and unavailability kinds, inside a transaction that
// is always rolled back, and each blocked week is charged to the resource
// that blocks it. A room of a room group is also charged where its group is
// saturated.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "foundation/values/Liste.h"
#include "solver/engine/ParPlace.h"

namespace vt {

namespace recherche {
VT_TEXTE(SupRechercheRessourceErreurCoursLocal, "Erreur création cours local")
}  // namespace recherche

// The local course of a simulation could not be made.
class EErreurDansSimulationLocale : public std::runtime_error {
 public:
  EErreurDansSimulationLocale() : std::runtime_error(recherche::SupRechercheRessourceErreurCoursLocal.Texte()) {}
};

// One entry per place of the grid: the free resources there.
using TypeListeParPlace = std::vector<TCardinalDynArray>;

// For every place of the grid in place order, the candidates, in their given
// order, that nothing blocks there on the week for a course of that
// duration starting there; no entry at all for a duration of 0. A place
// where such a course cannot start (past the end of the day) lists none.
void RessourcesLibresParPlace(const std::vector<uint32_t>& ressources, uint32_t duree, TypeListeParPlace& liste,
                              int32_t semaine);

// The weeks blocked per place and resource over the grid, for the
// candidates and a course of that duration; with a course given and the
// sites managed, also the weeks on which the candidate's site would break
// the course's travel rules (SimulerSites). The base is left as it was.
void SimulerRessources(const std::vector<uint32_t>& ressources, uint32_t duree, TDomaineParIdParPlace& table,
                       const TypeDomaineHebdomadaire& semaines, uint32_t cours = 0);
// For each place and each candidate with a site and weeks still free there,
// the course (taken off the grid) is given the candidate on those weeks and
// judged there under superposition and the travel, pause and change kinds;
// the weeks of its site symptoms are charged to the candidate. Each trial is
// rolled back; a candidate the course cannot take is not charged.
void SimulerSites(const std::vector<uint32_t>& ressources, const TypeDomaineHebdomadaire& semaines,
                  TDomaineParIdParPlace& table, uint32_t cours);

}  // namespace vt
