/*
 * Saves and restores the cursors of the open tables in nested pairs. A save lists the handles open
 * at that moment, pushes each one's cursor and puts the list on a shared stack. A restore takes
 * the latest list back, so the calls must match like brackets.
 */
#include "data/commun/PointeursTables.h"

#include <algorithm>
#include <vector>

#include "data/eleves/SupRelationRessourceEleve.h"
#include "data/visibilite/SupPreferenceVisibilite.h"
#include "data/visibilite/SupVisibiliteMatiere.h"
#include "data/visibilite/SupVisibiliteRessource.h"
#include "database/bases/NetBase.h"
#include "database/bases/NetBaseApplication.h"
#include "database/stores/NetXi.h"
#include "database/xi/Xi.h"

namespace vt {

namespace {

// One list per save still waiting for its restore, the latest at the back.
std::vector<std::vector<void*>>& PilePointeurs() {
  static std::vector<std::vector<void*>> pile;
  return pile;
}

std::vector<void*> HandlesBase() {
  std::vector<void*> handles;
  if (TNetBase* base = NetBaseApplication(0))
    for (int32_t i = 0; i < base->NombreTables(); ++i)
      if (void* xi = base->Table(i) ? base->Table(i)->Xi() : nullptr) handles.push_back(xi);
  for (void* xi : {XiPreferenceVisibilite, XiVisibiliteMatiere, XiVisibiliteRessource, XiVisibiliteEleve})
    if (xi) handles.push_back(xi);
  return handles;
}

}  // namespace

void SauverPointeursTables() {
  std::vector<void*> handles = HandlesBase();
  for (void* xi : handles) XiEmpiler(xi);
  PilePointeurs().push_back(std::move(handles));
}

void RestaurerPointeursTables() {
  auto& pile = PilePointeurs();
  // A restore without a save before it does nothing.
  if (pile.empty()) return;
  const std::vector<void*> handles = std::move(pile.back());
  pile.pop_back();
  // A table closed since the save has no cursor left to restore.
  const std::vector<void*> presents = HandlesBase();
  // A saved handle is only compared by address until it is found among the open ones, so a closed
  // table is never touched.
  for (auto it = handles.rbegin(); it != handles.rend(); ++it)
    if (std::find(presents.begin(), presents.end(), *it) != presents.end()) XiDepiler(*it);
}

}  // namespace vt
