#pragma once
// What the resource list frames share: the text shown beside rows being
// dragged, and the deletion of the current list's retained selection (rows
// dragged out of the list).

#include <cstdint>
#include <string>

class QColor;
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

// The owner cell of a room: a red dot when its access is restricted and
// closed to the user, green when restricted but open, then its owner's name,
// starting at the same place with or without a dot. In the free-room search
// list (fondRecherche given) the cell is filled with that list's background,
// the text written black without a margin.
void DessinerProprietaireSalleRecherche(uint32_t salle, QPainter& p, const QRect& rect,
                                        const QColor* fondRecherche = nullptr);

// The retained selection of the current list deleted, after its checks.
bool SupprimerSelectionRetenue();

}  // namespace vt
