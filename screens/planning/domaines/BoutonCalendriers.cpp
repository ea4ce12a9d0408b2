/*
 * Opens the calendars page through a port and restores the object's selection by calendar number,
 * since positions may shift. The list and the selected item are read before the port runs, as
 * afterwards the old position could no longer be matched to its calendar.
 */
#include "screens/planning/domaines/BoutonCalendriers.h"

#include <algorithm>

#include "screens/planning/calendriers/ReglesCalendriers.h"
#include "ui/toolkit/weeks/ObjetSemaines.h"

namespace vt {

std::function<void()>& PortAfficherCalendriers() {
  static std::function<void()> port;
  return port;
}

// With {7, 3, 9} before, item 2 is calendar 9; if {3, 9} remains, the answer is 1.
int32_t ItemCalendrierApres(const std::vector<uint32_t>& avant, int32_t item, const std::vector<uint32_t>& apres) {
  if (item < 0 || size_t(item) >= avant.size()) return -1;
  const auto trouve = std::find(apres.begin(), apres.end(), avant[size_t(item)]);
  return trouve == apres.end() ? -1 : int32_t(trouve - apres.begin());
}

void AfficherCalendriers(TQLSkinObjetDomaine& objet) {
  const auto& port = PortAfficherCalendriers();
  if (!port) return;
  const std::vector<uint32_t> avant = CalendriersParNom();
  const int32_t item = objet.ItemIndexCalendriers();
  port();
  const std::vector<uint32_t> apres = CalendriersParNom();
  objet.SetNombreCalendriers(int32_t(apres.size()));
  objet.SetItemIndexCalendriers(ItemCalendrierApres(avant, item, apres));
}

void BrancherBoutonCalendriers(TQLSkinObjetDomaine& objet, bool sansSaisieEnCours) {
  objet.SetBoutonCalendrier2Enabled(bool(PortAfficherCalendriers()));
  objet.SurClickBoutonCalendrier2 = [&objet, sansSaisieEnCours](QObject*) {
    if (sansSaisieEnCours && objet.EnValidation()) return;
    AfficherCalendriers(objet);
  };
}

}  // namespace vt
