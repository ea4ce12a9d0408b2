/*
 * Translates between the user's stored parameters and the settings the occupation computation
 * takes: one function gathers the choices as they are at the time of the call, the others write
 * the display and total modes back.
 */
#include "screens/planning/occupation/ReglagesOccupation.h"

#include "base/parametres/ParametresUtilisateur.h"

namespace vt {

TypeReglagesOccupation ReglagesOccupationCourants() {
  const TParametresUtilisateur& p = ParametresUtilisateur();
  TypeReglagesOccupation r;
  // Mode 1 leaves both flags false, which stands for times.
  r.enTaux = p.ModeTauxOccupation() == 0;
  r.dureeBrute = p.ModeTauxOccupation() == 2;
  r.totale = p.ModeOccupation();
  r.joursFeries = p.OccupationJoursFeries();
  r.coursNonPlaces = p.OccupationCoursNonPlaces();
  r.coursExtraits = p.OccupationCoursExtraits();
  r.semaines = p.SemainesSelectionnees();
  return r;
}

void DefinirAffichageOccupation(bool enTaux, bool dureeBrute) {
  // dureeBrute wins over enTaux: (true, true) stores 2, (true, false) 0 and (false, false) 1.
  ParametresUtilisateur().DefinirModeTauxOccupation(dureeBrute ? 2 : enTaux ? 0 : 1);
}

void DefinirOccupationTotale(bool totale) { ParametresUtilisateur().DefinirModeOccupation(totale); }

void InstallerReglagesOccupation() { InstallerPlacesNonComptabilisees(); }

}  // namespace vt
