/*
 * Spreads each cousin over the starts from which the evaluated course would meet it, then answers
 * for a place from the cousins found there, with the symptom chosen by the derived class.
 */
#include "solver/constraints/SuperpositionCours.h"

namespace vt {

bool TContrainteSuperposition::Preparer(TContexteEvalCours& contexte) {
  ecritOccupation_ = true;
  parPlages_ = true;
  return TContrainteCousins::Preparer(contexte);
}

void TContrainteSuperposition::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces debuts =
      ZoneDebutsRencontrant(Contexte().ZoneEvaluation(), c.point, c.duree, Contexte().Duree());
  // A cousin that no start can meet leaves neither an occupation record nor a cousin.
  if (EstZoneVide(debuts)) return;
  Contexte().EnregistrerOccupation(debuts, c.coursCousin, c.semaines);
  AjouterCousinSurZone(debuts, c);
}

void TContrainteSuperposition::Evaluer(const TypePointPlace& p, TDiagnosticPlace& d) {
  if (!Contexte().Occupation()) return;
  const uint64_t restantes = Masque64(d.SemainesRestantes());
  if (restantes == 0) return;
  PourChaqueCousin(p, [&](const TCousinageVT& c, uint64_t semaines) {
    if ((semaines & restantes) == 0) return true;
    SignalerCousinGenantSurSemaines(d, Symptome(c), c, Domaine64(semaines));
    // Reports can use up the place's weeks: they are read again, and the walk ends at zero.
    return Masque64(d.SemainesRestantes()) != 0;
  });
}

TypeSymptome TContrainteSuperpositionCours::Symptome(const TCousinageVT& c) const {
  if (c.etat == TypeEtatCours::Impose) return DOccupeVerrouille;
  return c.protege ? DOccupeProtege : DOccupe;
}

}  // namespace vt
