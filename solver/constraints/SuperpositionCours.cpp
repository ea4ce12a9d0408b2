#include "solver/constraints/SuperpositionCours.h"

namespace vt {

bool TContrainteSuperposition::Preparer(TContexteEvalCours& contexte) {
  ecritOccupation_ = true;
  return TContrainteCousins::Preparer(contexte);
}

void TContrainteSuperposition::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces debuts =
      ZoneDebutsRencontrant(Contexte().ZoneEvaluation(), c.point, c.duree, Contexte().Duree());
  if (EstZoneVide(debuts)) return;
  Contexte().EnregistrerOccupation(debuts, c.coursCousin, c.semaines);
  AjouterCousinSurZone(debuts, c);
}

void TContrainteSuperposition::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  if (!Contexte().Occupation()) return;
  const TypeDomaineHebdomadaire restantes = d.SemainesRestantes();
  if (Masque64(restantes) == 0) return;
  for (const TInfoParPlace* i = PremierCousin(p); i; i = i->suivant)
    if (TInfosParPlace::Rencontre(i, restantes)) {
      const TCousinageVT& c = Cousin(i);
      SignalerCousinGenantSurSemaines(d, Symptome(c), c, i->semaines);
      if (d.Regle()) return;
    }
}

TypeSymptome TContrainteSuperpositionCours::Symptome(const TCousinageVT& c) const {
  if (c.etat == TypeEtatCours::Impose) return DOccupeVerrouille;
  return c.protege ? DOccupeProtege : DOccupe;
}

}  // namespace vt
