#pragma once
// A list frame's selection as records, read from its selected rows and given
// back as rows after the list changed: every resource list, the students'
// list, the reservation requests and the settings' lists keep theirs so.
//
//   return ElementsDesLignesSelectionnees(*liste_, [this](uint32_t l) { return l <= lignes_.size() ? lignes_[l - 1].Eleve : 0; });

#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

class TQLSkinListe;

// What `element` answers for each selected data row (from 1; 0 for none),
// sorted, without duplicates.
std::vector<uint32_t> ElementsDesLignesSelectionnees(const TQLSkinListe& liste,
                                                     const std::function<uint32_t(uint32_t ligne)>& element);
// The data rows `ligne` answers for the elements (0 for none) selected alone,
// brought into view.
void SelectionnerLignesDesElements(TQLSkinListe& liste, const std::vector<uint32_t>& elements,
                                   const std::function<uint32_t(uint32_t element)>& ligne);

}  // namespace vt
