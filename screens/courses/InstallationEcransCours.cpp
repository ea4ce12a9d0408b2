#include "screens/courses/InstallationEcransCours.h"

#include <QApplication>

#include "base/verification/VerificationBase.h"
#include "domain/fiche/FicheCours.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/colonnes/InstallationColonnesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/commandes/CoursNonPlacesALaPlace.h"
#include "screens/courses/creation/InstallationCreation.h"
#include "screens/courses/extraction/InstallationExtraction.h"
#include "screens/courses/extractionressources/InstallationExtractionRessources.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/fiche/InstallationFicheCours.h"
#include "screens/courses/liste/ListeCours.h"
#include "screens/courses/occurrences/FenetreDetailPlaceCours.h"
#include "screens/courses/protection/InstallationProtection.h"
#include "screens/courses/ressource/InstallationCoursRessource.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/typologies/InstallationTypologies.h"
#include "screens/planning/affichage/InstallationAffichage.h"
#include "screens/planning/calendriers/InstallationCalendriers.h"
#include "screens/planning/domaines/InstallationSaisieDomaines.h"
#include "screens/planning/occupation/InstallationOccupation.h"
#include "screens/planning/panneau/InstallationPanneau.h"
#include "screens/planning/plannings/InstallationPlannings.h"
#include "screens/planning/rules/VisibiliteDroitsCours.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "ui/grid/ports/PortsGrilleCours.h"

namespace vt {

void InstallerEcransCours() {
  InstallerVisibiliteCours();
  InstallerSaisieDomaines(&ConclureModificationCours, &SelectionnerCoursFicheTableau);
  InstallerPanneauDisponibilites();
  InstallerTypologies();
  InstallerProtection();
  InstallerEcranZoom();
  InstallerListeCours();
  InstallerActionsCours();
  InstallerEcransOccupation();
  InstallerEcransOccurrences();
  InstallerEcransCreation();
  InstallerEcransCalendriers();
  InstallerEcransPlannings();
  InstallerColonnesCours();
  InstallerExtractionCours();
  InstallerCommandesCours();
  InstallerCoursNonPlacesDesGrilles();
  InstallerAffichagePlanning();
  InstallerExtractionRessources();
  InstallerFicheCours();
  InstallerCoursRessource();

  TypePortAffichagesCours& affichages = PortAffichagesCours();
  affichages.ActualiserFicheCours = [] { ActualiserFicheCours(); };
  affichages.MasquerFicheCours = [] { MasquerFicheCours(); };
  affichages.FenetreFicheExiste = [] { return TFicheCours::Instance(false) != nullptr; };
  affichages.Informer = [](const std::string& texte, const std::string& titre) {
    AfficherBoiteDeDialogue(true, texte, titre, false, 0, 0, 0, nullptr, BD_OK, 3);
  };

  TypeEcransFicheCours ecrans = EcransFicheCours();
  ecrans.AfficherFicheCours = [] { AfficherFicheCours(true); };
  ecrans.ActualiserAffichagesCoursEnsemble = [](const TCardinalDynArray& cours) {
    ActualiserAffichagesCours(cours, true);
  };
  InstallerEcransFicheCours(std::move(ecrans));

  TypePortsGrilleCours grilles = PortsGrilleCours();
  grilles.AfficherFicheCours = [] { AfficherFicheCours(true); };
  grilles.PlacerFicheCours = [](const QRect& ecran) { AfficherFicheCoursHorsZone(true, ecran); };
  grilles.FicheCoursBlocDeplacement = SuivreBlocDeplacement;
  InstallerPortsGrilleCours(std::move(grilles));

  TPortFicheVerification verification;
  verification.CoursDeLaFiche = [] {
    TCardinalDynArray cours;
    IndicesVersTableau(FicheCours().Cours, cours);
    return std::vector<uint32_t>(cours.begin(), cours.end());
  };
  verification.ActualiserAffichagesCours = [](const std::vector<uint32_t>& cours) {
    ActualiserAffichagesCours(TCardinalDynArray(cours.begin(), cours.end()), true);
  };
  InstallerPortFicheVerification(std::move(verification));
}

}  // namespace vt
