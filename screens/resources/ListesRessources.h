#pragma once
// What the resource list frames share: the text shown beside rows being
// dragged, and the deletion of the current list's retained selection (rows
// dragged out of the list).

#include <cstdint>
#include <string>

class QPainter;
class QRect;

namespace vt {

// The first selected row's resource as the list names it (a group without
// the brackets of a diploma's mark); empty without a selection.
std::string TexteInfoFantomeListeRessources(uint8_t genreListe);

// The subjects cell of the teacher list: the teacher's subjects in their
// label order, by the user's list format of subjects (colour patches as it
// asks), separated by ", ", as many as the cell holds.
void DessinerMatieresEnseignant(uint32_t enseignant, QPainter& p, const QRect& rect);

// The retained selection of the current list deleted, after its checks.
bool SupprimerSelectionRetenue();

}  // namespace vt
