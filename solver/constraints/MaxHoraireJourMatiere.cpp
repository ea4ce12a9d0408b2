/*
 * Limits the subject's places per day and builds a table that favours or penalises nothing itself,
 * but tells ValeursSemaines how much of the subject lies on and around a day. Concerne loads the
 * maximum, Initialiser empties the table, and AjouterCousin fills both the daily total and the
 * table.
 */
#include "solver/constraints/MaxHoraireJourMatiere.h"

#include "solver/constraints/OutilsContraintes.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

bool TContrainteMaxHoraireJourMatiere::Concerne(TContexteEvalCours& contexte) {
  return TContrainteMatiere::Concerne(contexte) && maxJour_ != 0;
}

void TContrainteMaxHoraireJourMatiere::Initialiser() {
  TContrainteMatiere::Initialiser();
  // Made on the first cousin; kept for the next course.
  if (etalement_) RenouvelerComptes(etalement_, Contexte().ZoneEvaluation());
}

bool TContrainteMaxHoraireJourMatiere::CousinConcerne(const TCousinageVT& c) {
  return TContrainteMatiere::CousinConcerne(c) && CompteParRelation(c) && JourEvalue(c);
}

void TContrainteMaxHoraireJourMatiere::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  // The table must match the current zone before any write, as its entries are addressed by place.
  if (!etalement_ || !MemesDimensions(etalement_->Zone(), z)) RenouvelerComptes(etalement_, z);
  const int32_t jour = c.point.jour, k = c.duree;
  const int32_t n = Contexte().ZoneGrille().nombreJours;
  // The cousin's own day weighs as much as all days together.
  const int32_t surLeJour = int32_t(std::min<int64_t>(int64_t(k) * n, INT32_MAX));
  for (int32_t s = z.premierePlace; s <= z.dernierePlace; ++s) {
    const TypePointPlace p = Point(jour, s);
    const TypeDomaineHebdomadaire semaines = AjouterCousinALaPlace(p, c);
    if (!semaines.EstVide()) {
      AjouterCumul(p, semaines, c);
      // The own day takes just the weeks returned for this place, while the adjacent days take all
      // the cousin's weeks. A duration of 3 over 6 days adds 18 here and 3 on each side.
      etalement_->Ajouter(p, semaines, surLeJour);
    }
    // Outside the zone the table writes nothing.
    etalement_->Ajouter(Point(jour - 1, s), c.semaines, k);
    etalement_->Ajouter(Point(jour + 1, s), c.semaines, k);
  }
}

int32_t TContrainteMaxHoraireJourMatiere::Seuil(uint32_t, TContexteEvalCours& contexte) {
  return LimiteDuMaximum(maxJour_, contexte.Duree());
}

// The table may still be null here; the helper then adds nothing.
void TContrainteMaxHoraireJourMatiere::ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) {
  AjouterComptesALaLigne(valeur, LVMaxHoraireJourMatiere, etalement_.get(), p, Contexte().Semaines());
}

}  // namespace vt
