// What the program's week editors learn of the course sheet: the bounds of
// the number of sessions come from the sheet's week synthesis (the period
// dialog said "cannot exceed 0" while they were never given).

#include <gtest/gtest.h>

#include "base/parametres/ParametresUtilisateur.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/Patience.h"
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

// New working weeks: the courses' displays follow them under the wait
// window, and the weeks are the user's before they do.
TEST(InstallationSaisieDomaines, NewWorkingWeeksAreTakenUnderTheWaitWindow) {
  const TypePortSaisieDomaines avant = PortSaisieDomaines();
  const TypeDomaineHebdomadaire semainesAvant = ParametresUtilisateur().SemainesSelectionnees();
  std::vector<std::string> attentes;
  static uint64_t vues = 0;
  InstallerSaisieDomaines(nullptr, nullptr, [] { vues = ParametresUtilisateur().SemainesSelectionnees().Semaines(); });
  TCrochetsPatience crochets;
  crochets.Patienter = [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    routine();
  };
  const TCrochetsPatience crochetsAvant = InstallerCrochetsPatience(crochets);
  const TypeDomaineHebdomadaire nouvelles = TypeDomaineHebdomadaire::DepuisEntier64(0b1110);
  PortSaisieDomaines().ModifierSemainesTravail(nouvelles);
  InstallerCrochetsPatience(crochetsAvant);
  EXPECT_EQ(attentes, (std::vector<std::string>{SaisieDomainesTraitementEnCours.Texte()}));
  EXPECT_EQ(vues, nouvelles.Semaines());
  ParametresUtilisateur().DefinirSemainesSelectionnees(semainesAvant);
  PortSaisieDomaines() = avant;
}

}  // namespace
}  // namespace vt
