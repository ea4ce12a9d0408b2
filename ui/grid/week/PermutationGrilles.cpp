/*
 * Holds the single exchange search shared by the grids, runs it and reads its sets back. Each new
 * search replaces the previous result, so a block asking for a course's set gets the answer of the
 * latest search, or 0 once the search has been emptied.
 */
#include "ui/grid/week/PermutationGrilles.h"

#include "base/parametres/ParametresUtilisateur.h"
#include "database/bases/NetBaseApplication.h"
#include "foundation/object/InstanceStatique.h"
#include "solver/search/PermutationGrille.h"

namespace vt {

VT_INSTANCE_STATIQUE(PermutationDesGrilles, TPermutationGrille)

void ReinitialiserPermutationDesGrilles() { PermutationDesGrilles().Vider(); }

uint8_t EnsemblePermutationDesGrilles(uint32_t cours) {
  const TPermutationGrille& p = PermutationDesGrilles();
  if (p.SansRemarque(cours)) return 1;
  return p.AvecRemarques(cours) ? 2 : 0;
}

std::vector<uint32_t> ChercherPermutationsGrilles(const std::vector<uint32_t>& ressources, uint32_t cours,
                                                  uint32_t place) {
  TypeOptionsPermutation options;
  options.semaines = ParametresTraitement().DomaineTraitement(true);
  TPermutationGrille& p = PermutationDesGrilles();
  // The shared search is replaced before the calculation, so nothing of the previous one remains.
  p = TPermutationGrille(options);
  // The courses that may trade places: those placed, locked or not.
  TypeEnsembleEtatCours etats;
  etats.Inclure(TypeEtatCours::Impose);
  etats.Inclure(TypeEtatCours::Pose);
  SansModifierLaBase([&] { p.Calculer(ressources, cours, etats, static_cast<int32_t>(place)); });
  // The caller gets its own copy, which a later reset does not touch.
  return {p.Possibles().begin(), p.Possibles().end()};
}

}  // namespace vt
