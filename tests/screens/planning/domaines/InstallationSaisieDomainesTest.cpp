// What the program's week editors learn of the course sheet: the bounds of
// the number of sessions come from the sheet's week synthesis (the period
// dialog said "cannot exceed 0" while they were never given).

#include <gtest/gtest.h>

#include "domain/fiche/FicheCours.h"
#include "screens/planning/domaines/InstallationSaisieDomaines.h"
#include "screens/planning/domaines/SaisieDomaines.h"

namespace vt {
namespace {

TEST(InstallationSaisieDomaines, LesBornesDesSeancesSontCellesDeLaFiche) {
  const TypePortSaisieDomaines avant = PortSaisieDomaines();
  InstallerSaisieDomaines(nullptr, nullptr);
  TypeSyntheseSemainesCours& synthese = FicheCours().Synthese;
  const TypeSyntheseSemainesCours gardee = synthese;
  // No mobile course: no bounds.
  synthese.NombreMobilesPourBornes = 0;
  synthese.NombreSemainesMin = 3;
  synthese.NombreSemainesMax = 12;
  TypeSemainesFicheSaisie s = PortSaisieDomaines().SemainesFiche();
  EXPECT_EQ(s.minimumSeances, 0);
  EXPECT_EQ(s.maximumSeances, 0);
  synthese.NombreMobilesPourBornes = 1;
  s = PortSaisieDomaines().SemainesFiche();
  EXPECT_EQ(s.minimumSeances, 3);
  EXPECT_EQ(s.maximumSeances, 12);
  synthese = gardee;
  PortSaisieDomaines() = avant;
}

}  // namespace
}  // namespace vt
