/*
 * Does for the planning screens what the list reader does for its ports: it notes in the caller's
 * map whether each hook is filled. Tables go in under their type's name, and hooks that stand
 * alone under a handwritten one. It only reads, through const references, and must run once the
 * start has installed the hooks.
 */
#include "tests/app/TablesCrochets.h"

#include "screens/planning/affichage/ChampsAffichage.h"
#include "screens/planning/affichage/ChoixAffichageCours.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "screens/planning/domaines/SaisieDomaines.h"
#include "screens/planning/occupation/ListeTauxOccupation.h"
#include "screens/planning/panneau/PanneauDisponibilites.h"
#include "screens/planning/plannings/PlanningGeneral.h"
#include "screens/planning/plannings/PlanningHebdomadaire.h"
#include "screens/planning/rules/CalendrierFiche.h"
#include "screens/planning/zoom/AffichageGrilleZoom.h"
#include "screens/planning/zoom/ConfigurationPlanning.h"

namespace vt::essai {

void LireCrochetsDesPlannings(TCrochetsLus& crochets) {
  auto lister = [&](const char* nom, const auto& table) { ListerCrochets(crochets, nom, table); };
// Defined afresh and undefined at the end of the function, so the macro stays local to this
// reader.
#define VT_TABLE(Type, acces) lister(#Type, static_cast<const Type&>(acces))
  // The ports of the planning screens.
  VT_TABLE(TypePortSelecteurCalendrier, PortSelecteurCalendrier());
  VT_TABLE(TypePortSaisieDomaines, PortSaisieDomaines());
  VT_TABLE(TypePortPanneauDisponibilites, PortPanneauDisponibilites());
  VT_TABLE(TPortZoom, PortZoom());
  VT_TABLE(TypePortAffichageOccupation, PortAffichageOccupation());
  // The key follows the type and not the accessor: these entries are filed under
  // "TypeServicesCalendrier".
  VT_TABLE(TypeServicesCalendrier, ServicesCalendrier());
  VT_TABLE(TPortsChampsAffichage, PortsChampsAffichage());
  VT_TABLE(TPortsChoixAffichage, PortsChoixAffichage());
  // Single hooks, named as a table of one member.
  lister("Fabriques.ChoixRessourcesPlanningGeneral", TFicheAffichagePlanningGeneral::ChoisirRessources());
  // The macro is bypassed here, since it would name the entry after the hook's type; the
  // "Fabriques." prefix keeps the "Table.Member" form that the waiting list is matched against.
  lister("Fabriques.CoursChoisisDansLaListe", TCadrePlanning::CoursChoisisDansLaListe());
  lister("Fabriques.RechargerCoursConservesPlanningHebdomadaire",
         TFicheAffichagePlanningHebdomadaire::RechargerCoursConserves());
  lister("Fabriques.OngletCoursPlanning", FabriqueOngletCoursPlanning());
  lister("Fabriques.OngletGrillePlanning", FabriqueOngletGrillePlanning());
  lister("Fabriques.PortTauxOccupation", FabriquePortTauxOccupation());
#undef VT_TABLE
}

}  // namespace vt::essai
