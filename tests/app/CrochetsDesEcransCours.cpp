/*
 * Gathers the hooks of the course screens, and those of the prints made over them, into the
 * caller's collection. Each table goes through one local lambda to ListerCrochets under its type's
 * name, and a single hook closes the list under a name written by hand. Nothing is installed or
 * replaced here.
 */
#include "tests/app/TablesCrochets.h"

#include "printing/screens/courses-of-resource/EcrImpCoursDeRessource.h"
#include "screens/courses/actions/ActionsEtatCours.h"
#include "screens/courses/colonnes/CellulesCours.h"
#include "screens/courses/colonnes/ColonnesCours.h"
#include "screens/courses/commandes/CommandesCours.h"
#include "screens/courses/creation/ChoixRessources.h"
#include "screens/courses/creation/FicheCreation.h"
#include "screens/courses/creation/ReglesCreation.h"
#include "screens/courses/creation/RessourcesCoursFiche.h"
#include "screens/courses/extraction/ExtractionCours.h"
#include "screens/courses/extraction/FicheExtractionCours.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/protection/FicheProtection.h"
#include "screens/courses/rules/AccordSelections.h"
#include "screens/courses/rules/ActualisationCours.h"
#include "screens/courses/typologies/Typologies.h"

namespace vt::essai {

// Apart from the message port of the course sheet and the print table, what is listed here is also
// listed by LireCrochetsDesEcrans under the same names, so a name changed in one must be changed
// in the other.
void LireCrochetsDesEcransCours(TCrochetsLus& crochets) {
  auto lister = [&](const char* nom, const auto& table) { ListerCrochets(crochets, nom, table); };
// Relies on the local lister, so it only works inside this function. A type stands for its own
// key: TypePortProtection is listed as "TypePortProtection".
#define VT_TABLE(Type, acces) lister(#Type, static_cast<const Type&>(acces))
  // The ports of the course screens.
  VT_TABLE(TypePortAffichagesCours, PortAffichagesCours());
  VT_TABLE(TypePortLegendeFicheCours, PortLegendeFicheCours());
  VT_TABLE(TypePortMessagesFicheCours, PortMessagesFicheCours());
  VT_TABLE(TypePortAccordSelections, PortAccordSelections());
  VT_TABLE(TypePortProtection, PortProtection());
  VT_TABLE(TypePortTypologies, PortTypologies());
  VT_TABLE(TChoixMatiere, PortChoixMatiere());
  VT_TABLE(TChoixRessources, PortChoixRessources());
  VT_TABLE(TRemplacementRessources, RemplacementRessources());
  VT_TABLE(TypePortsCreation, PortsCreation());
  VT_TABLE(TypeSuitesCreation, SuitesCreation());
  VT_TABLE(TPortActionsCours, PortActionsCours());
  VT_TABLE(TPortsCellulesCours, PortsCellulesCours());
  VT_TABLE(TModificationsColonnesCours, ModificationsColonnesCours());
  VT_TABLE(TPortsCommandesCours, PortsCommandesCours());
  VT_TABLE(TPortsExtractionCours, PortsExtractionCours());
  VT_TABLE(TPortsDialogueExtraction, PortsDialogueExtraction());
  // The prints over the course screens.
  VT_TABLE(TPortsImpressionCoursDeRessource, PortsImpressionCoursDeRessource());
  // Single hooks, named as a table of one member.
  lister("Fabriques.TexteOccupationSalle", PortTexteOccupationSalle());
#undef VT_TABLE
}

}  // namespace vt::essai
