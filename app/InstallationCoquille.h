#pragma once
// What the layers below ask of the program itself, answered from the data
// that has landed: the main base marked modified, version texts and the
// message window of the base, the base and user settings the column
// catalogue and the selection dialog read, the chooser rows of periods,
// sites, statuses and lengths, and the user's calendar. Run at the end of
// the start registration, after every layer has installed its own answers:
// only members still empty are filled.

#include <functional>

namespace vt {

class TSupNetBase;

void InstallerCrochetsCoquille();

// What the working state prepared after a base was read asks of the
// resource screens.
struct TPortsEtatTravail {
  // The service figures of every teacher made consistent with their parts
  // when the base is an apprenticeship centre's.
  std::function<void(TSupNetBase&)> ServicesEnseignantsCFA;
};
TPortsEtatTravail& PortsEtatTravail();

}  // namespace vt
