#include "screens/courses/creation/InstallationCreation.h"

#include "database/xi/Xi.h"
#include "domain/acces/AccesCours.h"
#include "domain/domaines/CreationCours.h"
#include "domain/fiche/FicheCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/ContexteEdition.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/LiberteSelection.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/protection/AccesCreation.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/planning/occupation/TexteOccupationSalle.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "screens/selection/FicheSelection.h"

namespace vt {

void InstallerEcransCreation() {
  InstallerSuitesCreation();
  // Made from the creation sheet, a course is extracted and its visibility
  // worked out at once, as the other creation routines do: the course list
  // shows it without waiting for the base to be read again.
  InstallerApresCreationCoursDeLaFiche([](uint32_t cours) {
    if (!XiCours || !XiLire(XiCours, cours)) return;
    CocherCoursCourant(true);
    MettreAJourVisibiliteCoursEtFils();
  });
  // A new course that lies in the working weeks joins the course sheet and
  // every display showing courses.
  SuitesCreation().Afficher = [](uint32_t cours) {
    TypeCoursXi c{};
    if (!TCours::Lire(cours, c) || !CoursVisibleSurDomaine(cours, c)) return;
    FicheCours().ChargerCours(cours, false, false);
    TCardinalDynArray tous;
    IndicesVersTableau(FicheCours().Cours, tous);
    ActualiserAffichagesCours(tous, true);
  };
  // A protected copy gets its rights from the protection dialog's rules,
  // which that dialog prepares in its creation mode.
  SuitesCreation().Acces = [](uint32_t cours, bool personnalise) { return CreerAccesCoursCree(cours, personnalise); };
  PortsCreation().AccesPersonnalise = [](QWidget*) { OuvrirAccesCreation(); };
  PortTexteOccupationSalle() = [](uint32_t salle) { return TexteOccupationSalle(salle); };
  InstallerArticlesRessources();
  auto& dialogues = PortsDialogues();
  if (!dialogues.ContexteCreationOuExtraction)
    dialogues.ContexteCreationOuExtraction = [] { return ModeFiche() != TypeModeFiche::Cours; };
  InstallerLiberteSelection();
  TypeEcransFicheCours ecrans = EcransFicheCours();
  if (!ecrans.EcranCreationActif) {
    ecrans.EcranCreationActif = [] { return ModeFiche() == TypeModeFiche::Creation; };
    InstallerEcransFicheCours(std::move(ecrans));
  }
}

}  // namespace vt
