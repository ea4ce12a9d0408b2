#pragma once
// The calendars button of a week-domain object ("..." beside its calendar
// list): it opens the calendars' settings page, then the object counts the
// calendars again and keeps showing the one that was chosen, or none when
// that calendar was deleted meanwhile.

#include <cstdint>
#include <functional>
#include <vector>

namespace vt {

class TQLSkinObjetDomaine;

// Opens the calendars display (the settings screens, above this layer) and
// brings the main window's calendars up to date; filled by the program.
// Empty: the objects' calendars button stays disabled.
std::function<void()>& PortAfficherCalendriers();

// The item to select after the calendars changed: the position of the
// calendar item `item` named before, -1 when it is gone or none was chosen.
int32_t ItemCalendrierApres(const std::vector<uint32_t>& avant, int32_t item, const std::vector<uint32_t>& apres);

// Wires the object's calendars button; while an in-place entry of the
// object is in progress a click does nothing when sansSaisieEnCours.
void BrancherBoutonCalendriers(TQLSkinObjetDomaine& objet, bool sansSaisieEnCours);
void AfficherCalendriers(TQLSkinObjetDomaine& objet);

}  // namespace vt
