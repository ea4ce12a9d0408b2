#pragma once
// The choice of sub-families that the extraction and selection screens
// share: in the skinned tree, a folder per family with a check box per
// sub-family, valued by its number. The screens read their families from
// different places, so each hands its families over one at a time.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class QTreeWidgetItem;

namespace vt {

class TQLSkinTreeControl;

// Reducible nodes and a horizontal bar for the long names.
void PreparerArbreRubriques(TQLSkinTreeControl& arbre);
// A family's folder and its sub-families, ticked as `cochee` says (none
// without it), expanded. The screens that leave out a family without
// sub-families do so before.
QTreeWidgetItem* AjouterFamilleRubriques(TQLSkinTreeControl& arbre, const std::string& nom,
                                         const std::vector<std::pair<uint32_t, std::string>>& sousFamilles,
                                         const std::function<bool(uint32_t)>& cochee = {});
// The ticked sub-families, in the tree's order.
std::vector<uint32_t> RubriquesCochees(const TQLSkinTreeControl& arbre);

}  // namespace vt
