#pragma once
// The best place of one course: the solver evaluates the course at every
// place of the grid (filling the place values and diagnostics that the grid
// shows) and searches the place that holds the most of the weeks required.
// The solver is reached through a port; the course table through the
// placement port.

#include <cstdint>
#include <functional>
#include <vector>

#include "domain/placement/Diagnostics.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

struct TypeMeilleurePlace {
  uint32_t cours = 0;
  // The number of places of the grid when none was found.
  uint32_t place = 0;
  TypeDomaineHebdomadaire semaines;
  bool toutesSemainesTrouvees = false;
  bool trouve = false;
  bool meilleureQueMaintenant = false;
  // A father with no week left to place.
  bool rienAPlacer = false;
};

struct TypeRechercheMeilleurePlace {
  uint32_t cours = 0;
  TypeDomaineHebdomadaire semaines;
  uint32_t semainesRequises = 0;
  // Per place, the weeks that cannot and can take the course; the search may
  // narrow them.
  std::vector<TypeDomaineHebdomadaire> impossibles;
  std::vector<TypeDomaineHebdomadaire> possibles;
  std::vector<uint32_t> placesOccupees;
  bool semainesImposees = false;
};

struct TypePortEvaluateur {
  // Fills the place values and the diagnostics (either may be absent) of the
  // course over the weeks.
  std::function<void(uint32_t cours, const TypeDomaineHebdomadaire& semaines, int32_t options,
                     bool joursFeriesAutorises, TValPlaces* valeurs, TDiagnostics* diagnostics)>
      RemplirValeursEtDiagnostics;
  // Whether a place was found; its place and weeks.
  std::function<bool(TypeRechercheMeilleurePlace& recherche, uint32_t& place, TypeDomaineHebdomadaire& semaines)>
      Chercher;
};
void InstallerPortEvaluateur(TypePortEvaluateur port);
const TypePortEvaluateur& PortEvaluateur();

// Locked states: bit n for state n.
void MeilleurePlace(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TValPlaces* valeurs,
                    TypeMeilleurePlace& resultat, int32_t options, uint8_t etatsVerrouilles,
                    bool joursFeriesAutorises, bool semainesImposees, bool recherche, TDiagnostics* diagnostics);
void MeilleurePlaceCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TValPlaces* valeurs,
                         TypeMeilleurePlace& resultat, int32_t options, uint8_t etatsVerrouilles,
                         bool joursFeriesAutorises);
bool MeilleurePlaceSatisfaisante(const TypeMeilleurePlace& resultat, const TypeDomaineHebdomadaire& semaines,
                                 bool strict);

}  // namespace vt
