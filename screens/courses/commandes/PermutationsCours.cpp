/*
 * Runs the permutation search for a course at a place, over that course's resources and the
 * processing weeks, and returns the possible exchanges cut to a limit.
 */
#include "screens/courses/commandes/PermutationsCours.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "data/relations/ParcoursCours.h"
#include "database/bases/NetBaseApplication.h"
#include "domain/acces/AccesCours.h"
#include "solver/search/PermutationGrille.h"
#include "ui/grid/week/PermutationGrilles.h"

namespace vt {

std::vector<uint32_t> CoursEchangeables(uint32_t cours, uint32_t place, size_t limite) {
  std::vector<uint32_t> resultat;
  if (!TCours::Existe(cours) || limite == 0) return resultat;
  TCardinalDynArray ressources;
  RessourcesDuCours(cours, true, 0, ressources);
  TypeOptionsPermutation options;
  options.semaines = ParametresTraitement().DomaineTraitement(false);
  TPermutationGrille permutation(options);
  // Only courses standing on the grid can give up their place; a locked
  // course keeps it.
  SansModifierLaBase([&] {
    permutation.Calculer(std::vector<uint32_t>(ressources.begin(), ressources.end()), cours,
                         {TypeEtatCours::Pose}, int32_t(place));
  });
  // Two passes put the courses without remarks first, so the limit cuts those with remarks before
  // the others: with a limit of 25, 20 without and 10 with give all 20, then 5 of the 10.
  for (bool remarques : {false, true})
    for (uint32_t c : permutation.Possibles()) {
      if (resultat.size() >= limite) return resultat;
      if (permutation.AvecRemarques(c) == remarques) resultat.push_back(c);
    }
  return resultat;
}

}  // namespace vt
