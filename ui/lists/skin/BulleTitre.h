#pragma once
// The hint of a column title of a list with declared columns: the list's own
// cell hints leave its title rows alone, so a screen whose titles carry a
// hint of their own hands its viewport's ToolTip events here.

#include <QString>
#include <functional>
#include <string>

class QHelpEvent;

namespace vt {

class TKvdStringList;

// Over the title rows: shows the hint `bulle` gives for the column's
// identifier (hides any when it gives none) and answers true, the event
// being dealt with; elsewhere answers false and shows nothing.
bool MontrerBulleTitre(TKvdStringList* liste, const QHelpEvent* aide,
                       const std::function<QString(const std::string& identifiant)>& bulle);

}  // namespace vt
