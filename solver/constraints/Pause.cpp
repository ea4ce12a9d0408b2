/*
 * Refuses a starting place, on all its remaining weeks, when an active half-board pause falls
 * strictly inside the course's span, as Preparer lists the pauses once per course and Evaluer
 * tests them.
 */
#include "solver/constraints/Pause.h"

#include "solver/constraints/OutilsContraintes.h"

namespace vt {

bool TContraintePause::Preparer(TContexteEvalCours& contexte) {
  TContrainteEval::Preparer(contexte);
  pauses_.clear();
  const TParametresDemiPension* p = ParametresDemiPensionCourants();
  if (!p || !contexte.CopieCours().respecterPauses) return false;
  for (TypePause n = 1; n <= NombrePauses; ++n)
    if (p->PauseActive(n)) pauses_.push_back(p->PausePlace(n));
  return !pauses_.empty();
}

void TContraintePause::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  if (d.SemainesRestantes().EstVide()) return;
  // The pause at P lies between slots P - 1 and P.
  const int64_t fin = int64_t(p.place) + Contexte().Duree() - 1;
  // Three slots from place 4 end at 6: pauses 5 and 6 refuse, 4 and 7 do not.
  for (int32_t pause : pauses_)
    if (p.place < pause && pause <= fin) {
      d.AjouterDiagnostic(0, DPauses, d.SemainesRestantes());
      return;
    }
}

}  // namespace vt
