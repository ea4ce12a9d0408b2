#pragma once
// The site line of a course block: the course's own site with its coloured
// marker, or, when it has none, the sites of its rooms between "<<" and ">>"
// with their swatches ("Aucun (sites des salles incohérents)" when two rooms'
// sites share a week).

#include <cstdint>

class QPainter;
class QRect;

namespace vt {

// False when the base uses no sites: the block then writes the line as text.
bool DessinerSitesBloc(QPainter& peintre, const QRect& r, uint32_t cours);

}  // namespace vt
