/*
 * Measures how much of the evaluated course's subject, or of subjects incompatible with it, its
 * student neighbours already take. Concerne runs first: it fills the set of subjects and the
 * maxima, and its answer tells whether the limit applies. CousinConcerne then filters neighbours,
 * each derived limit adding its own tests to the shared one, and Seuil turns the stored maximum
 * into a threshold. The daily limit also fills a week-by-place table while cousins are added,
 * which ValeursSemaines later reads to value a place.
 */
#include "solver/constraints/Matieres.h"

#include "data/matieres/SupMatiere.h"
#include "solver/constraints/OutilsContraintes.h"
#include "solver/engine/ValeurPlaceCours.h"

namespace vt {

using G = TypeGenreRessource;

// ---- Subject of the course --------------------------------------------------------------------

bool TContrainteMatiere::Concerne(TContexteEvalCours& contexte) {
  const uint32_t matiere = contexte.CopieCours().matiere;
  ensemble_.Add(matiere);
  TypeMatiereXi m{};
  // Subject 0 is not looked up. It and a failed read both leave the maxima at 0, on which the
  // weekly and daily limits decline to apply.
  const bool lue = matiere != 0 && TMatiere::Lire(matiere, m);
  maxJour_ = lue ? uint32_t{m.MaxHeuresJour} : 0;
  maxHebdo_ = lue ? uint32_t{m.MaxHeuresHebdo} : 0;
  return true;
}

bool TContrainteMatiere::CousinConcerne(const TCousinageVT& c) {
  // GenreDuCousin answers Salle for a missing relation, so the explicit null test is what allows
  // the dereference below.
  if (!TContrainteSeuilStd::CousinConcerne(c) || !EstGenreEleves(GenreDuCousin(c)) || !c.relationDuCousin)
    return false;
  const uint32_t matiere = c.relationDuCousin->cours.matiere;
  return ensemble_.Contains(matiere);
}

// For a group or option, a cousin found through the class counts too. For a class, one found
// through a tutorial group is left out.
bool TContrainteMatiere::CompteParRelation(const TCousinageVT& c) noexcept {
  const G evalue = GenreEvalue(c);
  return evalue == G::TD || evalue == G::Option || GenreDuCousin(c) == G::Classe;
}

// ---- Weekly maximum ---------------------------------------------------------------------------

bool TContrainteMaxHoraireSemaineMatiere::Concerne(TContexteEvalCours& contexte) {
  return TContrainteMatiere::Concerne(contexte) && maxHebdo_ != 0;
}

bool TContrainteMaxHoraireSemaineMatiere::CousinConcerne(const TCousinageVT& c) {
  return TContrainteMatiere::CousinConcerne(c) && CompteParRelation(c);
}

// Accumulating over the whole evaluation zone, whatever the cousin's day, is what makes the total
// weekly.
TypeZonePlaces TContrainteMaxHoraireSemaineMatiere::GeometrieCumul(const TCousinageVT&) const {
  return Contexte().ZoneEvaluation();
}

int32_t TContrainteMaxHoraireSemaineMatiere::Seuil(uint32_t, TContexteEvalCours& contexte) {
  return LimiteDuMaximum(maxHebdo_, contexte.Duree());
}

// ---- Daily maximum ----------------------------------------------------------------------------

bool TContrainteMaxHoraireJourMatiere::Concerne(TContexteEvalCours& contexte) {
  return TContrainteMatiere::Concerne(contexte) && maxJour_ != 0;
}

void TContrainteMaxHoraireJourMatiere::Initialiser() {
  TContrainteMatiere::Initialiser();
  if (etalement_ && MemesDimensions(etalement_->Zone(), Contexte().ZoneEvaluation())) etalement_->Reinitialiser();
}

bool TContrainteMaxHoraireJourMatiere::CousinConcerne(const TCousinageVT& c) {
  return TContrainteMatiere::CousinConcerne(c) && CompteParRelation(c) && JourEvalue(c);
}

// Walks the starting places of the cousin's day, counting it where it has weeks in common and
// weighting the table. With a duration of 2 and 5 days, its own day receives 10 and each adjacent
// day 2. The product is formed in 64 bits and capped, so it cannot overflow.
void TContrainteMaxHoraireJourMatiere::AjouterCousin(const TCousinageVT& c) {
  const TypeZonePlaces& z = Contexte().ZoneEvaluation();
  if (!etalement_ || !MemesDimensions(etalement_->Zone(), z))
    etalement_ = std::make_unique<TIntegerParSemaineParPlace>(z);
  const int32_t jour = c.point.jour, k = c.duree;
  const int32_t n = Contexte().ZoneGrille().nombreJours;
  // The cousin's own day weighs as much as all days together.
  const int32_t surLeJour = int32_t(std::min<int64_t>(int64_t(k) * n, INT32_MAX));
  for (int32_t s = z.premierePlace; s <= z.dernierePlace; ++s) {
    const TypePointPlace p = Point(jour, s);
    const TypeDomaineHebdomadaire semaines = AjouterCousinALaPlace(p, c);
    if (!semaines.EstVide()) {
      AjouterCumul(p, semaines, c);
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

void TContrainteMaxHoraireJourMatiere::ValeursSemaines(const TypePointPlace& p, TValeurPlace& valeur) {
  auto* v = dynamic_cast<TValeurPlaceCours*>(&valeur);
  // Without a cousin there may be no table, and other kinds of value have no line to add to.
  if (!v || !etalement_) return;
  TypeValeursSemaines montants;
  etalement_->Lire(p, montants);
  v->AjouterParSemaine(LVMaxHoraireJourMatiere, montants, Contexte().Semaines());
}

// ---- Incompatible subjects --------------------------------------------------------------------

bool TContrainteIncompatibiliteMatiere::Concerne(TContexteEvalCours& contexte) {
  // The base puts the course's own subject in the set, so the set is cleared before the
  // incompatible ones go in. If subject 7 lists 3 and 9, the set ends as 3 and 9.
  TContrainteMatiere::Concerne(contexte);
  ensemble_.Clear();
  const uint32_t matiere = contexte.CopieCours().matiere;
  if (matiere == 0) return false;
  // The subject itself is listed only when incompatible with itself and
  // without daily maximum: a maximum then governs its own courses.
  incompatibles_.clear();
  MatieresIncompatiblesAvec(matiere, incompatibles_);
  for (uint32_t m : incompatibles_) ensemble_.Add(m);
  return ensemble_.Count() > 0;
}

// CompteParRelation is not asked here, unlike for the maxima. Each cousin weighs 1 against a
// threshold of 0, so one is enough to exceed it.
bool TContrainteIncompatibiliteMatiere::CousinConcerne(const TCousinageVT& c) {
  return TContrainteMatiere::CousinConcerne(c) && JourEvalue(c);
}

}  // namespace vt
