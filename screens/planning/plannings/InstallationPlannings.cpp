#include "screens/planning/plannings/InstallationPlannings.h"

#include "screens/planning/plannings/DomainesDePresence.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/plannings/PlanningJour.h"
#include "screens/planning/plannings/PlanningRessource.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"

namespace vt {

namespace {
// The list genre current when a display opens decides its messages and mode.
int32_t GenreListeCourant() { return AffichageListeCourant() ? AffichageListeCourant()->GenreListe() : 0; }
}  // namespace

void InstallerEcransPlannings() {
  EnregistrerCadre("TFicheAffichagePlanningHebdomadaire", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichagePlanningHebdomadaire(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicheAffichagePlanningGeneral",
                   [](QWidget* parent, TAffichage&) -> QWidget* { return new TFicheAffichagePlanningGeneral(parent); });
  EnregistrerCadre("TFicheAffichagePlanning", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichagePlanning(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicheAffichagePlanningRessource", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichagePlanningRessource(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicheAffichageDomaineDePresence", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageDomaineDePresence(parent, GenreListeCourant());
  });
  EnregistrerCadre("TFicRechercheSallesLibres", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicRechercheSallesLibres(parent, GenreListeCourant());
  });
}

}  // namespace vt
