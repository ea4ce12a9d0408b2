#include "screens/courses/ressource/InstallationCoursRessource.h"

#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "base/product/SupNetBase.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"

namespace vt {

void InstallerCoursRessource() {
  EnregistrerCadre("TFicheAffichageCoursDeRessource", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheAffichageCoursDeRessource(parent,
                                               AffichageListeCourant() ? AffichageListeCourant()->GenreListe() : 3);
  });
  // The course selection keeps courses out of the extraction while it is open.
  PortAffichagesCours().CoursRessourceOuvert = [] { return TFicheAffichageCoursDeRessource::Instance() != nullptr; };
  // The weekly planning starts from the courses the course list keeps, the
  // general and resource plannings from those it selects.
  TFicheAffichagePlanningHebdomadaire::RechargerCoursConserves() = [] {
    TCadrePlanning::ChargerFicheSurCours(CoursConserves(), nullptr);
  };
  TCadrePlanning::CoursChoisisDansLaListe() = [] { return CoursSelectionnes(); };
  static bool abonne = false;
  if (!abonne) {
    abonne = true;
    // Course numbers name other courses in the next base: the selection
    // and the kept courses go with the base they were made in.
    AbonnerEtapeBase(TypeEtapeBase::ApresViderClient, [](TSupNetBase&) {
      CoursSelectionnes().clear();
      CoursConserves().clear();
    });
  }
}

}  // namespace vt
