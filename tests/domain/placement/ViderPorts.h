#pragma once
// Empties again every port that InstallerPortsPlacement fills, so that one
// test's tables do not answer for the next.

#include "data/fiche/SyntheseSemaines.h"
#include "domain/occupation/Occupation.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/Placement.h"
#include "domain/semaines/ModificationDomaines.h"

namespace vt::essai {

inline void ViderPortsPlacement() {
  InstallerPortPlacement({});
  InstallerPortSyntheseSemaines({});
  InstallerPortModificationDomaines({});
  InstallerPortDiagnostics({});
  InstallerPortRelationsCoursIncoherentes({});
  InstallerPortImpactModification({});
  PortOccupation().CalculerOccupationRessource = nullptr;
}

}  // namespace vt::essai
