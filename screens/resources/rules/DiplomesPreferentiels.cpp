/*
 * Decides from a row's flags alone; an untouched row is ruled out first, and partiel counts only
 * for unticked diplomas.
 */
#include "screens/resources/rules/DiplomesPreferentiels.h"

namespace vt {

TActionDiplomePreferentiel ActionDiplomePreferentiel(bool partie, bool modifie, bool coche, bool partiel) {
  using A = TActionDiplomePreferentiel;
  if (!modifie) return A::Aucune;
  if (coche) return A::Ajouter;
  if (partie) return A::Retirer;
  return partiel ? A::Aucune : A::Retirer;
}

}  // namespace vt
