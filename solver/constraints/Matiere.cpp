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
  // The subject's weekly and daily kinds both read its record: within one
  // preparation the second takes the first's maxima.
  struct Lue {
    uint64_t preparation = 0;
    uint32_t matiere = 0, maxJour = 0, maxHebdo = 0;
  };
  thread_local Lue derniere;
  const uint64_t n = PreparationEnCours();
  if (n == 0 || n != derniere.preparation || matiere != derniere.matiere) {
    TypeMatiereXi m{};
    const bool lue = matiere != 0 && TMatiere::Lire(matiere, m);
    derniere = {n, matiere, lue ? uint32_t{m.MaxHeuresJour} : 0, lue ? uint32_t{m.MaxHeuresHebdo} : 0};
  }
  maxJour_ = derniere.maxJour;
  maxHebdo_ = derniere.maxHebdo;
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
