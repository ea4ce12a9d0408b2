/*
 * Counts the distinct courses of a group that the protection check closes, by walking the group's
 * course list once and testing each course.
 */
#include "screens/resources/rules/ComposantesGroupe.h"

#include <set>

#include "data/protection/SupProtectionCours.h"
#include "data/relations/ParcoursCours.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/RelationRessources.h"
#include "domain/OutilsDomaine.h"
#include "data/cours/EnregistrementCours.h"
#include "domain/acces/AccesCours.h"
#include "foundation/calendar/TypeDomaine.h"

namespace vt {

uint32_t NombreCoursProtegesDuGroupe(uint32_t groupe) {
  TCardinalDynArray liste;
  CoursDeLaRessource(groupe, false, false, false, TypeDomaineHebdomadaire::MasqueSemaines, false, liste);
  std::set<uint32_t> vus;
  uint32_t nombre = 0;
  for (uint32_t n : liste) {
    TypeCoursXi c{};
    // A number already seen, an unreadable course and a split course's father are all skipped, so
    // sons count one by one.
    if (!vus.insert(n).second || !TCours::Lire(n, c) || outils_domaine::EstPere(c)) continue;
    if (CoursProtege(n)) ++nombre;
  }
  return nombre;
}

}  // namespace vt
