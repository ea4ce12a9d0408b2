#include "solver/constraints/Matiere.h"

#include "data/matieres/SupMatiere.h"
#include "solver/constraints/OutilsContraintes.h"

namespace vt {

using G = TypeGenreRessource;

bool TContrainteMatiere::Concerne(TContexteEvalCours& contexte) {
  const uint32_t matiere = contexte.CopieCours().matiere;
  ensemble_.Add(matiere);
  uneSeule_ = ensemble_.Count() == 1;
  matiereSeule_ = matiere;
  TypeMatiereXi m{};
  const bool lue = matiere != 0 && TMatiere::Lire(matiere, m);
  maxJour_ = lue ? uint32_t{m.MaxHeuresJour} : 0;
  maxHebdo_ = lue ? uint32_t{m.MaxHeuresHebdo} : 0;
  return true;
}

bool TContrainteMatiere::CousinConcerne(const TCousinageVT& c) {
  // The other tests only read: the subject goes first.
  return MatiereConcernee(c) && TContrainteSeuilStd::CousinConcerne(c) && EstGenreEleves(GenreDuCousin(c));
}

bool TContrainteMatiere::CompteParRelation(const TCousinageVT& c) noexcept {
  const G evalue = GenreEvalue(c);
  return evalue == G::TD || evalue == G::Option || GenreDuCousin(c) == G::Classe;
}

}  // namespace vt
