/*
 * Gathers into one collection, under a text name, the hooks that the lists, the week grid and the
 * screens expose. Ports held as tables, and a few single hooks, are handed by const reference to
 * ListerCrochets, so this code does not change them. Three screen hooks have no accessor here and
 * can only be seen by swapping their handler out and back in through their installer. All three
 * routes write to the collection the caller passes.
 */
#include "tests/app/TablesCrochets.h"

#include "foundation/services/CrochetsEcrans.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/AccordSelections.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"
#include "screens/selection/ChoixFamille.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/ListeSelection.h"
#include "screens/selection/Selecteurs.h"
#include "screens/selection/ChoixProprietaire.h"
#include "screens/selection/rules/DiplomesEtParties.h"
#include "screens/selection/rules/LignesDeLaFiche.h"
#include "screens/selection/rules/RemplissageSelection.h"
#include "ui/grid/ports/PortsGrilleCours.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/columns/IndexElements.h"
#include "ui/lists/columns/TriCours.h"
#include "ui/lists/columns/TriRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/toolkit/skin/SkinBouton.h"
#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt::essai {

// Adds to the caller's collection without clearing it first. The three hooks at the end are judged
// as they stand at the moment of the call, so a handler installed afterwards does not show until
// the next call.
void LireCrochetsDesEcrans(TCrochetsLus& crochets) {
  // Captures the collection by reference so that each table lands in the same one; the generic
  // parameter lets one lambda take tables of unrelated types without copying them.
  auto lister = [&](const char* nom, const auto& table) { ListerCrochets(crochets, nom, table); };
// The key is the type's spelling, not the accessor's: VT_TABLE(TChoixMatiere, PortChoixMatiere())
// lists under "TChoixMatiere". Renaming a type here therefore changes its key. The cast makes the
// compiler refuse an accessor whose result does not convert to the type named.
#define VT_TABLE(Type, acces) lister(#Type, static_cast<const Type&>(acces))
  // The ports of the lists, the week grid and the screens, which the screens
  // above them fill.
  VT_TABLE(TPortsCatalogueColonnes, PortsCatalogueColonnes());
  VT_TABLE(TPortsColonnesProduit, PortsColonnesProduit());
  VT_TABLE(TPortsEditeurColonnes, PortsEditeurColonnes());
  VT_TABLE(TPortsIndexElements, PortsIndexElements());
  VT_TABLE(TPortsTriCours, PortsTriCours());
  VT_TABLE(TPortsTriEleves, PortsTriEleves());
  VT_TABLE(TPortsTriRessources, PortsTriRessources());
  VT_TABLE(TPortSuppressionListes, PortSuppressionListes());
  VT_TABLE(TypePortsGrilleCours, PortsGrilleCours());
  VT_TABLE(TPortsDialogues, PortsDialogues());
  VT_TABLE(TPortsSelection, PortsSelection());
  VT_TABLE(TPortsSelecteurs, PortsSelecteurs());
  VT_TABLE(TPortsSelectionEleves, PortsSelectionEleves());
  VT_TABLE(TPortsChoixFamille, PortsChoixFamille());
  VT_TABLE(TypePortAffichagesCours, PortAffichagesCours());
  VT_TABLE(TypePortSelecteurCalendrier, PortSelecteurCalendrier());
  VT_TABLE(TypePortSaisieDomaines, PortSaisieDomaines());
  VT_TABLE(TypePortLegendeFicheCours, PortLegendeFicheCours());
  VT_TABLE(TypePortAccordSelections, PortAccordSelections());
  VT_TABLE(TypePortPanneauDisponibilites, PortPanneauDisponibilites());
  VT_TABLE(TypePortProtection, PortProtection());
  VT_TABLE(TypePortTypologies, PortTypologies());
  VT_TABLE(TChoixMatiere, PortChoixMatiere());
  VT_TABLE(TChoixRessources, PortChoixRessources());
  VT_TABLE(TRemplacementRessources, RemplacementRessources());
  VT_TABLE(TypePortsCreation, PortsCreation());
  VT_TABLE(TypeSuitesCreation, SuitesCreation());
  VT_TABLE(TPortActionsCours, PortActionsCours());
  VT_TABLE(TPortZoom, PortZoom());
  VT_TABLE(TypePortAffichageOccupation, PortAffichageOccupation());
  VT_TABLE(TypeServicesCalendrier, ServicesCalendrier());
  VT_TABLE(TPortsCellulesCours, PortsCellulesCours());
  VT_TABLE(TModificationsColonnesCours, ModificationsColonnesCours());
  VT_TABLE(TPortsCommandesCours, PortsCommandesCours());
  VT_TABLE(TPortsExtractionCours, PortsExtractionCours());
  VT_TABLE(TPortsDialogueExtraction, PortsDialogueExtraction());
  VT_TABLE(TPortsChampsAffichage, PortsChampsAffichage());
  VT_TABLE(TPortsChoixAffichage, PortsChoixAffichage());
  VT_TABLE(TPortsFicheSelection, PortsFicheSelection());
  VT_TABLE(TPortsDiplomesEtParties, PortsDiplomesEtParties());
  VT_TABLE(TPortsListeProprietaire, PortsListeProprietaire());
  // Single hooks, named as a table of one member.
  lister("Fabriques.ChoixRessourcesPlanningGeneral", TFicheAffichagePlanningGeneral::ChoisirRessources());
  // These names are typed by hand because the accessor gives the hook itself, with no table type
  // to spell out. Nothing ties the text to the accessor, so both must be changed together.
  lister("Fabriques.OngletCoursPlanning", FabriqueOngletCoursPlanning());
  lister("Fabriques.OngletGrillePlanning", FabriqueOngletGrillePlanning());
  lister("Fabriques.PortTauxOccupation", FabriquePortTauxOccupation());
  lister("Fabriques.TexteOccupationSalle", PortTexteOccupationSalle());
#undef VT_TABLE
  // The screen hooks of the computations below the screens, read through
  // their installers (each answers the handler it replaces).
  auto installe = [&](const char* nom, TCrochetEcran (*installer)(TCrochetEcran)) {
    // An installer can only be asked by giving it something, so an empty handler goes in and the
    // current one comes out. Until the next line runs the hook is empty, and nothing that relies
    // on it may run in between.
    const TCrochetEcran f = installer({});
    // Puts the handler back before anything is recorded; without this the reading itself would
    // unhook the screen. The answer, the empty handler just installed, is dropped.
    installer(f);
    // An empty hook is recorded too, as false, so it differs from a name that was not read: an
    // installed handler gives true, none gives false.
    crochets[nom] = bool(f);
  };
  // The installer is passed, not called: installe calls it twice, once to take the handler and
  // once to return it.
  installe("CrochetsEcrans.ViderSelectionListeCours", InstallerViderSelectionListeCours);
  installe("CrochetsEcrans.CalculTauxOccupationRessources", InstallerCalculTauxOccupationRessources);
  installe("CrochetsEcrans.ActualisationAffichageCourant", InstallerActualisationAffichageCourant);
}

}  // namespace vt::essai
