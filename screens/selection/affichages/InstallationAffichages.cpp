#include "screens/selection/affichages/InstallationAffichages.h"

#include "screens/selection/affichages/AffichageParties.h"

namespace vt {

void InstallerAffichagesSelection() { InstallerAffichageParties(); }

}  // namespace vt
