#pragma once
// The checker: a placement of the activities (ours, or the other program's
// output) against the hard time constraints of an instance, judged on its
// own from the instance alone, so that it shares nothing with our placement
// rules. It counts the activities placed and the gaps of students sets and
// teachers. The room an activity must be in is the one its hard constraints
// require (an output that names another is wrong). Plain C++ and pugixml only.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/fet/InstanceFet.h"

namespace vt::fet {

struct TPosition {
  TPosition() = default;
  TPosition(int32_t j, int32_t h, std::string s = {}) : jour(j), heure(h), salle(std::move(s)) {}
  int32_t jour = -1, heure = -1;
  std::string salle;  // the room the output names, when it names one
};
// Activity id -> its starting slot; an activity absent is not placed.
using TPlacement = std::map<int32_t, TPosition>;

// The activities timetable file: <Activities_Timetable><Activity><Id/><Day/>
// <Hour/>... (the other program's own output format; an activity without a
// known day or hour is not placed).
bool LirePlacement(const std::string& chemin, const TInstance& instance, TPlacement& placement, std::string& erreur);
bool EcrirePlacement(const std::string& chemin, const TInstance& instance, const TPlacement& placement,
                     std::string& erreur);

struct TRapport {
  int32_t activites = 0, placees = 0;
  int32_t trousEleves = 0, trousProfesseurs = 0;
  // One line per broken constraint (or per clash), in the instance's words.
  std::vector<std::string> violations;
  // The kinds of hard constraints this checker does not know (not checked).
  std::set<std::string> nonVerifiees;
  bool Valide() const noexcept { return violations.empty(); }
};

TRapport Verifier(const TInstance& instance, const TPlacement& placement);

}  // namespace vt::fet
