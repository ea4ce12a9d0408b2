#include "screens/planning/plannings/rules/PlacesPossibles.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "domain/placement/Diagnostics.h"
#include "domain/placement/MeilleurePlace.h"

namespace vt {

bool PlacesPossiblesCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines, TValPlaces& valeurs,
                          TDiagnostics* diagnostics) {
  TypeCoursXi c{};
  if (!TCours::Lire(cours, c) || c.duree == 0) return false;
  const TParametresUtilisateur& u = ParametresUtilisateur();
  TypeMeilleurePlace r{};
  const bool pere = Parente(c) == TypeParenteCours::CoursPere;
  MeilleurePlace(cours, semaines, &valeurs, r, 0, u.OptionPlacement(true), u.OccupationJoursFeries(), true, true,
                 pere ? nullptr : diagnostics);
  return true;
}

}  // namespace vt
