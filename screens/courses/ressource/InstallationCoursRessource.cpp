#include "screens/courses/ressource/InstallationCoursRessource.h"

#include "screens/courses/ressource/AffichageCoursRessource.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "domain/acces/AccesCours.h"
#include "domain/fiche/FicheCours.h"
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
  // The weekly planning starts from the courses the course list keeps.
  TFicheAffichagePlanningHebdomadaire::RechargerCoursConserves() = [] {
    TypeFicheCours& fiche = FicheCours();
    fiche.Initialiser(ParametresUtilisateur().SemainesSelectionnees());
    for (uint32_t c : CoursConserves())
      if (TCours::Existe(c)) fiche.AjouterCours(c, false, false, DomainePlein, false);
    fiche.CalculerDomaines();
    fiche.CalculerOccupations();
  };
}

}  // namespace vt
