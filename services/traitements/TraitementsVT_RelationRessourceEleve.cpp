/*
 * Puts students into resources and takes them out again through IServiceEleve, one at a time or by
 * list. The list calls go on after an error, so false can mean that part of the work was done. A
 * single insertion also gives the number of the new membership, which is then read from its own
 * table.
 */
#include "services/traitements/TraitementsVT_RelationRessourceEleve.h"

#include "services/traitements/TraitementsReference.h"

namespace vt {

bool InsererEleveDansLaRessource(uint32_t eleve, uint32_t ressource) {
  // The first lambda lets the service fill the new number; the second reads the membership with
  // that number, not the student.
  return CreerParService<IServiceEleve>(
      [&](IServiceEleve& s, uint32_t& n) { return s.InsererDansLaRessource(eleve, ressource, n); },
      [](uint32_t n) { return RelireArticle("RelationRessourceEleve", n); });
}

bool InsererTableauElevesDansLaRessourceSansTest(const TCardinalDynArray& eleves, uint32_t ressource) {
  return AppelerService<IServiceEleve>(
      [&](IServiceEleve& s) { return s.InsererTableauDansLaRessource(eleves, ressource, OOT_ContinuerSiErreur); });
}

// Adds the empty-list test, then shares the call with the SansTest form.
bool InsererTableauElevesDansLaRessource(const TCardinalDynArray& eleves, uint32_t ressource) {
  if (eleves.empty()) return true;
  return InsererTableauElevesDansLaRessourceSansTest(eleves, ressource);
}

bool ModifierDiplomeDuTableauEleves(const TCardinalDynArray& eleves, uint32_t classe) {
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>(
      [&](IServiceEleve& s) { return s.ModifierDiplomeDuTableau(eleves, classe, OOT_ContinuerSiErreur); });
}

bool RetirerEleveDeLaRessource(uint32_t eleve, uint32_t ressource, bool supprimerLiensAuto) {
  return AppelerService<IServiceEleve>(
      [&](IServiceEleve& s) { return s.RetirerDeLaRessource(eleve, ressource, supprimerLiensAuto); });
}

bool RetirerTableauElevesDeLaRessource(const TCardinalDynArray& eleves, uint32_t ressource) {
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>(
      [&](IServiceEleve& s) { return s.RetirerTableauDeLaRessource(eleves, ressource, OOT_ContinuerSiErreur); });
}

bool RetirerTableauElevesDuTableauRessources(const TCardinalDynArray& eleves, const TCardinalDynArray& ressources) {
  // Only the student list is tested: an empty resource list still reaches the service.
  if (eleves.empty()) return true;
  return AppelerService<IServiceEleve>([&](IServiceEleve& s) {
    return s.RetirerTableauDuTableauRessources(eleves, ressources, OOT_ContinuerSiErreur);
  });
}

}  // namespace vt
