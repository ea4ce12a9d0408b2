/*
 * Joins the calendar screens to the rest of the program: it fills the calendar services and gives
 * the print its selection.
 */
#include "screens/planning/calendriers/InstallationCalendriers.h"

#include "printing/screens/kinds/EcrImpCalendrier.h"
#include "screens/planning/calendriers/FicheCalendrier.h"
#include "screens/planning/calendriers/ReglesCalendriers.h"

namespace vt {

void InstallerEcransCalendriers() {
  InstallerServicesCalendrier();
  // The calendar print's selection: the calendar chosen in the editor.
  CalendriersSelectionnesImpression() = [] {
    // Looked up at each call, as the page may be closed; the list is then empty.
    const TFicheCalendrier* fiche = TFicheCalendrier::Instance();
    const uint32_t calendrier = fiche ? fiche->CalendrierSelectionne() : 0;
    return calendrier ? std::vector<uint32_t>{calendrier} : std::vector<uint32_t>{};
  };
}

}  // namespace vt
