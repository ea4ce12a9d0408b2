/*
 * Finds the group whose components are exactly a wanted set, by comparing sorted lists without
 * duplicates. The free function rereads the groups at each call until one matches; the class reads
 * them into a map on its first search and answers from that map afterwards.
 */
#include "data/ressources/CompositionGroupes.h"

#include <set>

#include "data/ressources/AccesRessources.h"

namespace vt {

namespace {

// Sorted and without duplicates, as a group's components are listed.
TCardinalDynArray Ensemble(const TCardinalDynArray& composition) {
  const std::set<uint32_t> e(composition.begin(), composition.end());
  return TCardinalDynArray(e.begin(), e.end());
}

}  // namespace

uint32_t ChercherGroupeDeComposition(const TCardinalDynArray& composition) {
  const TCardinalDynArray voulue = Ensemble(composition);
  if (voulue.empty()) return 0;
  TCardinalDynArray groupes, composantes;
  TRessource::RessourcesDuGenre(TypeGenreRessource::Groupe, groupes);
  for (uint32_t g : groupes) {
    // Sorted and without duplicates, as the wanted set.
    TGroupe::ComposantesDuGroupe(g, composantes);
    if (composantes == voulue) return g;
  }
  return 0;
}

void TGroupesParComposition::Lire() {
  // Set before the loop, because Noter returns at once while it is false and the map would stay
  // empty.
  lu_ = true;
  TCardinalDynArray groupes;
  TRessource::RessourcesDuGenre(TypeGenreRessource::Groupe, groupes);
  for (uint32_t g : groupes) Noter(g);
}

void TGroupesParComposition::Noter(uint32_t groupe) {
  if (!lu_) return;  // read with the others at the first search
  TCardinalDynArray composantes;
  TGroupe::ComposantesDuGroupe(groupe, composantes);
  if (composantes.empty()) return;
  // emplace keeps an entry already there, so a later group with the same components never replaces
  // the first one noted.
  groupes_.emplace(std::move(composantes), groupe);
}

uint32_t TGroupesParComposition::Chercher(const TCardinalDynArray& composition) {
  const TCardinalDynArray voulue = Ensemble(composition);
  if (voulue.empty()) return 0;
  if (!lu_) Lire();
  const auto g = groupes_.find(voulue);
  return g == groupes_.end() ? 0 : g->second;
}

}  // namespace vt
