#include "solver/constraints/Matiere.h"

#include "data/matieres/SupMatiere.h"
#include "solver/constraints/OutilsContraintes.h"

namespace vt {

using G = TypeGenreRessource;

bool TContrainteMatiere::Concerne(TContexteEvalCours& contexte) {
  const uint32_t matiere = contexte.CopieCours().matiere;
  ensemble_.Add(matiere);
  TypeMatiereXi m{};
  const bool lue = matiere != 0 && TMatiere::Lire(matiere, m);
  maxJour_ = lue ? uint32_t{m.MaxHeuresJour} : 0;
  maxHebdo_ = lue ? uint32_t{m.MaxHeuresHebdo} : 0;
  return true;
}

bool TContrainteMatiere::CousinConcerne(const TCousinageVT& c) {
  if (!TContrainteSeuilStd::CousinConcerne(c) || !EstGenreEleves(GenreDuCousin(c)) || !c.relationDuCousin)
    return false;
  const uint32_t matiere = c.relationDuCousin->cours.matiere;
  return ensemble_.Contains(matiere);
}

bool TContrainteMatiere::CompteParRelation(const TCousinageVT& c) noexcept {
  const G evalue = GenreEvalue(c);
  return evalue == G::TD || evalue == G::Option || GenreDuCousin(c) == G::Classe;
}

}  // namespace vt
