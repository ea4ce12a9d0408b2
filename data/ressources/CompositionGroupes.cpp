#include "data/ressources/CompositionGroupes.h"

#include <set>

#include "data/ressources/AccesRessources.h"

namespace vt {

uint32_t ChercherGroupeDeComposition(const TCardinalDynArray& composition) {
  const std::set<uint32_t> cherche(composition.begin(), composition.end());
  if (cherche.empty()) return 0;
  const TCardinalDynArray voulue(cherche.begin(), cherche.end());
  TCardinalDynArray groupes, composantes;
  TRessource::RessourcesDuGenre(TypeGenreRessource::Groupe, groupes);
  for (uint32_t g : groupes) {
    // Sorted and without duplicates, as the wanted set.
    TGroupe::ComposantesDuGroupe(g, composantes);
    if (composantes == voulue) return g;
  }
  return 0;
}

}  // namespace vt
