#include "solver/constraints/IncompatibiliteMatiere.h"

#include "data/matieres/SupMatiere.h"

namespace vt {

bool TContrainteIncompatibiliteMatiere::Concerne(TContexteEvalCours& contexte) {
  // The subject's own maxima, which the common preparation reads from the
  // subject's record, play no part here: the set is made anew below.
  ensemble_.Clear();
  const uint32_t matiere = contexte.CopieCours().matiere;
  if (matiere == 0) return false;
  // The subject itself is listed only when incompatible with itself and
  // without daily maximum: a maximum then governs its own courses.
  incompatibles_.clear();
  MatieresIncompatiblesAvec(matiere, incompatibles_);
  for (uint32_t m : incompatibles_) ensemble_.Add(m);
  uneSeule_ = ensemble_.Count() == 1;
  if (uneSeule_) matiereSeule_ = incompatibles_.front();
  return ensemble_.Count() > 0;
}

bool TContrainteIncompatibiliteMatiere::CousinConcerne(const TCousinageVT& c) {
  // The subject is asked here, where it is inline: the common test comes
  // only for the few neighbours that teach one of the set.
  return MatiereConcernee(c) && TContrainteMatiere::CousinConcerne(c) && JourEvalue(c);
}

}  // namespace vt
